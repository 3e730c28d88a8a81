// The settings-file windows offscreen: the comment dialog, Save and Load through their
// dialogs, the comparison window's OK and Back, and the Setting List window.
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/label.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/import_state.h"
#include "settings_files/list_window.h"
#include "settings_files/settings_files_screen.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/code_page_samples.h"
#include "test_support/startup_test_support.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/globals_text.h"
#include "lang/message_ids.h"
#include "platform/codec.h"
#include <QRegularExpression>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

using namespace sfile;
using sftest::T;

// Runs f on the modal window once it is shown.
template <class Window>
void whenShown(const std::function<void(Window&)>& f)
{
    // singleShot(0) queues the callback on the event loop, so it runs once the routine under test
    // has shown its modal window and is spinning that window's loop; whenShown must therefore be
    // called before that routine. The first visible top-level window of the type is the one handed
    // to f.
    QTimer::singleShot(0, [f] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Window*>(w); form && form->isVisible()) {
                f(*form);
                return;
            }
        }
        // The timer fired with no visible window of that type at the top level.
        ADD_FAILURE() << "no window shown";
    });
}

// File dialogs are answered from a script, screen refreshes are counted, and gIntOpenDialogs
// starts at 0 so each test can check that its windows bring it back to 0.
class SettingsFileWindows : public sftest::SettingsFilesTest {
protected:
    void SetUp() override
    {
        SettingsFilesTest::SetUp();
        ctl::setFileDialogService(&dialogs);
        gIntOpenDialogs = 0;
    }
    // Replaces the fixture's empty refreshScreens so a test can count how often the import
    // refreshes the screens.
    void refreshScreens() override { ++screenRefreshes; }
    int screenRefreshes = 0;
    void TearDown() override
    {
        // The dialog service is reset before the base TearDown clears the rest.
        ctl::resetFileDialogService();
        SettingsFilesTest::TearDown();
    }
    ctl::ScriptedFileDialogs dialogs;
    // Files the tests write go into this folder, which is removed with the fixture.
    QTemporaryDir dir;
};

// On OK every line of the text is prefixed with "#" and the CR LF between lines kept, so
// "one\r\ntwo" becomes "#one\r\n#two"; Cancel changes the choice only.
TEST_F(SettingsFileWindows, TheCommentDialogBuildsTheBlockOrCancels)
{
    whenShown<FrmComment>([](FrmComment& f) {
        // The text box stays disabled until option 1 is chosen.
        EXPECT_FALSE(f.txtComment->isEnabled());
        f.optComment.select(1);
        EXPECT_TRUE(f.txtComment->isEnabled());
        f.txtComment->setText(QStringLiteral("one\r\ntwo"));
        f.cmbOk->click();
    });
    askComment();
    EXPECT_EQ(gIntCommentChoice, CommentAdded);
    EXPECT_EQ(gStrComment, QStringLiteral("#one\r\n#two"));
    EXPECT_EQ(gIntOpenDialogs, 0);
    whenShown<FrmComment>([](FrmComment& f) { f.cmbCancel->click(); });
    askComment();
    EXPECT_EQ(gIntCommentChoice, CommentCancelled);
    // A cancelled dialog leaves the comment of the earlier OK in place.
    EXPECT_EQ(gStrComment, QStringLiteral("#one\r\n#two"));
    EXPECT_EQ(gIntOpenDialogs, 0);
}

