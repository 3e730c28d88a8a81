// The bank panel's logic and routines on a small configuration model, offline and
// against the emulator: what the panel shows, renaming, the bank change with its
// refusals and its incomplete end, export and import with the view file beside the bank
// file, the list of outputs, the value checks and the copy of the sets.
#include "frame/config/app_config.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "test_support/app_config_fixture.h"
#include "link/bank_transfer.h"
#include "frame/core/ansi_text_check.h"
#include "lang/message_ids.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/bank_panel_model.h"
#include "settings_screen/bank_routines.h"
#include "settings_test_support.h"
#include "test_support/code_page_samples.h"
#include "test_support/plain_link.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The fixture adds the configuration model to the unit fixture's scripted boxes and emulator
// cases. It names the bank-switching method in system definition 5, sets a process time, copies
// the sets, starts offline, and points QEL_PROGRAM_DIR at a temporary directory so that written
// files land there until TearDown restores the variable.
class BankPanelTest : public settingstest::UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        cfgtest::buildSmallModel();
        // The two choices give the refusal message a name for the method. lngBankChange 1 selects
        // "Terminal".
        gTypAppConfig.typSysDef[5].strName = QStringLiteral("BankChange");
        gTypAppConfig.typSysDef[5].lngChoiceCount = 2;
        gTypAppConfig.typSysDef[5].strChoice[0] = QStringLiteral("Panel");
        gTypAppConfig.typSysDef[5].strChoice[1] = QStringLiteral("Terminal");
        // A process time of 1234 is shown divided by ten, as "123.4".
        gTypAppConfig.lngProcTime = 1234;
        fnkCopyBankConfigSets(amplifier().image(), -1);
        bank::resetBankRoutineGlobals();
        amplifier().image().gLngOnline = 0;
        // The previous value is saved here so that TearDown can put it back, even when the
        // variable was unset.
        previousDir = qgetenv("QEL_PROGRAM_DIR");
        qputenv("QEL_PROGRAM_DIR", dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("QEL_PROGRAM_DIR", previousDir);
        UnitFixture::TearDown();
    }

    // The emulator holding the model's two banks, bank 0 current.
    [[nodiscard]] Case startSystem()
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.bankBits = 1;
        for (int b = 0; b < 2; ++b) {
            ampsim::BankPreset p;
            for (int s = 0; s < 83; ++s)
                p.items[s] = gTypBank[b].typUnit[s].lngItem;
            p.params[{0, 0}] = b;
            p.params[{8, 0}] = 16;
            p.params[{8, 1}] = 17;
            config.banks[b] = p;
        }
        return startCase(config, 1);
    }

    // The emulator's amplifier once a case started it; until then one with no line open
    // (offline nothing is sent).
    lnk::Amplifier& amplifier() { return link ? *link : offline.amp(); }

    QTemporaryDir dir;
    QByteArray previousDir;
    testsupport::PlainLink offline;
    // This is the model under test, created anew for every test.
    bank::BankPanelModel panel;
};

TEST_F(BankPanelTest, UpdateDataShowsSetZero)
{
    gTypAppConfig.lngCurrentBank = 1;
    // With current bank 1, the view selects bank 1 and the model's m_lBankIndex follows it.
    const bank::PanelView v = panel.updateData();
    EXPECT_EQ(v.groupName, QStringLiteral("Group"));
    EXPECT_EQ(v.bankNumber, QStringLiteral("1"));
    EXPECT_EQ(v.bankNames, (QStringList{"Bank0", "Bank1"}));
    EXPECT_EQ(v.selected, 1);
    EXPECT_EQ(panel.m_lBankIndex, 1);
    EXPECT_EQ(v.processTime, QStringLiteral("123.4"));
}

TEST_F(BankPanelTest, RenamingReachesEverySet)
{
    EXPECT_TRUE(bank::BankPanelModel::renameGroup(QStringLiteral("Line 3")));
    // renameGroup refuses blank text and returns false, leaving the group name as set by the first
    // call.
    EXPECT_FALSE(bank::BankPanelModel::renameGroup(QStringLiteral(" ")));   // the file needs a name
    bank::BankPanelModel::renameBank(1, QStringLiteral("Night"));
    // The new names reach each of the three sets, 0 to 2.
    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(cfg::configSet(set).record.strGroupName, QStringLiteral("Line 3"));
        EXPECT_EQ(cfg::configSet(set).banks[1].strName, QStringLiteral("Night"));
    }
}

