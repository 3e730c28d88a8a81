#pragma once
// Shared fixture of the updater's tests: a program folder of its own (TYPE.INI as
// delivered, an optional Setting.INI), recorded message boxes, a recorded program end,
// and every updater and link global back at its start.
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/temp_program_folder.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace upd::testing {

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the program folder (CP932, CR LF lines).
    void writeProgramFile(const QString& name, const QString& text);
    QString programPath(const QString& name) const;
    // An image of 245,760 bytes with the info block filled in.
    static std::vector<uint8_t> makeImage(int firmNo, const QByteArray& unitName, uint8_t seed = 7);
    void writeImage(const QString& name, const std::vector<uint8_t>& image);

    // Texts of the boxes shown so far.
    QStringList boxTexts() const;

    // Identification against a fresh emulator line: the port opened on it (and closed
    // again), boxes and ends recorded from a clean start. Returns whether the program
    // would have ended.
    bool identifyOn(const std::string& slavePath);

    testsupport::TempProgramFolder dir_;   // QEL_PROGRAM_DIR while the test runs
    plat::ScriptedMessageBoxes boxes_;
    int ends_ = 0;
};

} // namespace upd::testing
