// The configuration files delivered in the program folder: they load in both languages,
// are CP932 with CR LF, and agree with each other the way the bank transfer, the bank
// panel and the monitoring screens use them.
#include "frame/config/app_config_files.h"
#include "link/system_image.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/check_rules.h"
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "test_support/app_config_fixture.h"
#include "frame/config/tests/delivered_dir.h"
#include "platform/ini_profile.h"
#include "platform/vb_number.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <map>

using namespace cfgtest;

namespace {

// Each test runs twice, with the parameter as the language flag: 0 gives the suffix JPN and 1
// gives ENG, by the naming lambda at the instantiation below.
class DeliveredFilesTest : public ProgramDirTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        // deliveredDir comes from QEL_SOURCE_DIR or, without it, from three folders above this
        // header; the printed path shows which tree was taken when TYPE.INI is not there.
        ASSERT_TRUE(QFileInfo::exists(deliveredDir() + "/TYPE.INI")) << deliveredDir().toStdString();
        QDirIterator it(deliveredDir(), QDir::Files);
        while (it.hasNext()) {
            it.next();
            // QFile::copy does not overwrite an existing file, so a file already in the program
            // folder under the same name fails this assertion.
            ASSERT_TRUE(QFile::copy(it.filePath(), path(it.fileName()))) << it.fileName().toStdString();
        }
        // The language is set before any load, since the readers pick the JPN or ENG files by it;
        // TearDown puts it back to 0.
        gLngEnglish = GetParam();
    }
    void TearDown() override
    {
        gLngEnglish = 0;
        ProgramDirTest::TearDown();
    }
};

// The parts of the configuration that both languages must share, as text.
QString numericShape()
{
    // Only numbers, counts and section names go in, never display text, so the Japanese and
    // English loads can be compared as one joined string.
    QStringList s;
    const typAppConfig& r = gTypAppConfig;
    for (int32_t v : r.lngUnitLayout)
        s << QString::number(v);
    s << QString::number(r.lngAmpCountMax) << QString::number(r.lngNotConfigValue) << QString::number(r.lngBankBits)
      << QString::number(r.lngCurrentBank) << QString::number(r.strUnit.size()) << QString::number(r.lngTermCount)
      << QString::number(r.lngJudgeCondCount);
    for (const typConfigGroup& g : gTypCfgTable) {
        for (const typCategoryTable& c : g.typCategory) {
            s << "cat" << QString::number(c.lngItemCount);
            for (int i = 0; i < std::max(c.lngItemCount, 0); ++i) {
                const typItemDef& item = c.typItem[i];
                s << QString::number(item.lngId) << item.strSection << QString::number(item.lngKeyCount)
                  << QString::number(item.lngCheckCount);
                for (int k = 0; k < item.lngKeyCount; ++k) {
                    const typParamDef& d = item.typKey[k];
                    s << QString::number(d.lngNumber) << QString::number(d.lngDef2) << QString::number(d.lngDef5)
                      << QString::number(d.lngDef8) << QString::number(d.lngDef9) << QString::number(d.lngDivisor)
                      << QString::number(d.lngChoiceCount);
                }
            }
        }
    }
    for (const typBank& bank : gTypDefaultBank) {
        s << "bank" << QString::number(bank.lngNumber) << QString::number(bank.lngTriggerMode);
        for (const typBankUnit& u : bank.typUnit) {
            s << QString::number(u.lngItem) << QString::number(u.lngPairCount);
            // Pairs are listed up to usedPairs, not lngPairCount, so pairs past that point never
            // take part in the comparison.
            for (int p = 0; p < u.usedPairs(); ++p)
                s << QString::number(u.lngPair[p][0]) << QString::number(u.lngPair[p][1]);
        }
    }
    return s.join(",");
}

// The category of a slot in a trigger mode, by the configuration's layout.
int categoryIn(int mode, int slot)
{
    // A slot belongs to category c when it lies in [firstSlot(c), firstSlot(c) + rowsInMode(c,
    // mode)); with first 10 and 4 rows that is slots 10 to 13. The first match wins; -1 means no
    // category owns the slot.
    for (int c = 0; c < kCategoryCount; ++c) {
        const int first = gTypAppConfig.firstSlot(c);
        if (slot >= first && slot < first + gTypAppConfig.rowsInMode(c, mode))
            return c;
    }
    return -1;
}

// Looks only in group 0 of gTypCfgTable, by a linear search on the item id; nullptr when the
// category defines no such item.
const typItemDef* itemDef(int category, int32_t id)
{
    const typCategoryTable& t = gTypCfgTable[0].typCategory[category];
    for (int i = 0; i < t.lngItemCount; ++i)
        if (t.typItem[i].lngId == id)
            return &t.typItem[i];
    return nullptr;
}

