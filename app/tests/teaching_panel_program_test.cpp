// The teaching panel of the settings screen in the program, against the amplifier
// emulator: each step shows its status before its message box, the words of the
// automatic end name no mode the user did not choose, and a teaching left waiting when the
// user goes to another screen gives every window of the settings screen back on the way
// in again.
#include "app/tests/program_screens_of_test.h"
#include "test_support/emulator_port.h"
#include "test_support/main_window_test_support.h"
#include "test_support/program_graph_model.h"

#include "frame/core/language_library.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/tab_strip.h"
#include "settings_screen/cfg_sensor_window.h"

#include <QAbstractButton>
#include <memory>

using namespace mainwin_test;

namespace {

// Message boxes answered with OK, each noted with the status the teaching panel shows
// while it is open.
class StatusAtEachBox final : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override
    {
        seen << Seen{request.text, status ? status->caption() : QString()};
        return plat::MbOk;
    }
    struct Seen {
        QString text;
        QString status;
    };
    QList<Seen> seen;
    ctl::Label* status = nullptr;
};

class TeachingPanelInTheProgram : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(loadLanguage(GetParam()));
        gLngEnglish = GetParam() ? 1 : 0;
        sim = std::make_unique<testsupport::EmulatorOnPort>(testsupport::unitOf({0}));
        ASSERT_TRUE(sim->started()) << sim->error();
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
        amp().image().gLngOnline = 1;
        amp().image().gDblChCount = 1;
        amp().image().gAryAmpType.assign(2, 0);
        gAryAmpSubType.assign(2, 0);
        amp().image().gIntCurCh = 1;
        fnkLoadDefaults(amp(), 0);
    }
    void TearDown() override
    {
        plat::setMessageBoxService(&boxes);
        subClosePort(amp());
        sim->stop();
        amp().image().gLngOnline = 0;
        MainWindowFixture::TearDown();
    }
    void registerScreens() override { program.registerOver(amp()); }
    apptest::ProgramScreensOfTest program;

    // The settings screen entered from the toolbar, its threshold tab shown.
    FrmCfgSensor* enterSettings()
    {
        main->barToolbar_ButtonClick(ScreenSettings);
        auto* sensor = dynamic_cast<FrmCfgSensor*>(shell::screenIfCreated(QStringLiteral("frmCfgSensor")));
        if (sensor && sensor->tabSensor->selectedIndex() != 2) {
            sensor->tabSensor->setSelectedIndex(2);
            sensor->tabSensor->onClick();
        }
        return sensor;
    }
    template <class W>
    static W* control(QWidget* window, const QString& description)
    {
        for (W* w : window->findChildren<W*>())
            if (w->accessibleDescription() == description)
                return w;
        ADD_FAILURE() << "no control " << description.toStdString();
        return nullptr;
    }
    static QString text(long id) { return fncFenwickLoadResString(id); }

    std::unique_ptr<testsupport::EmulatorOnPort> sim;
};

