#pragma once
// A small configuration for the model tests: six categories over the first 13 slots,
// two banks (trigger modes 0 and 1), and a few item definitions with their keys.
#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/config/config_reset.h"
#include "frame/core/core_reset.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "platform/codec.h"
#include "platform/message_box.h"
#include "test_support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cfgtest {

inline typParamDef makeKey(int32_t number, const QString& name, int32_t def5, int32_t divisor = 1,
                           QStringList choices = {}, const QString& unit = {})
{
    typParamDef key;
    key.lngNumber = number;
    key.strName = name;
    key.lngDef4 = -1;
    key.lngDef5 = def5;
    key.lngDivisor = divisor;
    key.lngChoiceCount = static_cast<int32_t>(choices.size());
    for (qsizetype i = 0; i < choices.size(); ++i)
        key.strChoice[i] = choices[i];
    key.strUnit = unit;
    return key;
}

inline void setItem(typCategoryTable& table, int index, int32_t id, const QString& name,
                    const std::vector<typParamDef>& keys)
{
    typItemDef& item = table.typItem[index];
    item.lngId = id;
    item.strName = name;
    item.lngKeyCount = static_cast<int32_t>(keys.size());
    for (size_t k = 0; k < keys.size(); ++k)
        item.typKey[k] = keys[k];
    table.lngItemCount = std::max(table.lngItemCount, index + 1);
}

inline void setSlot(typBankUnit& unit, int32_t slot, int32_t item, const std::vector<std::pair<int32_t, int32_t>>& pairs)
{
    unit.lngUnit = slot;
    unit.lngItem = item;
    unit.lngPairCount = static_cast<int32_t>(pairs.size());
    for (size_t p = 0; p < pairs.size(); ++p)
        unit.lngPair[p] = {pairs[p].first, pairs[p].second};
}

// Layout: Trigger 0 (1 row), Graph 1.. (2 rows in modes 0 and 1, none in mode 2),
// Feature 6.., Calc 8.., Judge 10.. (2 rows each), Term 12 (1 row). Slot 5 is outside.
inline void buildSmallModel()
{
    cfg::sizeConfigModel();
    typAppConfig& rec = gTypAppConfig;
    rec.strCategory = {"Trigger", "Graph", "Feature", "Calc", "Judge", "Term"};
    rec.strShowOnError = "ERR";
    rec.strShowOnBlank = "BLANK";
    rec.lngNotConfigValue = 99999;
    rec.strNotConfigSubst = "n/a";
    rec.strJudgeCond = {"HIGH", "GO", "LOW"};
    rec.lngUnitLayout = {0, 1, 1, 1, 1, 2, 2, 0, 6, 2, 2, 2, 8, 2, 2, 2, 10, 2, 2, 2, 12, 1, 1, 1};
    rec.lngAmpCount = 2;
    rec.lngBankBits = 1;
    rec.lngCurrentBank = 0;
    rec.lngGroupCount = 1;
    rec.strGroupName = "Group";

    typConfigGroup& group = gTypCfgTable[0];
    setItem(group.typCategory[CatTrigger], 0, 1, "Trig",
            {makeKey(0, "Mode", 1, 1, {"Int", "Ext", "Cyc"}), makeKey(1, "Detect", 0), makeKey(2, "Level", 0, 10),
             makeKey(3, "Ch", 0), makeKey(4, "Delay", 0, 1, {}, "ms")});
    setItem(group.typCategory[CatGraph], 0, 10, "Wave", {makeKey(0, "Input", 3)});
    setItem(group.typCategory[CatFeature], 0, 20, "Peak", {makeKey(0, "Channel", 0)});
    setItem(group.typCategory[CatCalc], 0, 30, "Add", {makeKey(0, "A", 3), makeKey(1, "B", 3)});
    setItem(group.typCategory[CatJudge], 0, 40, "Judge",
            {makeKey(0, "Calc", 4), makeKey(1, "HIGH", 0, 10), makeKey(2, "LOW", 0, 10), makeKey(7, "Out", 5)});
    setItem(group.typCategory[CatTermConfig], 0, 50, "TermIn", {makeKey(0, "Func", 1, 1, {"A", "B"})});

    for (int b = 0; b < 2; ++b) {
        typBank& bank = gTypBank[b];
        bank.lngNumber = b;
        bank.strName = QStringLiteral("Bank%1").arg(b);
        bank.lngTriggerMode = b;
        for (int s = 0; s < kSlotCount; ++s)
            setSlot(bank.typUnit[s], ItemNone, ItemNone, {});
        setSlot(bank.typUnit[5], 5, ItemNoParams, {});
        setSlot(bank.typUnit[0], 0, 1, {{0, b}, {1, 0}, {2, 150}, {3, 2}, {4, 7}});
        setSlot(bank.typUnit[1], 1, 10, {{0, 8}});
        setSlot(bank.typUnit[6], 6, 20, {{0, 1}});
        setSlot(bank.typUnit[7], 7, 20, {{0, 2}});
        setSlot(bank.typUnit[8], 8, 30, {{0, 6}, {1, 7}});
        setSlot(bank.typUnit[10], 10, 40, {{0, 8}, {1, 1200}, {2, 300}, {7, 10 + (1 << 8)}});
    }
    for (int b = 2; b < kBankCount; ++b)
        gTypBank[b].lngNumber = -1;
    fnkBankToTables(gTypAppConfig, gTypBank, gTypCfgTable, 0, 0);
    subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, 0, 1, true);
    subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigBackup, gTypBankBackup, gTypCfgTableBackup, 0, 2,
                  true);
}

