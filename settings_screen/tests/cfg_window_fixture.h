#pragma once
// The settings window with its Current Settings side window on channel 1 of a
// one-channel unit: an amplifier of a chosen type with that type's default image, every
// page laid out, the language library of the test loaded (English unless the test
// chooses).
#include "test_support/plain_link.h"
#include "test_support/startup_test_support.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "platform/controls/control_util.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/teach_window.h"
#include "settings_screen/tests/cfg_fixture.h"

#include <QWidget>
#include <memory>

namespace cfgtest {

class CfgWindowFixture : public ::testing::Test {
protected:
    virtual bool english() const { return true; }
    void SetUp() override { ASSERT_TRUE(startup_test::loadLanguage(english())); }
    void TearDown() override
    {
        window.reset();
        sensor.reset();
        image().gTypParamImage = typParamImage{};
        image().gLngOnline = 1;
        ASSERT_TRUE(startup_test::loadLanguage(false));
    }

    void open(int type, bool online = true, int subType = 0)
    {
        window.reset();
        sensor.reset();
        gStrDecimal = QStringLiteral(".");
        image().gLngOnline = online ? 1 : 0;
        image().gAryAmpType.assign(2, static_cast<int16_t>(type));
        gAryAmpSubType.assign(2, static_cast<int16_t>(subType));
        image().gIntCurCh = 1;
        image().gDblChCount = 1;
        image().gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(type));
        sensor = std::make_unique<FrmCfgSensor>(plainLink.amp());
        cfgscr::buildTeachPanel(*sensor, teach, plainLink.amp());
        window = std::make_unique<FrmCfg>(plainLink.amp(), nullptr, sensor.get(), services);
        window->load();
        window->subSetInitializeItemData();
        window->cfg_SetteiAll();
    }

    // The state of the amplifier the window was made with.
    lnk::SystemImage& image() { return plainLink.amp().image(); }

    // A control of the window by its control name ("Frame29", "optSubDig4(5)").
    QWidget* find(const char* name) const
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->accessibleDescription() == QLatin1String(name))
                return w;
        return nullptr;
    }

    // The amplifier of the window (no line open), the program's teaching host without a
    // main window to lock, and the window's services (none unless a test hands one in).
    testsupport::PlainLink plainLink;
    cfgscr::ProgramTeachHost teach{nullptr, nullptr};
    CfgWindowServices services;
    std::unique_ptr<FrmCfgSensor> sensor;
    std::unique_ptr<FrmCfg> window;
};

// The same in each language of the parameter (true: English).
class CfgWindowLanguages : public CfgWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool english() const override { return GetParam(); }
};

} // namespace cfgtest