TEST_F(BankPanelTest, OfflineBankChangeAsksAndRefillsTheTables)
{
    // The bank already current: nothing asked.
    panel.changeBank(amplifier(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // No keeps the bank.
    boxes.answer(plat::MbNo);
    panel.changeBank(amplifier(), 1);
    // The first box shown is message 20800, the one that was answered No.
    EXPECT_TRUE(boxIs(0, 20800));
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 0);
    // Yes changes it; the trigger row now holds bank 1's mode.
    boxes.answer(plat::MbYes);
    const bank::PanelView v = panel.changeBank(amplifier(), 1);
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 1);
    EXPECT_EQ(v.bankNumber, QStringLiteral("1"));
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatTrigger].typRow[0].lngPair[0][1], 1);
}

TEST_F(BankPanelTest, AnotherSwitchingMethodRefusesTheChangeNamingTheMethod)
{
    gTypAppConfig.lngBankChange = 1;
    // Only one box is shown. The method is refused outright, without the change question being
    // asked first, and the bank stays 0.
    panel.changeBank(amplifier(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("(BankChange = Terminal)")));
    EXPECT_EQ(boxes.shown()[0].icon, plat::MbIcon::Warning);
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 0);
}

TEST_F(BankPanelTest, OnlineBankChangeSelectsAndReadsTheBank)
{
    auto c = startSystem();
    boxes.answer(plat::MbYes);
    panel.changeBank(amplifier(), 1);
    // The first two frames and the last one have fixed contents; the frames in between are not
    // checked.
    const QStringList s = sent();
    ASSERT_GE(s.size(), 3);
    EXPECT_EQ(s[0], QStringLiteral("0201A00500008001"));
    EXPECT_EQ(s[1], QStringLiteral("02028000000080010100"));
    EXPECT_EQ(s.last(), QStringLiteral("0101810000000001"));
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 1);
    // Bank 1's pair values 16 and 17 come from the emulator's presets, which shows that the bank
    // was read back after the change.
    EXPECT_EQ(gTypBank[1].typUnit[8].lngPair[0][1], 16);
    EXPECT_EQ(gTypBank[1].typUnit[8].lngPair[1][1], 17);
    sim->withDevice([](ampsim::Device& d) { EXPECT_EQ(d.currentBank(), 1); });
}

TEST_F(BankPanelTest, AChangeWhoseReadFailsShowsTheBankTheSystemIsOn)
{
    auto c = startSystem();
    // The fault makes the emulator answer the final read with an error response.
    sim->addFault(ampsim::FaultRule("0101810000000001", ampsim::FaultKind::Response, "230F"));
    boxes.answer(plat::MbYes);
    const bank::PanelView v = panel.changeBank(amplifier(), 1);
    // The last frame sent differs from the successful change's final read. The view, the current
    // bank and the second box (message 20805) all follow the bank that the system is on.
    EXPECT_EQ(sent().last(), QStringLiteral("0201800000008001"));
    EXPECT_EQ(v.bankNumber, QStringLiteral("1"));
    EXPECT_EQ(v.selected, 1);
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 1);
    EXPECT_TRUE(boxIs(1, 20805));
}

