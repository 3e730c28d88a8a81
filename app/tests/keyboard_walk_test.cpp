// The program by the keyboard alone, in each language: started against the emulator,
// every key pressed where the focus is (never on a control chosen by the test), the
// screens reached by their shortcuts, their windows by F6 and the controls by Tab. A
// graph run is started and stopped and its wave saved and loaded again; a setting of the
// open settings page is changed with the arrows and written with its OK; a settings file
// is saved and loaded again; a logging run is started and ended with Esc. The dialogs
// met on the way are answered by Enter; the questions (message boxes) Yes (OK) and the
// file dialogs by a script.
#include "link/amplifier.h"
#include "link/system_image.h"
#include "app/program_startup_steps.h"
#include "app/screen_wiring.h"
#include "frame/startup/startup_window.h"
#include "app/tests/program_run_fixture.h"
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/shell_reset.h"
#include "monitoring/channel_header/channel_header.h"
#include "monitoring/digital/digital_reset.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/wave_reset.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/focus_order.h"
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"
#include "platform/controls/qt_message_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/message_box.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_view_globals.h"
#include "frame/shell/main_window_globals.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "test_support/focus_moves.h"
#include "test_support/qt_print.h"
#include "test_support/tab_round.h"
#include "test_support/oneshot_test_file.h"
#include "test_support/program_graph_model.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

class KeyboardWalk : public detecttest::ProgramRun, public ::testing::WithParamInterface<const char*> {
protected:
    QByteArray language() const override { return GetParam(); }
    void SetUp() override
    {
        ProgramRun::SetUp();
        if (!main)
            return;
        mainWindow() = main;
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        mainWindow() = nullptr;
        ProgramRun::TearDown();
    }

    // A key where the focus is (the active window when no control has it). When a dialog
    // closed and no window is active, the main window is activated first, as the window
    // system does (the offscreen platform leaves it to the program).
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (!QApplication::activeWindow() && mainWindow()) {
            mainWindow()->activateWindow();
            QApplication::setActiveWindow(mainWindow());
        }
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
    static QPointer<QWidget>& mainWindow()
    {
        static QPointer<QWidget> window;
        return window;
    }
    static QString focusName()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleDescription() : QString();
    }
    static QString focusWindow()
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto* form = qobject_cast<ctl::Form*>(w))
                return form->name();
        return {};
    }
    // F6 until the focus is in the window of that name, then Tab until it is on a
    // control the test accepts; false when either is never reached.
    static bool reach(const QString& window, const std::function<bool(QWidget*)>& wanted)
    {
        for (int f6 = 0; f6 < 16 && focusWindow() != window; ++f6)
            press(Qt::Key_F6);
        if (focusWindow() != window)
            return false;
        for (int tab = 0; tab < 200; ++tab) {
            if (QWidget* w = QApplication::focusWidget(); w && wanted(w))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }
    // Runs `act` once the focus is in the window of that name (a modal window the next
    // key opens), no sooner than `after` ms from now: the window's own event loop runs it.
    // A busy machine may show the window late; should it never take the focus within
    // `most` ms, every shown window of that name is closed instead, so that its loop ends
    // and the test fails instead of waiting for ever. The flag says whether `act` ran.
    static std::shared_ptr<bool> onceFocusIn(const QString& window, int after, std::function<void()> act, int most = 20000)
    {
        auto ran = std::make_shared<bool>(false);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto* poll = new QTimer(mainWindow());
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            const qint64 waited = clock->elapsed();
            const bool there = focusWindow() == window;
            if (waited < after || (!there && waited < most))
                return;
            poll->stop();
            poll->deleteLater();
            if (there) {
                *ran = true;
                act();
                return;
            }
            for (QWidget* w : QApplication::allWidgets())
                if (auto* form = qobject_cast<ctl::Form*>(w); form && form->name() == window && form->visible())
                    form->hide();
        });
        poll->start(50);
        return ran;
    }
    // F6 until the focus is on the bank panel; the last control on the way a user can
    // use (the one of the screen used last), nullptr when the panel is never reached. (A
    // window without a control of its own, the digital display, takes the focus itself.)
    static QWidget* toBankPanel()
    {
        QWidget* used = QApplication::focusWidget();
        for (int f6 = 0; f6 < 16; ++f6) {
            press(Qt::Key_F6);
            if (focusWindow() == QLatin1String("frmCfgBank"))
                return used;
            if (QWidget* now = QApplication::focusWidget(); ctl::isTabStop(now) && !qobject_cast<QMdiSubWindow*>(now))
                used = now;
        }
        return nullptr;
    }
    static std::function<bool(QWidget*)> named(const QString& name)
    {
        return [name](QWidget* w) { return w->accessibleDescription() == name; };
    }
    // While it lives, Enter is pressed where the focus is whenever a window of these
    // names has it (a modal dialog the walk opens), a few times at most for each.
    class EnterInDialogs {
    public:
        explicit EnterInDialogs(QStringList names) : names_(std::move(names))
        {
            timer_.callOnTimeout([this] {
                const QString window = focusWindow();
                if (names_.contains(window) && presses_[window] < 8) {
                    ++presses_[window];
                    press(Qt::Key_Return);
                }
            });
            timer_.start(50);
        }
        int presses(const QString& name) const { return presses_.value(name); }

    private:
        QStringList names_;
        QHash<QString, int> presses_;
        QTimer timer_;
    };

    int commandCount() const { return static_cast<int>(sim->commands().size()); }
    QStringList commandsSince(int from) const
    {
        QStringList out;
        const std::vector<std::string> all = sim->commands();
        for (size_t i = static_cast<size_t>(from); i < all.size(); ++i)
            out << QString::fromStdString(all[i]);
        return out;
    }

};

// Graph, then Settings, then Logging, each screen first opened by its shortcut: the
// graph's panels, left behind with their window, stay hidden on Logging, and F6 there
// goes round the logging window and the bank panel only.
TEST_P(KeyboardWalk, GraphPanelsStayHiddenOnLoggingAfterSettings)
{
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        press(key, Qt::ControlModifier);
        QApplication::processEvents();
    }
    ASSERT_EQ(gBytScreenMode, ScreenLogging);
    for (const char* panel : {"frmGrpSensor", "frmGrpSetting", "frmGrpSub", "frmGrpScale", "frmGrpCursor"})
        EXPECT_FALSE(shell::formVisible(QString::fromLatin1(panel))) << panel << " shown on Logging";
    const QStringList loggingWindows = {"frmLog", "frmCfgBank"};
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        press(Qt::Key_F6);
        visited << focusWindow();
    }
    for (const QString& window : visited)
        EXPECT_TRUE(loggingWindows.contains(window)) << "F6 on Logging: " << visited.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(gBytScreenMode, ScreenLogging);
}

// Each screen opened for the first time from another one: the new screen's window is
// laid out as it is made, and that must not hand the keyboard back to the screen left
// (which would bring it to the front and make it the screen in use again).
TEST_P(KeyboardWalk, AScreenOpenedFromAnotherStaysTheOneInUse)
{
    const struct {
        Qt::Key key;
        unsigned char mode;
        const char* window;
    } order[] = {{Qt::Key_4, ScreenLogging, "frmLog"},
                 {Qt::Key_1, ScreenMain, "frmDigMain"},
                 {Qt::Key_3, ScreenSettings, "frmCfg"},
                 {Qt::Key_2, ScreenGraph, "frmGrp_A#0"},
                 {Qt::Key_7, ScreenIfu, "frmIFUSetting"}};
    for (const auto& screen : order) {
        press(screen.key, Qt::ControlModifier);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents();
        EXPECT_EQ(gBytScreenMode, screen.mode) << screen.window;
        EXPECT_TRUE(shell::formVisible(QString::fromLatin1(screen.window))) << screen.window;
        if (screen.mode != ScreenLogging) {
            EXPECT_NE(focusWindow(), QStringLiteral("frmLog")) << "after " << screen.window;
        }
    }
}