// Finds a key by its parameter number, not by its position in typKey; nullptr when the item lacks
// it.
const typParamDef* keyDef(const typItemDef& item, int32_t number)
{
    for (int k = 0; k < item.lngKeyCount; ++k)
        if (item.typKey[k].lngNumber == number)
            return &item.typKey[k];
    return nullptr;
}

// A slot reference counts only when it is in range, lies in the expected category for this mode
// and holds an item that category defines.
bool slotHasItem(const typBank& bank, int mode, int slot, int category)
{
    if (slot < 0 || slot >= kSlotCount || categoryIn(mode, slot) != category)
        return false;
    return itemDef(category, bank.typUnit[slot].lngItem) != nullptr;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, DeliveredFilesTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? std::string("ENG") : std::string("JPN"); });

TEST_P(DeliveredFilesTest, LoadsWithEveryKey)
{
    // fnkLoadAppConfig gives -1 when every file loads; any other value stops the test here.
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_TRUE(reports() == 0);
    EXPECT_EQ(gStrDecimal, ".");
    EXPECT_EQ(gStrDelimit, ",");
    const typAppConfig& r = gTypAppConfig;
    EXPECT_GE(r.strUnit.size(), 3);   // the digital display uses entries 0 to 2
    EXPECT_GE(r.lngAmpCountMax, 1);
    for (int c = 0; c < kCategoryCount; ++c) {
        EXPECT_FALSE(r.strCategory[c].isEmpty()) << c;
        EXPECT_GE(gTypCfgTable[0].typCategory[c].lngItemCount, 1) << c;
    }
    EXPECT_GE(r.lngJudgeCondCount, 1);
    // The current bank must fit in lngBankBits bits: with 4 bits the banks run from 0 to 15.
    EXPECT_LT(r.lngCurrentBank, 1 << r.lngBankBits);
    EXPECT_GE(fnkFindBank(r.lngCurrentBank, 0), 0);
    EXPECT_EQ(fnkCheckAmpCountMax(lnk::SystemImage()), -1);
}

TEST_P(DeliveredFilesTest, LayoutFitsTheBankAndEndsWithTheJudgeCategory)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const typAppConfig& r = gTypAppConfig;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        // owner keeps the first category that claims each slot, so a second claim on the same slot
        // shows as an overlap.
        std::vector<int> owner(kSlotCount, -1);
        // judgeEnd is one past the judge category's last slot in this mode; every category must
        // end at or before it.
        const int judgeEnd = r.firstSlot(CatJudge) + r.rowsInMode(CatJudge, mode);
        for (int c = 0; c < kCategoryCount; ++c) {
            const int first = r.firstSlot(c), rows = r.rowsInMode(c, mode);
            ASSERT_GE(first, 0);
            ASSERT_LE(first + rows, kSlotCount);
            // The transfer with the amplifiers covers the slots below the judge category's end.
            EXPECT_LE(first + rows, judgeEnd) << c;
            for (int s = first; s < first + rows; ++s) {
                EXPECT_EQ(owner[s], -1) << "slot " << s << " in two categories";
                owner[s] = c;
            }
        }
        // Slot 0 must be the trigger category's, because the default bank test reads the trigger
        // fields from typUnit[0].
        EXPECT_EQ(owner[0], CatTrigger);
        EXPECT_EQ(owner[kFixedSlot], -1);
        EXPECT_GE(r.rowsInMode(CatJudge, mode), 1);
    }
}

