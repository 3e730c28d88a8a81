// The Data Folder, Configuration and Version dialogs, the help viewer and Save Display.
#include "frame/core/reason_texts.h"
#include "test_support/code_page_samples.h"
#include "test_support/main_window_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "frame/shell/help_and_screenshot.h"
#include "frame/config/setting_ini.h"
#include "frame/shell/version_dialog.h"
#include "link/system_image.h"
#include "texts/form_texts.h"
#include "platform/controls/command_button.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "platform/ini_profile.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using namespace mainwin_test;

namespace {

// ---- Configuration ----------------------------------------------------------------

struct CharCase {
    // The decimal character for one case, read as Latin-1 so each case is a plain byte string; it
    // may be empty or hold a control character such as a newline.
    const char* decimal;
    const char* delimiter;
    // What checkSpecialChars must report for this pair; None means the pair is taken.
    SpecialCharProblem problem;
};

// Runs the single test below once for each CharCase listed in the instantiation.
class SpecialCharTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(SpecialCharTest, RefusesCharactersThatWouldBreakTheFiles)
{
    const CharCase& c = GetParam();
    // The streamed characters name the failing pair in the output, so a wrong result shows which
    // of the cases it came from.
    EXPECT_EQ(shell::checkSpecialChars(QString::fromLatin1(c.decimal), QString::fromLatin1(c.delimiter)), c.problem)
        << c.decimal << " " << c.delimiter;
}

// An identical pair gives Equal; a digit, "-" or "'" is refused as decimal; "+", a double quote, a
// space or a newline is refused as delimiter; an empty decimal gives NotOneCharacter.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SpecialCharTest,
    ::testing::Values(CharCase{".", ",", SpecialCharProblem::None}, CharCase{",", ";", SpecialCharProblem::None},
                      CharCase{",", ",", SpecialCharProblem::Equal},
                      CharCase{"5", ",", SpecialCharProblem::UnusableDecimal},
                      CharCase{"-", ",", SpecialCharProblem::UnusableDecimal},
                      CharCase{".", "+", SpecialCharProblem::UnusableDelimiter},
                      CharCase{".", "\"", SpecialCharProblem::UnusableDelimiter},
                      CharCase{"'", ",", SpecialCharProblem::UnusableDecimal},
                      CharCase{".", " ", SpecialCharProblem::UnusableDelimiter},
                      CharCase{".", "\n", SpecialCharProblem::UnusableDelimiter},
                      CharCase{"", ",", SpecialCharProblem::NotOneCharacter}));

// Fixture for the dialog tests: the main-window fixture plus a known starting pair, "." and ",",
// so comparisons against the globals do not depend on earlier tests.
class DialogTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        gStrDecimal = QStringLiteral(".");
        gStrDelimit = QStringLiteral(",");
    }
    // The special-character file inside the fixture's program folder; whether it exists tells the
    // tests whether the dialog wrote anything.
    QString specialCharFile() const { return plat::joinPath(programDir.path(), kSpecialCharFileName); }
};

// With no edits, OK shows no box, closes the dialog and leaves no file behind.
TEST_F(DialogTest, ConfigurationOkWithoutChangesClosesSilently)
{
    FrmConfiguration dialog;
    dialog.load();
    dialog.cmdOK_Click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(dialog.loaded());
    EXPECT_FALSE(QFile::exists(specialCharFile()));
}

TEST_F(DialogTest, ConfigurationChangeIsWrittenForTheNextStartOnly)
{
    FrmConfiguration dialog;
    dialog.load();
    dialog.txtDecimal->setText(QStringLiteral(","));
    dialog.txtDelimit->setText(QStringLiteral(";"));
    // Answers are used in order: Yes for the question before writing, Ok for the notice after it,
    // which is why two boxes are expected.
    boxes.answer(plat::MbYes);
    boxes.answer(plat::MbOk);
    dialog.cmdOK_Click();
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(gStrDecimal, QStringLiteral("."));   // this run keeps the old characters
    EXPECT_EQ(gStrDelimit, QStringLiteral(","));
    // The default passed here is empty, so a missing key would read back as an empty string and
    // fail the comparison with ",".
    EXPECT_EQ(plat::profileGetString(QStringLiteral("REPLACE"), QStringLiteral("DECIMAL"), QString(), specialCharFile()),
              QStringLiteral(","));
    EXPECT_FALSE(dialog.loaded());
}