// The ways between the places, by the keys alone: F6 and Shift+F6 go round the windows
// of the screen in use and its panels only, the same round each time, and never switch
// the screen, also with other screens left open behind; a screen chosen by its shortcut
// takes the focus on its first control, so that Tab reaches its controls; the settings
// tab strip keeps choosing pages with the arrows, Tab enters the page shown and Ctrl+Tab
// chooses pages from inside it; Alt+F opens the File menu from the strip; the sheet of
// the digital display's settings leaves every control in the Tab round, and the focus
// goes back to the button that opened it.
TEST_P(KeyboardWalk, F6StaysInTheScreenAndTabArrowsAndMenusWorkFromWhereTheFocusIs)
{
    const QStringList graphWindows = {"frmGrp_A", "frmGrpSensor", "frmGrpSetting", "frmGrpScale",
                                      "frmGrpCursor", "frmGrpSub", "frmCfgBank"};
    const QStringList settingsWindows = {"frmCfg", "frmCommon", "frmCfgSensor", "frmCfgSub"};
    const QStringList loggingWindows = {"frmLog", "frmCfgBank"};
    // Every screen opened once, so that the others stay open behind the one in use.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_3, Qt::Key_4, Qt::Key_7, Qt::Key_2})
        press(key, Qt::ControlModifier);
    const auto rounds = [](Qt::KeyboardModifiers mods, unsigned char mode, const QStringList& allowed) {
        QStringList visited;
        for (int i = 0; i < 24; ++i) {
            press(Qt::Key_F6, mods);
            const QString window = focusWindow();
            visited << window;
            if (gBytScreenMode != mode || !allowed.contains(window))
                return QStringLiteral("F6 %1 reached %2 in mode %3").arg(i + 1).arg(window).arg(gBytScreenMode);
        }
        // The same round each time: the windows of the first twelve presses come again.
        const QStringList first = visited.mid(0, 12);
        QStringList second = visited.mid(12, 12);
        for (const QString& window : first)
            if (!second.contains(window))
                return QStringLiteral("%1 not visited again: %2").arg(window, visited.join(QLatin1Char(' ')));
        return QString();
    };
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        press(Qt::Key_2, Qt::ControlModifier);
        const QString graph = rounds(mods, ScreenGraph, graphWindows);
        EXPECT_TRUE(graph.isEmpty()) << "graph: " << graph.toStdString();
        press(Qt::Key_3, Qt::ControlModifier);
        const QString settings = rounds(mods, ScreenSettings, settingsWindows);
        EXPECT_TRUE(settings.isEmpty()) << "settings: " << settings.toStdString();
        press(Qt::Key_4, Qt::ControlModifier);
        const QString logging = rounds(mods, ScreenLogging, loggingWindows);
        EXPECT_TRUE(logging.isEmpty()) << "logging: " << logging.toStdString();
    }

    // Ctrl+F10 maximises the screen window in use and restores it again; the focus stays
    // in that window both times (the panels laid out again beside it do not take it).
    const struct {
        Qt::Key screenKey;
        const char* registered;
        const char* window;
    } sizable[] = {{Qt::Key_4, "frmLog", "frmLog"}, {Qt::Key_2, "frmGrp_A#0", "frmGrp_A"}};
    for (const auto& screen : sizable) {
        press(screen.screenKey, Qt::ControlModifier);
        const auto state = [&] { return shell::formState(QString::fromLatin1(screen.registered)); };
        EXPECT_EQ(focusWindow(), QString::fromLatin1(screen.window));
        for (const int expected : {2, 0}) {
            press(Qt::Key_F10, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(state(), expected) << screen.window;
            EXPECT_EQ(focusWindow(), QString::fromLatin1(screen.window))
                << screen.window << " state " << expected << ": focus on " << focusName().toStdString();
        }
        // Its frame resized, as a drag of its edge does: the focus stays on its control.
        QWidget* before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        QWidget* frame = shell::screenWindow(QString::fromLatin1(screen.registered))->subWindow();
        for (const QSize by : {QSize(40, 30), QSize(-40, -30)}) {
            frame->resize(frame->size() + by);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), before)
                << screen.window << " resized by " << by.width() << ": focus on " << focusWindow().toStdString() << " "
                << focusName().toStdString();
        }
    }

    // Ctrl+4: the focus in the logging screen, and Tab reaches its Start without F6.
    press(Qt::Key_2, Qt::ControlModifier);
    press(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(focusWindow(), QStringLiteral("frmLog"));
    const auto tabTo = [](const std::function<bool(QWidget*)>& wanted, int most) {
        for (int tab = 0; tab < most; ++tab) {
            if (QWidget* w = QApplication::focusWidget(); w && wanted(w))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    };
    EXPECT_TRUE(tabTo(named(QStringLiteral("cmdRun")), 40)) << focusWindow().toStdString() << " " << focusName().toStdString();

    // Ctrl+3: Tab reaches the tab strip; Right three times shows the fourth page, Left
    // the third again; Tab goes into the page shown.
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(focusWindow(), QStringLiteral("frmCfg"));
    ASSERT_TRUE(tabTo(named(QStringLiteral("tabSettei")), 40)) << focusWindow().toStdString() << " " << focusName().toStdString();
    auto* tabs = qobject_cast<ctl::TabStrip*>(QApplication::focusWidget());
    ASSERT_NE(tabs, nullptr);
    while (tabs->selectedIndex() != 1) {
        const int before = tabs->selectedIndex();
        press(Qt::Key_Left);
        ASSERT_EQ(tabs->selectedIndex(), before - 1);
    }
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    EXPECT_EQ(tabs->selectedIndex(), 4);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    press(Qt::Key_Left);
    EXPECT_EQ(tabs->selectedIndex(), 3);

    // Tab into the page shown, Ctrl+Tab to the next page, Ctrl+Shift+Tab back.
    press(Qt::Key_Tab);
    QWidget* inPage = QApplication::focusWidget();
    ASSERT_NE(inPage, nullptr);
    EXPECT_EQ(focusWindow(), QStringLiteral("frmCfg")) << focusName().toStdString();
    EXPECT_NE(inPage, tabs);
    const qsizetype boxesBeforeCtrlTab = yes.texts.size();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->selectedIndex(), 4) << focusName().toStdString() << " from " << inPage->accessibleDescription().toStdString()
                                         << "; boxes: " << yes.texts.mid(boxesBeforeCtrlTab).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(focusWindow(), QStringLiteral("frmCfg")) << focusName().toStdString();
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_EQ(focusWindow(), QStringLiteral("frmCfg"));
    ASSERT_TRUE(tabTo(named(QStringLiteral("tabSettei")), 40)) << focusName().toStdString();

    // Alt+F on the strip opens the File menu.
    press(Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->menuAction()->objectName(), QStringLiteral("M_FILE"));
    QTest::keyClick(popup, Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The window system gives the activation back to the main window when the menu
    // closes (the offscreen platform leaves that to the program).
    main->activateWindow();
    QApplication::setActiveWindow(main);

    // Ctrl+1: Main Display Settings opened by Enter on its Edit button; Tab from inside
    // the sheet reaches Display Type again, Shift+Tab Arrangement; Esc closes it and the
    // focus is back on Edit.
    press(Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(reach(QStringLiteral("frmDigEditSub"), named(QStringLiteral("cmdEdit")))) << focusName().toStdString();
    QStringList sheetProblems;
    const std::shared_ptr<bool> opened = onceFocusIn(QStringLiteral("frmDigConfig"), 300, [&] {
        const auto inSheet = [](QWidget* w) {
            for (QWidget* p = w; p; p = p->parentWidget())
                if (p->accessibleDescription() == QLatin1String("spdDigConfig"))
                    return true;
            return false;
        };
        const auto startsWith = [](const QString& prefix) {
            return [prefix](QWidget* w) { return w->accessibleDescription().startsWith(prefix); };
        };
        for (const auto& [key, target] : {std::pair{Qt::Key_Tab, QStringLiteral("optShowStatus(")},
                                          std::pair{Qt::Key_Backtab, QStringLiteral("optArrange(")}}) {
            if (!tabTo(inSheet, 20)) {
                sheetProblems << QStringLiteral("the sheet is never reached");
                continue;
            }
            bool found = false;
            for (int i = 0; i < 20 && !found; ++i) {
                press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                found = startsWith(target)(QApplication::focusWidget());
            }
            if (!found)
                sheetProblems << target + QStringLiteral(" never reached from the sheet");
        }
        press(Qt::Key_Escape);
    });
    press(Qt::Key_Return);
    EXPECT_TRUE(*opened);
    EXPECT_TRUE(sheetProblems.isEmpty()) << sheetProblems.join(QLatin1Char('|')).toStdString();
    if (QApplication::activeWindow() != main) {   // as the window system does when the dialog goes
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    QCoreApplication::processEvents();   // the program's event loop goes on
    EXPECT_EQ(focusName(), QStringLiteral("cmdEdit")) << focusName().toStdString() << " in " << focusWindow().toStdString() << " opened " << *opened;
    EXPECT_EQ(end.ends, 0);
}

TEST_P(KeyboardWalk, GraphWaveSettingsFileAndLoggingByKeysAlone)
{
    shell::ModeScreen& graph = shell::screenRegistry().modeScreen(2);

    // Graph: Ctrl+2, the panel's Start picture, Space starts; the focus follows to the
    // Stop picture, and Space stops (the graph window's scroll bar then takes the focus).
    press(Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(reach(QStringLiteral("frmGrpSensor"), named(QStringLiteral("imgStart(0)"))))
        << focusWindow().toStdString() << " " << focusName().toStdString();
    press(Qt::Key_Space);
    EXPECT_TRUE(graph.acquisitionRunning());
    QTest::qWait(1500);
    EXPECT_EQ(focusName(), QStringLiteral("imgStart(1)"));
    press(Qt::Key_Space);
    EXPECT_FALSE(graph.acquisitionRunning());
    EXPECT_EQ(focusName(), QStringLiteral("scrollGrp"));

    // The wave just recorded saved and loaded again by the Save/Load Wave panel: its
    // comment dialog answered by Enter, the file chosen in the (scripted) file dialogs.
    const QString wave = folder.path() + QStringLiteral("/walk.dat");
    {
        EnterInDialogs dialogs({QStringLiteral("frmWaveComment")});
        files.answerFile(wave, 2);
        ASSERT_TRUE(reach(QStringLiteral("frmGrpSub"), named(QStringLiteral("cmdHakeiHozon")))) << focusName().toStdString();
        press(Qt::Key_Return);
        EXPECT_EQ(dialogs.presses(QStringLiteral("frmWaveComment")), 1);
    }
    ASSERT_TRUE(QFileInfo(wave).isFile());
    EXPECT_GT(QFileInfo(wave).size(), 0);
    files.answerFile(wave, 1);
    ASSERT_TRUE(reach(QStringLiteral("frmGrpSub"), named(QStringLiteral("cmdHakeiYobi")))) << focusName().toStdString();
    const qsizetype boxesBefore = yes.texts.size();
    press(Qt::Key_Return);
    EXPECT_EQ(files.requests().size(), 2);
    for (qsizetype i = boxesBefore; i < yes.texts.size(); ++i)
        EXPECT_FALSE(yes.texts[i].contains(QStringLiteral("walk.dat"))) << yes.texts[i].toStdString();

    // Settings: Ctrl+3, then every page in turn by the arrow on the tab strip. On a page
    // whose OK is shown, its first choice (an option group or a list) is changed by an
    // arrow and OK pressed by Tab and Enter: the amplifier receives the write.
    press(Qt::Key_3, Qt::ControlModifier);
    const auto onTabs = [](QWidget* w) { return w->accessibleDescription() == QLatin1String("tabSettei"); };
    QStringList written, unwritten;
    for (int page = 0; page < 10; ++page) {
        ASSERT_TRUE(reach(QStringLiteral("frmCfg"), onTabs)) << focusName().toStdString();
        auto* tabs = qobject_cast<ctl::TabStrip*>(QApplication::focusWidget());
        ASSERT_NE(tabs, nullptr);
        if (page > 0) {
            const int before = tabs->selectedIndex();
            press(Qt::Key_Right);
            if (tabs->selectedIndex() == before)
                break;   // the last page
        }
        const int shown = tabs->selectedIndex() - 1;
        const QString ok = QStringLiteral("cmdSettei(%1)").arg(shown);
        const bool changed = reach(QStringLiteral("frmCfg"), [](QWidget* w) {
            return qobject_cast<ctl::OptionButton*>(w) || qobject_cast<QComboBox*>(w);
        });
        if (!changed)
            continue;
        press(Qt::Key_Down);
        const int before = commandCount();
        if (!reach(QStringLiteral("frmCfg"), named(ok)))
            continue;   // a page without OK (its changes are made at once)
        press(Qt::Key_Return);
        const QStringList sent = commandsSince(before);
        const bool wrote = std::any_of(sent.begin(), sent.end(), [](const QString& c) { return c.startsWith(QLatin1String("0202")); });
        (wrote ? written : unwritten) << QString::number(shown);
    }
    EXPECT_TRUE(unwritten.isEmpty()) << "pages changed but not written: " << unwritten.join(QLatin1Char(' ')).toStdString()
                                     << "; written: " << written.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(written.size(), 5) << written.join(QLatin1Char(' ')).toStdString();

    // A settings file saved by the Save/Load Settings panel (its comment dialog answered
    // by Enter) and loaded again: the comparison window's OK is pressed by Enter.
    const QString settings = folder.path() + QStringLiteral("/walk.txt");
    {
        EnterInDialogs dialogs({QStringLiteral("frmComment")});
        files.answerFile(settings);
        ASSERT_TRUE(reach(QStringLiteral("frmCfgSub"), named(QStringLiteral("cmdExport")))) << focusName().toStdString();
        press(Qt::Key_Return);
        EXPECT_EQ(dialogs.presses(QStringLiteral("frmComment")), 1);
    }
    ASSERT_TRUE(QFileInfo(settings).isFile());
    {
        EnterInDialogs dialogs({QStringLiteral("frmSetteiImp"), QStringLiteral("frmSetteiImp7")});
        files.answerFile(settings);
        ASSERT_TRUE(reach(QStringLiteral("frmCfgSub"), named(QStringLiteral("cmdImport")))) << focusName().toStdString();
        press(Qt::Key_Return);
        EXPECT_GE(dialogs.presses(QStringLiteral("frmSetteiImp")) + dialogs.presses(QStringLiteral("frmSetteiImp7")), 1);
    }

    // Logging: Ctrl+4, Run by Tab and Enter; the run window ends by Esc where its focus is.
    press(Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(reach(QStringLiteral("frmLog"), named(QStringLiteral("cmdRun")))) << focusName().toStdString();
    const std::shared_ptr<bool> ended = onceFocusIn(QStringLiteral("frmLogGrp"), 2500, [] { press(Qt::Key_Escape); });
    const int beforeRun = commandCount();
    press(Qt::Key_Return);
    EXPECT_TRUE(*ended);
    EXPECT_GT(commandCount(), beforeRun);   // the run read the live values
    EXPECT_EQ(end.ends, 0);
}

// The boxes shown as the program shows them, each answered where its focus is: a
// question by Alt+Y, a notice by Enter.
class BoxesAnsweredByKeys {
public:
    BoxesAnsweredByKeys()
    {
        plat::setMessageBoxService(&shown_);
        timer_.callOnTimeout([this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QWidget* focus = QApplication::focusWidget();
            if (!box || !focus || focus->window() != box || answered_.contains(box))
                return;
            answered_ << box;
            texts << box->text();
            if (box->button(QMessageBox::Yes))
                QTest::keyClick(focus, Qt::Key_Y, Qt::AltModifier);
            else
                QTest::keyClick(focus, Qt::Key_Return);
        });
        timer_.start(50);
    }
    ~BoxesAnsweredByKeys() { plat::resetMessageBoxService(); }
    QStringList texts;

private:
    ctl::QtMessageBoxService shown_;
    QList<QPointer<QMessageBox>> answered_;
    QTimer timer_;
};

// After a box closes the window system activates the main window again (the offscreen
// platform leaves that to the program) and the program's event loop goes on.
void mainWindowBack(QWidget* main)
{
    if (QApplication::activeWindow() != main) {
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A settings page written by its OK, the question answered by Alt+Y and the notice that
// it was written by Enter: the keyboard is on OK again, so that a screen reader names it
// and Tab goes on from there.
TEST_P(KeyboardWalk, AfterAPageIsWrittenTheFocusIsOnItsOkAgain)
{
    BoxesAnsweredByKeys boxes;   // shown from here on, as in the program
    press(Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(reach(QStringLiteral("frmCfg"), named(QStringLiteral("tabSettei")))) << focusName().toStdString();
    auto* tabs = qobject_cast<ctl::TabStrip*>(QApplication::focusWidget());
    ASSERT_NE(tabs, nullptr);
    const QString ok = QStringLiteral("cmdSettei(%1)").arg(tabs->selectedIndex() - 1);
    ASSERT_TRUE(reach(QStringLiteral("frmCfg"), [](QWidget* w) {
        return qobject_cast<ctl::OptionButton*>(w) || qobject_cast<QComboBox*>(w);
    })) << focusName().toStdString();
    press(Qt::Key_Down);
    ASSERT_TRUE(reach(QStringLiteral("frmCfg"), named(ok))) << focusName().toStdString();
    const int before = commandCount();
    press(Qt::Key_Return);
    mainWindowBack(main);
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join(QLatin1Char('|')).toStdString();
    const QStringList sent = commandsSince(before);
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const QString& c) { return c.startsWith(QLatin1String("0202")); }));
    EXPECT_EQ(focusName().toStdString(), ok.toStdString()) << "in " << focusWindow().toStdString();
    press(Qt::Key_Tab);
    EXPECT_EQ(focusWindow(), QStringLiteral("frmCfg")) << focusName().toStdString();
}

// Every screen reached from every other one by its shortcut (the walk goes once along
// each ordered pair): the keyboard moves once, straight to the control used last in the
// screen reached (its first control the first time), without passing over the windows
// the switch hides and shows on its way.
TEST_P(KeyboardWalk, AScreenSwitchMovesTheFocusOnceToTheControlUsedLast)
{
    const struct {
        unsigned char mode;
        Qt::Key key;
        QStringList windows;
    } screens[] = {
        {ScreenMain, Qt::Key_1, {"frmDigMain", "frmDigEditSub", "frmCfgBank"}},
        {ScreenGraph, Qt::Key_2, {"frmGrp_A", "frmGrpSensor", "frmGrpSetting", "frmGrpScale", "frmGrpCursor", "frmGrpSub", "frmCfgBank"}},
        {ScreenSettings, Qt::Key_3, {"frmCfg", "frmCommon", "frmCfgSensor", "frmCfgSub"}},
        {ScreenLogging, Qt::Key_4, {"frmLog", "frmCfgBank"}},
        {ScreenIfu, Qt::Key_7, {"frmIFUSetting", "frmCfgBank"}},
    };
    const auto screenOf = [&](unsigned char mode) {
        return *std::find_if(std::begin(screens), std::end(screens), [mode](const auto& s) { return s.mode == mode; });
    };
    QStringList screenWindows;
    for (const auto& screen : screens)
        screenWindows << screen.windows.front();
    // Along every ordered pair of screens once, back to the start.
    const unsigned char walk[] = {1, 2, 1, 3, 1, 4, 1, 7, 2, 3, 2, 4, 2, 7, 3, 4, 3, 7, 4, 7, 1};
    ASSERT_EQ(gBytScreenMode, walk[0]);
    QHash<unsigned char, QPointer<QWidget>> usedLast;
    QStringList moves;
    const QMetaObject::Connection counting = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        moves << (now ? focusWindow() + QLatin1Char('.') + now->accessibleDescription() : QStringLiteral("(none)"));
    });
    for (size_t step = 1; step < std::size(walk); ++step) {
        const auto& from = screenOf(walk[step - 1]);
        const auto& to = screenOf(walk[step]);
        // A few Tabs inside the screen left, so that the control used last is not its first.
        for (size_t tab = 0; tab < step % 3 && from.windows.contains(focusWindow()); ++tab)
            press(Qt::Key_Tab);
        if (from.windows.contains(focusWindow()))
            usedLast[from.mode] = QApplication::focusWidget();
        moves.clear();
        press(to.key, Qt::ControlModifier);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents();
        const std::string where = QStringLiteral("%1 to %2: %3").arg(from.mode).arg(to.mode).arg(moves.join(QStringLiteral(" > "))).toStdString();
        EXPECT_EQ(gBytScreenMode, to.mode) << where;
        EXPECT_EQ(moves.size(), 1) << where;
        EXPECT_TRUE(to.windows.contains(focusWindow())) << where;
        // The screen chosen stands in front of the screens left open behind it.
        QString topScreen;
        for (QMdiSubWindow* sub : main->findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder))
            if (auto* form = qobject_cast<ctl::Form*>(sub->widget()); form && sub->isVisible() && screenWindows.contains(form->name()))
                topScreen = form->name();
        EXPECT_EQ(topScreen.toStdString(), to.windows.front().toStdString()) << where;
        if (const QPointer<QWidget> last = usedLast.value(to.mode)) {
            EXPECT_EQ(QApplication::focusWidget(), last.data()) << where << "; used last " << last->accessibleDescription().toStdString();
        }
    }
    QObject::disconnect(counting);
    EXPECT_EQ(end.ends, 0);
}

// Tab (Shift+Tab) from the control that has the focus until it is back there: every
// stop is a control a user sees and can use, in the window in front, or one of the
// toolbar's mode buttons when the window is one of the main window's area. Empty when the
// round is sound, else what went wrong.
QString tabRoundProblem(const QString& window, QWidget* main, bool back)
{
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return QStringLiteral("no control has the focus");
    QStringList stops;
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("no control after %1").arg(stops.join(QLatin1Char(' ')));
        QString in;
        for (QWidget* p = w; p && in.isEmpty(); p = p->parentWidget())
            if (auto* form = qobject_cast<ctl::Form*>(p))
                in = form->name();
        const bool onToolbar = in.isEmpty() && w->window() == main && qobject_cast<QToolButton*>(w);
        stops << (onToolbar ? QStringLiteral("toolbar") : w->accessibleDescription());
        if (!w->isVisible() || !w->isEnabled())
            return QStringLiteral("%1 cannot be used: %2").arg(w->accessibleDescription(), stops.join(QLatin1Char(' ')));
        if (!onToolbar && in != window)
            return QStringLiteral("left for %1: %2").arg(in, stops.join(QLatin1Char(' ')));
        if (w == start)
            return {};
    }
    return QStringLiteral("the round does not close: %1").arg(stops.join(QLatin1Char(' ')));
}

// The Tab round of every window, both ways: each screen and its panels (reached by the
// screen's shortcut and F6) and the dialogs of the menus (each checked while it is open).
TEST_P(KeyboardWalk, TheTabRoundOfEveryWindowStaysInItAndCloses)
{
    const struct {
        Qt::Key screen;
        const char* window;
    } docked[] = {{Qt::Key_1, "frmDigEditSub"}, {Qt::Key_1, "frmCfgBank"},   {Qt::Key_2, "frmGrp_A"},
                  {Qt::Key_2, "frmGrpSensor"},  {Qt::Key_2, "frmGrpSetting"}, {Qt::Key_2, "frmGrpScale"},
                  {Qt::Key_2, "frmGrpSub"},     {Qt::Key_3, "frmCfg"},        {Qt::Key_3, "frmCommon"},
                  {Qt::Key_3, "frmCfgSensor"},  {Qt::Key_3, "frmCfgSub"},     {Qt::Key_4, "frmLog"},
                  {Qt::Key_7, "frmIFUSetting"}};
    for (const auto& row : docked) {
        const QString window = QString::fromLatin1(row.window);
        press(row.screen, Qt::ControlModifier);
        ASSERT_TRUE(reach(window, [](QWidget*) { return true; })) << row.window << " never reached by F6";
        for (const bool back : {false, true}) {
            const QString problem = tabRoundProblem(window, main, back);
            EXPECT_TRUE(problem.isEmpty()) << row.window << (back ? " Shift+Tab: " : " Tab: ") << problem.toStdString();
        }
    }
    press(Qt::Key_1, Qt::ControlModifier);
    for (const auto& [action, window] : {std::pair{"M_FOLDER", "frmFolder"}, std::pair{"M_CONFIG", "frmConfiguration"},
                                         std::pair{"M_VERSION", "frmVersion"}}) {
        QStringList problems;
        const QString name = QString::fromLatin1(window);
        const std::shared_ptr<bool> opened = onceFocusIn(name, 200, [&] {
            for (const bool back : {false, true})
                if (const QString problem = tabRoundProblem(name, main, back); !problem.isEmpty())
                    problems << (back ? QStringLiteral("Shift+Tab: ") : QStringLiteral("Tab: ")) + problem;
            press(Qt::Key_Escape);
            for (QWidget* w : QApplication::allWidgets())
                if (auto* form = qobject_cast<ctl::Form*>(w); form && form->name() == name && form->visible())
                    form->hide();
        });
        QAction* item = main->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
        EXPECT_TRUE(*opened) << window;
        EXPECT_TRUE(problems.isEmpty()) << window << ": " << problems.join(QLatin1Char('|')).toStdString();
        mainWindowBack(main);
    }
    EXPECT_EQ(end.ends, 0);
}

// Ctrl+F10 (twice) and Ctrl+F5 size the screen window in use; the keyboard stays on the
// control that had it, in that window or in a docked panel beside it.
TEST_P(KeyboardWalk, SizingTheScreenWindowByKeysKeepsTheFocusOnItsControl)
{
    const struct {
        Qt::Key screenKey;
        const char* window;
        const char* control;
    } places[] = {{Qt::Key_4, "frmLog", "cmdRun"},
                  {Qt::Key_2, "frmGrpSensor", "imgStart(0)"},
                  {Qt::Key_2, "frmGrp_A", "scrollGrp"}};
    for (const auto& place : places) {
        press(place.screenKey, Qt::ControlModifier);
        ASSERT_TRUE(reach(QString::fromLatin1(place.window), named(QString::fromLatin1(place.control))))
            << place.control << ": " << focusName().toStdString();
        const QString screenWindow = place.screenKey == Qt::Key_4 ? QStringLiteral("frmLog") : QStringLiteral("frmGrp_A#0");
        const QRect normal = shell::screenWindow(screenWindow)->subWindow()->geometry();
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F10, Qt::Key_F10, Qt::Key_F5}) {
            press(key, Qt::ControlModifier);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            EXPECT_EQ(focusName().toStdString(), std::string(place.control))
                << place.control << " after Ctrl+" << (key == Qt::Key_F10 ? "F10" : "F5") << ": on " << focusWindow().toStdString();
        }
        // Restored, the screen is back at its place and size.
        EXPECT_EQ(shell::screenWindow(screenWindow)->subWindow()->geometry(), normal) << place.control;
    }
}