// The comment dialog's text routine, control by control: its texts, the interface font
// on each and its size on the question and the two options only. Both languages: the
// English library names OK with the word of another id, the Japanese one does not.
TEST_F(SettingsFileWindows, TheCommentDialogTakesItsTextsAndFonts)
{
    // The font globals are set by each round and put back at the end so later tests see their
    // earlier values.
    const QString savedName = gStrFontName;
    const int savedSize = gIntFontSize;
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        ASSERT_TRUE(startup_test::loadLanguage(english));
        gStrFontName = QStringLiteral("Interface Face");
        gIntFontSize = 13;
        FrmComment f;
        f.load();
        EXPECT_EQ(f.windowTitle(), T(1200));
        // Each row gives a control, the text expected on it and whether it alone takes the size
        // 13. The text box is neither a label nor a button, so only its font is checked.
        const struct {
            QWidget* control;
            QString text;
            bool sized;
        } rows[] = {{f.cmbCancel, T(202), false},
                    {f.cmbOk, T(201), false},
                    {f.lblComment, T(1201) + QStringLiteral("\r\n") + T(1202), false},
                    {f.lblQuestion, T(1203), true},
                    {f.optComment(0), T(1204), true},
                    {f.optComment(1), T(1205), true},
                    {f.txtComment, QString(), false}};
        for (const auto& row : rows) {
            const std::string name = row.control->objectName().toStdString();
            if (auto* label = qobject_cast<ctl::Label*>(row.control)) {
                EXPECT_EQ(label->caption(), row.text) << name;
            } else if (auto* button = qobject_cast<QAbstractButton*>(row.control)) {
                EXPECT_EQ(button->text(), row.text) << name;
            }
            EXPECT_EQ(row.control->font().family(), QStringLiteral("Interface Face")) << name;
            // Comparing the result with row.sized fails both when a sized control misses 13 and
            // when any other control takes it.
            EXPECT_EQ(row.control->font().pointSize() == 13, row.sized) << name;
        }
        f.unload();
        // Loading the dialog raises the open-dialog count; it is put back to 0 for the next round.
        gIntOpenDialogs = 0;
    }
    gStrFontName = savedName;
    gIntFontSize = savedSize;
}

// The comment dialog's text routine works on the dialog that loads, not on another
// window of the same name: here one stands at the top level, the loading one inside
// another window, where a search by name would come to it last.
TEST_F(SettingsFileWindows, TheCommentDialogTakesItsTextsWithAnotherOfItsNameAround)
{
    // The same object name is asserted first, so a search by name could find either dialog; the
    // texts must land on f, and other's note must stay unset.
    ASSERT_TRUE(startup_test::loadLanguage(true));
    FrmComment other;
    QWidget holder;
    FrmComment f;
    f.setParent(&holder);
    ASSERT_EQ(f.objectName(), other.objectName());
    const QString note = T(1201) + QStringLiteral("\r\n") + T(1202);
    sfile::runFormTextRoutineOf(f);
    EXPECT_EQ(f.windowTitle(), T(1200));
    EXPECT_EQ(f.lblComment->caption(), note);
    EXPECT_NE(other.lblComment->caption(), note);
}

// A type-1 channel 0 with its defaults and average 32 is saved through the comment dialog's OK,
// then the average is set to 4 and the same file is loaded and applied.
TEST_F(SettingsFileWindows, SaveThenLoadAndApplyOfflineThroughTheWindows)
{
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    amp().image().gTypParamImage.lngAverage = 32;
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    dialogs.answerFile(path);
    whenShown<FrmComment>([](FrmComment& f) { f.cmbOk->click(); });
    runExportSettings(1, services());
    ASSERT_TRUE(QFile::exists(path));
    // The save asks through a save dialog with the overwrite prompt flag only.
    EXPECT_TRUE(dialogs.requests().front().save);
    EXPECT_EQ(dialogs.requests().front().flags, ctl::kCdlOverwritePrompt);
    // The dialog gives a name typed without an extension that of settings files before
    // it asks about replacing a file.
    EXPECT_EQ(dialogs.requests().front().defaultSuffix, QStringLiteral("txt"));

    // Changing the image after the save makes row 1 of the comparison differ from the file.
    amp().image().gTypParamImage.lngAverage = 4;
    dialogs.answerFile(path);
    whenShown<FrmSetteiImp>([](FrmSetteiImp& f) {
        EXPECT_EQ(f.name(), QStringLiteral("frmSetteiImp2"));
        EXPECT_EQ(f.lblFileNm->caption(), QStringLiteral("s.txt"));
        // Row 1 shows the file's 32 followed by T(1036), and 0xFFFFu is the back colour the test
        // expects on that differing cell.
        EXPECT_EQ(f.lblChange(1)->caption(), QStringLiteral("32") + T(1036));
        EXPECT_EQ(f.lblChange(1)->backColor(), 0xFFFFu);
        // While the comparison is open the count stands at 1; the progress bar is hidden.
        EXPECT_EQ(gIntOpenDialogs, 1);
        EXPECT_FALSE(f.pgsBar->isVisible());
        f.cmdOk->click();
    });
    runImportSettings(1, services());
    // OK applies the file, so the average goes back from 4 to 32 and the count back to 0.
    EXPECT_EQ(amp().image().gTypParamImage.lngAverage, 32);
    EXPECT_EQ(gIntOpenDialogs, 0);
}

