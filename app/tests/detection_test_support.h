#pragma once
// Test equipment of the detection tests: a program folder of their own (TYPE.INI and
// image files), the language library of the build, scripted message boxes, the observed
// program end, and the amplifier emulator behind the link's serial port.
#include "frame/core/core_reset.h"
#include "frame/startup/detection.h"
#include "frame/startup/instance_check.h"
#include "frame/core/messages.h"
#include "app/program_hooks.h"
#include "app/read_all_wiring.h"
#include "app/screen_wiring.h"
#include "monitoring/shared/monitoring_services.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_registry.h"
#include "test_support/startup_test_support.h"
#include "link/amplifier.h"
#include "link/link_hooks.h"
#include "link/link_reset.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "test_support/read_all_emulator.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "test_support/emulator_port.h"
#include "test_support/temp_program_folder.h"

#include "test_support/program_graph_model.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace detecttest {

class DetectionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program services and the link as a program finds them at start (the
        // amplifier's image included: a read fills only the fields of its type).
        core::resetCoreLibrary();
        lnk::resetLinkLibrary();
        ASSERT_TRUE(startup_test::loadLanguage(true));
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(folder.copyDelivered({QStringLiteral("TYPE.INI"), QStringLiteral("AppConfigENG.ini"),
                                          QStringLiteral("AppConfigJPN.ini")}));
        link.image().endRequested = false;
        plat::setClock(nullptr);
        gIntStartupChoice = StartNone;
        link.image().gLngOnline = 1;
        link.image().gIntCurCh = 0;
        link.clearLinkBusy();
        link.image().gIntStartupConnecting = -1;
        link.image().gIntSilentRetry = 0;
        link.image().gIntApplyRunning = 0;
        link.image().gLngCommLog = 0;
        startup::resetDetectionGlobals();
        boxes.clear();
        end.again();
    }

    void TearDown() override
    {
        subClosePort(link);
        if (sim)
            sim->stop();
        sim.reset();
        link.image().endRequested = false;
        link.image().gIntStartupConnecting = 0;
        startup::resetDetectionGlobals();
        // The registrations made with the fixture's amplifier go with it.
        shell::screenRegistry().clear();
        // A start-up with the program's own steps took the single-instance lock for the
        // process; the next test's start-up is another run.
        startup::releaseInstanceLock();
    }

    QString path(const char* name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }

    // The program folder of a whole start: the language libraries of the build and the
    // delivered configuration files beside the fixture's TYPE.INI, and a Setting.INI that
    // names COM1 and the language (ENGLISH or JAPANESE).
    void copyBuiltProgramFiles(const QByteArray& language)
    {
        const QDir build(startup_test::buildProgramDir());
        for (const char* lib : {"libFWRESENG.so", "libFWRESJPN.so", "libFWRESENG.so.sum", "libFWRESJPN.so.sum"})
            QFile::copy(build.filePath(QLatin1String(lib)), path(lib));
        for (const QString& name : build.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
            if (name != QLatin1String("TYPE.INI") && name != QLatin1String("Setting.INI"))
                QFile::copy(build.filePath(name), folder.path() + QLatin1Char('/') + name);
        }
        QFile ini(path("Setting.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[IFU]\r\nCOM=1\r\nBPS=38400\r\n[OPERATION]\r\nLanguage=" + language + "\r\n");
    }

    // Writes TYPE.INI of the program folder with these [AMP_TYPE] lines.
    void writeTypeIni(const char* lines)
    {
        QFile f(path("TYPE.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[AMP_TYPE]\r\n");
        f.write(QByteArray(lines).replace("\n", "\r\n"));
    }

    // Sets [COMMON] AmpCountMax of both application configuration files of the folder.
    void setAmpCountMax(const char* value)
    {
        for (const char* name : {"AppConfigENG.ini", "AppConfigJPN.ini"}) {
            QFile f(path(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray text = f.readAll();
            f.close();
            const qsizetype at = text.indexOf("AmpCountMax=");
            ASSERT_GE(at, 0);
            const qsizetype end = text.indexOf('\r', at);
            text.replace(at, end - at, QByteArray("AmpCountMax=") + value);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
    }

    // An image file with the firmware number in its info block.
    void writeImage(const char* name, int number, long size = kFirmImageSize, uint8_t fill = 0x5A)
    {
        QByteArray bytes(size, static_cast<char>(fill));
        if (size > kFirmNumberOffset + 1) {
            bytes[static_cast<qsizetype>(kFirmNumberOffset)] = static_cast<char>(number & 0xFF);
            bytes[static_cast<qsizetype>(kFirmNumberOffset + 1)] = static_cast<char>((number >> 8) & 0xFF);
        }
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Starts the emulator and opens the port on it.
    void startEmulator(const ampsim::SystemConfig& config)
    {
        sim = std::make_unique<testsupport::EmulatorOnPort>(config);
        ASSERT_TRUE(sim->started()) << sim->error();
        ASSERT_TRUE(fnkOpenPort(link, 1, QStringLiteral("38400,n,8,1")));
    }

    static ampsim::SystemConfig unitOf(const std::vector<int>& types) { return testsupport::unitOf(types); }

    // Whether a box with the text of message `id` (its first language text) was shown.
    bool shownMessage(long id) const
    {
        const QString text = fncFenwickLoadResString(id);
        for (const auto& box : boxes.shown()) {
            if (!text.isEmpty() && box.text.contains(text))
                return true;
        }
        return false;
    }

    testsupport::TempProgramFolder folder;   // QEL_PROGRAM_DIR while the test runs
    startup_test::ScriptedBoxes boxes;
    startup_test::EndObserver end;
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    // The program's link, with the main program's side of it and the parts of its windows
    // (the read of all settings shows its channel through the screens' services).
    mon::MonitoringServices monitoring;
    startup::ProgramLinkServices linkServices;
    startup::ProgramLinkParts linkParts{monitoring};
    plat::SerialPort linkPort;
    lnk::Amplifier link{linkPort, linkParts.servicesWith(linkServices)};
    // The program's screens over the link, registered as the program's entry registers
    // them; they go with the test, after its main window.
    std::optional<startup::ProgramScreens> screens;
    void registerProgramScreens()
    {
        screens.reset();
        screens.emplace(testsupport::programGraphModel(), link, monitoring);
    }
};

// Answers every box with its positive button and keeps the texts.
class YesBoxes : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override
    {
        texts << request.text;
        switch (request.buttons) {
        case plat::MbButtons::YesNo: return plat::MbYes;
        case plat::MbButtons::RetryCancel: return plat::MbRetry;
        default: return plat::MbOk;
        }
    }
    QStringList texts;
};

// The requests of the detection and the firmware check of a unit with `channels`
// channels, as tokens relative to the current channel.
inline QStringList expectedDetectionAndCheck(int channels, int current)
{
    QStringList e{QStringLiteral("0601")};
    const auto at = [&](const char* area, int ch) {
        return QStringLiteral("@") + QLatin1String(area) + (ch == current ? QString() : QStringLiteral("@%1").arg(ch));
    };
    for (int ch = 1; ch <= channels; ++ch)
        e << at("D5", ch) << at("D4", ch);
    e << QStringLiteral("300585000000") << QStringLiteral("0501") << QStringLiteral("0601");
    for (int ch = 1; ch <= channels; ++ch)
        e << at("D4", ch);
    return e;
}

} // namespace detecttest
