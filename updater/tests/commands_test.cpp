// The updater's commands: their texts, the response numbers, and the failures a command
// routine reports itself (a closed port, a status reply it cannot read); the port
// opening's messages.
#include "link/amplifier.h"
#include "link/command_text.h"
#include "link/serial_link.h"
#include "platform/testsupport/scoped_env.h"
#include "tools/ampsim/ampsim.h"
#include "updater/commands.h"
#include "updater/identification.h"
#include "updater/messages.h"
#include "updater/tests/updater_test_support.h"
#include "updater/transfer.h"
#include "updater/updater_globals.h"

namespace upd::testing {
namespace {

// Every test here runs in English: with index 1 and offset 10000, each message is the table's id +
// 10000 text.
class Commands : public UpdaterTest {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        gLngLangIndex = 1;
        gLngTextOffset = 10000;
    }
};

// The second argument appears as the fourth byte pair, 01 or 00. Commands 51 and 52 end in "0C00",
// while 53 and 54 end in "0000".
TEST_F(Commands, CommandTexts)
{
    EXPECT_EQ(operationCommandText(QStringLiteral("51"), 1), QStringLiteral("300551010C00"));
    EXPECT_EQ(operationCommandText(QStringLiteral("52"), 0), QStringLiteral("300552000C00"));
    EXPECT_EQ(operationCommandText(QStringLiteral("53"), 1), QStringLiteral("300553010000"));
    EXPECT_EQ(operationCommandText(QStringLiteral("54"), 0), QStringLiteral("300554000000"));
    EXPECT_EQ(lnk::areaReadCommand(QStringLiteral("D5"), 1, 1), QStringLiteral("0101D50001000001"));
    EXPECT_EQ(lnk::areaReadCommand(QStringLiteral("D4"), 1, 1), QStringLiteral("0101D40001000001"));
}

// Each four-character code maps to its own state number. A code of the wrong length, an empty code
// or one that is not hexadecimal all give 8.
TEST_F(Commands, ResponseNumbers)
{
    const struct {
        const char* code;
        long number;
    } cases[] = {{"0000", 7}, {"9999", 12}, {"2204", 20}, {"5555", 27}, {"1234", 23}, {"00000", 8}, {"", 8}, {"abcd", 8}};
    for (const auto& c : cases)
        EXPECT_EQ(fnkCodeToState(QString::fromLatin1(c.code)), c.number) << c.code;
}

// The fixture never opens the port, so the send returns "9999" and shows only the
// receiving-timeout text (id 2002).
TEST_F(Commands, ClosedPortGivesTheTimeoutMessage)
{
    lnk::ByteArray reply;
    EXPECT_EQ(fnkSendCommand(amp(), QStringLiteral("0501"), reply), QStringLiteral("9999"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("It is a receiving timeout error.")});
    EXPECT_TRUE(lastCommandReported());
}

// QEL_COM5 names a device that does not exist, so opening COM port 5 fails. The box joins text
// 3031, the port and device, text 3032, a line break and text 3035.
TEST_F(Commands, PortOpeningMessages)
{
    plat::testsupport::ScopedEnv missing("QEL_COM5", "/dev/no-such-port");
    EXPECT_FALSE(fnkOpenPort(amp(), 5, QStringLiteral("38400,n,8,1")));
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral("The present communication port(COM5: /dev/no-such-port)is not effective.\r\n"
                                         "Choose the port the unit is connected to in the list and press Set, or press "
                                         "Cancel to end.")});
    EXPECT_EQ(boxes_.shown()[0].title, QStringLiteral("Sondrel"));
}

// A text sent on a closed port: the "エラー" box carries the port's description in the
// language of the run.
TEST_F(Commands, AWriteOnAClosedPortIsDescribedInTheRunsLanguage)
{
    // Each row pairs a language's index and offset with that language's text 3036.
    const struct {
        long index;
        long offset;
        const char* text;
    } languages[] = {{1, 10000, "Operation valid only when the port is open"},
                     {0, 0, "通信ポートが開いていないため、この操作はできません。"}};
    for (const auto& language : languages) {
        gLngLangIndex = language.index;
        gLngTextOffset = language.offset;
        // The boxes are cleared on each pass so that the count of 1 checks only this language's
        // run.
        boxes_.clear();
        subClosePort(amp());
        fnkSendText(amp(), QByteArrayLiteral("x"));
        ASSERT_EQ(boxTexts().size(), 1) << language.index;
        EXPECT_EQ(boxTexts().first(), QString::fromUtf8(language.text));
        EXPECT_EQ(boxes_.shown()[0].title, QStringLiteral("エラー"));
    }
}

// The emulator gets one [CHANNEL] section per sensor. Two channels give the two-or-more-sensors
// text (2015). Ten make the count "0A", which is not read as a decimal number, so the
// application-error text (2004) appears with RES 0000. identifyOn returns true in both cases.
TEST_F(Commands, StatusCountDecidesTheStartUp)
{
    const struct {
        int channels;
        const char* shown;
    } cases[] = {
        {2, "Since the sensor connected is two or more sets, firmware upgrade cannot be performed. Connect only one "
            "sensor and reboot the application software after resetting sensor power supply."},
        {10, "Application error.\r\nRES : 0000"},   // the count "0A" is not a decimal number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        QString text;
        for (int i = 0; i < c.channels; ++i)
            text += QStringLiteral("[CHANNEL]\nType=0\n");
        ampsim::SystemConfig config = ampsim::defaultConfig();
        std::string error;
        ASSERT_TRUE(ampsim::parseConfigText(text.toStdString(), config, error)) << error;
        ampsim::Emulator sim(config);
        EXPECT_TRUE(identifyOn(sim.start()));
        EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.shown)});
    }
}

} // namespace
} // namespace upd::testing
