#pragma once
// Test equipment of the read-all and group reader tests: the amplifier emulator on a
// pseudo-terminal behind the link's own serial port, recording hooks, and the requests
// it received as short tokens ("C000" a parameter read of the current channel, "C000@1"
// of channel 1, "@D4" an area read of the current channel, other commands as they stand).
#include "link/amplifier.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "test_support/emulator_port.h"
#include "test_support/qt_print.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>


namespace readtest {

// The requests as tokens, relative to the current channel.
inline QStringList tokensOf(const std::vector<std::string>& commands, int currentChannel)
{
    QStringList out;
    const QString ch = QStringLiteral("%1").arg(currentChannel, 4, 16, QLatin1Char('0')).toUpper();
    for (const std::string& c : commands) {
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

inline QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The requests of a read-all of an amplifier of the type on the channel, as the reads
// are laid down per type and group (emulator defaults: intensity mode 0, "8017" 0).
inline QStringList expectedReadAll(int type, int channel)
{
    QStringList e = words("0601 0501");
    const char* common = "C000 C004 C025 C026 C027 C028 C029 8010";
    switch (type) {
    case 0: e << words("8004 @D4 C091 C092") << words(common) << words("@D3 @D3 @D1 @D2 C01F C020"); break;
    case 1: e << words("@D4 C070") << words(common) << words("@D3 @C7 @D3 @D1 @D2 C076 C077"); break;
    case 2: e << words("@D4 8004 C070") << words(common)
              << words("@D3 @C7 @D3 @D1 @D2 C091 C092 C009 C022 800E"); break;
    case 3: e << words("@D4 C070") << words(common) << words("@D3 @C7 @D3 @D1 @D2 C076 C077"); break;
    case 4: e << words("@D4") << words(common) << words("@D3 @C7 @D3 @D1 @D2 8017 C093 C094"); break;
    case 5: e << words("@D4") << words(common) << words("@D3 @C7 @D3 @D1 @D2 C01F C020"); break;
    case 6: e << words("@D4 C000 C004 @D1 @D2 @C7"); break;
    }
    // Measure group.
    e << words("C042");
    if (channel != 1 && type != 6) {
        e << words("8002");
        if (type == 1 || type == 2 || type == 5)
            e << words("C008 C005 C006 C007");
    }
    const char* measure[] = {"C015 8005 C040", "8005 C046 8015", "C015 C046 8005 C040", "8016 C0A0",
                             "8005 C040", "", "C04A 8017"};
    e << words(measure[type]);
    // Monitor focus group (run first by the timer group, and again on its own).
    QStringList focus;
    if (type != 6) {
        focus << words("C017 C01B C019 C01D");
        focus << words(type == 0 ? "C018 C01C C01A C01E" : "C02A C02B C02C C02D");
    }
    const char* timer[] = {"8000 C043 C008 C00A 800A", "8000 C043 C009 800A C047",
                           "8000 C043 C009 C009 800A C047", "8000 C043 C009 800A C047",
                           "8000 C043 C009 800A C047", "8000 C043 C009 C009 800A C047", "801E C009"};
    e << focus << words(timer[type]);
    const char* trigger[] = {"8001 C00C", "8001 C00C 8012 C010 8011 C044 C045",
                             "8001 C00C 8012 C010 8011 C044 C045", "8001 C00C 8012 C010",
                             "8001 C00C 8012 801C C00D C00E 8011 C044 C045",
                             "8001 C00C 8012 C010 8011 C044 C045", "8018"};
    e << words(trigger[type]);
    if (type == 6)
        e << words("8010 C028 C025");
    e << focus;
    e << words(type == 6 ? "800C 801F 8007 8008 8009 8003" : "800C 8007 8008 8009 8003");
    const char* zero[] = {"800B 800F 800E", "800B 800F C022", "800B 800F C022 800E", "800B 800F C022",
                          "800B 800F C022 8017 @C7 C04F", "800B 800F C022 801F", "800F"};
    e << words(zero[type]);
    if (type == 1 && channel == 1)
        e << words("8014 C03F");
    if (type == 4)
        e << words("8017 8018 C04A 8019 C04B 801A 801F");
    if (type == 6)
        e << words("8019 801A 801B 801C 801D C04B");
    return e;
}

class EmulatorFixture : public ::testing::Test {
protected:
    void SetUp() override { resetLinkGlobals(); }
    void TearDown() override
    {
        stop();
    }

    // What the link keeps beside the amplifier's state as a fresh program has it (the
    // amplifier system's state is the amplifier's: each start makes the link anew, and
    // stop() leaves it as a fresh program has it).
    static void resetLinkGlobals()
    {
        lnk::clearFailureTold();
    }

    // Closes the port, stops the emulator and lets the recording link go.
    void stop()
    {
        if (link)
            subClosePort(*link);
        if (sim)
            sim->stop();
        if (link)
            link->image() = lnk::SystemImage();
        link.reset();
    }

    // One case of a table of cases, started by startCase: when it leaves its scope the
    // emulator stops and the link is as a fresh program has it, ready for the next case.
    class Case {
    public:
        explicit Case(EmulatorFixture& fixture) : fixture_(fixture) {}
        Case(const Case&) = delete;
        Case& operator=(const Case&) = delete;
        ~Case()
        {
            fixture_.stop();
            resetLinkGlobals();
        }

    private:
        EmulatorFixture& fixture_;
    };
    [[nodiscard]] Case startCase(int ampType, int channels, int currentChannel)
    {
        start(ampType, channels, currentChannel);
        return Case(*this);
    }
    [[nodiscard]] Case startCase(const ampsim::SystemConfig& config, int currentChannel)
    {
        start(config, currentChannel);
        return Case(*this);
    }

    // Starts the emulator with `channels` channels of the type, opens the port and sets
    // the link up as the detection leaves it, on the given current channel.
    void start(int ampType, int channels, int currentChannel)
    {
        start(testsupport::unitOf(ampType, channels), currentChannel);
    }

    void start(const ampsim::SystemConfig& config, int currentChannel)
    {
        sim = std::make_unique<testsupport::EmulatorOnPort>(config);
        ASSERT_TRUE(sim->started()) << sim->error();
        plat::setClock(nullptr);
        installHooks();
        ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
        lnk::SystemImage& image = amp().image();
        image.gLngOnline = 1;
        image.gAryAmpType.assign(config.channels.size() + 1, 0);
        for (size_t i = 0; i < config.channels.size(); ++i)
            image.gAryAmpType[i + 1] = static_cast<int16_t>(config.channels[i].ampType);
        image.gAryAmpVersion.assign(config.channels.size() + 1, QString());
        image.gIntCurCh = static_cast<int16_t>(currentChannel);
    }

    // Makes the link of the test, its services the recorder.
    void installHooks()
    {
        link.reset();
        shown.clear();
        reported.clear();
        appEnds = 0;
        immediateEnds = 0;
        normalCloses = 0;
        boxAnswer = nullptr;
        onEvents = nullptr;
        lnk::LinkServices services = lnk::servicesOf(recorder);
        services.readAll = readAllPart;
        services.levels = levelsPart;
        services.bankTransfer = bankTransferPart;
        link.emplace(port, services);
        lnk::resetLinkEnds(link->image());
    }

    // Records what the link asks of the program; a message box answers Cancel unless the
    // test answers it (boxAnswer, which then notes the box itself).
    class Recorder final : public lnk::LinkMessages,
                           public lnk::ProgramEnds,
                           public lnk::LinkPacing,
                           public lnk::CurrentBanks {
    public:
        explicit Recorder(EmulatorFixture& f) : f_(f) {}
        long messageBox(long id, long, const QString& a, const QString& b, const QString&) override
        {
            if (f_.boxAnswer)
                return f_.boxAnswer(id, a, b);
            f_.shown.append(id);
            return long{lnk::LinkMsg::Cancel};
        }
        QString resString(long id) override { return QStringLiteral("text%1").arg(id); }
        void reportError(const QString& d) override { f_.reported.append(d); }
        void appEnd() override { ++f_.appEnds; }
        void endAtOnce() override { ++f_.immediateEnds; }
        void closeProgram(lnk::SystemImage&) override { ++f_.normalCloses; }
        void closeProgramTold(lnk::SystemImage&) override { ++f_.normalCloses; }
        void processEvents() override
        {
            if (f_.onEvents)
                f_.onEvents();
        }
        void progress(int) override {}
        long currentBank(long) override { return 0; }

    private:
        EmulatorFixture& f_;
    };

    QStringList tokens() const { return tokensOf(sim->commands(), link->image().gIntCurCh); }

    // Sets a parameter of a channel in the emulator.
    void setParam(int channel, uint16_t code, int64_t value)
    {
        sim->withDevice([&](ampsim::Device& d) { d.setParam(channel, code, value); });
    }

    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    QList<long> shown;
    QStringList reported;
    int appEnds = 0;
    int immediateEnds = 0;
    int normalCloses = 0;   // the program's close through its quit question
    std::function<long(long id, const QString& insert1, const QString& insert2)> boxAnswer;
    std::function<void()> onEvents;
    Recorder recorder{*this};
    // Parts of the program the test hands to its link (none by default).
    lnk::ReadAllHooks* readAllPart = nullptr;
    lnk::ReadAllLevels* levelsPart = nullptr;
    lnk::BankTransferHooks* bankTransferPart = nullptr;
    plat::SerialPort port;
    std::optional<lnk::Amplifier> link;
    lnk::Amplifier& amp() { return *link; }
};

} // namespace readtest