TEST_P(DeliveredFilesTest, DefaultBanksAreConsistentWithTheDefinitions)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const typAppConfig& r = gTypAppConfig;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        const typBank& bank = gTypDefaultBank[mode];
        EXPECT_EQ(bank.lngNumber, r.lngDefaultBank[mode]);
        EXPECT_EQ(bank.lngTriggerMode, mode);
        // The trigger unit carries the bank's trigger fields.
        const typBankUnit& trigger = bank.typUnit[0];
        // operator[] inserts 0 for a missing number, so an absent trigger pair compares as 0
        // against the bank's field.
        std::map<int32_t, int32_t> params;
        for (int p = 0; p < trigger.usedPairs(); ++p)
            params[trigger.lngPair[p][0]] = trigger.lngPair[p][1];
        EXPECT_EQ(params[0], bank.lngTriggerMode);
        EXPECT_EQ(params[1], bank.lngTriggerDetect);
        EXPECT_EQ(params[2], bank.lngTriggerLevel);
        EXPECT_EQ(params[3], bank.lngTriggerCh);

        // The fixed slot must hold ItemNoParams; the loop below then skips it with the empty
        // slots.
        EXPECT_EQ(bank.typUnit[kFixedSlot].lngItem, ItemNoParams);
        for (int s = 0; s < kSlotCount; ++s) {
            const typBankUnit& unit = bank.typUnit[s];
            if (s == kFixedSlot || unit.lngItem == ItemNone)
                continue;
            SCOPED_TRACE(s);
            const int c = categoryIn(mode, s);
            ASSERT_GE(c, 0) << "a configured slot outside the layout";
            const typItemDef* item = itemDef(c, unit.lngItem);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->offTrig(mode), 0);
            for (int p = 0; p < unit.usedPairs(); ++p) {
                const int32_t number = unit.lngPair[p][0], value = unit.lngPair[p][1];
                const typParamDef* key = keyDef(*item, number);
                ASSERT_NE(key, nullptr) << "parameter " << number;
                EXPECT_EQ(key->lngDef2, 0);   // exchanged with the amplifiers
                // lngDef5 picks how a value is checked: 0 a number in [lngDef8, lngDef9] with a
                // nonzero divisor; 1 and 2 an index into the choices; 3 a packed key reference; 4
                // the slot of a calculation item; 5 a packed judge reference.
                switch (key->lngDef5) {
                case 0:
                    EXPECT_GE(value, key->lngDef8);
                    EXPECT_LE(value, key->lngDef9);
                    EXPECT_NE(key->lngDivisor, 0);
                    break;
                case 1:
                case 2:
                    EXPECT_GE(value, 0);
                    EXPECT_LT(value, key->lngChoiceCount);
                    break;
                case 3: {
                    // The low byte is the referred slot and the bits above it the key number:
                    // 0x0305 points at key 3 of the item in slot 5.
                    const int ref = value & 0xFF;
                    const int refCategory = categoryIn(mode, ref);
                    ASSERT_GE(refCategory, 0);
                    const typItemDef* refItem = itemDef(refCategory, bank.typUnit[ref].lngItem);
                    ASSERT_NE(refItem, nullptr);
                    EXPECT_NE(keyDef(*refItem, value >> 8), nullptr);
                    break;
                }
                case 4:
                    EXPECT_TRUE(slotHasItem(bank, mode, value, CatCalc));
                    break;
                case 5:
                    EXPECT_TRUE(slotHasItem(bank, mode, value & 0xFF, CatJudge));
                    // For a judge reference the bits above the low byte index the judge
                    // conditions, so they must stay below lngJudgeCondCount.
                    EXPECT_LT(value >> 8, r.lngJudgeCondCount);
                    break;
                default:
                    ADD_FAILURE() << "display kind " << key->lngDef5;
                }
            }
        }
    }
}

TEST_P(DeliveredFilesTest, OutputsCarryTheirThresholdsWhereTheScreensLook)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const typCategoryTable& judge = gTypCfgTable[0].typCategory[CatJudge];
    const typCategoryTable& calc = gTypCfgTable[0].typCategory[CatCalc];
    int outputs = 0;
    // Each configured judge row must carry pairs numbered 0, 1 and 2 in that order; pair 0's value
    // is an absolute slot of the calculation category.
    for (int row = 0; row < judge.lngRowCount; ++row) {
        const typBankUnit& unit = judge.typRow[row];
        if (unit.lngItem == ItemNone)
            continue;
        SCOPED_TRACE(row);
        ASSERT_GE(unit.lngPairCount, 3);
        // The graph windows take HIGH and LOW from pairs 1 and 2 by their numbers.
        EXPECT_EQ(unit.lngPair[1][0], 1);
        EXPECT_EQ(unit.lngPair[2][0], 2);
        EXPECT_EQ(unit.lngPair[0][0], 0);
        // The absolute slot minus the calculation category's first slot gives its row: slot 12
        // with a first slot of 10 is calculation row 2.
        const int calcRow = unit.lngPair[0][1] - gTypAppConfig.firstSlot(CatCalc);
        ASSERT_GE(calcRow, 0);
        // A row counts as an output only when the calculation row it points at holds a defined
        // item.
        const int itemIndex = fnkFindItemDef(0, CatCalc, calc.typRow[calcRow].lngItem, 0, 0);
        EXPECT_GE(itemIndex, 0);
        const int judgeItem = fnkFindItemDef(0, CatJudge, unit.lngItem, 0, 0);
        ASSERT_GE(judgeItem, 0);
        EXPECT_GE(fnkFindKeyDef(0, CatJudge, judgeItem, 1, 0, 0), 0);
        EXPECT_GE(fnkFindKeyDef(0, CatJudge, judgeItem, 2, 0, 0), 0);
        if (itemIndex >= 0)
            ++outputs;
    }
    EXPECT_GE(outputs, 1);   // the graph acquisition needs at least one output
}