// Save Settings and Load Settings open their file dialogs under the titles the main
// window's dialogs carry, in the language of the run.
TEST_F(SettingsFileWindows, TheFileDialogsAreTitledInTheRunsLanguage)
{
    // Each language gives the titles expected on the save and the load dialogs.
    const struct {
        bool english;
        const char* exportTitle;
        const char* importTitle;
    } languages[] = {{true, "Export Settings", "Import Settings"},
                     {false, "設定のエクスポート", "設定のインポート"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.english ? "English" : "Japanese");
        ASSERT_TRUE(startup_test::loadLanguage(language.english));
        useType(1, 0);
        fnkLoadDefaults(amp(), 1);
        const qsizetype first = dialogs.requests().size();
        whenShown<FrmComment>([](FrmComment& f) { f.cmbOk->click(); });
        runExportSettings(1, services());   // the dialog is cancelled: nothing is written
        // The load dialog also has no answer queued, so it is cancelled too and no comparison
        // window opens.
        runImportSettings(1, services());
        // Each round adds exactly two requests, the save first, so they are read from the count
        // taken before the round.
        ASSERT_EQ(dialogs.requests().size(), first + 2);
        EXPECT_TRUE(dialogs.requests()[first].save);
        EXPECT_EQ(dialogs.requests()[first].title, QString::fromUtf8(language.exportTitle));
        EXPECT_FALSE(dialogs.requests()[first + 1].save);
        EXPECT_EQ(dialogs.requests()[first + 1].title, QString::fromUtf8(language.importTitle));
        // The library of the round is freed before the next round loads the other one.
        core::freeResLibrary();
    }
    gIntOpenDialogs = 0;
}

// A file holding AVERAGE=9 and AMP TYPE=6 is loaded twice: on the type-6 channel Back closes the
// comparison, and on a type-2 channel the file is refused.
TEST_F(SettingsFileWindows, BackAppliesNothingAndARefusedFileShowsNoWindow)
{
    useType(6, 0);
    fnkLoadDefaults(amp(), 6);
    const QString path = dir.filePath(QStringLiteral("b.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AVERAGE=9\r\nAMP TYPE=6\r\n");
    f.close();
    dialogs.answerFile(path);
    screenRefreshes = 0;
    whenShown<FrmSetteiImp>([](FrmSetteiImp& w) { w.cmdModoru->click(); });
    runImportSettings(6, services());
    EXPECT_NE(amp().image().gTypParamImage.lngAverage, 9);
    // Back still refreshes the screens, exactly once, though nothing was applied.
    EXPECT_EQ(screenRefreshes, 1);
    EXPECT_EQ(gIntOpenDialogs, 0);

    useType(2, 0);
    dialogs.answerFile(path);   // a type-6 file on a type-2 channel
    runImportSettings(2, services());
    // The refusal shows message 527 alone, and no comparison window is queued for or opened.
    EXPECT_EQ(messages, QList<long>{527});
    EXPECT_EQ(gIntOpenDialogs, 0);
}

// The Setting List of type 4 opens as frmIchiran5 and shows the defaults: field 1 reads 64 with
// T(1036), item 23 reads T(613).
TEST_F(SettingsFileWindows, TheSettingListShowsTheImageAndRefillsItsWindow)
{
    useType(4, 0);
    fnkLoadDefaults(amp(), 4);
    runSettingList(4, services());
    FrmIchiran* list = settingListWindow(4);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->name(), QStringLiteral("frmIchiran5"));
    EXPECT_EQ(list->lblField(1)->caption(), QStringLiteral("64") + T(1036));
    EXPECT_EQ(list->lblItem(23)->caption(), T(613));
    runSettingList(4, services());
    // A second run reuses the open window instead of building another.
    EXPECT_EQ(settingListWindow(4), list);
    list->back->click();
    // Back closes the window, after which no window is found for type 4.
    EXPECT_EQ(settingListWindow(4), nullptr);
}