// A change that cannot be written is not announced as saved: the file and the system's
// reason are named, and the run keeps its characters.
TEST_F(DialogTest, ConfigurationChangeThatCannotBeWrittenNamesTheFileAndTheReason)
{
    // Writing over a folder fails with EISDIR, and the message must carry that system reason.
    ASSERT_TRUE(QDir().mkpath(specialCharFile()));   // a folder in the file's place
    FrmConfiguration dialog;
    dialog.load();
    dialog.txtDecimal->setText(QStringLiteral(","));
    dialog.txtDelimit->setText(QStringLiteral(";"));
    boxes.answer(plat::MbYes);
    boxes.answer(plat::MbOk);
    dialog.cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 2);
    const QString text = boxes.shown()[1].text;
    // The second box must not be the text with id 2657; it must name the file and the system
    // reason instead.
    EXPECT_FALSE(text.contains(fncFenwickLoadResString(2657))) << text.toStdString();
    EXPECT_TRUE(text.contains(specialCharFile())) << text.toStdString();
    EXPECT_TRUE(text.contains(core::systemReasonText(EISDIR))) << text.toStdString();
    EXPECT_EQ(gStrDecimal, QStringLiteral("."));
    EXPECT_EQ(gStrDelimit, QStringLiteral(","));
    // The failed write leaves the folder in the file's place as it was.
    EXPECT_TRUE(QFileInfo(specialCharFile()).isDir());
}

TEST_F(DialogTest, ConfigurationRefusesEqualCharactersAndStaysOpen)
{
    FrmConfiguration dialog;
    dialog.load();
    dialog.txtDecimal->setText(QStringLiteral(","));
    // Only one answer is queued: the equal pair is refused before any question, and the dialog
    // stays loaded for another try.
    boxes.answer(plat::MbOk);
    dialog.cmdOK_Click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(dialog.loaded());
    EXPECT_FALSE(QFile::exists(specialCharFile()));
}

TEST_F(DialogTest, ConfigurationAnsweredNoWritesNothing)
{
    FrmConfiguration dialog;
    dialog.load();
    dialog.txtDelimit->setText(QStringLiteral(";"));
    // Answering No closes the dialog without writing the file.
    boxes.answer(plat::MbNo);
    dialog.cmdOK_Click();
    EXPECT_FALSE(QFile::exists(specialCharFile()));
    EXPECT_FALSE(dialog.loaded());
}

// ---- Data Folder --------------------------------------------------------------------

class FolderTest : public DialogTest {
protected:
    // Routes folder pickers to the scripted dialogs and points all four folder globals at the
    // program folder, so every box starts with a folder that exists.
    void SetUp() override
    {
        DialogTest::SetUp();
        ctl::setFileDialogService(&dialogs);
        for (QString* folder : {&gStrLogFolder, &gStrSettingFolder, &gStrGraphFolder, &gStrIfuFolder})
            *folder = programDir.path();
    }
    void TearDown() override
    {
        // Unregisters the scripted service before teardown; the member is destroyed with the
        // fixture, so the registered pointer must not outlive it.
        ctl::setFileDialogService(nullptr);
        DialogTest::TearDown();
    }
    ctl::ScriptedFileDialogs dialogs;
};

TEST_F(FolderTest, OkTakesTheFoldersWhenAllExist)
{
    // Box index 2 is the graph folder, in the same order folderGlobal uses: 0 log, 1 setting, 2
    // graph, 3 ifu.
    QDir(programDir.path()).mkdir(QStringLiteral("graphs"));
    FrmFolder dialog;
    dialog.load();
    dialog.fillFromGlobals();
    // The open-dialog count is 1 once the dialog is loaded and must fall back to 0 when OK closes
    // it.
    EXPECT_EQ(gIntOpenDialogs, 1);
    dialog.txtFolderName(2)->setText(programDir.path() + QStringLiteral("/graphs"));
    dialog.cmdOK_Click();
    EXPECT_EQ(gStrGraphFolder, programDir.path() + QStringLiteral("/graphs"));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(gIntOpenDialogs, 0);
}

