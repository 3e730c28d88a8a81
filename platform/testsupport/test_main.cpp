// Entry point of every test executable: a QApplication on the offscreen platform
// (so that widget tests run without a display), then GoogleTest. The source tree and the
// build's program folder are put into the environment for tests that read them.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QEL_SOURCE_DIR"))
        qputenv("QEL_SOURCE_DIR", QEL_TEST_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("QEL_BUILD_PROGRAM_DIR"))
        qputenv("QEL_BUILD_PROGRAM_DIR", QEL_TEST_PROGRAM_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
