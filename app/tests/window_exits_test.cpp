// Every way out of every window of the program, started against the emulator, in each
// language and for each amplifier type where the window differs by type. The desktop's
// close (a window manager's title bar, Alt+F4) and Esc end what a window began exactly
// as its own way out does: the same frames to the amplifier, the same questions, the
// same state after. While a modal window is open, the main window cannot be closed and
// Ctrl+Q and a screen's shortcut change nothing. A window without a way out of its own refuses
// the desktop's close.
#include "app/program_startup_steps.h"
#include "app/screen_wiring.h"
#include "app/tests/program_run_fixture.h"
#include "app/tests/quiet_settings_files_services.h"
#include "frame/config/setting_ini.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/comment_block.h"
#include "frame/core/interface_state.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/shell_reset.h"
#include "frame/shell/version_dialog.h"
#include "frame/startup/startup_dialog.h"
#include "frame/startup/startup_window.h"
#include "link/amp_catalogue.h"
#include "link/amplifier.h"
#include "link/group_readers.h"
#include "link/read_all.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/digital/digital_reset.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "monitoring/wave/wave_reset.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/message_box.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/teach_panel.h"
#include "settings_screen/teach_window.h"
#include "test_support/program_graph_model.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"
#include "wizards/scaling_common.h"
#include "wizards/scaling_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

namespace {

enum class Way { Own, Escape, Desktop, WhileOpen };

const char* wayName(Way way)
{
    switch (way) {
    case Way::Own: return "its own button";
    case Way::Escape: return "Esc";
    case Way::Desktop: return "the desktop's close (title bar, Alt+F4)";
    case Way::WhileOpen: return "Ctrl+Q and Ctrl+3 pressed meanwhile, then its own button";
    }
    return "";
}

// A window of the program and how it is left its own way.
struct Exit {
    QString window{};                          // as a failure names it
    std::function<ctl::Form*()> make{};        // the window as the program makes it
    QString own{};                             // control name of its own way out; empty: none
    bool modal = true;
    std::function<void(ctl::Form&)> begin{};   // what the user does before leaving it
    QStringList frames{};                      // the writes and operations its way out sends
    QList<long> boxes{};                       // the messages its way out shows (answered Yes)
    std::function<QString()> after{};          // what must hold afterwards: a problem or empty
};

QPushButton* buttonOf(QWidget* window, const QString& name)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->accessibleDescription() == name)
            return b;
    return nullptr;
}

// The requests that change something in the amplifier (reads and status requests left
// out, as the live values' polling may send them at any time).
bool changes(const std::string& command)
{
    for (const char* read : {"0101", "0201", "0501", "0601"})
        if (command.rfind(read, 0) == 0)
            return false;
    return true;
}

class WindowExits : public detecttest::ProgramRun, public ::testing::WithParamInterface<const char*> {
protected:
    // One amplifier of each type, channel 1 to 7 in type order.
    ampsim::SystemConfig systemConfig() const override { return testsupport::unitOf({0, 1, 2, 3, 4, 5, 6}); }
    QByteArray language() const override { return GetParam(); }
    void SetUp() override
    {
        ProgramRun::SetUp();
        yes.texts.clear();
    }

    // The amplifier on channel ch is the current one, its settings read as a channel
    // change reads them.
    void useChannel(int ch)
    {
        link.image().gIntCurCh = static_cast<int16_t>(ch);
        ASSERT_TRUE(link.readAllSettings()) << ch;
    }

    QStringList changesSince(size_t from) const
    {
        QStringList out;
        const std::vector<std::string> all = sim->commands();
        for (size_t i = from; i < all.size(); ++i)
            if (changes(all[i]))
                out << QString::fromStdString(all[i]);
        return out;
    }