TEST_F(FolderTest, MissingOrEmptyFolderIsRefusedAndNothingChanges)
{
    // Two bad inputs, a folder that was never created and an empty text; each gives one box, keeps
    // the dialog open and leaves the setting folder unchanged.
    for (const QString& bad : {programDir.path() + QStringLiteral("/nowhere"), QString()}) {
        boxes.clear();
        FrmFolder dialog;
        dialog.load();
        dialog.fillFromGlobals();
        dialog.txtFolderName(1)->setText(bad);
        boxes.answer(plat::MbOk);
        dialog.cmdOK_Click();
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(dialog.loaded());
        EXPECT_EQ(gStrSettingFolder, programDir.path());
        // Closes this dialog before the next round builds another one.
        dialog.cmbCancel_Click();
    }
}

TEST_F(FolderTest, EnterInATextBoxConfirmsTheDialog)
{
    FrmFolder dialog;
    dialog.load();
    dialog.fillFromGlobals();
    dialog.show();
    // Return sent straight to the first text box confirms the dialog as OK would: all folders
    // exist, so it closes without a box.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.txtFolderName(0), &enter);
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(FolderTest, HiddenBoxesAreNotTested)
{
    FrmFolder dialog;
    dialog.load();
    dialog.fillFromGlobals();
    // A hidden box is skipped by the existence check, but its text is still taken into the global.
    dialog.txtFolderName(3)->setText(QStringLiteral("/does/not/exist"));
    dialog.txtFolderName(3)->setVisible(false);
    dialog.cmdOK_Click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(gStrIfuFolder, QStringLiteral("/does/not/exist"));
}

TEST_F(FolderTest, BrowseReplacesTheTextUnlessThePickerIsCancelled)
{
    FrmFolder dialog;
    dialog.load();
    dialog.fillFromGlobals();
    // Two answers are scripted, a folder and then a cancel, and the two browse clicks use them in
    // that order.
    dialogs.answerFolder(QStringLiteral("/tmp"));
    dialogs.answerFolderCancel();
    dialog.cmdSansyou_Click(0);
    EXPECT_EQ(dialog.txtFolderName(0)->text(), QStringLiteral("/tmp"));
    // The cancelled picker leaves the text the first pick put in the box.
    dialog.cmdSansyou_Click(0);
    EXPECT_EQ(dialog.txtFolderName(0)->text(), QStringLiteral("/tmp"));
    // Each request records its title, caption and start folder; the second starts from "/tmp", the
    // text the first pick left in the box.
    ASSERT_EQ(dialogs.folderRequests().size(), 2);
    EXPECT_EQ(dialogs.folderRequests()[0].title, fncFenwickLoadResString(1659));
    EXPECT_EQ(dialogs.folderRequests()[0].caption, fncFenwickLoadResString(1663));
    EXPECT_EQ(dialogs.folderRequests()[0].initialFolder, programDir.path());
    EXPECT_EQ(dialogs.folderRequests()[1].initialFolder, QStringLiteral("/tmp"));
    dialog.cmbCancel_Click();
    // Cancel discards the browsed text, so the log-folder global keeps its value.
    EXPECT_EQ(gStrLogFolder, programDir.path());
}

// ---- Version ------------------------------------------------------------------------

// ---- Texts that go into Setting.INI and SpecialCharacter.ini (CP932 files) ---------

// Each data folder, the decimal character and the delimiter, in both languages: what the
// file holds comes back exactly at the next start; a character the file cannot give back
// is refused where it is entered, with the message that names it and the file, and
// nothing is taken.
QString* folderGlobal(int index)
{
    // Order matches the txtFolderName indexes, so folderGlobal(i) is the global that box i writes.
    static QString* const folders[] = {&gStrLogFolder, &gStrSettingFolder, &gStrGraphFolder, &gStrIfuFolder};
    return folders[index];
}

// The bool parameter picks the language, true for English and false for Japanese, as the
// instantiation names show.
class CodePageTexts : public FolderTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        FolderTest::SetUp();
        ASSERT_TRUE(loadLanguage(GetParam()));
        gLngEnglish = GetParam() ? 1 : 0;
    }
    // The next start's reading of Setting.INI after this run's end wrote it.
    void endAndStartAgain()
    {
        // Writes Setting.INI from a fresh image, clears the globals and reads the file back; the
        // tests require the read to return -1.
        lnk::SystemImage image;
        fnkWriteSettingIni(image);
        cfg::resetSettingIniGlobals();
        ASSERT_EQ(fnkReadSettingIni(image), -1);
    }
    bool refusedNaming(const QString& character, const QString& file) const
    {
        // True only when exactly one box was shown and its text is the not-in-file message for
        // this character and file.
        return boxes.shown().size() == 1 && boxes.shown()[0].text == core::notInAnsiFileText(character, file);
    }
};

