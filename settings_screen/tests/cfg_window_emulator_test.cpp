// The settings window on its own link against the amplifier emulator: the read-back of
// each page, the monitor-focus and scaling buttons, and the initialize page's sequence.
#if __has_include("tools/ampsim/ampsim.h")

#include "frame/shell/progress_window.h"
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/group_readers.h"
#include "link/read_all.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/screen_guards.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/teach_window.h"
#include "settings_screen/initialize_sequence.h"
#include "settings_screen/initialize_window.h"
#include "settings_screen/tests/param_writes.h"
#include "settings_screen/tests/settings_test_support.h"
#include "lang/message_ids.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace {

class CfgWindowOnline : public settingstest::UnitFixture {
protected:
    void TearDown() override
    {
        window.reset();
        sensor.reset();
        UnitFixture::TearDown();
    }

    // One channel of the type, its settings read, the window laid out.
    void open(int type)
    {
        window.reset();
        sensor.reset();
        stop();
        resetLinkGlobals();
        start(type, 1, 1);
        ASSERT_TRUE(fnkReadAllSettings(amp()));
        sensor = std::make_unique<FrmCfgSensor>(amp());
        teach.emplace(nullptr, nullptr);
        cfgscr::buildTeachPanel(*sensor, *teach, amp());
        wizards.opened = [this](const QString& name) { log << QStringLiteral("open ") + name; };
        window = std::make_unique<FrmCfg>(amp(), nullptr, sensor.get(), CfgWindowServices{nullptr, nullptr, &wizards});
        window->load();
        window->subSetInitializeItemData();
        window->cfg_SetteiAll();
        sim->clearLog();
    }

    // The commands a piece of work sends.
    QStringList commandsOf(const std::function<void()>& work)
    {
        sim->clearLog();
        work();
        const QStringList out = sent();
        sim->clearLog();
        return out;
    }

    QWidget* find(const char* name) const
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->accessibleDescription() == QLatin1String(name))
                return w;
        return nullptr;
    }

    // The adjustment windows the pages open, as the test logs them.
    struct OpenedWizards : CfgScreenLinks {
        std::function<void(const QString&)> opened;
        void openWizard(const QString& window) override
        {
            if (opened)
                opened(window);
        }
        void setGraphCursors(double, double) override {}
    };

    std::optional<cfgscr::ProgramTeachHost> teach;   // made with the window
    std::unique_ptr<FrmCfgSensor> sensor;
    std::unique_ptr<FrmCfg> window;
    OpenedWizards wizards;
    QStringList log;
};

// A page apply whose write the link's box ends (Cancel: the program's close through its
// quit question) shows that box alone: no 305 after it.
TEST_F(CfgWindowOnline, AnApplyEndedInTheLinksBoxIsToldOnce)
{
    open(1);
    window->model().combo().text = amp().image().gTypParamImage.lngAverage == 64 ? QStringLiteral("128") : QStringLiteral("64");
    sim->addFault(ampsim::FaultRule("0202C042", ampsim::FaultKind::Response, "2204"));
    boxes.answer(plat::MbYes);
    window->engine().ok(0);
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(shown.size(), 1);   // the link's box
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxIs(0, 303));
}