// The air-particle window paints a differing cell of the other sub-type yellow with its
// value still unreadable; the type-0 window gives its row labels the interface font size.
TEST_F(SettingsFileWindows, ComparisonCellsKeepTheirColoursAndFonts)
{
    // A type-6 table of 24 rows where row 4 has an unreadable current value with hidden ink and a
    // yellow file value with hidden ink, and row 18 a yellow file value with black ink.
    useType(6, 0);
    FrmSetteiImp particle(6, services());
    CompareTable rows;
    rows.ampType = 6;
    rows.rows.resize(24);
    rows.rows[4].current = {QStringLiteral("a"), CellColor::Unreadable, CellInk::Hidden};
    rows.rows[4].file = {QStringLiteral("b"), CellColor::Yellow, CellInk::Hidden};
    rows.rows[18].file = {QStringLiteral("c"), CellColor::Yellow, CellInk::Black};
    particle.fill(rows, QStringLiteral("p.txt"));
    // Row 4's change cell takes back colour 0xFFFFu and fore colour 0x80000000u, which its field
    // cell shares, while row 18's black ink reads 0.
    EXPECT_EQ(particle.lblChange(4)->backColor(), 0xFFFFu);
    EXPECT_EQ(particle.lblChange(4)->foreColor(), 0x80000000u);
    EXPECT_EQ(particle.lblField(4)->foreColor(), 0x80000000u);
    EXPECT_EQ(particle.lblChange(18)->foreColor(), 0u);
    particle.unload();

    // The size 13 is set before the type-0 window is built and put back afterwards; rows 1, 12 and
    // 23 stand for the first, a middle and the last row.
    const int savedSize = gIntFontSize;
    gIntFontSize = 13;
    useType(0, 0);
    FrmSetteiImp zero(0, services());
    rows.ampType = 0;
    rows.rows.assign(24, CompareRow{});
    zero.fill(rows, QStringLiteral("z.txt"));
    for (int r : {1, 12, 23}) {
        for (ctl::Label* l : {zero.lblItem(r), zero.lblField(r), zero.lblMark(r), zero.lblChange(r)})
            EXPECT_EQ(l->font().pointSize(), 13) << r << " " << l->objectName().toStdString();
    }
    EXPECT_EQ(zero.lblDisp1(1)->font().pointSize(), 13);
    zero.unload();
    gIntFontSize = savedSize;
    gIntOpenDialogs = 0;
}

// Empty cells and group captions of the Setting List and comparison windows say nothing
// on the accessibility bus; a cell that shows a value is spoken by it.
TEST_F(SettingsFileWindows, EmptyLabelsOfTheListAndComparisonWindowsAreSilent)
{
    // Every type and both windows are walked; hidden labels and labels showing a picture are
    // skipped, each remaining label with blank text must have an empty accessible name and every
    // other one a name, and each window must have at least one blank label.
    for (int t = 0; t <= 6; ++t) {
        useType(t, 0);
        FrmIchiran list(t);
        FrmSetteiImp compare(t, services());
        for (QWidget* window : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&compare)}) {
            int empty = 0;
            for (ctl::Label* label : window->findChildren<ctl::Label*>()) {
                if (!label->isVisibleTo(window) || !label->pixmap().isNull())
                    continue;
                QAccessibleInterface* view = QAccessible::queryAccessibleInterface(label);
                ASSERT_NE(view, nullptr);
                const QString spoken = view->text(QAccessible::Name);
                if (label->text().trimmed().isEmpty()) {
                    ++empty;
                    EXPECT_EQ(spoken, QString()) << "type " << t << " " << label->accessibleDescription().toStdString();
                } else {
                    EXPECT_FALSE(spoken.isEmpty()) << "type " << t << " " << label->accessibleDescription().toStdString();
                }
            }
            EXPECT_GT(empty, 0) << t;
        }
        list.unload();
        compare.unload();
    }
    gIntOpenDialogs = 0;
}

// Each type's row-mark routine paints both labels of a row of its loaded list window.
TEST_F(SettingsFileWindows, TheRowMarkRoutinesPaintTheirTypesWindow)
{
    // Index t-1 holds the routine of type t for types 1 to 6; type 0 has its own routine, called
    // with an int row.
    void (*const marks[])(int16_t, int16_t) = {&subMarkSettingListRowType1, &subMarkSettingListRowType2,
                                               &subMarkSettingListRowType3, &subMarkSettingListRowType4,
                                               &subMarkSettingListRowType5, &subMarkSettingListRowType6};
    for (int t = 0; t <= 6; ++t) {
        FrmIchiran list(t);
        list.load();
        const auto mark = [&](int row, int16_t on) {
            if (t == 0)
                subMarkSettingListRowType0(row, on);
            else
                marks[t - 1](static_cast<int16_t>(row), on);
        };
        // Marking row 2 paints both of its labels and leaves row 1 at the window background;
        // unmarking puts row 2's field back.
        mark(2, 1);
        EXPECT_EQ(list.lblItem(2)->backColor(), 0xFFFFu) << t;
        EXPECT_EQ(list.lblField(2)->backColor(), 0xFFFFu) << t;
        EXPECT_EQ(list.lblField(1)->backColor(), ctl::kVbWindowBackground) << t;
        mark(2, 0);
        EXPECT_EQ(list.lblField(2)->backColor(), ctl::kVbWindowBackground) << t;
        // Row 99 does not exist in any list window, so the call must pass without effect or
        // failure.
        mark(99, 1);   // a row the window does not have: nothing
        list.unload();
    }
}

