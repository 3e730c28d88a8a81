// Load, compare and apply of each type's golden file against the amplifier emulator: the
// exact command stream of the online apply, and the offline apply with no traffic.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_config.h"
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"
#include "test_support/plain_link.h"
#include "settings_files/compare_rows.h"
#include "settings_files/import_checks.h"
#include "settings_files/offline_apply.h"
#include "settings_files/online_apply.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/emulator_port.h"

#include <QFile>
#include <memory>

namespace {

using namespace sfile;

// The commands as short tokens: "O39" an operation, "RC000" a read, "C042=256" a write
// with its value decoded from the byte or word form.
QStringList tokens(const std::vector<std::string>& commands)
{
    QStringList out;
    for (const std::string& s : commands) {
        const QString c = QString::fromStdString(s);
        if (c.startsWith(QLatin1String("3005"))) {
            out.append(QStringLiteral("O") + c.mid(4, 2));
        } else if (c.startsWith(QLatin1String("0201"))) {
            out.append(QStringLiteral("R") + c.mid(4, 4));
        } else if (c.startsWith(QLatin1String("0202"))) {
            const QString code = c.mid(4, 4);
            const QString value = c.mid(16);
            long v = 0;
            if (code.startsWith(QLatin1Char('8')))
                v = static_cast<int8_t>(value.left(2).toInt(nullptr, 16));
            else
                v = value.mid(4, 4).toLong(nullptr, 16) * (value.startsWith(QLatin1String("01")) ? -1 : 1);
            out.append(QStringLiteral("%1=%2").arg(code).arg(v));
        }
    }
    return out;
}

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

ImportLines golden(int type)
{
    QFile f(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/settings_files/tests/golden/type%1.txt").arg(type));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return splitImportLines(f.readAll());
}

class ApplyAgainstEmulator : public sftest::SettingsFilesTest {
protected:
    void start(int type)
    {
        ampsim::SystemConfig config = testsupport::unitOf({type});
        // The present HIGH levels lie above every new LOW.
        config.channels[0].params[0xC000] = 1000;
        config.channels[0].params[0xC00D] = 1000;
        sim = std::make_unique<testsupport::EmulatorOnPort>(config);
        ASSERT_TRUE(sim->started()) << sim->error();
        link.emplace(linkPort, lnk::LinkServices{linkRecorder, plainLink, plainLink, plainLink});
        useLink(*link);
        amp().image().gLngOnline = 1;
        useType(type, 1);
        ASSERT_TRUE(fnkOpenPort(*link, 1, QStringLiteral("38400,n,8,1")));
        sim->clearLog();
    }
    void TearDown() override
    {
        if (link)
            subClosePort(*link);
        sim.reset();
        SettingsFilesTest::TearDown();
    }
    bool apply(int type)
    {
        OnlineContext c;
        c.channel = 1;
        c.channelCount = 1;
        c.spanFactor = 10;
        return writeSettingsOnline(type, golden(type), c, *link, *this, *this);
    }

    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    QList<long> linkMessages;
    // The link's boxes are noted and answered OK.
    struct LinkRecorder final : lnk::LinkMessages {
        explicit LinkRecorder(ApplyAgainstEmulator& t) : t_(t) {}
        long messageBox(long id, long, const QString&, const QString&, const QString&) override
        {
            t_.linkMessages.append(id);
            return 1L;
        }
        QString resString(long) override { return {}; }
        void reportError(const QString& d) override { t_.plainLink.reportError(d); }
        ApplyAgainstEmulator& t_;
    } linkRecorder{*this};
    testsupport::PlainLinkServices plainLink;
    plat::SerialPort linkPort;
    std::optional<lnk::Amplifier> link;
};

TEST_F(ApplyAgainstEmulator, EachTypesGoldenFileGoesOutInItsOrder)
{
    const char* const mf = "C017=5000 C019=20 C01B=-5000 C01D=4 O43";
    const char* const la = "C02A=56987 C02C=20 C02B=11397 C02D=4 O44 O46";
    const char* const display = "8007=0 8009=0 8008=0 8003=0 800B=1 800F=0 C022=-50";
    const QStringList expected[] = {
        // Type 0: intensity, scaling flag 0, differential, hold, focus, count, the timer
        // group, hysteresis to C008, display keys, thresholds LOW first; no zero-reset
        // level (0), no self-trigger level (hold 0).
        words("O39 8004=0 8010=0 8005=0 8001=0") + words(mf)
            + words("C040=5000 C042=256 8000=1 C043=12 C008=5 800C=0 8007=0 8009=0 8008=0 800A=0 800B=1 8003=0 800F=0 "
                    "800E=0 RC000 RC004 C004=29 C000=150"),
        // Type 1: sub display 1 goes out as 0; no forfend on a one-channel system.
        words("O39 8010=0 8001=0 8005=0 C046=1") + words(mf) + words(la)
            + words("C042=256 8000=1 C043=12 C009=5 800A=0 C047=20 8012=0 C010=10 8011=0 C044=0 C045=0 800C=0")
            + words(display) + words("C00C=1234 RC000 RC004 C004=29 C000=150 8013=0"),
        // Type 2: intensity 1 (the image's mode is 0: no MEASURE), K1 and K2, sub display 1.
        words("O39 8004=1 8010=0 C006=1 C007=-3 8001=0 8005=0 C040=0 C046=1") + words(mf) + words(la)
            + words("C042=256 8000=1 C043=12 C009=700 800A=0 C047=55555 8012=0 C010=10 8011=0 C044=0 C045=0 800C=1")
            + words(display) + words("C00C=1234 800E=0 RC000 RC004 C004=29 C000=150 8013=0"),
        // Type 3: scale turn over, span (0 x 10 + 32768), sub display 1.
        words("O39 8016=1 C0A0=32768 8001=0") + words(mf) + words(la)
            + words("C042=256 8000=1 C043=12 C009=5 800A=0 C047=55555 C010=10 800C=1") + words(display)
            + words("C00C=1234 RC000 RC004 C004=29 C000=150 8013=0"),
        // Type 4: measurement mode first, the self-trigger pair LOW first (the present
        // C00D lies above the new LOW), the distance keys, no self-trigger level line.
        words("O39 8017=0 8010=0 8001=0 8005=0 C040=500") + words(mf) + words(la)
            + words("C042=64 8000=1 C043=12 C009=5 800A=0 C047=55555 8012=0 801C=0 RC00D RC00E C00E=-19999 "
                    "C00D=59999 8011=0 C044=0 C045=0 800C=0 8018=0 C04A=1000 8019=0 C04B=100 801A=0 801F=0 "
                    "C04F=59999 8007=0 8009=0 8008=0 8003=0 800B=1 800F=0 C022=-50 RC000 RC004 C004=29 C000=150 "
                    "8013=0"),
        // Type 5: K1, K2, hold; the common sequence with SENSOR TYPE before the level.
        words("O39 8010=0 C006=1 C007=-3 8001=0") + words(mf) + words(la)
            + words("C042=256 8000=1 C043=12 C009=0 800A=0 C047=55555 8012=0 C010=1 8011=0 C044=0 C045=0 800C=0")
            + words("8007=0 8009=0 8008=0 8003=0 800B=0 800F=0 C022=-5 801F=2 C00C=123 RC000 RC004 C004=3 "
                    "C000=15 8013=0"),
        // Type 6: no operation, no thresholds, no peak hold.
        words("8017=1 801F=0 8010=0 C028=1 C025=1 C04A=60 C042=1 801E=0 C009=2 800C=1 8007=0 8003=0 8009=0 8008=0 "
              "800F=0 8019=1 801A=0 801B=0 801C=0 801D=4 C04B=30"),
    };
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        start(type);
        const bool ok = apply(type);
        const QStringList sent = tokens(sim->commands());
        EXPECT_TRUE(ok) << sent.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(sent, expected[type]) << sent.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(linkMessages.isEmpty());
        subClosePort(*link);
        sim->stop();
        sim.reset();
    }
}

TEST_F(ApplyAgainstEmulator, TheOfflineApplySendsNothingAndTheRowsOfItsOwnFileShowNoDifference)
{
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        start(type);
        amp().image().gLngOnline = 0;
        fnkLoadDefaults(*link, static_cast<int16_t>(type));
        const ImportLines lines = golden(type);
        EXPECT_TRUE(validateImportLines(type, lines, amp().image().gTypParamImage).isEmpty());
        OfflineContext c;
        ASSERT_TRUE(offlineApplyOf(type)(amp(), lines, c, *this, *this));
        EXPECT_TRUE(sim->commands().empty());
        // Compared with the image it produced, every visible row of the file agrees,
        // except the rows the offline apply does not take over.
        CompareContext cc;
        cc.channel = 2;
        cc.channelType = type;
        const CompareTable rows = fillCompareRows(type, lines, amp().image().gTypParamImage, cc);
        for (size_t r = 1; r < rows.rows.size(); ++r) {
            const CompareRow& row = rows.rows[r];
            if (row.file.color == CellColor::Yellow)
                ADD_FAILURE() << "row " << r << ": " << row.current.text.toStdString() << " / "
                              << row.file.text.toStdString();
        }
        subClosePort(*link);
        sim->stop();
        sim.reset();
    }
}

} // namespace
