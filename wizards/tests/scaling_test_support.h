#pragma once
// Test equipment of the scaling wizard: the link's emulator fixture with the program's
// globals the wizard reads, and the requests the emulator received as short tokens:
// "C021" a parameter read, "C025=-5" a parameter write (byte form for 8xxx codes),
// "op41" an operation, "@D6" an area read, all on the current channel.
#include "frame/core/core_reset.h"
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "frame/shell/main_window_globals.h"
#include "link/amplifier.h"
#include "link/read_all.h"
#include "test_support/param_write_token.h"
#include "test_support/read_all_emulator.h"
#include "wizards/scaling_common.h"

#include <QStringList>
#include <functional>
#include <map>

namespace scalingtest {

inline QStringList trace(const std::vector<std::string>& commands)
{
    QStringList out;
    for (const std::string& c : commands) {
        const QString s = QString::fromStdString(c);
        if (s.startsWith(QLatin1String("0201")) && s.size() == 16) {
            out << s.mid(4, 4);
        } else if (s.startsWith(QLatin1String("0202"))) {
            out << linktest::paramWriteToken(s);
        } else if (s.startsWith(QLatin1String("3005"))) {
            out << QStringLiteral("op") + s.mid(4, 2);
        } else if (s.startsWith(QLatin1String("0101")) && s.size() == 16) {
            out << QStringLiteral("@") + s.mid(4, 2);
        } else {
            out << s;
        }
    }
    return out;
}

// Only the writes and operations of a trace.
inline QStringList changes(const QStringList& tokens)
{
    QStringList out;
    for (const QString& t : tokens)
        if (t.contains(QLatin1Char('=')) || t.startsWith(QLatin1String("op")))
            out << t;
    return out;
}

// The fixture is the scaling host the windows and their logic get: empty texts, halts
// of the monitor counted.
class ScalingFixture : public readtest::EmulatorFixture, public wiz::ScalingHost {
protected:
    void SetUp() override
    {
        EmulatorFixture::SetUp();
        // No language library (the texts are the ones a run without it shows) and the
        // program services as at start.
        core::resetCoreLibrary();
        gStrDecimal = QStringLiteral(".");
        gStrVarReadCmd = QStringLiteral("0101E2");
    }
    void haltMonitoring() override { ++halts; }
    void TearDown() override
    {
        core::resetInterfaceState();
        EmulatorFixture::TearDown();
    }

    // One channel of the type with parameters set before the link starts (a channel
    // opened before is closed first); the image read as the settings screen has it when
    // the wizard opens.
    void openChannel(int type, const std::map<uint16_t, int64_t>& params = {},
                     const std::function<void(ampsim::ChannelConfig&)>& adjust = {})
    {
        stop();
        resetLinkGlobals();
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels = {ampsim::defaultChannel(type)};
        for (const auto& [code, value] : params)
            config.channels[0].params[code] = value;
        if (adjust)
            adjust(config.channels[0]);
        start(config, 1);
        amp().image().gTypParamImage = typParamImage{};
        EXPECT_TRUE(lnk::readBlockOfType(amp(), type, 0));
        sim->clearLog();
        shown.clear();
        reported.clear();
    }

    QStringList sent() const { return trace(sim->commands()); }
    int64_t param(uint16_t code) { return sim->param(1, code); }

    int halts = 0;
};

} // namespace scalingtest