// What the Average box shows is what the page checks and writes. A number the list does
// not offer is refused with the list's choices and the amplifier's value comes back into
// the box, so that a second OK finds nothing to write; a number of the list is written.
TEST_F(CfgWindowOnline, TheAverageBoxChecksAndWritesWhatItShows)
{
    struct Case {
        const char* typed;
        bool listed;
    };
    for (const Case& c : {Case{"3", false}, Case{"5", false}, Case{"32", true}, Case{"4096", true}}) {
        open(1);
        ctl::ComboBox* box = window->cmbResponce;
        ASSERT_NE(box->lineEdit(), nullptr);
        const QString own = box->text();
        ASSERT_EQ(own, QString::number(amp().image().gTypParamImage.lngAverage));
        // The user's typing reaches the box that has the focus in the active window.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->lineEdit()->hasFocus());
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        // The box shows what was typed, nothing the list would complete it with.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << c.typed;
        auto* ok = qobject_cast<ctl::CommandButton*>(find("cmdSettei(0)"));
        ASSERT_TRUE(ok && ok->onClick);
        boxes.clear();
        boxes.answer(vbYes);
        const QStringList first = commandsOf([&] { ok->onClick(); });
        std::vector<std::string> sentCommands;
        for (const QString& command : first)
            sentCommands.push_back(command.toStdString());
        QStringList written;
        for (const QString& write : cfgtest::paramWrites(sentCommands))
            if (write.startsWith(QLatin1String("C042")))
                written << write;
        if (c.listed) {
            ASSERT_EQ(boxes.shown().size(), 2) << c.typed;   // the question, then "written"
            EXPECT_TRUE(boxIs(0, 303));
            EXPECT_TRUE(boxIs(1, msg::kSettingsWritten));
            EXPECT_EQ(written, QStringList{cfgtest::paramWrite("C042", QString::fromLatin1(c.typed).toDouble())});
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1) << c.typed;
        EXPECT_TRUE(boxIs(0, msg::kAverageChoices));
        EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("1, 2, 4, 8, 16, 32")));
        EXPECT_TRUE(written.isEmpty()) << c.typed;
        EXPECT_EQ(box->text(), own) << c.typed;
        // Nothing is left to write: a second OK asks nothing and sends no write.
        boxes.clear();
        const QStringList second = commandsOf([&] { ok->onClick(); });
        EXPECT_TRUE(boxes.shown().isEmpty()) << c.typed;
        EXPECT_TRUE(second.isEmpty()) << c.typed;
    }
}

TEST_F(CfgWindowOnline, ReadBackOfEachPageIsTheTypeBlockThenThatPagesGroup)
{
    // Page -> the group it reads (pages 0, 3 and 4 with the end flag).
    const std::vector<std::function<bool()>> groups = {
        [this] { return fnkReadMeasureGroup(amp(), -1); }, [this] { return fnkReadTimerGroup(amp()); },
        [this] { return fnkReadTriggerGroup(amp()); },   [this] { return fnkReadScalingGroup(amp(), -1); },
        [this] { return fnkReadMonitorFocusGroup(amp(), -1); }, [this] { return fnkReadDisplayGroup(amp()); },
        [this] { return fnkReadZeroResetGroup(amp()); }, [this] { return fnkReadExtraGroup(amp()); },
        [this] { return fnkReadDistanceGroup(amp()); },  [this] { return fnkReadBankNumber(amp()); },
    };
    for (int type : {4, 6}) {
        open(type);
        for (int page = 0; page < 10; ++page) {
            const QStringList expected = commandsOf([&] {
                lnk::readBlockOfType(amp(), type, 0);
                groups[static_cast<size_t>(page)]();
            });
            const QStringList readBack = commandsOf([&] { EXPECT_TRUE(window->cfg_SetteiUpdate(page)) << page; });
            EXPECT_EQ(readBack, expected) << "type " << type << " page " << page;
        }
    }
}

TEST_F(CfgWindowOnline, MonitorFocusReadsTheChannelBeforeItsWindowAndScalingRefreshesAfterIt)
{
    open(1);
    amp().image().gTypParamImage.dblMonitorFocusOutput1 = -1;
    auto* monitor = qobject_cast<ctl::CommandButton*>(find("cmdMonitor"));
    auto* scaling = qobject_cast<ctl::CommandButton*>(find("cmdScaling"));
    ASSERT_TRUE(monitor && scaling && monitor->onClick && scaling->onClick);
    const QStringList focusGroup = commandsOf([this] { fnkReadMonitorFocusGroup(amp(), 0); });
    const QStringList block = commandsOf([this] { fnkReadBlockType1(amp(), 0); });
    ASSERT_FALSE(focusGroup.isEmpty());
    ASSERT_FALSE(block.isEmpty());
    amp().image().gTypParamImage.dblMonitorFocusOutput1 = -1;
    QStringList sentBeforeWindow;
    wizards.opened = [&](const QString& name) {
        log << QStringLiteral("open ") + name;
        sentBeforeWindow = sent();
    };
    const QStringList all = commandsOf([&] { monitor->onClick(); });   // the page is not shown: its handler
    // The focus group, "39" to the channel, the type block, the window, then "97" to 0.
    EXPECT_EQ(sentBeforeWindow, focusGroup + QStringList{QStringLiteral("300539010000")} + block);
    EXPECT_EQ(log, QStringList{"open frmMonitor"});
    EXPECT_EQ(all, sentBeforeWindow + QStringList{QStringLiteral("300597000000")});
    EXPECT_NE(amp().image().gTypParamImage.dblMonitorFocusOutput1, -1);   // read from the amplifier

    log.clear();
    sensor->paintAllUnchanged();
    const QStringList scalingSent = commandsOf([&] { scaling->onClick(); });
    EXPECT_EQ(log, QStringList{"open frmScaling"});
    EXPECT_EQ(scalingSent, QStringList{QStringLiteral("300597000000")});
}