TEST_P(CodePageTexts, DataFoldersComeBackOrAreRefusedAtTheDialog)
{
    // Every folder box is tried with every sample character, both those the code page holds and
    // those it does not.
    for (int index = 0; index < 4; ++index) {
        for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
            SCOPED_TRACE(std::to_string(index) + " " + c.toStdString());
            const bool held = testsupport::heldByCodePage().contains(c);
            // The folder is created on disk, so a refusal can only come from the character and not
            // from a missing folder.
            const QString folder = plat::joinPath(programDir.path(), QStringLiteral("Daten") + c);
            ASSERT_TRUE(QDir().mkpath(folder));
            // Kept so a refusal can be shown to leave the global untouched.
            const QString before = *folderGlobal(index);
            boxes.clear();
            FrmFolder dialog;
            dialog.load();
            dialog.fillFromGlobals();
            dialog.txtFolderName(index)->setText(folder);
            boxes.answer(plat::MbOk);
            dialog.cmdOK_Click();
            if (held) {
                EXPECT_TRUE(boxes.shown().isEmpty());
                EXPECT_FALSE(dialog.loaded());
                // A held character must survive writing Setting.INI and reading it again at the
                // next start.
                endAndStartAgain();
                EXPECT_EQ(*folderGlobal(index), folder);
            } else {
                // An unheld character is refused naming Setting.INI; the dialog stays open and is
                // cancelled before the next round.
                EXPECT_TRUE(refusedNaming(c, QStringLiteral("Setting.INI")));
                EXPECT_TRUE(dialog.loaded());
                EXPECT_EQ(*folderGlobal(index), before);
                dialog.cmbCancel_Click();
            }
        }
    }
}

// A documents folder whose name the file cannot hold: the default folders work at every
// start, and the Data Folder dialog takes them as they are.
TEST_P(CodePageTexts, DefaultFoldersUnderADocumentsFolderTheFileCannotNameWorkAtEveryStart)
{
    const QString documents = plat::joinPath(programDir.path(), QString::fromUtf8("Documentsé"));
    ASSERT_TRUE(QDir().mkpath(documents));
    // Points the documents folder at the folder created above for the length of this test.
    ScopedEnv documentsEnv("QEL_DOCUMENTS_DIR", documents);
    // Removing Setting.INI and clearing the globals makes the first read fall back to the default
    // folders.
    QFile::remove(cfg::settingIniPath());
    cfg::resetSettingIniGlobals();
    lnk::SystemImage image;
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    // Three starts in a row: the defaults must exist as folders, OK must take them without a box,
    // and each start writes the file and reads it back.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(*folderGlobal(index), cfg::defaultDataFolder(index));
            EXPECT_TRUE(QFileInfo(*folderGlobal(index)).isDir());
        }
        FrmFolder dialog;
        dialog.load();
        dialog.fillFromGlobals();
        dialog.cmdOK_Click();
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_FALSE(dialog.loaded());
        endAndStartAgain();
    }
}

TEST_P(CodePageTexts, TheDecimalCharacterAndTheDelimiterComeBackOrAreRefused)
{
    for (bool decimalBox : {true, false}) {
        for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
            SCOPED_TRACE((decimalBox ? "decimal " : "delimiter ") + c.toStdString());
            // "x" is skipped as a delimiter only; it is still tried as the decimal character.
            if (c == QLatin1String("x") && !decimalBox)
                continue;
            const bool held = testsupport::heldByCodePage().contains(c);
            // The file is removed each round, so after a refusal its absence shows that nothing
            // was written.
            QFile::remove(specialCharFile());
            boxes.clear();
            FrmConfiguration dialog;
            dialog.load();
            (decimalBox ? dialog.txtDecimal : dialog.txtDelimit)->setText(c);
            boxes.answer(plat::MbYes);
            boxes.answer(plat::MbOk);
            dialog.cmdOK_Click();
            if (held) {
                EXPECT_FALSE(dialog.loaded());
                // Reading the file back must put the character into the matching global.
                ASSERT_EQ(fnkReadSpecialChar(kSpecialCharFileName), -1);
                EXPECT_EQ(decimalBox ? gStrDecimal : gStrDelimit, c);
            } else {
                EXPECT_TRUE(refusedNaming(c, kSpecialCharFileName));
                EXPECT_TRUE(dialog.loaded());
                EXPECT_FALSE(QFile::exists(specialCharFile()));
                dialog.cmdCancel_Click();
            }
            // Restores the starting pair, because a successful read changes the globals.
            gStrDecimal = QStringLiteral(".");
            gStrDelimit = QStringLiteral(",");
        }
    }
}

