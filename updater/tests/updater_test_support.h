#pragma once
// Shared fixture of the updater's tests: a program folder of its own (TYPE.INI as
// delivered, an optional Setting.INI), recorded message boxes, a recorded program end,
// and every updater and link global back at its start.
#include "link/link_close.h"
#include "link/amplifier.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/temp_program_folder.h"
#include "updater/link_services.h"
#include "updater/setting_read.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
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

    // The updater's amplifier of the test, made in SetUp.
    lnk::Amplifier& amp() { return *link_; }

    // Texts of the boxes shown so far.
    QStringList boxTexts() const;

    // Identification against a fresh emulator line: the port opened on it (and closed
    // again), boxes and ends recorded from a clean start. Returns whether the program
    // would have ended.
    bool identifyOn(const std::string& slavePath);

    // The updater's ends, counted instead of ending the process; a close the link asks
    // for is declined as the updater does.
    class CountedEnds final : public lnk::ProgramEnds {
    public:
        explicit CountedEnds(int& ends) : ends_(ends) {}
        void appEnd() override { ++ends_; }
        void endAtOnce() override { ++ends_; }
        void closeProgram(lnk::SystemImage& state) override { lnk::closeDeclined(state); }
        void closeProgramTold(lnk::SystemImage& state) override { lnk::closeDeclined(state); }

    private:
        int& ends_;
    };

    // The user's language of the system, no language window.
    struct NoLanguageWindow final : LanguageChoice {
        int userDefaultLangId() const override { return systemLangId(); }
        void showLanguageWindow() override {}
    } noLanguageWindow_;

    testsupport::TempProgramFolder dir_;   // QEL_PROGRAM_DIR while the test runs
    plat::ScriptedMessageBoxes boxes_;
    int ends_ = 0;
    // The updater's link with its own messages and the counted ends.
    UpdaterMessages linkMessages_;
    CountedEnds countedEnds_{ends_};
    UpdaterPacing pacing_;
    plat::SerialPort linkPort_;
    std::optional<lnk::Amplifier> link_;
};

} // namespace upd::testing