// Automatic Hys: "3B" to the channel, then the hysteresis the type keeps it in (type 0
// also the intensity hysteresis), into the image and the box; the "done" box comes with
// the usual mouse pointer, not the hourglass of the exchange.
TEST_F(CfgWindowOnline, AutomaticHysteresisReadsTheTypesParameterAndTellsItDone)
{
    struct PointerAtBox : plat::ScriptedMessageBoxes {
        QList<int> pointers;
        int show(const plat::MessageBoxRequest& request) override
        {
            pointers << ctl::screenMousePointer();
            return ScriptedMessageBoxes::show(request);
        }
    };
    struct Case {
        int type;
        const char* code;
        double divisor;   // 0: the image's point factor
        bool intensity;   // the intensity hysteresis is read as well
    };
    const Case cases[] = {{0, "C008", 0, true}, {1, "C009", 0, false}, {3, "C009", 0, false}, {5, "C009", 10, false}};
    for (const Case& c : cases) {
        open(c.type);
        auto* button = qobject_cast<ctl::CommandButton*>(find("cmdHisuAuto"));
        ASSERT_TRUE(button && button->onClick) << c.type;
        PointerAtBox watch;
        plat::setMessageBoxService(&watch);
        const QStringList all = commandsOf([&] { button->onClick(); });
        plat::setMessageBoxService(&boxes);
        double device = 0;
        double intensity = 0;
        QStringList expected{QStringLiteral("30053B010000")};
        expected << commandsOf([&] { fnkReadParam(amp(), QString::fromLatin1(c.code), 1, device, FormatSigned); });
        if (c.intensity)
            expected << commandsOf([&] { fnkReadParam(amp(), QStringLiteral("C00A"), 1, intensity, FormatSigned); });
        EXPECT_EQ(all, expected) << c.type;
        const typParamImage& im = amp().image().gTypParamImage;
        EXPECT_DOUBLE_EQ(im.dblHysteresis, device / (c.divisor > 0 ? c.divisor : im.dblPointFactor)) << c.type;
        if (c.intensity) {
            EXPECT_DOUBLE_EQ(im.dblIntensityHysteresis, intensity / im.dblPointFactor);
        }
        EXPECT_EQ(window->model().t(QStringLiteral("txtHisu")).text,
                  cfgscr::CfgModel::numText(im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis));
        ASSERT_EQ(watch.shown().size(), 1) << c.type;
        EXPECT_TRUE(watch.shown().first().text.contains(settingstest::messageText(301))) << c.type;
        EXPECT_NE(watch.pointers.first(), ctl::kVbHourglass) << c.type;
        EXPECT_NE(ctl::screenMousePointer(), ctl::kVbHourglass) << c.type;
    }
}

TEST_F(CfgWindowOnline, InitializeSendsItsOperationReadsEveryPageAndEndsWithTheAfterChange)
{
    open(4);
    const QStringList block = commandsOf([this] { fnkReadBlockType4(amp(), 0); });
    amp().image().gTypParamImage.dblHighThreshold = -123;
    boxes.answer(vbYes);
    const QStringList all = commandsOf([&] { window->runInitialize(cfgscr::InitializeKind::ActiveBank); });
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first(), QStringLiteral("300556010000"));   // active bank of channel 1
    EXPECT_EQ(all.last(), QStringLiteral("300597000000"));
    // The type block once before the pages, then once more before each of the nine pages.
    EXPECT_EQ(all.mid(1, block.size()), block);
    EXPECT_GE(all.count(block.first()), 10);
    EXPECT_NE(amp().image().gTypParamImage.dblHighThreshold, -123);   // read again
    EXPECT_EQ(shell::progressWindowIfLoaded(), nullptr);
}

} // namespace

#endif