// Names the two instances English and Japanese instead of numbering them.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CodePageTexts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "English" : "Japanese");
                         });

TEST_F(DialogTest, VersionLinesShowEachChannelAboveItsBase)
{
    // The first entry of each list is empty and gives no line, so two channels give two lines; the
    // third argument is the decimal character used in the output.
    const QString lines = shell::ampVersionLines({QString(), QStringLiteral("1.0125"), QStringLiteral("2.5")},
                                             {QString(), QStringLiteral("1.000"), QStringLiteral("2.000")},
                                             QStringLiteral(","));
    const QStringList parts = lines.split(QLatin1Char('\n'));
    ASSERT_EQ(parts.size(), 2);
    // Channel 1's line starts with its number.
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("1")));
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral("0,012")));   // 0.0125 to thousandths, half to even
    // 2.5 above 2.000 is 0.5, shown as "0,500" with the comma as decimal character.
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral("0,500")));
    // The parts {1,2,3} read as 1.203 and {1,2,30} as 1,230: the third part fills two digits after
    // the second.
    EXPECT_TRUE(shell::programVersionText({1, 2, 3}, true, QStringLiteral(".")).endsWith(QStringLiteral("1.203")));
    EXPECT_TRUE(shell::programVersionText({1, 2, 30}, false, QStringLiteral(",")).endsWith(QStringLiteral("1,230")));
}

TEST_F(DialogTest, VersionDialogGrowsWithTheChannelCount)
{
    lnk::SystemImage image;
    // With the link online, two entries give one channel line and six entries give five, which is
    // four line breaks in the label.
    image.gLngOnline = 1;
    image.gAryAmpVersion.assign(2, QStringLiteral("1.000"));
    FrmVersion one;
    one.load();
    one.fill(image);
    image.gAryAmpVersion.assign(6, QStringLiteral("1.000"));
    FrmVersion five;
    five.load();
    five.fill(image);
    EXPECT_GT(five.QWidget::height(), one.QWidget::height());
    EXPECT_EQ(five.lblVersion(0)->text().count(QLatin1Char('\n')), 4);
    // The return button moves down by exactly the height the dialog gained, so all the growth lies
    // above the button.
    EXPECT_EQ(five.cmdModoru(0)->y() - one.cmdModoru(0)->y(), five.QWidget::height() - one.QWidget::height());
}

TEST_F(DialogTest, VersionDialogFitsItsTextsShowsOfflineOnlyTheProgramAndEscapeCloses)
{
    FrmVersion dialog;
    dialog.load();
    // A default image gives empty labels 0 and 1, and label 2 holds the program version ending in
    // 1.000.
    dialog.fill(lnk::SystemImage());
    EXPECT_TRUE(dialog.lblVersion(0)->text().isEmpty());
    EXPECT_TRUE(dialog.lblVersion(1)->text().isEmpty());
    EXPECT_TRUE(dialog.lblVersion(2)->text().endsWith(QStringLiteral("1.000")));
    const QRect inside = dialog.rect();
    for (int i = 0; i < 3; ++i) {
        ctl::Label* title = dialog.lblVersionT(i);
        ctl::Label* value = dialog.lblVersion(i);
        // Each title label is wide enough for its text, its value starts right of it, and both lie
        // inside the dialog.
        EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text())) << i;
        EXPECT_GE(value->x(), title->geometry().right()) << i;
        EXPECT_TRUE(inside.contains(title->geometry()) && inside.contains(value->geometry())) << i;
    }
    // No more room around the content than its margins.
    EXPECT_LT(dialog.QWidget::height() - dialog.cmdModoru(0)->geometry().bottom(), 30);
    // Width bound, so the dialog is sized to its texts rather than a fixed large size.
    EXPECT_LT(dialog.QWidget::width(), 400);

    dialog.show();
    // Escape sent to the shown dialog closes it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.loaded());
}