// Lays a window out again after a long item text and checks the rows and buttons still
// line up inside the window.
template <class Window>
void expectWidenedForLongItem(Window& window, const QList<ctl::Label*>& rowRight, QWidget* button, int t)
{
    // After loading, the widths of item 1 and of the window are kept; laying out with the designed
    // texts must change neither, so any later growth comes from the long text alone.
    window.load();
    const QWidget& pixels = window;
    const int itemWidth = window.lblItem(1)->width();
    const int windowWidth = pixels.width();
    window.layOut();   // the designed texts fit: nothing moves
    EXPECT_EQ(window.lblItem(1)->width(), itemWidth) << t;
    EXPECT_EQ(pixels.width(), windowWidth) << t;
    const QString longText(60, QLatin1Char('W'));
    // Row 5 is hidden on some types, so the long caption goes on row 1 there.
    const int shown = window.lblItem(5)->isHidden() ? 1 : 5;
    window.lblItem(shown)->setCaption(longText);
    window.layOut();
    // The width needed is the long caption's advance in that label's own font; every visible item
    // label must reach it and its field must start at the item's right edge.
    const int needed = QFontMetrics(window.lblItem(shown)->font()).horizontalAdvance(longText);
    for (int r : window.lblItem.indexes()) {
        if (window.lblItem(r)->isHidden())
            continue;
        EXPECT_GE(window.lblItem(r)->width(), needed) << t << " row " << r;
        EXPECT_EQ(window.lblField(r)->x(), window.lblItem(r)->x() + window.lblItem(r)->width()) << t << " row " << r;
    }
    for (ctl::Label* right : rowRight)
        EXPECT_LE(right->x() + right->width(), pixels.width()) << t << " " << right->objectName().toStdString();
    EXPECT_GT(pixels.width(), windowWidth) << t;
    EXPECT_LE(button->x() + button->width(), pixels.width()) << t;
    EXPECT_LE(button->y() + button->height(), pixels.height()) << t;
}

TEST_F(SettingsFileWindows, ALongItemTextWidensItsColumnAndTheWindow)
{
    // For types 0, 2 and 4 each window is checked with its right-most column label, the field on
    // the list and the change on the comparison, and its return button.
    for (int t : {0, 2, 4}) {
        FrmIchiran list(t);
        expectWidenedForLongItem(list, {list.lblField(1)}, list.back, t);
        FrmSetteiImp compare(t, services());
        expectWidenedForLongItem(compare, {compare.lblChange(1)}, compare.cmdModoru, t);
        gIntOpenDialogs = 0;
    }
}

// The comment of a settings file goes into the file (CP932): it comes back from the file
// exactly, or the comment dialog refuses it with the message that names the character
// and nothing is saved with it.
TEST_F(SettingsFileWindows, TheCommentComesBackFromTheFileOrTheDialogRefusesIt)
{
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    // The comment is "Messung " followed by one sample character, first those the code page holds
    // and then those it does not; a refused one must show exactly one box and leave no file.
    for (const QString& c : testsupport::heldByCodePage() + testsupport::notHeldByCodePage()) {
        SCOPED_TRACE(c.toStdString());
        const bool held = testsupport::heldByCodePage().contains(c);
        const QString comment = QStringLiteral("Messung ") + c;
        const QString path = dir.filePath(QStringLiteral("c.txt"));
        // The file of the previous round is removed, so its existence reflects this round alone.
        QFile::remove(path);
        boxes.shown.clear();
        dialogs.answerFile(path);
        bool refused = false;
        whenShown<FrmComment>([&](FrmComment& f) {
            f.optComment.select(1);
            f.txtComment->setText(comment);
            f.cmbOk->click();
            // A dialog still loaded after OK has refused the text; Cancel then closes it so the
            // save ends without writing.
            refused = f.loaded();
            if (refused)
                f.cmbCancel->click();
        });
        runExportSettings(1, services());
        EXPECT_EQ(refused, !held);
        if (held) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The comment is the file's first line, read back through the ANSI codec: "#", the
            // comment, CR LF.
            EXPECT_EQ(plat::fromAnsi(file.readLine()), QStringLiteral("#") + comment + QStringLiteral("\r\n"));
            EXPECT_TRUE(boxes.shown.isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_EQ(boxes.shown, QStringList{core::notInAnsiFileText(c, T(msg::kTheSettingsFile))});
        }
    }
}

