#pragma once
// Test equipment of the read-all and group reader tests: the amplifier emulator on a
// pseudo-terminal behind the link's own serial port, recording hooks, and the requests
// it received as short tokens ("C000" a parameter read of the current channel, "C000@1"
// of channel 1, "@D4" an area read of the current channel, other commands as they stand).
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "link/serial_link.h"
#include "platform/clock.h"
#include "tools/ampsim/ampsim.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace readtest {

class EmulatorFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        subClosePort();
        if (sim)
            sim->stop();
        gLinkHooks = LinkHooks{};
        gLinkEndRequested = false;
    }

    // Starts the emulator with `channels` channels of the type, opens the port and sets
    // the link up as the detection leaves it, on the given current channel.
    void start(int ampType, int channels, int currentChannel)
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels.clear();
        for (int i = 0; i < channels; ++i)
            config.channels.push_back(ampsim::defaultChannel(ampType));
        start(config, currentChannel);
    }

    void start(const ampsim::SystemConfig& config, int currentChannel)
    {
        sim = std::make_unique<ampsim::Emulator>(config);
        const std::string path = sim->start();
        ASSERT_FALSE(path.empty()) << sim->error();
        qputenv("QEL_COM1", QByteArray::fromStdString(path));
        plat::setClock(nullptr);
        setLinkSerialPort(nullptr);
        gLinkConfig = LinkConfig::mainProgram();
        installHooks();
        ASSERT_TRUE(fnkOpenPort(1, QStringLiteral("38400,n,8,1")));
        gLngOnline = 1;
        gLngCommLog = 0;
        gIntLinkBusy = 0;
        gIntStartupConnecting = 0;
        gIntSilentRetry = 0;
        gIntApplyRunning = 0;
        gIntGrpCommState = 0;
        gAryAmpType.assign(config.channels.size() + 1, 0);
        for (size_t i = 0; i < config.channels.size(); ++i)
            gAryAmpType[i + 1] = static_cast<int16_t>(config.channels[i].ampType);
        gAryAmpVersion.assign(config.channels.size() + 1, QString());
        gIntCurCh = static_cast<int16_t>(currentChannel);
        gTypParamImage = typParamImage{};
        gIntDisplayRangeTenths = 0;
    }

    void installHooks()
    {
        gLinkEndRequested = false;
        shown.clear();
        reported.clear();
        appEnds = 0;
        immediateEnds = 0;
        gLinkHooks = LinkHooks{};
        gLinkHooks.messageBox = [this](long id, long, const QString&, const QString&, const QString&) {
            shown.append(id);
            return long{LinkMsg::Cancel};
        };
        gLinkHooks.resString = [](long id) { return QStringLiteral("text%1").arg(id); };
        gLinkHooks.reportError = [this](const QString& d) { reported.append(d); };
        gLinkHooks.appEnd = [this] { ++appEnds; };
        gLinkHooks.endAtOnce = [this] { ++immediateEnds; };
        gLinkHooks.processEvents = [] {};
    }

    QStringList tokens() const
    {
        QStringList out;
        const QString ch = QStringLiteral("%1").arg(gIntCurCh, 4, 16, QLatin1Char('0')).toUpper();
        for (const std::string& c : sim->commands()) {
            const QString s = QString::fromStdString(c);
            if (s.startsWith(QLatin1String("0201")) && s.size() == 16) {
                const QString at = s.mid(8, 4);
                out.append(s.mid(4, 4) + (at == ch ? QString() : QStringLiteral("@") + QString::number(at.toInt(nullptr, 16))));
            } else if (s.startsWith(QLatin1String("0101")) && s.size() == 16) {
                const QString at = s.mid(6, 4);
                out.append(QStringLiteral("@") + s.mid(4, 2)
                           + (at == ch ? QString() : QStringLiteral("@") + QString::number(at.toInt(nullptr, 16))));
            } else {
                out.append(s);
            }
        }
        return out;
    }

    // Sets a parameter of a channel in the emulator.
    void setParam(int channel, uint16_t code, int64_t value)
    {
        sim->withDevice([&](ampsim::Device& d) { d.setParam(channel, code, value); });
    }

    std::unique_ptr<ampsim::Emulator> sim;
    QList<long> shown;
    QStringList reported;
    int appEnds = 0;
    int immediateEnds = 0;
};

} // namespace readtest