TEST_F(BankPanelTest, ExportNameRules)
{
    struct Case {
        QString file;
        bool written;
    };
    // The name before ".ini" has to fit 28 bytes. Twenty-eight ASCII letters pass and 29 do not.
    // Fourteen double-byte characters take exactly 28 bytes and pass, while one more letter fails.
    // An empty name fails.
    const Case cases[] = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12.ini"), true},    // 28 bytes
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123.ini"), false},  // 29 bytes
        {QStringLiteral("設定設定設定設定設定設定設定.ini"), true},        // 14 double-byte characters
        {QStringLiteral("設定設定設定設定設定設定設定X.ini"), false},
        {QStringLiteral(".ini"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The boxes are cleared for every case, so after the loop boxIs(0, 481) refers to the box
        // shown for the last case, the empty name.
        boxes.clear();
        const QString path = dir.filePath(c.file);
        panel.exportTo(amplifier(), path);
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(QFile::exists(bank::BankPanelModel::viewFileOf(path)), c.written);
        if (c.written) {
            // A written export stores the group name derived from the file name in the backup
            // configuration.
            EXPECT_EQ(gTypAppConfigBackup.strGroupName, bank::BankPanelModel::groupNameOfFile(path));
        } else {
            EXPECT_EQ(boxes.shown().size(), 1);
        }
    }
    EXPECT_TRUE(boxIs(0, 481));
}

TEST_F(BankPanelTest, TheViewFileLiesBesideTheBankFile)
{
    // viewFileOf replaces only the last extension and keeps both the dot in "a.b" and the space in
    // the directory. groupNameOfFile, by contrast, drops both ".ini" parts of "Line.ini.ini".
    EXPECT_EQ(bank::BankPanelModel::viewFileOf(QStringLiteral("/data/ini files/a.b.ini")),
              QStringLiteral("/data/ini files/a.b.pos"));
    EXPECT_EQ(bank::BankPanelModel::groupNameOfFile(QStringLiteral("/x/Line.ini.ini")), QStringLiteral("Line"));
}

TEST_F(BankPanelTest, AnExportAfterAFailedReadAsksFirst)
{
    auto c = startSystem();
    // The fault fails the read that comes before the export. Answering No to the question that
    // follows (message 20803) ends the export without writing a file.
    sim->addFault(ampsim::FaultRule("0201A00000008001", ampsim::FaultKind::Response, "230F"));
    boxes.answer(plat::MbNo);
    const QString path = dir.filePath(QStringLiteral("Line.ini"));
    panel.exportTo(amplifier(), path);
    EXPECT_TRUE(boxIs(0, 20803));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BankPanelTest, ExportThenImportRoundTrip)
{
    auto c = startSystem();
    // Every box is answered 6, the Windows message box Yes. The 7 used further down is No.
    boxAnswer = [](long, const QString&, const QString&) { return long{6}; };
    gTypAppConfig.lngAmpCount = 1;
    const QString path = dir.filePath(QStringLiteral("Line.ini"));
    panel.exportTo(amplifier(), path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(gTypBank[0].typUnit[8].lngPair[0][1], 16);   // read from the amplifiers first
    EXPECT_EQ(gTypAppConfig.strGroupName, QStringLiteral("Line"));

    // The group name, the local pair and the device's slot are all changed, so the import has to
    // restore each of them from the file.
    gTypAppConfig.strGroupName = QStringLiteral("Other");
    gTypBank[0].typUnit[8].lngPair[0][1] = 99;
    sim->withDevice([](ampsim::Device& d) { d.bank(0).slotParams[{8, 0}] = 55; });
    sim->clearLog();
    // This host counts how many times the import activates the panel.
    struct Activations final : bank::PanelHost {
        int count = 0;
        void activatePanel() override { ++count; }
    } activations;
    panel.host = &activations;
    panel.importFrom(amplifier(), path);
    EXPECT_EQ(gTypAppConfig.strGroupName, QStringLiteral("Line"));
    EXPECT_EQ(gTypBank[0].typUnit[8].lngPair[0][1], 16);
    EXPECT_EQ(gTypAppConfigBackup.strGroupName, QStringLiteral("Line"));
    EXPECT_EQ(activations.count, 1);
    EXPECT_TRUE(panel.m_fUpdatePending);
    // The import also writes the file's value 16 back to the device's bank 0.
    sim->withDevice([](ampsim::Device& d) { EXPECT_EQ(d.bank(0).slotParams.at({8, 0}), 16); });
}

TEST_F(BankPanelTest, TheProgramsPanelRecordsTheScreensAndRefreshesTheGraph)
{
    // The hooks a panel of the program gets, with the graph screen's part observed.
    struct Graph final : bank::GraphRefresh {
        int refreshed = 0;
        int triggerModes = 0;
        bool graphWindowVisible() override { return true; }
        void refreshGraph() override { ++refreshed; }
        void graphTriggerMode() override { ++triggerModes; }
    } graph;
    // The program's panel host gets the observed graph. Because graphWindowVisible returns true,
    // the import refreshes it.
    bank::ProgramPanelHost program(&graph);
    panel.host = &program;
    gTypAppConfig.lngAmpCount = 1;
    // Export: the open screens are recorded before the view file is written (none is
    // open here, so the settings screen is no longer recorded and nothing is reopened).
    gBytScreenMode = 3;
    gLngCfgDisp = 1;
    gLngLastMode = 3;
    const QString path = dir.filePath(QStringLiteral("Line.ini"));
    panel.exportTo(amplifier(), path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(gLngCfgDisp, 0);
    EXPECT_EQ(gLngLastMode, 9999);
    // Import: the graph and its trigger mode follow the imported banks.
    panel.importFrom(amplifier(), path);
    EXPECT_EQ(graph.refreshed, 1);
    EXPECT_EQ(graph.triggerModes, 1);
    // The screen mode is set back so that later tests do not start in mode 3.
    gBytScreenMode = 0;
}

TEST_F(BankPanelTest, AFailedImportTransferRestoresSetZero)
{
    auto c = startSystem();
    boxAnswer = [](long, const QString&, const QString&) { return long{7}; };
    gTypAppConfig.lngAmpCount = 1;
    amplifier().image().gLngOnline = 0;
    const QString path = dir.filePath(QStringLiteral("Line.ini"));
    // The export runs offline so that nothing is sent. The import then runs online, where the
    // write question is asked.
    panel.exportTo(amplifier(), path);
    amplifier().image().gLngOnline = 1;
    gTypAppConfig.strGroupName = QStringLiteral("Before");
    gTypBank[1].strName = QStringLiteral("Kept");
    panel.importFrom(amplifier(), path);   // answering No to the write
    EXPECT_EQ(gTypAppConfig.strGroupName, QStringLiteral("Before"));
    EXPECT_EQ(gTypBank[1].strName, QStringLiteral("Kept"));
}

TEST_F(BankPanelTest, ImportRefusesAnotherChannelCount)
{
    auto c = startSystem();
    gTypAppConfig.lngAmpCount = 1;
    amplifier().image().gLngOnline = 0;
    const QString path = dir.filePath(QStringLiteral("Line.ini"));
    panel.exportTo(amplifier(), path);
    amplifier().image().gLngOnline = 1;
    gTypAppConfig.lngAmpCount = 2;
    gTypAppConfig.strGroupName = QStringLiteral("Before");
    // The log is cleared so that sent() holds only what the import sends.
    sim->clearLog();
    panel.importFrom(amplifier(), path);
    // A file exported with one channel is refused when the configuration has two. The group name
    // is kept and no frame is sent.
    EXPECT_EQ(gTypAppConfig.strGroupName, QStringLiteral("Before"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BankPanelTest, BankOutputsListTheJudgementRowsWithAKnownSource)
{
    // The model's judgement rows give two outputs, both 0.
    subListBankOutputs();
    EXPECT_EQ(gAryBankOutputs, (std::vector<int16_t>{0, 0}));
    EXPECT_FALSE(bank::bankOutputsEmpty());
    // Item 77 has no definition, so its row has no known source and the list ends up empty.
    gTypCfgTable[0].typCategory[CatCalc].typRow[0].lngItem = 77;   // no definition
    subListBankOutputs();
    EXPECT_TRUE(bank::bankOutputsEmpty());
}

TEST_F(BankPanelTest, ObjectValueCheck)
{
    struct Case {
        QVariant value;
        long result;
        long message;
        double after;
    };
    // Judge item (slot 10) key 1 "HIGH" with divisor 10, bounds 0..9999 (0.0 .. 999.9).
    const Case cases[] = {
        {1200, -1, 0, 120.0}, {QStringLiteral("x"), 0, 436, 0}, {100000, 0, 439, 10000.0},
        {QStringLiteral("12.5"), 0, 437, 1.25},
    };
    for (const Case& c : cases) {
        boxes.clear();
        QVariant v = c.value;
        EXPECT_EQ(fnkCheckObjectValue(v, 9999, 0, 0, CatJudge, 10, 1), c.result) << c.value.toString().toStdString();
        if (c.message != 0) {
            EXPECT_TRUE(boxes.shown().size() == 1 && boxes.shown()[0].text.contains(settingstest::messageText(c.message)));
        } else {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.after);
        }
        // No check context is left behind, whether the value passed or failed.
        EXPECT_TRUE(gStrCheckContext.isEmpty());
    }
}

TEST_F(BankPanelTest, CategoryValuesCheckStopsAtTheFirstBadValue)
{
    // Bounds of 9999 for keys 1 and 2 make the copied category pass. A pair of -5 in unit 10 then
    // fails it.
    for (int k : {1, 2})
        gTypCfgTableCopy[0].typCategory[CatJudge].typItem[0].typKey[k].lngDef9 = 9999;
    EXPECT_TRUE(fnkCheckCategoryValues(CatJudge));
    gTypBankCopy[0].typUnit[10].lngPair[1][1] = -5;
    EXPECT_FALSE(fnkCheckCategoryValues(CatJudge));
    // With the copy's current bank set to 6, the check fails and shows a single box whose text is
    // "Error".
    gTypAppConfigCopy.lngCurrentBank = 6;
    boxes.clear();
    EXPECT_FALSE(fnkCheckCategoryValues(CatJudge));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Error"));
}

TEST_F(BankPanelTest, CopyBankConfigSetsCopiesSetZeroIntoOneAndTwo)
{
    gTypAppConfig.strGroupName = QStringLiteral("Fresh");
    gTypBank[1].typUnit[8].lngPair[0][1] = 42;
    // The copy returns true and carries set zero's group name into the copy set and its bank
    // values into the backup. fnkCompareConfig01 then finds no difference.
    EXPECT_TRUE(fnkCopyBankConfigSets(amplifier().image(), -1));
    EXPECT_EQ(gTypAppConfigCopy.strGroupName, QStringLiteral("Fresh"));
    EXPECT_EQ(gTypBankBackup[1].typUnit[8].lngPair[0][1], 42);
    EXPECT_EQ(fnkCompareConfig01(), 0);
}

// The bank names, the group name and the bank file's name go into the bank configuration
// files (CP932): each comes back exactly from the file, or is refused where it is
// entered with the message that names the character, and nothing is written or taken.
TEST_F(BankPanelTest, NamesComeBackFromTheBankFilesOrAreRefusedWhereEntered)
{
    const QString lastFile = dir.filePath(QStringLiteral("LastBankConfigENG.ini"));
    const QString files = settingstest::messageText(msg::kTheBankConfigurationFiles);
    // The end writes the last bank configuration; the next start reads it.
    const auto endAndStartAgain = [&] {
        QString name = lastFile;
        ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
        ASSERT_EQ(fnkLoadBankConfigSet(0, lastFile, false), -1);
    };
    // This runs the name dialog in the given mode and returns whether OK took the name.
    const auto named = [](long mode, const QString& name) {
        FrmBankNameChange dialog;
        dialog.m_lMode = mode;
        dialog.load();
        dialog.txtBankName->setText(name);
        dialog.cmdOK->onClick();
        const bool taken = dialog.m_fRet;
        dialog.unload();
        return taken;
    };
    // Every sample character either survives the end and the next start or is refused, with the
    // text from notInAnsiFileText, in the dialog where it is typed.
    for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
        SCOPED_TRACE(c.toStdString());
        const bool held = testsupport::heldByCodePage().contains(c);
        const QString groupBefore = gTypAppConfig.strGroupName;
        const QString bankBefore = gTypBank[1].strName;
        const QString refusal = core::notInAnsiFileText(c, files);

        boxes.clear();
        const QString group = QStringLiteral("Linie") + c;
        const bool groupTaken = named(0, group);
        // A name is applied only when the dialog took it, as the panel does.
        if (groupTaken)
            bank::BankPanelModel::renameGroup(group);
        const QString bankName = QStringLiteral("Nacht") + c;
        const bool bankTaken = named(1, bankName);
        if (bankTaken)
            bank::BankPanelModel::renameBank(1, bankName);
        EXPECT_EQ(groupTaken, held);
        EXPECT_EQ(bankTaken, held);
        endAndStartAgain();
        EXPECT_EQ(gTypAppConfig.strGroupName, held ? group : groupBefore);
        EXPECT_EQ(gTypBank[1].strName, held ? bankName : bankBefore);
        if (!held) {
            // Each refused name shows one box: one for the group dialog and one for the bank
            // dialog.
            ASSERT_EQ(boxes.shown().size(), 2);
            EXPECT_EQ(boxes.shown()[0].text, refusal);
            EXPECT_EQ(boxes.shown()[1].text, refusal);
        }

        // A bank file's name becomes the group name, on export and on import.
        boxes.clear();
        const QString exported = dir.filePath(QStringLiteral("Export") + c + QStringLiteral(".ini"));
        panel.exportTo(amplifier(), exported);
        EXPECT_EQ(QFile::exists(exported), held);
        endAndStartAgain();
        EXPECT_EQ(gTypAppConfig.strGroupName == QStringLiteral("Export") + c, held);

        const QString imported = dir.filePath(QStringLiteral("Import") + c + QStringLiteral(".ini"));
        // A valid bank file is written from the current configuration and copied under the tested
        // name, so only the file's name decides whether the import is taken.
        QString plain = dir.filePath(QStringLiteral("plain.ini"));
        ASSERT_EQ(fnkWriteBankConfig(plain, false), -1);
        // The earlier copy is removed first because QFile::copy does not overwrite an existing
        // file.
        QFile::remove(imported);
        ASSERT_TRUE(QFile::copy(plain, imported));
        panel.importFrom(amplifier(), imported);
        endAndStartAgain();
        EXPECT_EQ(gTypAppConfig.strGroupName == QStringLiteral("Import") + c, held);
        if (!held) {
            // The refused export and the refused import show one box each.
            ASSERT_EQ(boxes.shown().size(), 2);
            EXPECT_EQ(boxes.shown()[0].text, refusal);
            EXPECT_EQ(boxes.shown()[1].text, refusal);
        }
    }
}

} // namespace
