// Both programs started with an option they do not know: without a window (and without a
// display), the option named and the usage printed on standard error in the language of
// the run, exit status 2. Their known options still answer on standard output.
#include "test_support/startup_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

class ProgramCommandLine : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QDir build(startup_test::buildProgramDir());
        for (const char* lib : {"libFWRESENG.so", "libFWRESJPN.so", "libFWRESENG.so.sum", "libFWRESJPN.so.sum"})
            ASSERT_TRUE(QFile::copy(build.filePath(QLatin1String(lib)), folder.filePath(QLatin1String(lib)))) << lib;
        QFile ini(folder.filePath(QStringLiteral("Setting.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[OPERATION]\r\nLanguage=") + (GetParam() ? "ENGLISH" : "JAPANESE") + "\r\n");
    }

    // The program of the build, run from the test's program folder with no display: a
    // start of the window system would fail at once instead of waiting.
    Outcome run(const char* program, const QStringList& arguments) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QEL_PROGRAM_DIR"), folder.path());
        env.insert(QStringLiteral("QEL_RUNTIME_DIR"), folder.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QDir(startup_test::buildProgramDir()).filePath(QLatin1String(program)), arguments);
        Outcome result;
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            result.crashed = true;
            return result;
        }
        result.crashed = process.exitStatus() != QProcess::NormalExit;
        result.exitCode = process.exitCode();
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QTemporaryDir folder;
};

TEST_P(ProgramCommandLine, UnknownOptionIsNamedWithTheUsageAndExitsTwo)
{
    const bool english = GetParam();
    const struct {
        const char* program;
        const char* complaint;   // the words before the option, in the run's language
        const char* usage;
    } programs[] = {
        {"QelMonitor", english ? "Unknown option:" : "不明なオプションです:", english ? "Usage:" : "使い方:"},
        {"Sondrel", english ? "Unknown option:" : "不明なオプションです:", english ? "Usage:" : "使い方:"},
    };
    for (const auto& p : programs) {
        for (const char* option : {"-h", "--foo", "-help", "--versions"}) {
            SCOPED_TRACE(std::string(p.program) + " " + option);
            const Outcome r = run(p.program, {QString::fromLatin1(option)});
            ASSERT_FALSE(r.crashed);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
            const QString first = r.err.section(QLatin1Char('\n'), 0, 0);
            EXPECT_EQ(first, QString::fromLatin1(p.program) + QStringLiteral(": ") + QString::fromUtf8(p.complaint)
                                 + QLatin1Char(' ') + QString::fromLatin1(option));
            EXPECT_TRUE(r.err.section(QLatin1Char('\n'), 1, 1).startsWith(QString::fromUtf8(p.usage)))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("  --help "))) << r.err.toStdString();
        }
        // The updater has no -l of its own.
        if (QLatin1String(p.program) == QLatin1String("Sondrel")) {
            EXPECT_EQ(run(p.program, {QStringLiteral("-l")}).exitCode, 2);
        }
        const Outcome help = run(p.program, {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(p.usage))) << help.out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramCommandLine, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
