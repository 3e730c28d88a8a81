#pragma once
// Test equipment of the link tests: a scripted serial port on the fake clock, a recorder
// of the link's hooks, and reply frames built by hand.
#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/serial_link.h"
#include "link/system_image.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace linktest {

// One piece of a reply: bytes that arrive `afterMs` after the previous piece (or after
// the request frame for the first piece).
struct Delivery {
    int afterMs = 0;
    QByteArray bytes;
};
using Response = std::vector<Delivery>;

// The body of a reply frame between STX and ETX: header "0000", end code, and for "00"
// and "0F" the echoed request code, the response code and the data (hex text or raw).
QByteArray replyBody(const QString& endCode, const QString& requestCode = {},
                     const QString& responseCode = {}, const QByteArray& data = {});
// STX, body, ETX and the check byte (xor of the body, then of ETX); `bccDelta` damages it.
QByteArray replyFrame(const QByteArray& body, uint8_t bccDelta = 0);
// A whole normal reply in one piece.
Response reply(const QString& endCode, const QString& requestCode = {},
               const QString& responseCode = {}, const QByteArray& data = {});

// Appends one 8-byte entry of an "F0" reply: head word most significant byte first,
// value least significant byte first.
void appendMeasureEntry(lnk::ByteArray& reply, uint32_t head, uint32_t value);

// A serial port that answers each request frame with the next scripted response. Time
// moves on the fake clock: waiting for bytes advances it to the next delivery.
class ScriptedPort : public plat::SerialPort {
public:
    explicit ScriptedPort(plat::FakeClock& clock) : clock_(clock) {}

    plat::PortOpenResult open() override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int bytesWaiting() const override;
    QByteArray readAll() override;
    qsizetype readInto(char* to, qsizetype capacity) override;
    bool write(const QByteArray& bytes) override;
    void clearInput() override;
    void clearOutput() override {}
    bool waitReadable(int timeoutMs) override;

    // Responses to the coming frames, in order; a frame with no response left gets none.
    void queue(const Response& response) { script_.push_back(response); }
    void queueRepeated(const Response& response, int times);
    // Every request frame written (STX .. BCC) and the command texts in them.
    QList<QByteArray> frames;
    QStringList commands() const;
    // Times (fake clock) at which each frame was completed.
    QList<int64_t> frameTimes;

    plat::PortOpenResult openResult = plat::PortOpenResult::Ok;
    bool failWrites = false;
    // The line went away under the open port (it takes nothing more); open() counts
    // the attempts and reaches a working line when openResult is Ok.
    bool lost = false;
    bool loseLineAtNextWrite = false;
    int opens = 0;
    bool lineLost() const override { return open_ && lost; }

private:
    void release();   // moves due deliveries into the input buffer

    plat::FakeClock& clock_;
    bool open_ = false;
    QByteArray pending_;               // bytes of the frame being written
    QByteArray input_;                 // arrived, not yet read
    std::deque<std::pair<int64_t, QByteArray>> inFlight_;   // (arrival time, bytes)
    std::deque<Response> script_;
};

struct ShownMessage {
    long id = 0;
    long style = 0;
    QString insert1;
    QString insert2;
};

// Puts the amplifier's state back to the start of an online main program with four
// channels of type 0, and clears the failure told.
void startOnline(lnk::SystemImage& image);

// Records what the link asks of the program through its services and answers message
// boxes from a script; with the script used up a box answers Cancel.
struct HookRecorder : lnk::LinkMessages, lnk::ProgramEnds, lnk::LinkPacing, lnk::CurrentBanks {
    // Makes the link of the test with the recorder's services: on the given port, or on
    // a port object of the recorder's own (as the program's). uninstall lets it go.
    void install(plat::SerialPort& port);
    void install();
    void uninstall();
    void answer(std::initializer_list<long> list);
    QList<long> shownIds() const;

    long messageBox(long id, long style, const QString& i1, const QString& i2, const QString& i3) override;
    QString resString(long id) override;
    void reportError(const QString& description) override;
    void appEnd() override;
    void endAtOnce() override;
    void closeProgram(lnk::SystemImage& state) override;
    // Counted as the normal close, too.
    void closeProgramTold(lnk::SystemImage& state) override;
    void processEvents() override;
    void progress(int percent) override;
    long currentBank(long configSet) override;
    void whileReplyComes() override;

    // What a test lets happen while the link lets events run, or while a reply is on its
    // way; the current bank of a set (none: 0).
    std::function<void()> onEvents;
    std::function<void()> onReplyWait;
    std::function<long(long configSet)> bankOfSet;

    QList<ShownMessage> shown;
    std::deque<long> answers;
    QStringList reportedErrors;
    int appEnds = 0;
    int immediateEnds = 0;
    int normalCloses = 0;

    plat::SerialPort ownPort;
    std::optional<lnk::Amplifier> link;
    // The amplifier of the test (installed).
    lnk::Amplifier& amp() { return *link; }
};

// Installs the fake clock, a scripted port (open) and a link with the recording services;
// resets the link state to an online main program.
class LinkFixture : public ::testing::Test, public HookRecorder {
protected:
    void SetUp() override;
    void TearDown() override;

    plat::FakeClock clock;
    ScriptedPort port{clock};
};

} // namespace linktest