// Each step's status stands in the panel while its box is open: status, box, then the
// rest (the panel is back at its idle status once the teaching ends).
TEST_P(TeachingPanelInTheProgram, EachStepShowsItsStatusWhileItsBoxIsOpen)
{
    struct Case {
        const char* what;
        int mode;                  // optTeach index
        std::vector<long> boxes;   // message of each click, 0: none
        std::vector<QString> statuses;
        bool refused = false;      // the amplifier refuses the operation
    };
    const std::vector<Case> cases = {
        {"position", 0, {1629}, {text(1620)}},
        {"two-point", 1, {1630, 1631}, {text(1622) + text(1620), text(1623) + text(1620)}},
        {"automatic", 2, {0, 1620}, {QString(), text(1627) + text(1620)}},
        {"a refused first step", 1, {1632}, {text(1621)}, true},
    };
    FrmCfgSensor* sensor = enterSettings();
    ASSERT_NE(sensor, nullptr);
    StatusAtEachBox answers;
    answers.status = control<ctl::Label>(sensor, QStringLiteral("lblTeachStats"));
    ASSERT_NE(answers.status, nullptr);
    plat::setMessageBoxService(&answers);
    auto* teach = control<QAbstractButton>(sensor, QStringLiteral("cmdTeach"));
    ASSERT_NE(teach, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused)
            sim->addFault({"3005", ampsim::FaultKind::Response, "2203"});
        control<QAbstractButton>(sensor, QStringLiteral("optTeach(%1)").arg(c.mode))->click();
        for (size_t step = 0; step < c.boxes.size(); ++step) {
            answers.seen.clear();
            teach->click();
            const long id = c.boxes[step];
            if (id == 0) {
                EXPECT_TRUE(answers.seen.isEmpty());
                continue;
            }
            // The link's own box of a refused operation may come first; the panel's is last.
            ASSERT_FALSE(answers.seen.isEmpty()) << "step " << step;
            const QString shown = id == 1620 ? text(1627) + text(1620) : text(id);
            EXPECT_TRUE(answers.seen.last().text.startsWith(shown))
                << "step " << step << ": " << answers.seen.last().text.toStdString();
            EXPECT_EQ(answers.seen.last().status, c.statuses[step]) << "step " << step;
        }
        EXPECT_EQ(answers.status->caption(), text(1628)) << "after the teaching";
        sim->clearFaults();
    }
}

// The automatic end (the Teach button's caption in the position mode, then the words of
// a finished step) names no mode the user did not choose: the caption is no part of the
// position or two-point mode's name, and the whole names neither; nor does it say a
// word twice.
TEST_P(TeachingPanelInTheProgram, TheAutomaticEndNamesNoOtherMode)
{
    const QString caption = text(1627);
    const QString automaticEnd = caption + text(1620);
    for (const long otherMode : {1615L, 1616L}) {
        EXPECT_FALSE(text(otherMode).contains(caption.trimmed(), Qt::CaseInsensitive))
            << caption.toStdString() << " is part of " << text(otherMode).toStdString();
        EXPECT_FALSE(automaticEnd.contains(text(otherMode), Qt::CaseInsensitive))
            << automaticEnd.toStdString() << " names " << text(otherMode).toStdString();
    }
    const QStringList words = automaticEnd.simplified().split(QLatin1Char(' '));
    for (qsizetype i = 1; i < words.size(); ++i)
        EXPECT_NE(words[i - 1].toLower(), words[i].toLower()) << automaticEnd.toStdString();
}

// A two-point teaching left after its first point, through another screen and back: the
// settings screen's windows, Save and Load Settings among them, can be used again.
TEST_P(TeachingPanelInTheProgram, LeavingDuringATeachingGivesTheSettingsWindowsBack)
{
    FrmCfgSensor* sensor = enterSettings();
    ASSERT_NE(sensor, nullptr);
    control<QAbstractButton>(sensor, QStringLiteral("optTeach(1)"))->click();
    control<QAbstractButton>(sensor, QStringLiteral("cmdTeach"))->click();
    auto* sub = dynamic_cast<FrmCfgSub*>(shell::screenIfCreated(QStringLiteral("frmCfgSub")));
    ASSERT_NE(sub, nullptr);
    ASSERT_FALSE(sub->cmdExport->isEnabled()) << "locked while the second point is awaited";

    main->barToolbar_ButtonClick(ScreenMain);
    ASSERT_EQ(gBytScreenMode, ScreenMain);
    enterSettings();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->cmdExport->isEnabled());
    EXPECT_TRUE(sub->cmdImport->isEnabled());
    EXPECT_TRUE(shell::screenIfCreated(QStringLiteral("frmCfg"))->isEnabled());
    EXPECT_TRUE(sensor->cmdIchiran->isEnabled());
    // And through a later switch too.
    main->barToolbar_ButtonClick(ScreenLogging);
    enterSettings();
    EXPECT_TRUE(sub->cmdExport->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Languages, TeachingPanelInTheProgram, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