TEST_P(DeliveredFilesTest, CheckRulesParseAndPassOnTheDefaults)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    for (int c = 0; c < kCategoryCount; ++c) {
        const typCategoryTable& t = gTypCfgTable[0].typCategory[c];
        // Every default row must pass its category's check rules, which fnkCheckRowRules reports
        // as -1.
        for (int row = 0; row < t.lngRowCount; ++row)
            EXPECT_EQ(fnkCheckRowRules(0, c, row, 0), -1) << c << "/" << row;
        for (int i = 0; i < t.lngItemCount; ++i) {
            const typItemDef& item = t.typItem[i];
            for (int k = 0; k < item.lngCheckCount; ++k) {
                QStringList tokens;
                for (int n = 0; n < item.typCheck[k].lngTokenCount; ++n) {
                    QString token = item.typCheck[k].strToken[n];
                    // Any token naming a KEY is replaced by 1, so each rule can be evaluated
                    // without bank values; has_value means the rule parsed.
                    tokens << (token.contains("KEY", Qt::CaseInsensitive) ? QStringLiteral("1") : token);
                }
                EXPECT_TRUE(cfg::checkRuleValue(tokens).has_value()) << item.strSection.toStdString();
                EXPECT_FALSE(item.typCheck[k].strMessage.isEmpty());
            }
        }
    }
    EXPECT_TRUE(reports() == 0);
}

TEST_P(DeliveredFilesTest, BothLanguagesShareEveryNumber)
{
    // Both languages are loaded in one run and the parameter is overridden, so this comparison
    // runs the same way under either suffix.
    gLngEnglish = 0;
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const QString japanese = numericShape();
    gLngEnglish = 1;
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_EQ(numericShape(), japanese);
}

TEST_P(DeliveredFilesTest, LastBankConfigWrittenFromTheDefaultsLoadsAgain)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    // Writes the last bank configuration from the loaded defaults, loads everything again and
    // expects fnkCompareConfig01 to give 0 after the round trip.
    QString name = cfg::lastBankConfigFileName();
    ASSERT_EQ(fnkWriteBankConfig(name, true), -1);
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_EQ(fnkCompareConfig01(), 0);
}

TEST(DeliveredFiles, AreCp932WithCrLf)
{
    QDirIterator it(deliveredDir(), QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        it.next();
        ++files;
        QFile f(it.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        SCOPED_TRACE(it.fileName().toStdString());
        // Equal counts of LF, CR and CR LF mean every LF follows a CR and every CR precedes an LF.
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        // Decoding with no U+FFFD and re-encoding to the same bytes shows each file reads as CP932
        // without loss.
        const QString text = plat::fromAnsi(bytes);
        EXPECT_FALSE(text.contains(QChar(0xFFFD)));
        EXPECT_EQ(plat::toAnsi(text), bytes);
    }
    // At least 10 files must be found; an empty or wrong folder would otherwise pass the loop.
    EXPECT_GE(files, 10);
}

TEST(DeliveredFiles, TypeTableNamesEveryAmplifierType)
{
    const QString path = deliveredDir() + "/TYPE.INI";
    // Each AMP_TYPE entry's third field must be one of these models, and every model must appear
    // at least once.
    const QStringList models = {"KQ-MV1", "KQ-MV2", "KQ-MV1-R", "KQ-MV3", "KR-MV5", "KQ-MV4", "KS-MV6"};
    QSet<QString> seen;
    QStringList codes;
    for (const QString& line : plat::profileGetSection("AMP_TYPE", path)) {
        const QString code = line.section('=', 0, 0).trimmed();
        const QStringList fields = line.section('=', 1).split(',');
        SCOPED_TRACE(line.toStdString());
        // Codes are exactly two upper-case hex digits; the fields after "=" number 3 to 6, the
        // first numeric.
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{2}$").match(code).hasMatch());
        ASSERT_GE(fields.size(), 3);
        EXPECT_LE(fields.size(), 6);
        EXPECT_TRUE(plat::vbIsNumeric(fields[0].trimmed()));
        EXPECT_TRUE(models.contains(fields[2].trimmed()));
        seen.insert(fields[2].trimmed());
        codes << code;
    }
    EXPECT_EQ(seen.size(), models.size());
    // An AMP_BIN_TYPE value must be one of the codes listed in AMP_TYPE.
    for (const QString& line : plat::profileGetSection("AMP_BIN_TYPE", path))
        EXPECT_TRUE(codes.contains(line.section('=', 1).trimmed())) << line.toStdString();
    for (const char* section : {"IFU_BIN_TYPE", "IFU_TYPE"}) {
        for (const QString& line : plat::profileGetSection(section, path)) {
            // The first field after "=" names an IFU_DEFINE key, which must hold a non-empty
            // value.
            const QString id = line.section('=', 1).section(',', 0, 0).trimmed();
            EXPECT_FALSE(plat::profileGetString("IFU_DEFINE", id, QString(), path).isEmpty()) << line.toStdString();
        }
    }
}
