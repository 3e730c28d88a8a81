// The updater's routines over its role of the amplifier alone: a scripted role answers
// each command, no amplifier and no port behind it. What goes out (text, mode, time-out),
// what comes back to the caller, and that the updater's opens and ends go to the role.
#include "link/firmware_transfer.h"
#include "link/system_image.h"
#include "updater/commands.h"
#include "updater/identification.h"
#include "updater/tests/fake_transfer_ui.h"
#include "updater/tests/updater_test_support.h"
#include "updater/transfer.h"
#include "updater/updater_globals.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace upd::testing {
namespace {

// The role as a script: each command is recorded with its mode and time-out and takes the
// next answer (response code, reply bytes); once the script is used up, "0000" and no
// bytes. The port never opens.
class ScriptedTransfer final : public lnk::FirmwareTransfer {
public:
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

public:
    struct Sent {
        std::string command;
        int rawMode;
        long timeoutMs;
        int noDialog;
        bool operator==(const Sent&) const = default;
    };
    struct Opened {
        int port;
        QString settings;
        bool operator==(const Opened&) const = default;
    };

    explicit ScriptedTransfer(lnk::LinkMessages& messages) : messages_(messages) {}

    void answer(const QString& code, lnk::ByteArray reply = {}) { script_.push_back({code, std::move(reply)}); }
    std::vector<std::string> commands() const
    {
        std::vector<std::string> texts;
        for (const Sent& s : sent)
            texts.push_back(s.command);
        return texts;
    }

    std::vector<Sent> sent;
    std::vector<Opened> opened;
    int closes = 0;
    int ends = 0;

    bool openPort(int port, const QString& settings) override
    {
        opened.push_back({port, settings});
        return true;
    }
    void closePort() override { ++closes; }
    plat::SerialPort* portInUse() override { return nullptr; }
    lnk::Answer transact(const QString& command, int rawMode, long timeoutMs, int noDialog) override
    {
        sent.push_back({command.toStdString(), rawMode, timeoutMs, noDialog});
        lnk::Answer a;
        a.code = QStringLiteral("0000");
        if (!script_.empty()) {
            a.code = script_.front().first;
            a.reply = std::move(script_.front().second);
            script_.pop_front();
        }
        return a;
    }
    void markLinkFree() override {}
    void noteLineLostOutsideExchange() override {}
    bool lostLineTold() override { return false; }
    lnk::LinkMessages& linkMessages() override { return messages_; }
    void endAtOnce() override { ++ends; }

private:
    lnk::LinkMessages& messages_;
    std::deque<std::pair<QString, lnk::ByteArray>> script_;
};

// A reply of the unit as the transaction hands it back: MRC, SRC, MRES, SRES, then data.
lnk::ByteArray replyWith(const char* data)
{
    lnk::ByteArray reply{0x06, 0x01, 0x00, 0x00};
    for (const char* c = data; *c; ++c)
        reply.push_back(static_cast<uint8_t>(*c));
    return reply;
}

class TransferRole : public UpdaterTest {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        gLngLangIndex = 1;
        gLngTextOffset = 10000;
    }

    ScriptedTransfer role_{linkMessages_};
    FakeUi ui_;
};

