#pragma once
// The model of pages 3 to 9 on an amplifier of a chosen type with that type's default
// image, the rows it paints recorded, texts as "t<id>", option captions as
// "group(index)" and label captions as the label's name.
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/cfg_fixture.h"

#include <functional>
#include "link/amplifier.h"

namespace cfgtest {

using ImageSetup = std::function<void(typParamImage&)>;
using Edit = std::function<void(CfgModel&)>;

class OtherPagesFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        plainLink.amp().image().gLngOnline = 1;
        plainLink.amp().image().gTypParamImage = typParamImage{};
        core::resetInterfaceState();
    }

    // An amplifier of the type on channel `channel` of a unit of `channels`, its default
    // image changed by setup, pages 3 to 9 laid out.
    void open(int type, const ImageSetup& setup = {}, int channels = 1, int channel = 1, int subType = 0)
    {
        gStrDecimal = QStringLiteral(".");
        lnk::SystemImage& loaded = plainLink.amp().image();
        loaded.gLngOnline = 1;
        loaded.gAryAmpType.assign(static_cast<size_t>(channels) + 1, static_cast<int16_t>(type));
        gAryAmpSubType.assign(static_cast<size_t>(channels) + 1, static_cast<int16_t>(subType));
        loaded.gIntCurCh = static_cast<int16_t>(channel);
        loaded.gDblChCount = channels;
        loaded.gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(type));
        access.systemImage = loaded;   // the model's amplifier holds what was loaded
        if (setup)
            setup(image().gTypParamImage);
        host = FakePageHost{};
        host.painted = [this](int row, bool changed) { rows[row] = changed; };
        model = std::make_unique<CfgModel>(access, &host);
        // Captions as the window's texts give them: "optDisMea(2)", and a label's name.
        for (const QString& name : model->optionNames())
            for (int i : model->o(name).indexes())
                model->o(name).button(i).caption = QStringLiteral("%1(%2)").arg(name).arg(i);
        for (const QString& name : model->ctlNames())
            if (name.startsWith(QLatin1String("lbl")))
                model->c(name).caption = name;
        for (int number = 3; number <= 9; ++number)
            model->page(number).layout();
        rows.clear();
    }

    // The state of the amplifier the model reaches.
    lnk::SystemImage& image() { return access.systemImage; }

    void type(const char* box, const char* text) { model->t(QString::fromLatin1(box)).text = QString::fromLatin1(text); }
    QString text(const char* box) { return model->t(QString::fromLatin1(box)).text; }

    testsupport::PlainLink plainLink;   // the amplifier the defaults are loaded for
    RecordingLink access;               // the amplifier's settings as the model reaches them
    FakePageHost host;
    std::unique_ptr<CfgModel> model;
    std::map<int, bool> rows;   // row -> changed, as last painted
};

inline void pick(CfgModel& m, const char* group, int index)
{
    m.o(QString::fromLatin1(group)).select(index);
}
inline void put(CfgModel& m, const char* box, const char* text)
{
    m.t(QString::fromLatin1(box)).text = QString::fromLatin1(text);
}

} // namespace cfgtest