// The Setting List and the comparison of Load Settings, run once with "." and once with
// "," as the decimal character chosen in Configuration: the values with decimals show the
// chosen character; the file keeps the user's regional number format.
class SettingsFileWindowsDecimal : public SettingsFileWindows, public ::testing::WithParamInterface<char> {
protected:
    // resetTextGlobals puts gStrDecimal back before the base TearDown.
    void TearDown() override
    {
        core::resetTextGlobals();
        SettingsFileWindows::TearDown();
    }
};

TEST_P(SettingsFileWindowsDecimal, TheListAndTheComparisonShowTheChosenCharacter)
{
    // With two points and a point factor of 100, the thresholds 12.5 and -0.25 are expected as
    // "12.5" and "-0.25" with the chosen character in place of the point.
    const QChar decimal = QChar::fromLatin1(GetParam());
    gStrDecimal = QString(decimal);
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    amp().image().gTypParamImage.lngPoint = 2;
    amp().image().gTypParamImage.dblPointFactor = 100;
    amp().image().gTypParamImage.dblHighThreshold = 12.5;
    amp().image().gTypParamImage.dblLowThreshold = -0.25;
    amp().image().gTypParamImage.dblHysteresis = 0.05;
    const QString high = QString(QStringLiteral("12.5")).replace(QLatin1Char('.'), decimal);
    const QString low = QString(QStringLiteral("-0.25")).replace(QLatin1Char('.'), decimal);
    // A text may carry a unit after the number, so only its start is compared.
    const auto shows = [](const QStringList& texts, const QString& number) {
        for (const QString& t : texts)
            if (t.startsWith(number))
                return true;
        return false;
    };
    // With "," no text may hold a digit, a point and a digit; with "." there is nothing to check.
    const auto noPoint = [&](const QStringList& texts) {
        if (decimal == QLatin1Char('.'))
            return;
        static const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
        for (const QString& t : texts)
            EXPECT_FALSE(point.match(t).hasMatch()) << qPrintable(t);
    };

    // The list is read first and closed with Back, then the image is saved and loaded again so the
    // comparison's field and change columns are read from the window before Back closes it.
    runSettingList(1, services());
    FrmIchiran* list = settingListWindow(1);
    ASSERT_NE(list, nullptr);
    QStringList listed;
    for (int i : list->lblField.indexes())
        listed << list->lblField(i)->caption();
    EXPECT_TRUE(shows(listed, high)) << qPrintable(listed.join(QLatin1Char('|')));
    EXPECT_TRUE(shows(listed, low)) << qPrintable(listed.join(QLatin1Char('|')));
    noPoint(listed);
    list->back->click();

    const QString path = dir.filePath(QStringLiteral("d.txt"));
    dialogs.answerFile(path);
    whenShown<FrmComment>([](FrmComment& f) { f.cmbOk->click(); });
    runExportSettings(1, services());
    ASSERT_TRUE(QFile::exists(path));
    dialogs.answerFile(path);
    QStringList compared;
    whenShown<FrmSetteiImp>([&](FrmSetteiImp& f) {
        for (int i : f.lblField.indexes())
            compared << f.lblField(i)->caption();
        for (int i : f.lblChange.indexes())
            compared << f.lblChange(i)->caption();
        f.cmdModoru->click();
    });
    runImportSettings(1, services());
    EXPECT_TRUE(shows(compared, high)) << qPrintable(compared.join(QLatin1Char('|')));
    EXPECT_TRUE(shows(compared, low)) << qPrintable(compared.join(QLatin1Char('|')));
    noPoint(compared);
}

// The point and the comma runs are named Point and Comma.
INSTANTIATE_TEST_SUITE_P(PointAndComma, SettingsFileWindowsDecimal, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace
