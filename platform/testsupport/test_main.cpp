// Entry point of every test executable: a QApplication on the offscreen platform
// (so that widget tests run without a display), then GoogleTest. The source tree is put
// into the environment, and QEL_BUILD_PROGRAM_DIR names a program folder made for this
// process from the delivered files and the build's executables and libraries; the
// registry file is the process's own (QEL_REGISTRY), not the user's.
#include "platform/testsupport/program_folder.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QEL_SOURCE_DIR"))
        qputenv("QEL_SOURCE_DIR", QEL_TEST_SOURCE_DIR);
    const QString built = qEnvironmentVariableIsEmpty("QEL_BUILD_PROGRAM_DIR")
                              ? QStringLiteral(QEL_TEST_PROGRAM_DIR)
                              : qEnvironmentVariable("QEL_BUILD_PROGRAM_DIR");
    QTemporaryDir programFolder;
    if (!programFolder.isValid() ||
        !plat::testsupport::fillProgramFolder(programFolder.path(),
                                              qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/dist/files"),
                                              built)) {
        std::fprintf(stderr, "cannot make the test's program folder from the sources and %s\n", qPrintable(built));
        return 1;
    }
    qputenv("QEL_BUILD_PROGRAM_DIR", QFile::encodeName(programFolder.path()));
    // The tests never read the registrations of the user who runs them: unless told
    // otherwise, the registry file is one of this process that nothing has written yet.
    QTemporaryDir registryFolder;
    if (qEnvironmentVariableIsEmpty("QEL_REGISTRY") && registryFolder.isValid())
        qputenv("QEL_REGISTRY", QFile::encodeName(registryFolder.filePath(QStringLiteral("registry.reg"))));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The font configuration takes its language from the environment once, at the first
    // font it matches, and keeps it for the process: a test that sets a user language of
    // its own would otherwise decide which face the application's font resolves to for
    // every test after it. Matched now, it is the environment's, whatever order the tests
    // run in.
    [[maybe_unused]] const int lineHeight = QFontMetrics(QApplication::font()).height();
    return RUN_ALL_TESTS();
}