// A window on the way from a control: its Tab round is walked both ways, then `leave` is
// pressed where the focus is (Esc closes it; Enter goes on to a wizard's next step).
struct WindowOnTheWay {
    const char* window;
    Qt::Key leave;
};
// A control of a screen (on a settings page: `page`, else -1) and the key pressed on it,
// with the windows it opens one after the other; when the last is closed the focus is
// back on the control.
struct OpenedFrom {
    Qt::Key screen;
    int page;
    const char* panel;
    const char* control;
    Qt::Key open;
    Qt::KeyboardModifiers mods;
    std::vector<WindowOnTheWay> windows;
};

// A unit of one channel of the type that offers every adjustment window (the scaling
// and monitor-focus wizards, the output's linearity correction).
class KeyboardWalkAdjustments : public KeyboardWalk {
protected:
    ampsim::SystemConfig systemConfig() const override
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels.front() = ampsim::defaultChannel(1);
        return config;
    }
};

// Each dialog, wizard and list window opened from its control by the keys alone: its Tab
// round stays in it, passes only controls a user sees and can use, and closes, both
// ways; Esc (Enter for a wizard's next step) leaves it, and the focus is back on the
// control that opened it.
TEST_P(KeyboardWalkAdjustments, EveryDialogKeepsItsTabRoundAndGivesTheFocusBack)
{
    // The one-shot file the viewer is asked for, of the amplifier's decimal position.
    const QString oneShot = folder.path() + QStringLiteral("/oneshot.dat");
    {
        QStringList lines = oneshottest::oneShotLines({});
        lines.replaceInStrings(QStringLiteral("FIG,4"), QStringLiteral("FIG,%1").arg(link.image().gTypParamImage.lngPoint));
        QFile out(oneShot);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    const std::vector<OpenedFrom> rows = {
        {Qt::Key_1, -1, "frmDigEditSub", "cmdEdit", Qt::Key_Return, Qt::NoModifier, {{"frmDigConfig", Qt::Key_Escape}}},
        {Qt::Key_1, -1, "frmDigEditSub", "cmdEdit", Qt::Key_5, Qt::ControlModifier, {{"frmGrpApp", Qt::Key_Escape}}},
        {Qt::Key_2, -1, "frmGrpSensor", "cmdGraphOption", Qt::Key_Return, Qt::NoModifier, {{"frmGrpOption", Qt::Key_Escape}}},
        {Qt::Key_2, -1, "frmGrpSetting", "cmd_Offset", Qt::Key_Return, Qt::NoModifier, {{"frmDialog", Qt::Key_Escape}}},
        {Qt::Key_4, -1, "frmLog", "cmd_Offset", Qt::Key_Return, Qt::NoModifier, {{"frmDialog", Qt::Key_Escape}}},
        {Qt::Key_3, 0, "frmCfg", "cmdRiniamode", Qt::Key_Return, Qt::NoModifier, {{"frmRiniaProof", Qt::Key_Escape}}},
        {Qt::Key_3, 1, "frmCfg", "cmdOutRinia", Qt::Key_Return, Qt::NoModifier, {{"frmRiniaMode", Qt::Key_Escape}}},
        {Qt::Key_3, 4, "frmCfg", "cmdMonitor", Qt::Key_Return, Qt::NoModifier, {{"frmMonitor", Qt::Key_Escape}}},
        {Qt::Key_3, 3, "frmCfg", "cmdScaling", Qt::Key_Return, Qt::NoModifier,
         {{"frmScaling", Qt::Key_Return}, {"frmScalingSub", Qt::Key_Return}, {"frmScaling3", Qt::Key_Escape}}},
        {Qt::Key_3, -1, "frmCfgSensor", "cmdIchiran", Qt::Key_Return, Qt::NoModifier, {{"frmIchiran2", Qt::Key_Escape}}},
    };
    files.answerFile(oneShot);
    for (const OpenedFrom& row : rows) {
        const std::string what = std::string(row.panel) + "." + row.control;
        press(row.screen, Qt::ControlModifier);
        if (row.page >= 0) {
            ASSERT_TRUE(reach(QStringLiteral("frmCfg"), named(QStringLiteral("tabSettei")))) << what;
            auto* tabs = qobject_cast<ctl::TabStrip*>(QApplication::focusWidget());
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < 12 && tabs->selectedIndex() != row.page + 1; ++i)
                press(tabs->selectedIndex() < row.page + 1 ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_EQ(tabs->selectedIndex(), row.page + 1) << what;
        }
        if (!reach(QString::fromLatin1(row.panel), named(QString::fromLatin1(row.control)))) {
            ADD_FAILURE() << what << " never reached by the keys: on " << focusWindow().toStdString() << "."
                          << focusName().toStdString();
            continue;
        }
        QWidget* opener = QApplication::focusWidget();
        QStringList problems;
        std::vector<std::shared_ptr<bool>> ran;
        for (const WindowOnTheWay& step : row.windows) {
            const QString name = QString::fromLatin1(step.window);
            ran.push_back(onceFocusIn(name, 200, [&problems, name, step] {
                QWidget* window = QApplication::focusWidget()->window();
                for (const bool back : {false, true})
                    if (const QString problem = testsupport::tabRoundProblem(window, back); !problem.isEmpty())
                        problems << name + (back ? QStringLiteral(" Shift+Tab: ") : QStringLiteral(" Tab: ")) + problem;
                press(step.leave);
            }));
        }
        // A window the row does not name would hold its loop for ever: it is closed.
        QTimer stray;
        stray.callOnTimeout([] {
            if (auto* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        stray.start(25000);
        const qsizetype boxesBefore = yes.texts.size();
        press(row.open, row.mods);
        // A window that is no dialog (the setting list) is worked in the program's loop.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 20000 && !std::all_of(ran.begin(), ran.end(), [](const auto& r) { return *r; }))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        mainWindowBack(main);
        for (size_t i = 0; i < ran.size(); ++i)
            EXPECT_TRUE(*ran[i]) << what << ": " << row.windows[i].window << " never had the focus; boxes "
                                 << yes.texts.mid(boxesBefore).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(problems.isEmpty()) << what << ": " << problems.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), opener)
            << what << ": the focus is on " << focusWindow().toStdString() << "." << focusName().toStdString();
    }
    EXPECT_EQ(end.ends, 0);
}

// The boxes a control's work shows (the teaching's outcome, the interface unit's
// initialisation: a question answered by Alt+Y, notices by Enter): the focus is back on
// the control once they are closed.
TEST_P(KeyboardWalkAdjustments, AfterTheBoxesOfAControlsWorkTheFocusIsBackOnIt)
{
    const struct {
        Qt::Key screen;
        const char* panel;
        const char* tabs;   // the panel's tab strip and the page the control stands on
        int page;
        const char* control;
    } rows[] = {{Qt::Key_3, "frmCfgSensor", "tabSensor", 2, "cmdTeach"},
                {Qt::Key_7, "frmIFUSetting", nullptr, 0, "cmdInitialize"}};
    for (const auto& row : rows) {
        BoxesAnsweredByKeys boxes;   // shown from here on, as in the program
        press(row.screen, Qt::ControlModifier);
        if (row.tabs) {
            ASSERT_TRUE(reach(QString::fromLatin1(row.panel), named(QString::fromLatin1(row.tabs)))) << row.tabs;
            auto* tabs = qobject_cast<ctl::TabStrip*>(QApplication::focusWidget());
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < 8 && tabs->selectedIndex() != row.page; ++i)
                press(tabs->selectedIndex() < row.page ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_EQ(tabs->selectedIndex(), row.page);
        }
        ASSERT_TRUE(reach(QString::fromLatin1(row.panel), named(QString::fromLatin1(row.control))))
            << row.control << ": on " << focusWindow().toStdString() << "." << focusName().toStdString();
        QWidget* control = QApplication::focusWidget();
        press(Qt::Key_Return);
        mainWindowBack(main);
        EXPECT_FALSE(boxes.texts.isEmpty()) << row.control;
        EXPECT_EQ(QApplication::focusWidget(), control)
            << row.control << " after " << boxes.texts.join(QLatin1Char('|')).toStdString() << ": on "
            << focusWindow().toStdString() << "." << focusName().toStdString();
    }
    EXPECT_EQ(end.ends, 0);
}

// Ctrl+1 shows the digital display at the size of its cells (the delivered layout: ten
// cells, five rows of two) and puts the keyboard on a control of the Main screen's own
// windows that a user sees, also when no cell is ticked and the display is empty; the
// bank panel beside every screen is not where Main begins.
TEST_P(KeyboardWalk, MainOpensAtTheSizeOfItsCellsWithTheFocusOnItsOwnControl)
{
    for (const bool anyCell : {false, true}) {
        SCOPED_TRACE(anyCell ? "delivered layout" : "no cell ticked");
        // The display made again by Ctrl+1 with the cells ticked now.
        gAryDigCheck.fill(anyCell ? 1 : 0);
        shell::screenWindow(QStringLiteral("frmDigMain"))->hide();
        for (const Qt::Key key : {Qt::Key_2, Qt::Key_1, Qt::Key_4, Qt::Key_1}) {
            press(key, Qt::ControlModifier);
            QApplication::processEvents();
        }
        ASSERT_EQ(gBytScreenMode, ScreenMain);
        ctl::Form* display = shell::screenWindow(QStringLiteral("frmDigMain"));
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->visible());
        if (anyCell) {
            EXPECT_GE(display->scaleWidth(), 2 * 233) << "width " << display->scaleWidth();
            EXPECT_GE(display->scaleHeight(), 5 * 53) << "height " << display->scaleHeight();
        }
        const QString window = focusWindow();
        EXPECT_TRUE(window == QLatin1String("frmDigMain") || window == QLatin1String("frmDigEditSub"))
            << "focus on " << window.toStdString() << "." << focusName().toStdString();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(testsupport::seenOnScreen(focus)) << focusName().toStdString();
    }
    EXPECT_EQ(end.ends, 0);
}

// Two and four graph windows: the graph panels show the scale and centre of the graph
// window in use, whichever way the screen is reached and whichever window or panel the
// keyboard comes back to.
TEST_P(KeyboardWalk, GraphPanelsShowTheWindowInUseAfterEverySwitch)
{
    for (const int count : {2, 4}) {
        SCOPED_TRACE(count);
        press(Qt::Key_1, Qt::ControlModifier);
        // The screen made again with that many windows, as Graph Option does.
        for (int n = 0; n < kGraphWindowCount; ++n)
            if (ctl::Form* graph = shell::screenIfCreated(QStringLiteral("frmGrp_A#%1").arg(n)))
                graph->hide();
        gIntGrpWindowCount = testsupport::programGraphModel().settings.gIntDisplayNumber = gIntWaveNumber = count;
        // Each window its own centre, known by the window it belongs to.
        for (int n = 0; n < count; ++n)
            testsupport::programGraphModel().settings.gAryOffSet[static_cast<size_t>(n)] = 100 + n;
        const auto shownCentre = [] {
            auto* panel = dynamic_cast<FrmGrpSetting*>(shell::screenIfCreated(QStringLiteral("frmGrpSetting")));
            return panel ? panel->lbl_Offset->caption() : QStringLiteral("(no panel)");
        };
        const auto inUse = [] { return QString::number(100 + shell::activeGraphNumber); };
        press(Qt::Key_2, Qt::ControlModifier);
        ASSERT_EQ(gBytScreenMode, ScreenGraph);
        EXPECT_EQ(shownCentre(), inUse()) << "first shown; in use " << shell::activeGraphNumber;
        // Every window in turn reached by F6 and left for Main and back; then a panel.
        for (int n = count - 1; n >= 0; --n) {
            const QString name = QStringLiteral("frmGrp_A");
            for (int f6 = 0; f6 < 16 && !(focusWindow() == name && shell::activeGraphNumber == n); ++f6)
                press(Qt::Key_F6);
            ASSERT_EQ(shell::activeGraphNumber, n) << focusWindow().toStdString();
            EXPECT_EQ(shownCentre(), inUse()) << "window " << n << " reached by F6";
            for (const Qt::Key other : {Qt::Key_1, Qt::Key_4}) {
                press(other, Qt::ControlModifier);
                press(Qt::Key_2, Qt::ControlModifier);
                EXPECT_EQ(shell::activeGraphNumber, n);
                EXPECT_EQ(shownCentre(), inUse()) << "window " << n << " after Ctrl+" << (other == Qt::Key_1 ? 1 : 4);
            }
        }
        ASSERT_TRUE(reach(QStringLiteral("frmGrpSensor"), [](QWidget*) { return true; }));
        press(Qt::Key_3, Qt::ControlModifier);
        press(Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(focusWindow(), QStringLiteral("frmGrpSensor"));
        EXPECT_EQ(shownCentre(), inUse()) << "back to the panel";
    }
    EXPECT_EQ(end.ends, 0);
}

// The channel panel of the settings screen identifies the model of the current channel
// (its "D5" read, then its "D4" read) each time the settings screen is chosen, whether it
// is opened or was left open behind another screen; no other screen reads them.
TEST_P(KeyboardWalk, ChoosingTheSettingsScreenIdentifiesTheCurrentChannel)
{
    const auto identifications = [this](const QStringList& commands) {
        const QString ch = QStringLiteral("%1").arg(link.image().gIntCurCh, 4, 16, QLatin1Char('0')).toUpper();
        int count = 0;
        for (qsizetype i = 0; i + 1 < commands.size(); ++i)
            if (commands[i].startsWith(QStringLiteral("0101D5") + ch) && commands[i + 1].startsWith(QStringLiteral("0101D4") + ch))
                ++count;
        return count;
    };
    const struct {
        const char* what;
        QList<Qt::Key> before;   // shortcuts pressed first
        Qt::Key key;             // the shortcut whose traffic is looked at
        bool identifies;
    } cases[] = {
        {"Settings opened from Main", {}, Qt::Key_3, true},
        {"Settings left open behind Logging, chosen again", {Qt::Key_3, Qt::Key_4}, Qt::Key_3, true},
        {"Settings chosen again from Graph", {Qt::Key_3, Qt::Key_2}, Qt::Key_3, true},
        {"Main from Settings", {Qt::Key_3}, Qt::Key_1, false},
        {"Logging from Settings", {Qt::Key_3}, Qt::Key_4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(Qt::Key_1, Qt::ControlModifier);
        for (const Qt::Key key : c.before)
            press(key, Qt::ControlModifier);
        const int from = commandCount();
        press(c.key, Qt::ControlModifier);
        const QStringList sent = commandsSince(from);
        if (c.identifies)
            EXPECT_GE(identifications(sent), 1) << sent.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_EQ(identifications(sent), 0) << sent.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(end.ends, 0);
}

// The bank panel stands beside every screen and is no screen's own: a screen chosen
// again gives the keyboard back to the control of its own used last, never to the
// panel's fold button, whoever put the keyboard there.
TEST_P(KeyboardWalk, AScreenChosenAgainNeverComesBackToTheBankPanel)
{
    const struct {
        Qt::Key key;
        const char* window;
        const char* control;
    } screens[] = {{Qt::Key_2, "frmGrpSensor", "cmdGraphOption"},
                   {Qt::Key_4, "frmLog", "cmdRun"},
                   {Qt::Key_1, "frmDigEditSub", "cmdEdit"},
                   {Qt::Key_7, "frmIFUSetting", "cmdInitialize"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.window);
        press(screen.key, Qt::ControlModifier);
        ASSERT_TRUE(reach(QString::fromLatin1(screen.window), named(QString::fromLatin1(screen.control))))
            << focusWindow().toStdString() << "." << focusName().toStdString();
        // F6 to the bank panel: the control of the screen used last is the one it left.
        QWidget* used = toBankPanel();
        ASSERT_NE(used, nullptr);
        for (const Qt::Key away : {Qt::Key_3, screen.key == Qt::Key_4 ? Qt::Key_2 : Qt::Key_4}) {
            press(away, Qt::ControlModifier);
            press(screen.key, Qt::ControlModifier);
            EXPECT_EQ(QApplication::focusWidget(), used)
                << "back from Ctrl+" << (away - Qt::Key_0) << ": on " << focusWindow().toStdString() << "."
                << focusName().toStdString() << ", used last " << testsupport::FocusMoves::placeOf(used).toStdString();
        }
    }
    EXPECT_EQ(end.ends, 0);
}


// Option > Arrange Windows places every screen and lays their panels out again, from
// whichever screen it is chosen: the keyboard stays on the control that had it, and each
// screen comes back later to the control of its own used last (the graph screen too,
// whose windows and panels were placed while another screen was in use).
TEST_P(KeyboardWalk, ArrangeWindowsLeavesTheKeyboardWhereItWas)
{
    const struct {
        Qt::Key key;
        const char* window;
        const char* control;
    } screens[] = {{Qt::Key_2, "frmGrpSensor", "cmdGraphOption"},
                   {Qt::Key_3, "frmCommon", "cmbCurCH"},
                   {Qt::Key_4, "frmLog", "cmdRun"},
                   {Qt::Key_1, "frmDigEditSub", "cmdEdit"}};
    std::vector<std::pair<Qt::Key, QWidget*>> used;
    for (const auto& screen : screens) {
        press(screen.key, Qt::ControlModifier);
        ASSERT_TRUE(reach(QString::fromLatin1(screen.window), named(QString::fromLatin1(screen.control))))
            << focusWindow().toStdString() << "." << focusName().toStdString();
        used.emplace_back(screen.key, QApplication::focusWidget());
    }
    QAction* arrange = main->findChild<QAction*>(QStringLiteral("M_ARRANGE"));
    ASSERT_NE(arrange, nullptr);
    for (const auto& [key, control] : used) {
        SCOPED_TRACE(testsupport::FocusMoves::placeOf(control).toStdString());
        press(key, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), control) << focusWindow().toStdString() << "." << focusName().toStdString();
        testsupport::FocusMoves heard;
        arrange->trigger();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), control) << focusWindow().toStdString() << "." << focusName().toStdString();
        EXPECT_LE(heard.moves().size(), 1) << heard.moves().join(QLatin1Char(' ')).toStdString();
        for (const QString& move : heard.moves())
            EXPECT_EQ(move, testsupport::FocusMoves::placeOf(control));
        // Every other screen chosen now comes back to its own control used last.
        for (const auto& [otherKey, otherControl] : used) {
            press(otherKey, Qt::ControlModifier);
            EXPECT_EQ(QApplication::focusWidget(), otherControl)
                << "Ctrl+" << (otherKey - Qt::Key_0) << ": on " << focusWindow().toStdString() << "."
                << focusName().toStdString() << ", used last " << testsupport::FocusMoves::placeOf(otherControl).toStdString();
        }
    }
    EXPECT_EQ(end.ends, 0);
}
// Folding the bank panel and opening it again (Enter on its fold button) lays the
// screen's panels out again below it: each time the keyboard moves once, to the control
// of the screen used last.
TEST_P(KeyboardWalk, FoldingTheBankPanelGivesTheKeyboardOnceToTheScreen)
{
    const struct {
        Qt::Key key;
        const char* window;
        const char* control;
    } screens[] = {{Qt::Key_2, "frmGrpSensor", "cmdGraphOption"},
                   {Qt::Key_1, "frmDigEditSub", "cmdEdit"},
                   {Qt::Key_4, "frmLog", "cmdRun"}};
    for (const auto& screen : screens) {
        press(screen.key, Qt::ControlModifier);
        ASSERT_TRUE(reach(QString::fromLatin1(screen.window), named(QString::fromLatin1(screen.control))))
            << focusWindow().toStdString() << "." << focusName().toStdString();
        for (const char* fold : {"fold", "unfold"}) {
            SCOPED_TRACE(std::string(screen.window) + " " + fold);
            QWidget* used = toBankPanel();
            ASSERT_NE(used, nullptr);
            ASSERT_EQ(focusName(), QStringLiteral("Command1"));
            const QString expected = testsupport::FocusMoves::placeOf(used);
            testsupport::FocusMoves heard;
            press(Qt::Key_Return);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            EXPECT_EQ(heard.moves(), QStringList{expected});
            EXPECT_EQ(QApplication::focusWidget(), used) << focusWindow().toStdString() << "." << focusName().toStdString();
        }
    }
    EXPECT_EQ(end.ends, 0);
}

// What a screen reader hears of the keyboard for each action a user takes: the focus
// moves once, straight to the control the action leads to (a run's Stop picture, the
// graph's history bar when the run stops, the button that opened a dialog once it is
// closed, the next window by F6), and not at all where it stays (a screen window sized
// by the keys); never over the controls and windows hidden, shown and locked on the way.
TEST_P(KeyboardWalk, EachActionMovesTheFocusOnceToWhereItLeads)
{
    const QString saved = folder.path() + QStringLiteral("/walk_log.csv");
    struct Action {
        const char* what;
        Qt::Key screen;
        const char* window;    // where the action starts ("" where the last one left it)
        const char* control;
        Qt::Key key;
        const char* dialog;    // a window the key opens, closed by Esc ("" none)
        QStringList moves;     // the controls the focus moves to after the key (after Esc in the dialog)
    };
    const std::vector<Action> actions = {
        {"graph Start", Qt::Key_2, "frmGrpSensor", "imgStart(0)", Qt::Key_Space, "", {"frmGrpSensor.imgStart(1)"}},
        {"graph Stop", Qt::Key_2, "", "", Qt::Key_Space, "", {"frmGrp_A.scrollGrp"}},
        {"Graph Option closed by Esc", Qt::Key_2, "frmGrpSensor", "cmdGraphOption", Qt::Key_Return, "frmGrpOption",
         {"frmGrpSensor.cmdGraphOption"}},
        {"Main Display Settings closed by Esc", Qt::Key_1, "frmDigEditSub", "cmdEdit", Qt::Key_Return, "frmDigConfig",
         {"frmDigEditSub.cmdEdit"}},
        {"a logging run ended by Esc and saved", Qt::Key_4, "frmLog", "cmdRun", Qt::Key_Return, "frmLogGrp",
         {"frmLog.cmdRun"}},
        {"the logging screen maximised by Ctrl+F10", Qt::Key_4, "frmLog", "cmdRun", Qt::Key_F10, "", {}},
        {"the logging screen restored by Ctrl+F10", Qt::Key_4, "", "", Qt::Key_F10, "", {}},
        {"the logging screen maximised and restored by Ctrl+F5", Qt::Key_4, "", "", Qt::Key_F5, "", {}},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        if (*action.window) {
            press(action.screen, Qt::ControlModifier);
            ASSERT_TRUE(reach(QString::fromLatin1(action.window), named(QString::fromLatin1(action.control))))
                << focusWindow().toStdString() << "." << focusName().toStdString();
        }
        testsupport::FocusMoves heard;
        const Qt::KeyboardModifiers mods = action.key == Qt::Key_F10 || action.key == Qt::Key_F5 ? Qt::ControlModifier
                                                                                                 : Qt::NoModifier;
        if (*action.dialog) {
            files.answerFile(saved);
            const std::shared_ptr<bool> closed = onceFocusIn(QString::fromLatin1(action.dialog), 300, [&heard] {
                heard.clear();
                press(Qt::Key_Escape);
            });
            press(action.key, mods);
            EXPECT_TRUE(*closed);
            mainWindowBack(main);
        } else {
            press(action.key, mods);
            if (action.key == Qt::Key_Space && QString::fromLatin1(action.what).endsWith(QLatin1String("Start")))
                QTest::qWait(1500);   // a second of the run
        }
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(heard.moves(), action.moves) << "now on " << focusWindow().toStdString() << "." << focusName().toStdString();
    }
    // F6 from each window of the graph screen to the next: one focus event, in that window.
    press(Qt::Key_2, Qt::ControlModifier);
    for (int i = 0; i < 8; ++i) {
        const QString from = focusWindow();
        testsupport::FocusMoves heard;
        press(Qt::Key_F6);
        const QStringList focus = heard.moves();
        EXPECT_EQ(focus.size(), 1) << "F6 from " << from.toStdString() << ": " << focus.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(!focus.isEmpty() && focus.last().startsWith(focusWindow() + QLatin1Char('.')))
            << focus.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(end.ends, 0);
}

// The delivered view files with the open screens of the last run (and the mode it ended
// in) changed.
class KeyboardWalkFromScreens : public KeyboardWalk {
protected:
    virtual std::vector<std::pair<const char*, const char*>> lastRun() const = 0;
    void prepareProgramFolder() override
    {
        for (const char* name : {"ObjectInfoDefENG.ini", "ObjectInfoDefJPN.ini"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            QByteArray text = file.readAll();
            file.close();
            for (const auto& [key, value] : lastRun()) {
                const qsizetype at = text.indexOf(key);
                ASSERT_GE(at, 0) << name << ' ' << key;
                const qsizetype from = at + qsizetype(qstrlen(key));
                qsizetype to = from;
                while (to < text.size() && text.at(to) >= '0' && text.at(to) <= '9')
                    ++to;
                text.replace(from, to - from, value);
            }
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        }
    }
};

// The last run ended on the logging screen alone: the start opens it, and Main is
// reached for the first time by Ctrl+1.
class KeyboardWalkFromLogging : public KeyboardWalkFromScreens {
protected:
    std::vector<std::pair<const char*, const char*>> lastRun() const override
    {
        return {{"DigDisp=", "0"}, {"LogDisp=", "1"}, {"pbyteMode=", "4"}};
    }
};

// The last run ended on the graph screen with Main, Settings and Logging open behind it:
// the start opens them all, and the keyboard moves once, to the graph screen's first
// control, never over the windows the start shows and hides on its way.
class KeyboardWalkFromManyScreens : public KeyboardWalkFromScreens {
protected:
    std::vector<std::pair<const char*, const char*>> lastRun() const override
    {
        return {{"DigDisp=", "1"}, {"GrpDisp=", "1"}, {"CfgDisp=", "1"}, {"LogDisp=", "1"}, {"pbyteMode=", "2"}};
    }
};

TEST_P(KeyboardWalkFromManyScreens, TheStartMovesTheFocusOnce)
{
    ASSERT_EQ(gBytScreenMode, ScreenGraph);
    // The offscreen platform of the tests makes every window it shows the active one: the
    // main window, shown while the start reads, gives its first control (a toolbar button)
    // the focus then. The desktop's window system leaves it inactive until the start ends.
    QStringList inScreens;
    for (const QString& move : startMoves)
        if (!move.startsWith(QLatin1String("frmMAIN.")))
            inScreens << move;
    EXPECT_EQ(inScreens.size(), 1) << startMoves.join(QLatin1Char(' ')).toStdString();
    const QStringList graphWindows = {"frmGrp_A", "frmGrpSensor", "frmGrpSetting", "frmGrpScale", "frmGrpCursor", "frmGrpSub"};
    EXPECT_TRUE(graphWindows.contains(focusWindow())) << focusWindow().toStdString() << "." << focusName().toStdString();
    EXPECT_EQ(end.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalkFromManyScreens, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const auto& info) { return std::string(info.param); });

// The digital display has no control of its own: Main reached for the first time begins
// at its own panel's Edit, not at the bank panel that stands beside every screen.
TEST_P(KeyboardWalkFromLogging, MainReachedTheFirstTimeBeginsAtItsOwnPanel)
{
    ASSERT_EQ(gBytScreenMode, ScreenLogging);
    press(Qt::Key_1, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(gBytScreenMode, ScreenMain);
    EXPECT_EQ(focusWindow().toStdString() + "." + focusName().toStdString(), "frmDigEditSub.cmdEdit");
    EXPECT_EQ(end.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalkFromLogging, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const auto& info) { return std::string(info.param); });

// A unit of two channels: the channel chosen by the arrows in the channel list of the
// settings screen; the keyboard stays on the list.
class KeyboardWalkTwoChannels : public KeyboardWalk {
protected:
    ampsim::SystemConfig systemConfig() const override
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels.push_back(config.channels.front());
        return config;
    }
};

TEST_P(KeyboardWalkTwoChannels, AChannelChosenByTheArrowsKeepsTheFocusOnTheList)
{
    press(Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(reach(QStringLiteral("frmCommon"), named(QStringLiteral("cmbCurCH")))) << focusName().toStdString();
    for (const auto& [key, channel] : {std::pair{Qt::Key_Down, 2}, std::pair{Qt::Key_Up, 1}, std::pair{Qt::Key_Down, 2}}) {
        // The windows made again for the channel leave the keyboard where it is: a screen
        // reader hears at most the list again, after the please-wait box.
        testsupport::FocusMoves heard;
        press(key);
        mainWindowBack(main);
        EXPECT_EQ(link.image().gIntCurCh, channel);
        EXPECT_EQ(focusName().toStdString(), "cmbCurCH")
            << (key == Qt::Key_Up ? "Up" : "Down") << " to " << channel << ": on " << focusWindow().toStdString();
        EXPECT_LE(heard.moves().size(), 1) << heard.moves().join(QLatin1Char(' ')).toStdString();
        for (const QString& move : heard.moves())
            EXPECT_EQ(move.toStdString(), "frmCommon.cmbCurCH") << (key == Qt::Key_Up ? "Up" : "Down") << " to " << channel;
    }
    EXPECT_EQ(end.ends, 0);
}

// The channel panel the settings screen opens with lists every channel, the current one
// chosen, before the user has been in it.
TEST_P(KeyboardWalkTwoChannels, TheChannelListIsFilledWhenTheSettingsScreenOpens)
{
    press(Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(gBytScreenMode, ScreenSettings);
    auto* header = dynamic_cast<FrmCommon*>(shell::screenIfCreated(QStringLiteral("frmCommon")));
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->visible());
    ASSERT_EQ(header->cmbCurCH->listCount(), 2);
    EXPECT_EQ(header->cmbCurCH->list(0), QStringLiteral("1CH"));
    EXPECT_EQ(header->cmbCurCH->list(1), QStringLiteral("2CH"));
    EXPECT_EQ(header->cmbCurCH->listIndex(), link.image().gIntCurCh - 1);
    EXPECT_EQ(header->cmbCurCH->text(), QStringLiteral("%1CH").arg(link.image().gIntCurCh));
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalkTwoChannels, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalkAdjustments, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalk, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