    static QWidget* keyTarget(QWidget* window)
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && focused->window() == window->window() ? focused : window;
    }

    // Shows the window made by make as the program shows it (modal or not), runs act
    // on it once it is active and lets it go again (hidden by force when act left it
    // open); false when it never showed.
    static bool whileShown(ctl::Form& w, bool modal, const std::function<void()>& act)
    {
        bool acted = false;
        const auto run = [&] {
            acted = true;
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w);
            act();
            if (w.visible())
                w.hide();
        };
        if (modal) {
            QTimer::singleShot(0, &w, run);
            w.showModal();
        } else {
            w.show();
            run();
        }
        if (w.loaded())
            w.unload();
        return acted;
    }

    // What the way out left behind, against what the window's own way out leaves; the
    // problems found, each naming the window and the way.
    QStringList leave(const Exit& e, Way way)
    {
        QStringList problems;
        const auto problem = [&](const QString& what) {
            problems << e.window + QStringLiteral(", ") + QLatin1String(wayName(way)) + QStringLiteral(": ") + what;
        };
        std::unique_ptr<ctl::Form> w(e.make());
        const int dialogsBefore = gIntOpenDialogs;
        const unsigned char modeBefore = gBytScreenMode;
        const auto act = [&] {
            if (!e.own.isEmpty() && !w->isActiveWindow())
                problem(QStringLiteral("the window never became active"));
            if (e.begin)
                e.begin(*w);
            const size_t frameMark = sim->commands().size();
            const qsizetype boxMark = yes.texts.size();
            if (way == Way::WhileOpen) {
                // The toolkit holds back the main window's close (its title bar, the
                // session's end), its menus and its toolbar while a modal window is open.
                if (QGuiApplication::modalWindow() != w->windowHandle())
                    problem(QStringLiteral("the window is not modal: the main window can be closed meanwhile"));
                QTest::keyClick(keyTarget(w.get()), Qt::Key_Q, Qt::ControlModifier);
                QTest::keyClick(keyTarget(w.get()), Qt::Key_3, Qt::ControlModifier);
                QCoreApplication::processEvents();
                if (!w->visible())
                    problem(QStringLiteral("the window closed"));
                if (end.ends != 0 || !main->isVisible())
                    problem(QStringLiteral("the program ended"));
                if (gBytScreenMode != modeBefore)
                    problem(QStringLiteral("the screen changed to %1").arg(gBytScreenMode));
                if (yes.texts.size() != boxMark)
                    problem(QStringLiteral("a box was shown: ") + yes.texts.mid(boxMark).join(QLatin1Char('|')));
                if (!changesSince(frameMark).isEmpty())
                    problem(QStringLiteral("sent ") + changesSince(frameMark).join(QLatin1Char(' ')));
            }
            QPushButton* own = e.own.isEmpty() ? nullptr : buttonOf(w.get(), e.own);
            if (!e.own.isEmpty() && !own) {
                problem(QStringLiteral("no button ") + e.own);
            } else if (way == Way::Escape) {
                QTest::keyClick(keyTarget(w.get()), Qt::Key_Escape);
            } else if (way == Way::Desktop) {
                w->windowHandle()->close();
            } else if (own) {
                QTest::mouseClick(own, Qt::LeftButton);
            }
            QCoreApplication::processEvents();
            const QStringList frames = changesSince(frameMark);
            const QStringList shown = yes.texts.mid(boxMark);
            if (e.own.isEmpty()) {
                // No way out of its own: nothing the desktop asks ends it.
                if (!w->visible())
                    problem(QStringLiteral("the window closed, it has no way out of its own"));
            } else if (w->visible()) {
                problem(QStringLiteral("the window stayed open"));
            }
            bool framesRight = frames.size() == e.frames.size();
            for (qsizetype i = 0; framesRight && i < frames.size(); ++i)
                framesRight = frames[i].startsWith(e.frames[i]);
            if (!framesRight)
                problem(QStringLiteral("sent [") + frames.join(QLatin1Char(' ')) + QStringLiteral("], its own way out sends [")
                        + e.frames.join(QLatin1Char(' ')) + QLatin1Char(']'));
            bool boxesRight = shown.size() == e.boxes.size();
            for (qsizetype i = 0; boxesRight && i < shown.size(); ++i)
                boxesRight = shown[i].contains(fncFenwickLoadResString(e.boxes[i]));
            if (!boxesRight) {
                QStringList ids;
                for (long id : e.boxes)
                    ids << QString::number(id);
                problem(QStringLiteral("showed [") + shown.join(QLatin1Char('|')) + QStringLiteral("], its own way out shows [")
                        + ids.join(QLatin1Char(' ')) + QLatin1Char(']'));
            }
            if (end.ends != 0)
                problem(QStringLiteral("the program ended"));
            if (e.after)
                if (const QString wrong = e.after(); !wrong.isEmpty())
                    problem(wrong);
            // Whatever happened, the window goes, so that the next case starts clean.
            if (w->visible() && own)
                own->click();
        };
        if (!whileShown(*w, e.modal, act))
            problem(QStringLiteral("the window never showed"));
        if (!e.own.isEmpty() && gIntOpenDialogs != dialogsBefore)
            problem(QStringLiteral("%1 dialogs counted open after it, %2 before").arg(gIntOpenDialogs).arg(dialogsBefore));
        gIntOpenDialogs = dialogsBefore;
        end.again();
        return problems;
    }

    // The adjustment windows over the amplifier on channel ch (the current one).
    std::vector<Exit> adjustmentExits(int ch)
    {
        const int type = ch - 1;
        const QString channel = QStringLiteral("%1").arg(ch, 2, 16, QLatin1Char('0')).toUpper();
        const QString of = QStringLiteral(" (type %1)").arg(type);
        lnk::Amplifier* amp = &link;
        static wiz::ScalingHost host;
        const int64_t trimmed = sim->param(ch, 0xC02A);
        return {
            // Out made the amplifier drive a test count; only "46" ends that.
            {QStringLiteral("frmRiniaMode") + of, [amp] { return new FrmRiniaMode(*amp); }, "cmdCancel", true,
             [](ctl::Form& w) { static_cast<FrmRiniaMode&>(w).cmdOut[0]->click(); },
             {QStringLiteral("300546") + channel}, {},
             [this, ch, trimmed] {
                 return sim->param(ch, 0xC02A) == trimmed ? QString() : QStringLiteral("C02A was written");
             }},
            // From "60" at its load to "61" the amplifier runs its correction.
            {QStringLiteral("frmRiniaProof") + of, [amp] { return new FrmRiniaProof(*amp); }, "cmdCancel", true, {},
             {QStringLiteral("300561") + channel}},
            // Close with a changed output kind asks whether to write it; Yes writes.
            {QStringLiteral("frmMonitor") + of,
             [amp, type] {
                 fnkReadMonitorFocusGroup(*amp, 0);
                 lnk::readBlockOfType(*amp, lnk::ampTypeRow(type).airParticle ? 1 : type, 0);
                 return new FrmMonitor(*amp);
             },
             "cmdTojiru", true,
             [](ctl::Form& w) {
                 auto& monitor = static_cast<FrmMonitor&>(w);
                 monitor.optSyutsuryoku.select(monitor.optSyutsuryoku.value(0) ? 1 : 0);
             },
             {"0202C017", "0202C019", "0202C01B", "0202C01D", QStringLiteral("300543") + channel}, {311}},
            {QStringLiteral("frmScaling") + of, [amp] { return new wiz::FrmScaling(*amp, host); }, "cmdTojiru"},
            {QStringLiteral("frmScalingSub") + of, [amp] { return new wiz::FrmScalingSub(*amp, host); }, "cmdTojiru"},
            {QStringLiteral("frmScaling3") + of, [amp] { return new wiz::FrmScaling3(*amp, host); }, "cmdTojiru"},
        };
    }

    // Each way out of each window.
    QStringList leaveEveryWay(const std::vector<Exit>& exits)
    {
        QStringList problems;
        for (const Exit& e : exits) {
            const std::vector<Way> ways = e.own.isEmpty() ? std::vector<Way>{Way::Escape, Way::Desktop}
                                                          : e.modal ? std::vector<Way>{Way::Own, Way::Escape, Way::Desktop, Way::WhileOpen}
                                                                    : std::vector<Way>{Way::Own, Way::Escape, Way::Desktop};
            for (Way way : ways)
                problems << leave(e, way);
        }
        return problems;
    }

};