// Records every message box (error reports included) of a test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language library unloaded and the other program services as at start:
        // the error reports read in the texts a run without the library shows.
        core::resetCoreLibrary();
        plat::setMessageBoxService(&boxes);
        cfg::resetConfigLibrary();
        buildSmallModel();
    }
    void TearDown() override { plat::setMessageBoxService(nullptr); }

    qsizetype reports() const { return boxes.shown().size(); }
    QStringList reportTexts() const;
    void clearReports() { boxes.clear(); }
    // True when exactly the message of this id was shown.
    bool sawOnlyMessage(long id) const;

    plat::ScriptedMessageBoxes boxes;
};

// The texts of the boxes that the message of this id shows, for comparing with what a
// test recorded (whatever the language library holds).
inline QStringList boxTextsOf(long id, long style = vbExclamation)
{
    plat::ScriptedMessageBoxes probe;
    plat::MessageBoxService* previous = &plat::messageBoxService();
    plat::setMessageBoxService(&probe);
    fnkMessageBox(id, style);
    plat::setMessageBoxService(previous);
    QStringList texts;
    for (const plat::MessageBoxRequest& r : probe.shown())
        texts << r.text;
    return texts;
}

inline QStringList textsOf(const plat::ScriptedMessageBoxes& boxes)
{
    QStringList texts;
    for (const plat::MessageBoxRequest& r : boxes.shown())
        texts << r.text;
    return texts;
}

inline QStringList ModelTest::reportTexts() const
{
    return textsOf(boxes);
}

inline bool ModelTest::sawOnlyMessage(long id) const
{
    const QStringList seen = textsOf(boxes);
    return !seen.isEmpty() && seen == boxTextsOf(id);
}

// A model test with its own program folder.
class ProgramDirTest : public ModelTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ModelTest::SetUp();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes a file of the program folder: CP932, every line ended by CR LF.
    void writeFile(const QString& name, const QString& text) const { ASSERT_TRUE(dir.writeText(name, text)); }
    QByteArray readBytes(const QString& name) const { return dir.readBytes(name); }

    testsupport::TempProgramFolder dir;   // QEL_PROGRAM_DIR while the test runs
};

} // namespace cfgtest
