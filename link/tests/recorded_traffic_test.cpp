// The link's traffic and results per amplifier type, held against a recording: every read
// the read-all, the group readers and the range readers send to the emulator, the
// parameter image they leave, and the default set of each type. A change that alters
// what goes on the line or what lands in the image for any type shows up here.
//
// QEL_RECORD_TRAFFIC=1 rewrites the recording from the code under test instead of
// comparing.
#include "link/defaults.h"
#include "link/group_readers.h"
#include "link/read_all.h"
#include "test_support/read_all_emulator.h"
#include "platform/vb_number.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>

using readtest::EmulatorFixture;

namespace {

QString recordingPath()
{
    return qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/link/tests/data/recorded_traffic.txt");
}

bool recording()
{
    return qEnvironmentVariable("QEL_RECORD_TRAFFIC") == QLatin1String("1");
}

// Every field of the image as "name=value", in storage order.
QString imageText(const typParamImage& image)
{
    QStringList parts;
    const auto& fields = lnk::paramImageFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        double v = 0;
        lnk::paramImageGet(image, static_cast<int>(i), v);
        parts << QLatin1String(fields[i].name) + QLatin1Char('=') + plat::vbStr(v);
    }
    return parts.join(QLatin1Char(' '));
}

QMap<QString, QString> readRecording()
{
    QMap<QString, QString> lines;
    QFile f(recordingPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype at = line.indexOf(QLatin1String(" | "));
        if (at > 0)
            lines.insert(line.left(at), line.mid(at + 3));
    }
    return lines;
}

// One case of the recording: the emulator set up for a type, the link's call, and the
// channel the tokens are relative to.
struct TrafficCase {
    QString name;
    int type = 0;
    int channels = 2;
    int current = 2;
    std::function<void(ampsim::Emulator&, lnk::SystemImage&)> prepare;   // emulator parameters, image fields
    std::function<QString(lnk::Amplifier&)> run;                    // the call; its result as text
};

QString boolText(bool b)
{
    return b ? QStringLiteral("T") : QStringLiteral("F");
}

std::vector<TrafficCase> trafficCases()
{
    std::vector<TrafficCase> cases;
    const auto add = [&](QString name, int type, int channels, int current,
                         std::function<void(ampsim::Emulator&, lnk::SystemImage&)> prepare, std::function<QString(lnk::Amplifier&)> run) {
        cases.push_back({std::move(name), type, channels, current, std::move(prepare), std::move(run)});
    };
    const auto nothing = [](ampsim::Emulator&, lnk::SystemImage&) {};
    for (int type = 0; type <= 6; ++type) {
        const QString t = QStringLiteral("type%1").arg(type);
        for (int current : {1, 2})
            add(t + QStringLiteral(" read-all ch%1").arg(current), type, 2, current, nothing,
                [](lnk::Amplifier& amp) { return boolText(fnkReadAllSettings(amp)); });
        const struct {
            const char* name;
            std::function<bool(lnk::Amplifier&)> call;
        } groups[] = {
            {"measure", [](lnk::Amplifier& amp) { return fnkReadMeasureGroup(amp, 0); }},
            {"timer", [](lnk::Amplifier& amp) { return fnkReadTimerGroup(amp); }},
            {"trigger", [](lnk::Amplifier& amp) { return fnkReadTriggerGroup(amp); }},
            {"scaling", [](lnk::Amplifier& amp) { return fnkReadScalingGroup(amp, 0); }},
            {"focus", [](lnk::Amplifier& amp) { return fnkReadMonitorFocusGroup(amp, 0); }},
            {"display", [](lnk::Amplifier& amp) { return fnkReadDisplayGroup(amp); }},
            {"zero-reset", [](lnk::Amplifier& amp) { return fnkReadZeroResetGroup(amp); }},
            {"extra", [](lnk::Amplifier& amp) { return fnkReadExtraGroup(amp); }},
            {"distance", [](lnk::Amplifier& amp) { return fnkReadDistanceGroup(amp); }},
            {"bank", [](lnk::Amplifier& amp) { return fnkReadBankNumber(amp); }},
            {"block", [type](lnk::Amplifier& amp) { return lnk::readBlockOfType(amp, type, 0); }},
            {"probe-high", [](lnk::Amplifier& amp) { return fnkProbeHighThreshold(amp); }},
            {"probe-channel", [](lnk::Amplifier& amp) { return fnkProbeChannel(amp, 1); }},
        };
        for (const auto& g : groups) {
            const auto call = g.call;
            for (int current : {1, 2})
                add(t + QStringLiteral(" %1 ch%2").arg(QLatin1String(g.name)).arg(current), type, 2, current,
                    nothing, [call](lnk::Amplifier& amp) { return boolText(call(amp)); });
            // The first and the second parameter read refused: how the failure ends.
            for (int skip : {0, 1})
                add(t + QStringLiteral(" %1 refused%2").arg(QLatin1String(g.name)).arg(skip), type, 2, 2,
                    [skip](ampsim::Emulator& sim, lnk::SystemImage&) {
                        ampsim::FaultRule rule("0201", ampsim::FaultKind::Response, "1103");
                        rule.skip = skip;
                        sim.addFault(rule);
                    },
                    [call](lnk::Amplifier& amp) { return boolText(call(amp)); });
        }
        for (int mode : {0, 1, 2}) {
            add(t + QStringLiteral(" display-range mode%1").arg(mode), type, 2, 2,
                [mode](ampsim::Emulator&, lnk::SystemImage& image) { image.gTypParamImage.lngIntensityMode = mode; },
                [](lnk::Amplifier& amp) { return boolText(fnkReadDisplayRange(amp, 0)); });
            add(t + QStringLiteral(" read-all intensity%1").arg(mode), type, 1, 1,
                [mode](ampsim::Emulator& sim, lnk::SystemImage&) {
                    sim.withDevice([&](ampsim::Device& d) { d.setParam(1, 0x8004, mode); });
                },
                [](lnk::Amplifier& amp) { return boolText(fnkReadAllSettings(amp)); });
        }
        for (int tenths : {0, 1}) {
            add(t + QStringLiteral(" scaling-range tenths%1").arg(tenths), type, 2, 2,
                [tenths](ampsim::Emulator&, lnk::SystemImage& image) {
                    image.gIntDisplayRangeTenths = static_cast<int16_t>(tenths);
                    image.gTypParamImage.dblDdMax = 500;
                    image.gTypParamImage.dblDdMin = -20;
                    image.gTypParamImage.lngCalculationFunction = 1;
                },
                [](lnk::Amplifier& amp) {
                    double upper = 0, lower = 0, factor = 0;
                    int32_t code = 0;
                    fnkReadScalingRange(amp, upper, lower, code, factor);
                    return QStringLiteral("%1 %2 %3 %4")
                        .arg(plat::vbStr(upper), plat::vbStr(lower), plat::vbStr(int64_t{code}), plat::vbStr(factor));
                });
        }
        add(t + QStringLiteral(" second-mode 8017=1 read-all"), type, 1, 1,
            [](ampsim::Emulator& sim, lnk::SystemImage&) { sim.withDevice([&](ampsim::Device& d) { d.setParam(1, 0x8017, 1); }); },
            [](lnk::Amplifier& amp) { return boolText(fnkReadAllSettings(amp)); });
        add(t + QStringLiteral(" resume"), type, 2, 2, nothing, [](lnk::Amplifier& amp) {
            subResumeMonitoring(amp);
            return QStringLiteral("-");
        });
        add(t + QStringLiteral(" self-trigger refused"), type, 2, 2,
            [](ampsim::Emulator& sim, lnk::SystemImage&) { sim.addFault(ampsim::FaultRule("0201C00C", ampsim::FaultKind::Response, "2203")); },
            [](lnk::Amplifier& amp) { return boolText(fnkReadTriggerGroup(amp)); });
    }
    return cases;
}