// A global left as it was by the way out (the window's Cancel keeps what it edits).
template <class T>
std::function<QString()> unchanged(const char* what, const T& global)
{
    return [what, &global, before = global] {
        return global == before ? QString() : QStringLiteral("%1 changed").arg(QLatin1String(what));
    };
}

// The dialogs of the frame and of the monitoring screens.
// image: the program's amplifier's state, which the monitoring dialogs read.
std::vector<Exit> frameAndMonitoringExits(const lnk::SystemImage& image)
{
    static QString outList = QStringLiteral("1,2,");
    static typParamImage scalingImage;
    static mon::MonitoringServices none;
    static wave::MainWindowFile shown;
    return {
        {"frmVersion", [] { return new FrmVersion; }, "cmdModoru(0)"},
        {"frmFolder", [] { return new FrmFolder; }, "cmbCancel", true,
         [](ctl::Form& w) { static_cast<FrmFolder&>(w).txtFolderName(0)->setText(QStringLiteral("/tmp/elsewhere")); },
         {}, {}, unchanged("the logging folder", gStrLogFolder)},
        {"frmConfiguration", [] { return new FrmConfiguration; }, "cmdCancel", true,
         [](ctl::Form& w) { static_cast<FrmConfiguration&>(w).txtDecimal->setText(QStringLiteral(",")); },
         {}, {}, unchanged("the decimal character", gStrDecimal)},
        {"frmDigConfig", [] { return new FrmDigConfig; }, "cmdClose"},
        {"frmOutSelect", [&image] { return new FrmOutSelect(outList, image); }, "cmdCancel", true, {}, {}, {},
         unchanged("the chosen outputs", outList)},
        {"frmDialog", [&image] { return new FrmDialog(none.graph(), none.logging(), image); }, "cmbCancel"},
        {"frmDialogTime", [] { return new FrmDialogTime; }, "cmdCancel"},
        {"frmGrpOption", [&image] { return new FrmGrpOption(testsupport::programGraphModel(), image, [] {}); }, "cmdClose"},
        {"frmWaveComment", [] { return new FrmWaveComment(testsupport::programGraphModel()); }, "cmbCancel", true, {}, {}, {},
         unchanged("the comment choice", gIntCommentChoice)},
        {"frmComment", [] { return new FrmComment; }, "cmbCancel", true, {}, {}, {},
         unchanged("the comment choice", gIntCommentChoice)},
        {"frmBankNameChange", [] {
             auto* w = new FrmBankNameChange;
             w->m_stName = QStringLiteral("Bank A");
             return w;
         }, "cmdCancel"},
        {"frmGrpApp", [&image] { return new FrmGrpApp(shown, none.graph(), image); }, "cmdCancel"},
        {"frmScalingDialog", [] {
             return new wiz::FrmScalingDialog(scalingImage, wiz::ValueTarget::FirstPoint, QStringLiteral("B1"),
                                              QStringLiteral("1"));
         }, "cmbCancel"},
        // The please-wait box of a channel change has no way out: only the change ends it.
        {"frmConfirmation2", [] { return new FrmConfirmation2; }, "", false},
    };
}