TEST_F(TransferRole, EachCommandGoesOutInItsModeWithItsTimeout)
{
    const struct {
        const char* what;
        std::function<void(lnk::FirmwareTransfer&)> call;
        ScriptedTransfer::Sent sent;
    } cases[] = {
        {"attribute read",
         [](lnk::FirmwareTransfer& t) {
             lnk::ByteArray reply;
             fnkSendCommand(t, QStringLiteral("0501"), reply);
         },
         {"0501", -1, 5000, 0}},
        {"status read",
         [](lnk::FirmwareTransfer& t) {
             lnk::ByteArray reply;
             fnkStatusRead(t, QStringLiteral("0601"), reply);
         },
         {"0601", -1, 5000, 0}},
        {"variable read",
         [](lnk::FirmwareTransfer& t) {
             lnk::ByteArray reply;
             fnkVariableRead(t, QStringLiteral("D5"), 1, 1, reply, 3000);
         },
         {"0101D50001000001", 0, 3000, 0}},
        {"operation", [](lnk::FirmwareTransfer& t) { fnkOperationCommand(t, QStringLiteral("52"), 0); },
         {"300552000C00", 0, 10000, 0}},
        {"communication check", [](lnk::FirmwareTransfer& t) { fnkCommCheck(t); }, {"0101D40001000001", -1, 5000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTransfer role(linkMessages_);
        // A reply the status read can take apart: status "00", one unit.
        role.answer(QStringLiteral("0000"), replyWith("0001"));
        c.call(role);
        ASSERT_EQ(role.sent.size(), 1u);
        EXPECT_EQ(role.sent[0], c.sent);
    }
    EXPECT_TRUE(boxes_.shown().empty()) << boxTexts().join(QLatin1Char('|')).toStdString();
}

// The attribute read hands back the reply whatever its code; the variable-area read only
// when the unit answered "0000".
TEST_F(TransferRole, TheReplyReachesTheCallerAsEachCommandSays)
{
    const struct {
        const char* code;
        bool variableReadKeeps;
    } cases[] = {{"0000", true}, {"2203", false}, {"1004", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedTransfer role(linkMessages_);
        role.answer(QString::fromLatin1(c.code), replyWith("AB"));
        role.answer(QString::fromLatin1(c.code), replyWith("CD"));
        lnk::ByteArray attributes;
        lnk::ByteArray area;
        EXPECT_EQ(fnkSendCommand(role, QStringLiteral("0501"), attributes), QLatin1String(c.code));
        EXPECT_EQ(fnkVariableRead(role, QStringLiteral("D4"), 1, 1, area, 5000), QLatin1String(c.code));
        EXPECT_EQ(attributes, replyWith("AB"));
        EXPECT_EQ(area, c.variableReadKeeps ? replyWith("CD") : lnk::ByteArray{});
    }
}

TEST_F(TransferRole, CommunicationCheckTurnsTheCodeIntoANumber)
{
    const struct {
        const char* code;
        long result;
    } cases[] = {{"0000", 0}, {"2203", 2203}, {"9999", 9999}, {"", 8}, {"90A0", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedTransfer role(linkMessages_);
        role.answer(QString::fromLatin1(c.code));
        EXPECT_EQ(fnkCommCheck(role), c.result);
    }
}

// A status read that gets no answer ends the start-up with its reason, through the role's
// end, and asks nothing more.
TEST_F(TransferRole, AStartUpWithoutAnswerEndsThroughTheRole)
{
    role_.answer(QStringLiteral("9999"));
    subIdentifyUnit(role_);
    EXPECT_EQ(role_.commands(), std::vector<std::string>{"0601"});
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("It is a receiving timeout error.")});
    EXPECT_EQ(role_.ends, 1);
    EXPECT_EQ(ends_, 0);
}

// Upgrade on a closed port opens it again with the port and speed of the start; a port
// that still gives no line makes the send fail: its result is told, the transfer is ended
// on the unit and the window is free again.
TEST_F(TransferRole, AnUpgradeWithoutALineEndsTheWriteAndFreesTheWindow)
{
    gIntPortNo = 3;
    gStrBaud = QStringLiteral("38400");
    gIntTargetUnit = units::kUnitAmplifier;
    ui_.titles[0] = QStringLiteral("KS-MV6");
    ui_.titles[2] = QStringLiteral("KS-MV6");
    cmdUpgrade_Click(role_, ui_);
    EXPECT_EQ(role_.opened, (std::vector<ScriptedTransfer::Opened>{{3, QStringLiteral("38400,n,8,1")}}));
    EXPECT_EQ(role_.commands(), (std::vector<std::string>{"0101D40001000001", "300550010000", "300551010C00",
                                                          "300554010000", "300553010000"}));
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("Application error.\r\nRES : 8018"),
                                       QStringLiteral("Failed")}));
    EXPECT_EQ(gLngState, StWriteDone);
    EXPECT_TRUE(ui_.enabled);
    EXPECT_FALSE(ui_.timer);
    EXPECT_FALSE(ui_.progressShown);
    EXPECT_FALSE(transferRunning());
    EXPECT_EQ(role_.ends, 0);
}

} // namespace
} // namespace upd::testing
