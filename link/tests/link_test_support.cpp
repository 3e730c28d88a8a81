/*
 * Builds hand-made reply frames and runs two test doubles. ScriptedPort keeps each request frame
 * written and answers it with the next queued response, timed on the fake clock. HookRecorder
 * stands in for the program's services, logging what the link asks of them and answering message
 * boxes from a list. Each read or wait on the port first moves any reply pieces that are due into
 * the input buffer. LinkFixture sets all of this up and tears it down in reverse order.
 */
#include "link/tests/link_test_support.h"

#include "link/command_frame.h"
#include "link/link_reset.h"

#include <algorithm>

namespace linktest {

QByteArray replyBody(const QString& endCode, const QString& requestCode,
                     const QString& responseCode, const QByteArray& data)
{
    // Only end codes "00" and "0F" carry the codes and data. So ("00","F0","01","x") gives
    // "000000F001x", while ("02") gives just "000002".
    QByteArray body = "0000" + endCode.toLatin1();
    if (endCode == QLatin1String("00") || endCode == QLatin1String("0F"))
        body += requestCode.toLatin1() + responseCode.toLatin1() + data;
    return body;
}

void appendMeasureEntry(lnk::ByteArray& reply, uint32_t head, uint32_t value)
{
    // Head 0x00010610 goes out as 00 01 06 10, then value 123 goes out as 7B 00 00 00.
    for (int shift = 24; shift >= 0; shift -= 8)
        reply.push_back(static_cast<uint8_t>(head >> shift));
    for (int shift = 0; shift <= 24; shift += 8)
        reply.push_back(static_cast<uint8_t>(value >> shift));
}

QByteArray replyFrame(const QByteArray& body, uint8_t bccDelta)
{
    QByteArray frame;
    frame.append(char(lnk::kStx));
    frame.append(body);
    frame.append(char(lnk::kEtx));
    // A nonzero bccDelta makes the check byte disagree with the body.
    frame.append(char(lnk::blockCheck(body) ^ bccDelta));
    return frame;
}

Response reply(const QString& endCode, const QString& requestCode, const QString& responseCode,
               const QByteArray& data)
{
    return {Delivery{0, replyFrame(replyBody(endCode, requestCode, responseCode, data))}};
}

plat::PortOpenResult ScriptedPort::open()
{
    // Every attempt is counted, but only an Ok result opens the port and clears a lost line.
    ++opens;
    if (openResult == plat::PortOpenResult::Ok) {
        open_ = true;
        lost = false;
    }
    return openResult;
}

void ScriptedPort::release()
{
    // Stops at the first piece not yet due, so bytes keep the order in which they were scheduled.
    while (!inFlight_.empty() && inFlight_.front().first <= clock_.monotonicMs()) {
        input_ += inFlight_.front().second;
        inFlight_.pop_front();
    }
}

int ScriptedPort::bytesWaiting() const
{
    // Due bytes must count as waiting, so even this const query moves them in.
    const_cast<ScriptedPort*>(this)->release();
    return static_cast<int>(input_.size());
}

QByteArray ScriptedPort::readAll()
{
    release();
    QByteArray out = input_;
    input_.clear();
    return out;
}

qsizetype ScriptedPort::readInto(char* to, qsizetype capacity)
{
    release();
    const qsizetype n = std::min(capacity, input_.size());
    std::copy_n(input_.constData(), n, to);
    input_.remove(0, n);
    return n;
}

bool ScriptedPort::write(const QByteArray& bytes)
{
    // The flag is set before the check below, so this very write already fails.
    if (loseLineAtNextWrite) {
        loseLineAtNextWrite = false;
        lost = true;
    }
    if (!open_ || failWrites || lost)
        return false;
    pending_ += bytes;
    // A frame is complete with the byte after ETX.
    const qsizetype etx = pending_.indexOf(char(lnk::kEtx));
    // At most one frame is taken per call: the bytes up to one past the first ETX. Whatever
    // follows stays pending for the next write.
    if (etx >= 0 && pending_.size() > etx + 1) {
        frames.append(pending_.left(etx + 2));
        frameTimes.append(clock_.monotonicMs());
        pending_.remove(0, etx + 2);
        if (!script_.empty()) {
            // Piece times add up from the moment of the write. Pieces of 5 and 10 ms after a write
            // at 100 arrive at 105 and 115.
            int64_t at = clock_.monotonicMs();
            for (const Delivery& d : script_.front()) {
                at += d.afterMs;
                inFlight_.emplace_back(at, d.bytes);
            }
            script_.pop_front();
        }
    }
    return true;
}

void ScriptedPort::clearInput()
{
    release();
    input_.clear();
}

bool ScriptedPort::waitReadable(int timeoutMs)
{
    release();
    if (!input_.isEmpty())
        return true;
    const int64_t until = clock_.monotonicMs() + timeoutMs;
    // With the buffer empty, the clock jumps straight to the next arrival if it falls within the
    // timeout. At time 0 with timeout 50, a piece due at 30 leaves the clock at 30 and returns
    // true. A piece due at 80 leaves the clock at 50 and returns false.
    if (!inFlight_.empty() && inFlight_.front().first <= until) {
        clock_.advance(inFlight_.front().first - clock_.monotonicMs());
        release();
        return true;
    }
    clock_.advance(timeoutMs);
    return false;
}

void ScriptedPort::queueRepeated(const Response& response, int times)
{
    for (int i = 0; i < times; ++i)
        queue(response);
}

QStringList ScriptedPort::commands() const
{
    QStringList out;
    for (const QByteArray& f : frames)
        out.append(QString::fromLatin1(f.mid(6, f.size() - 8)));
    return out;
}

void startOnline(lnk::SystemImage& image)
{
    image = lnk::SystemImage{};
    lnk::clearFailureTold();
    image.gLngOnline = 1;
    image.gAryAmpType.assign(5, 0);
}

void HookRecorder::install(plat::SerialPort& port)
{
    // The old link is destroyed before the new one is built, so two links never share the port at
    // once.
    link.reset();
    link.emplace(port, lnk::servicesOf(*this));
}

void HookRecorder::install()
{
    install(ownPort);
}

void HookRecorder::uninstall()
{
    link.reset();
}

long HookRecorder::messageBox(long id, long style, const QString& i1, const QString& i2, const QString&)
{
    shown.append(ShownMessage{id, style, i1, i2});
    if (answers.empty())
        return long{lnk::LinkMsg::Cancel};
    const long a = answers.front();
    answers.pop_front();
    return a;
}

QString HookRecorder::resString(long id)
{
    // Gives each id a distinct text, so 42 gives "text42" and tests can see which text was asked
    // for.
    return QStringLiteral("text%1").arg(id);
}

void HookRecorder::reportError(const QString& description)
{
    reportedErrors.append(description);
}

void HookRecorder::appEnd()
{
    ++appEnds;
}

void HookRecorder::endAtOnce()
{
    ++immediateEnds;
}

void HookRecorder::closeProgram(lnk::SystemImage&)
{
    ++normalCloses;
}

void HookRecorder::closeProgramTold(lnk::SystemImage&)
{
    // Shares the count with closeProgram, so the counts cannot show which of the two ran.
    ++normalCloses;
}

void HookRecorder::progress(int) {}

void HookRecorder::whileReplyComes()
{
    if (onReplyWait)
        onReplyWait();
}

void HookRecorder::processEvents()
{
    if (onEvents)
        onEvents();
}

long HookRecorder::currentBank(long configSet)
{
    return bankOfSet ? bankOfSet(configSet) : 0;
}

void HookRecorder::answer(std::initializer_list<long> list)
{
    // New answers go behind any that are not yet used.
    for (long a : list)
        answers.push_back(a);
}

QList<long> HookRecorder::shownIds() const
{
    QList<long> ids;
    for (const ShownMessage& m : shown)
        ids.append(m.id);
    return ids;
}

void LinkFixture::SetUp()
{
    // The clock goes in first so the link and port see fake time from the start. ASSERT_TRUE ends
    // SetUp if the open fails.
    plat::setClock(&clock);
    install(port);
    startOnline(amp().image());
    ASSERT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
}

void LinkFixture::TearDown()
{
    // Runs in reverse of SetUp: it closes the port through the link, resets the link library,
    // drops the link, and removes the clock last.
    subClosePort(amp());
    lnk::resetLinkLibrary();
    uninstall();
    plat::setClock(nullptr);
}

} // namespace linktest