class RecordedTrafficTest : public EmulatorFixture {
protected:
    // Runs a case in a scope of its own and gives its line: result, requests, end counts,
    // messages, image.
    QString lineOf(const TrafficCase& c)
    {
        const auto scope = startCase(c.type, c.channels, c.current);
        if (HasFatalFailure())
            return {};
        c.prepare(*sim, amp().image());
        const QString result = c.run(amp());
        QStringList shownText;
        for (long id : shown)
            shownText << QString::number(id);
        // Ends: orderly / at once / through the program's normal close.
        return QStringLiteral("%1 ; %2 ; ends %3/%4/%5 ; boxes %6 ; reported %7 ; %8")
            .arg(result, tokens().join(QLatin1Char(' ')))
            .arg(appEnds)
            .arg(immediateEnds)
            .arg(normalCloses)
            .arg(shownText.join(QLatin1Char(',')))
            .arg(reported.size())
            .arg(imageText(amp().image().gTypParamImage));
    }
};

} // namespace

TEST_F(RecordedTrafficTest, EveryTypeSendsAndStoresWhatWasRecorded)
{
    std::vector<std::pair<QString, QString>> lines;
    for (const TrafficCase& c : trafficCases()) {
        lines.emplace_back(c.name, lineOf(c));
        ASSERT_FALSE(HasFatalFailure()) << c.name.toStdString();
    }
    // The default set of each type, from an image of ones (so that what a set leaves
    // alone shows too).
    // On a link of its own: the emulator of the last case has gone with its link.
    installHooks();
    for (int type = -1; type <= 7; ++type) {
        amp().image().gTypParamImage = typParamImage{};
        for (int i = 0; i < static_cast<int>(lnk::paramImageFields().size()); ++i)
            lnk::paramImageSet(amp().image().gTypParamImage, i, 1);
        amp().image().gDblChCount = 3;
        if (type == 7)
            subDefaultsType0B(amp());
        else
            fnkLoadDefaults(amp(), static_cast<int16_t>(type));
        lines.emplace_back(QStringLiteral("defaults %1").arg(type == 7 ? QStringLiteral("0B") : QString::number(type)),
                           QStringLiteral("channels %1 ; %2").arg(plat::vbStr(amp().image().gDblChCount), imageText(amp().image().gTypParamImage)));
    }

    if (recording()) {
        QFile f(recordingPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&f);
        for (const auto& [name, line] : lines)
            out << name << " | " << line << "\n";
        GTEST_SKIP() << "recording written to " << recordingPath().toStdString();
    }
    const QMap<QString, QString> recorded = readRecording();
    ASSERT_EQ(recorded.size(), static_cast<qsizetype>(lines.size())) << recordingPath().toStdString();
    for (const auto& [name, line] : lines) {
        ASSERT_TRUE(recorded.contains(name)) << name.toStdString();
        EXPECT_EQ(line, recorded.value(name)) << name.toStdString();
    }
}