// ---- Help and Save Display -----------------------------------------------------------

// Without the help file one message says so and names the user's guide beside the
// programs (docs/user-guide.md, where the build and the installation put it); no viewer
// is started.
TEST_F(DialogTest, MissingHelpFileNamesTheUserGuide)
{
    // One Ok for the single message.
    boxes.answer(plat::MbOk);
    shell::showHelpContents(main->helpFile());
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown()[0].text;
    // The message starts with the user-guide text and ends with a line break and the guide's path
    // under the program folder.
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kUserGuideFile))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n") + programDir.path() + QStringLiteral("/docs/user-guide.md")))
        << text.toStdString();
    EXPECT_EQ(boxes.shown()[0].icon, plat::MbIcon::Information);
    // The script controller reports nothing running.
    EXPECT_FALSE(shell::scriptCtrl().IsExecute());
}

TEST_F(DialogTest, SecondHelpRequestBringsAFreshViewerAndTheEndClosesIt)
{
    // An empty help file is enough to count as present; the viewer script sleeps 30 seconds so it
    // is still running at the second request.
    QFile help(plat::joinPath(programDir.path(), QStringLiteral("Qel_ENG.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QTemporaryDir bin;
    const QString viewer = plat::joinPath(bin.path(), QStringLiteral("viewer"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 30\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Every open request now starts this script.
    setDesktopOpener(viewer);

    shell::showHelpContents(main->helpFile());
    EXPECT_TRUE(shell::scriptCtrl().IsExecute());
    EXPECT_EQ(shell::scriptCtrl().FileName(), help.fileName());
    // After the second request a viewer is still running.
    shell::showHelpContents(main->helpFile());
    EXPECT_TRUE(shell::scriptCtrl().IsExecute());
    // Ends the viewer, and the opener is reset so later tests do not start the script.
    subReleaseScript();
    setDesktopOpener(QString());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DialogTest, SaveDisplayReplacesTheBitmapInTheDocumentsFolder)
{
    QTemporaryDir documents;
    ScopedEnv documentsEnv("QEL_DOCUMENTS_DIR", documents.path());
    // "true" exits at once with success, so the viewer step adds no box.
    setDesktopOpener(QStringLiteral("true"));
    const QString path = shell::screenshotPath();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content lets the test check that the picture replaced it.
    old.write("old");
    old.close();

    // The click only enables the display timer; the tick does the capture and switches the timer
    // off.
    main->M_DISPLAY_Click();
    EXPECT_TRUE(main->tmrDisplay.enabled());
    main->tmrDisplay.tick();
    setDesktopOpener(QString());
    EXPECT_FALSE(main->tmrDisplay.enabled());
    QFile picture(path);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // "BM" is the bitmap file signature, so the old content is gone.
    EXPECT_EQ(picture.read(2), QByteArray("BM"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A picture that cannot be written is reported with the file and the system's reason,
// and an old picture stays as it was.
TEST_F(DialogTest, ABitmapThatCannotBeWrittenIsReportedWithTheReasonAndKeepsTheOldOne)
{
    // Two failures: a full disk raised by the write fault hook at the Write step, and a documents
    // folder that does not exist, which gives ENOENT.
    const struct {
        const char* name;
        bool folderMissing;
        int error;
    } cases[] = {
        {"full disk", false, ENOSPC},
        {"documents folder missing", true, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir documents;
        // "gone" is never created.
        const QString folder = c.folderMissing ? documents.filePath(QStringLiteral("gone")) : documents.path();
        ScopedEnv documentsEnv("QEL_DOCUMENTS_DIR", folder);
        setDesktopOpener(QStringLiteral("true"));
        const QString path = shell::screenshotPath();
        QFile old(path);
        if (!c.folderMissing) {
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            // The hook is set only for the full-disk case; the missing folder fails without it.
            plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Write ? ENOSPC : 0; });
        }
        boxes.clear();
        // The timer is enabled directly so the tick runs the capture.
        main->tmrDisplay.setEnabled(true);
        main->tmrDisplay.tick();
        // The hook is cleared right after the tick so later writes are not affected.
        plat::setWriteFaultHook(nullptr);
        setDesktopOpener(QString());
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(core::systemReasonText(c.error))) << text.toStdString();
        if (c.folderMissing) {
            // The failed save must not have created the folder.
            EXPECT_FALSE(QFileInfo::exists(folder));
        } else {
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("old"));
            // Hidden files are counted too, so the old picture must be the only file left.
            EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
    }
}

TEST_F(DialogTest, SaveDisplayReportsAViewerThatCannotBeStarted)
{
    QTemporaryDir documents;
    ScopedEnv documentsEnv("QEL_DOCUMENTS_DIR", documents.path());
    // The opener path does not exist, so starting the viewer fails.
    setDesktopOpener(documents.filePath(QStringLiteral("no-such-viewer")));
    boxes.answer(plat::MbOk);
    main->M_DISPLAY_Click();
    main->tmrDisplay.tick();
    setDesktopOpener(QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("no-such-viewer")));
    // The picture is written even though the viewer could not start.
    EXPECT_TRUE(QFile::exists(shell::screenshotPath()));
}

// An opener that starts but cannot show the picture (it ends with a failure) is not
// silent: the user learns where the picture was saved. One that shows it says nothing.
TEST_F(DialogTest, SaveDisplayTellsWhereThePictureIsWhenTheViewerFails)
{
    QTemporaryDir documents;
    ScopedEnv documentsEnv("QEL_DOCUMENTS_DIR", documents.path());
    struct Case {
        const char* opener;
        int boxes;
    };
    // "false" exits with failure and must give one box; "true" exits with success and must give
    // none.
    for (const Case c : {Case{"false", 1}, Case{"true", 0}}) {
        boxes.answer(plat::MbOk);
        setDesktopOpener(QString::fromLatin1(c.opener));
        main->M_DISPLAY_Click();
        main->tmrDisplay.tick();
        setDesktopOpener(QString());
        // The opener ends on its own time, so events are processed for up to 5000 ms until the
        // expected box appears.
        QDeadlineTimer deadline(5000);
        while (boxes.shown().size() < c.boxes && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Twenty more short rounds give a late box a chance to appear, so "true" is shown to stay
        // silent.
        for (int i = 0; i < 20; ++i)   // and no box after the opener ended well
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(boxes.shown().size(), c.boxes) << c.opener;
        if (c.boxes == 1) {
            // The box names the saved picture and carries the text with id 30104.
            EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("_tmpSS.bmp")));
            EXPECT_TRUE(boxes.shown()[0].text.contains(fncFenwickLoadResString(30104)));
        }
        boxes.clear();
    }
}

TEST_F(MainWindowFixture, MenuSeparatorsShowNoTextAfterTheWindowTexts)
{
    // Applies the window texts to frmMAIN; the separators must stay separators without text, and
    // the quit item takes text 2118.
    subSetFormTexts(QStringLiteral("frmMAIN"));
    for (QAction* separator : {main->M_SEP1, main->M_SEP6}) {
        EXPECT_TRUE(separator->isSeparator()) << separator->objectName().toStdString();
        EXPECT_TRUE(separator->text().isEmpty()) << separator->objectName().toStdString();
    }
    EXPECT_EQ(main->M_QUIT->text(), fncFenwickLoadResString(2118));
}

} // namespace

namespace {

// Opening the folder dialog from the menu stops the digital display's polling and then restores
// its interval.
TEST_F(FolderTest, DigitalDisplayStopsPollingWhileTheDialogIsOpen)
{
    gBytScreenMode = ScreenMain;
    subSwitchScreen(ScreenMain, 0);
    ASSERT_TRUE(visible("frmDigMain"));
    QList<int> intervals;
    digital.timerIntervalFn = [] { return 1000; };
    digital.setTimerIntervalFn = [&](int interval) { intervals << interval; };
    int openDialogsWhileShown = -1;
    // The zero-delay call runs inside the dialog's modal loop: it records the open-dialog count
    // and cancels, which lets M_FOLDER_Click return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<FrmFolder*>(w); dialog && dialog->isModalShown()) {
                openDialogsWhileShown = gIntOpenDialogs;
                dialog->cmbCancel_Click();
            }
        }
    });
    main->M_FOLDER_Click();
    // The interval is set to 0 while the dialog is open and back to 1000 afterwards.
    EXPECT_EQ(intervals, (QList<int>{0, 1000}));
    EXPECT_EQ(openDialogsWhileShown, 1);
    EXPECT_EQ(gIntOpenDialogs, 0);
}

} // namespace
