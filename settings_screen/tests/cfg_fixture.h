#pragma once
// A settings-window model on an amplifier of a chosen type with that type's default
// image, the rows it paints recorded, texts as "t<id>".
#include "frame/core/globals_text.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/system_image.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/cfg_pages.h"
#include "settings_screen/tests/fake_page_host.h"
#include "settings_screen/tests/recording_link.h"
#include "settings_screen/spin_buttons.h"
#include "test_support/plain_link.h"
#include "test_support/qt_print.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>


namespace cfgtest {

using namespace cfgscr;

class CfgFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        plainLink.amp().image().gLngOnline = 1;
        plainLink.amp().image().gTypParamImage = typParamImage{};
        core::resetInterfaceState();
    }

    // An online amplifier of the type on channel 1 of a one-channel unit, its default
    // image, every page laid out.
    void open(int type, bool online = true)
    {
        gStrDecimal = QStringLiteral(".");
        lnk::SystemImage& loaded = plainLink.amp().image();
        loaded.gLngOnline = online ? 1 : 0;
        loaded.gAryAmpType.assign(2, static_cast<int16_t>(type));
        gAryAmpSubType.assign(2, 0);
        loaded.gIntCurCh = 1;
        loaded.gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(type));
        loaded.gDblChCount = 1;
        access.systemImage = loaded;   // the model's amplifier holds what was loaded
        host = FakePageHost{};
        host.painted = [this](int row, bool changed) { rows[row] = changed; };
        model = std::make_unique<CfgModel>(access, &host);
        pages = std::make_unique<CfgPages>(*model);
        for (const QString& name : model->optionNames())
            for (int i : model->o(name).indexes())
                model->o(name).button(i).caption = QStringLiteral("%1(%2)").arg(name).arg(i);
        model->fillAverageChoices();
        layoutAll();
    }

    // The state of the amplifier the model reaches.
    lnk::SystemImage& image() { return access.systemImage; }

    void layoutAll()
    {
        for (int number = 0; number <= 2; ++number)
            settingsPage(number).layout();
        rows.clear();
    }

    void type(const char* box, const char* text) { model->t(QString::fromLatin1(box)).text = QString::fromLatin1(text); }
    void pick(const char* group, int index) { model->o(QString::fromLatin1(group)).select(index); }
    bool visible(const char* name) { return model->c(QString::fromLatin1(name)).visible; }
    bool enabled(const char* name) { return model->c(QString::fromLatin1(name)).enabled; }
    QString text(const char* box) { return model->t(QString::fromLatin1(box)).text; }
    QStringList plan(int number) { return planText(settingsPage(number).write()); }
    // The page of the number among the window's ten.
    SettingsPage& settingsPage(int number) { return (*pages)[number]; }

    testsupport::PlainLink plainLink;   // the amplifier the defaults are loaded for
    RecordingLink access;               // the amplifier's settings as the model reaches them
    FakePageHost host;
    std::unique_ptr<CfgModel> model;
    std::unique_ptr<CfgPages> pages;
    std::map<int, bool> rows;   // row -> changed, as last painted
};

} // namespace cfgtest