TEST_P(WindowExits, TheFrameDialogsAndTheMonitoringDialogs)
{
    const QStringList problems = leaveEveryWay(frameAndMonitoringExits(link.image()));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_P(WindowExits, TheSettingsFileWindowsOfEveryType)
{
    std::vector<Exit> exits;
    for (int type = 0; type < 7; ++type) {
        const QString suffix = type == 0 ? QString() : QString::number(type + 1);
        exits.push_back({QStringLiteral("frmIchiran") + suffix, [type] { return new FrmIchiran(type); },
                         type == 0 ? QStringLiteral("cmdModoru(0)") : QStringLiteral("cmdBack"), false});
        exits.push_back({QStringLiteral("frmSetteiImp") + suffix,
                         [type] { return new FrmSetteiImp(type, sftest::quietServices()); }, QStringLiteral("cmdModoru")});
    }
    const QStringList problems = leaveEveryWay(exits);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_P(WindowExits, TheAdjustmentWindowsOfEveryType)
{
    QStringList problems;
    for (int ch = 1; ch <= 7; ++ch) {
        useChannel(ch);
        problems << leaveEveryWay(adjustmentExits(ch));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The field a window gives the focus when it opens, where the window's fields select
// their whole text on the focus, has its text selected: the first key typed replaces
// it (the fine adjustment's standard "20" becomes "2", then "21" with the next key).
TEST_P(WindowExits, TheFieldAWindowOpensOnSelectsItsText)
{
    const QHash<QString, QString> firstField = {
        {"frmRiniaMode", "txtStanderd(0)"}, {"frmMonitor", "txtHyouji(0)"}, {"frmScalingDialog", "txtValue"},
        {"frmDialog", "txtValue"},          {"frmDialogTime", "txtHour"},   {"frmBankNameChange", "txtBankName"}};
    QStringList problems;
    const auto open = [&](const Exit& e) {
        const QString window = e.window.section(QLatin1Char(' '), 0, 0);
        if (!firstField.contains(window))
            return;
        std::unique_ptr<ctl::Form> w(e.make());
        const QString field = firstField.value(window);
        whileShown(*w, e.modal, [&] {
            QWidget* focused = QApplication::focusWidget();
            auto* box = qobject_cast<QLineEdit*>(focused);
            if (!box || box->accessibleDescription() != field) {
                problems << e.window + QStringLiteral(": the focus is on ")
                                + (focused ? focused->accessibleDescription() : QStringLiteral("nothing")) + QStringLiteral(", not ")
                                + field;
            } else if (!box->text().isEmpty()) {
                if (box->selectedText() != box->text())
                    problems << e.window + QStringLiteral(": \"") + box->selectedText() + QStringLiteral("\" of \"") + box->text()
                                    + QStringLiteral("\" selected");
                QTest::keyClick(box, Qt::Key_1);
                if (box->text() != QLatin1String("1"))
                    problems << e.window + QStringLiteral(": typing 1 gives \"") + box->text() + QLatin1Char('"');
            }
            if (QPushButton* own = buttonOf(w.get(), e.own); own && w->visible())
                own->click();
        });
        gIntOpenDialogs = 0;
    };
    for (const Exit& e : frameAndMonitoringExits(link.image()))
        open(e);
    for (int ch = 1; ch <= 7; ++ch) {
        useChannel(ch);
        for (const Exit& e : adjustmentExits(ch))
            open(e);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// A docked panel closed by its title bar while it runs something only it can end (the
// graph panel's recording, the teaching panel's two-point teaching waiting for its second
// point) stays, so that its Stop or its second Teach can still end it: the toolbar and
// menus held meanwhile would otherwise leave no way back to it.
TEST_P(WindowExits, ADockedPanelStaysWhileWhatItRunsGoesOn)
{
    QTest::keyClick(main, Qt::Key_2, Qt::ControlModifier);
    auto* sensor = dynamic_cast<FrmGrpSensor*>(shell::screenWindow(QStringLiteral("frmGrpSensor")));
    ASSERT_NE(sensor, nullptr);
    ASSERT_TRUE(sensor->visible());
    sensor->imgStart(0)->onClick();
    ASSERT_TRUE(sensor->imgStart(1)->isVisible()) << "the recording did not start";
    sensor->subWindow()->close();
    EXPECT_TRUE(sensor->visible()) << "the graph panel closed while it records";
    sensor->imgStart(1)->onClick();
    EXPECT_TRUE(sensor->imgStart(0)->isVisible());
    // Stopped, it closes as a panel does.
    sensor->subWindow()->close();
    EXPECT_FALSE(sensor->visible());

    QTest::keyClick(main, Qt::Key_3, Qt::ControlModifier);
    auto* teaching = dynamic_cast<FrmCfgSensor*>(shell::screenWindow(QStringLiteral("frmCfgSensor")));
    ASSERT_NE(teaching, nullptr);
    ASSERT_TRUE(teaching->visible());
    teaching->tabSensor->setSelectedIndex(2);
    for (QAbstractButton* b : teaching->findChildren<QAbstractButton*>())
        if (b->accessibleDescription() == QLatin1String("optTeach(1)"))
            b->click();
    cfgscr::TeachPanel* panel = cfgscr::teachPanelOf(*teaching);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->mode(), cfgscr::TeachMode::TwoPoint);
    QPushButton* teach = buttonOf(teaching, QStringLiteral("cmdTeach"));
    ASSERT_NE(teach, nullptr);
    teach->click();
    ASSERT_EQ(panel->state(), cfgscr::TeachState::WaitingSecond);
    teaching->subWindow()->close();
    EXPECT_TRUE(teaching->visible()) << "the teaching panel closed while its teaching waits for the second point";
    teach->click();
    EXPECT_EQ(panel->state(), cfgscr::TeachState::Idle);
    EXPECT_TRUE(yes.texts.filter(fncFenwickLoadResString(1631)).size() == 1) << yes.texts.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowExits, ::testing::Values("ENGLISH", "JAPANESE"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The start-up's windows, which are not the program's forms: the desktop's close leaves
// the choice to their buttons (the dialog's Exit asks first when it comes by Esc).
TEST(StartUpWindowExits, TheDesktopsCloseIsRefused)
{
    startup_test::ScriptedBoxes boxes;
    plat::setMessageBoxService(&boxes);
    FrmStartUpDialog dialog;
    FrmLoging progress;
    for (QWidget* w : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&progress)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->windowHandle()->close();
        EXPECT_TRUE(w->isVisible());
        w->hide();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    plat::setMessageBoxService(nullptr);
}

} // namespace
