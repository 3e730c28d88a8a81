#include "platform/serial_port.h"
#include "platform/process.h"
#include "platform/testsupport/pty_pair.h"
#include "platform/testsupport/scoped_env.h"

#include <QDir>
#include <QList>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>

using namespace plat;
using plat::testsupport::PtyPair;
using plat::testsupport::ScopedEnv;

namespace {

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int v = 0; v < 256; ++v)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// Collects what the port receives until count bytes came (generous limit).
QByteArray readFromPort(SerialPort& port, qsizetype count)
{
    QByteArray data;
    for (int rounds = 0; data.size() < count && rounds < 100; ++rounds) {
        if (port.waitReadable(200))
            data += port.readAll();
    }
    return data;
}

// A pty whose slave is COM n for the life of the fixture.
class SerialPortOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid());
        env_ = std::make_unique<ScopedEnv>("QEL_COM3", QFile::encodeName(pty.slavePath()));
        port.setCommPort(3);
    }

    PtyPair pty;
    SerialPort port;

private:
    std::unique_ptr<ScopedEnv> env_;
};

} // namespace

TEST(SerialPortSettings, ParsesTheSettingsText)
{
    struct Case { const char* text; bool ok; int baud; char parity; int dataBits; int stopTimesTwo; };
    const Case cases[] = {
        {"38400,n,8,1", true, 38400, 'n', 8, 2},
        {"9600,E,7,2", true, 9600, 'e', 7, 4},
        {"19200,o,8,1.5", true, 19200, 'o', 8, 3},
        {"115200,m,5,1", true, 115200, 'm', 5, 2},
        {" 4800 , s , 6 , 1 ", true, 4800, 's', 6, 2},
        {"", false, 0, 0, 0, 0},
        {"38400", false, 0, 0, 0, 0},
        {"38400,n,8", false, 0, 0, 0, 0},
        {"38400,n,8,1,1", false, 0, 0, 0, 0},
        {"38400,x,8,1", false, 0, 0, 0, 0},
        {"38400,no,8,1", false, 0, 0, 0, 0},
        {"38400,n,9,1", false, 0, 0, 0, 0},
        {"38400,n,4,1", false, 0, 0, 0, 0},
        {"38400,n,8,3", false, 0, 0, 0, 0},
        {"38400,n,8,1.2", false, 0, 0, 0, 0},
        {"abc,n,8,1", false, 0, 0, 0, 0},
        {"12345,n,8,1", false, 0, 0, 0, 0},
        {"-9600,n,8,1", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SerialPort::LineSettings line;
        ASSERT_EQ(SerialPort::parseSettings(QString::fromUtf8(c.text), &line), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(line.baud, c.baud) << c.text;
        EXPECT_EQ(line.parity, c.parity) << c.text;
        EXPECT_EQ(line.dataBits, c.dataBits) << c.text;
        EXPECT_EQ(line.stopBitsTimesTwo, c.stopTimesTwo) << c.text;
    }
}

TEST(SerialPortSettings, ABadTextKeepsThePreviousSettings)
{
    SerialPort port;
    EXPECT_EQ(port.settings(), QStringLiteral("38400,n,8,1"));
    EXPECT_EQ(port.baudRate(), 38400);
    EXPECT_TRUE(port.setSettings(QStringLiteral("9600,n,8,1")));
    EXPECT_EQ(port.baudRate(), 9600);
    EXPECT_FALSE(port.setSettings(QStringLiteral("9600;n;8;1")));
    EXPECT_EQ(port.settings(), QStringLiteral("9600,n,8,1"));
}


// A port that does not exist is an invalid port number; one that exists but cannot be
// had is an open error. The link shows a different message for each.
TEST(SerialPortDevices, OpenFailuresAreDistinct)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.path() + "/notatty");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case { int port; const char* device; PortOpenResult expected; };
    const QByteArray missing = QFile::encodeName(dir.path() + "/ttyNone");
    const QByteArray notTty = QFile::encodeName(plain.fileName());
    const Case cases[] = {
        {0, nullptr, PortOpenResult::InvalidPort},
        {17, nullptr, PortOpenResult::InvalidPort},
        {-1, nullptr, PortOpenResult::InvalidPort},
        {5, missing.constData(), PortOpenResult::InvalidPort},
        {5, notTty.constData(), PortOpenResult::InvalidPort},
        {5, "/dev/null", PortOpenResult::InvalidPort},
        {5, "/dev", PortOpenResult::InvalidPort},
    };
    for (const Case& c : cases) {
        ScopedEnv env("QEL_COM5", c.device ? QByteArray(c.device) : QByteArray("/dev/null"));
        SerialPort port;
        port.setCommPort(c.port);
        EXPECT_EQ(port.open(), c.expected) << c.port << " " << (c.device ? c.device : "");
        EXPECT_FALSE(port.isOpen());
    }
}

TEST_F(SerialPortOnPty, OpensAndClosesAgain)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.open(), PortOpenResult::OpenError);   // already open
    EXPECT_TRUE(port.isOpen());
    port.close();
    EXPECT_FALSE(port.isOpen());
    port.close();   // closing a closed port is harmless
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
}

TEST_F(SerialPortOnPty, ASecondOpenOfTheSameDeviceIsRefused)
{
    ScopedEnv alias("QEL_COM4", QFile::encodeName(pty.slavePath()));
    SerialPort other;
    other.setCommPort(4);
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_EQ(other.open(), PortOpenResult::OpenError);
    port.close();
    EXPECT_EQ(other.open(), PortOpenResult::Ok);
    EXPECT_EQ(port.open(), PortOpenResult::OpenError);
}

// Another program holding the line (it keeps the advisory lock that ours take) makes
// the port busy, whatever the privileges of this process.
TEST_F(SerialPortOnPty, ALineLockedElsewhereIsAnOpenError)
{
    const QByteArray path = QFile::encodeName(pty.slavePath());
    const int holder = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(port.open(), PortOpenResult::OpenError);
    ::close(holder);
    EXPECT_EQ(port.open(), PortOpenResult::Ok);
}

TEST_F(SerialPortOnPty, HoldsTheLineExclusivelyWhileOpen)
{
    int exclusive = -1;
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    ASSERT_EQ(::ioctl(pty.slaveFd(), TIOCGEXCL, &exclusive), 0);
    EXPECT_NE(exclusive, 0);
    port.close();
    ASSERT_EQ(::ioctl(pty.slaveFd(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
}

TEST_F(SerialPortOnPty, LineIsRawWithoutFlowControl)
{
    ASSERT_TRUE(port.setSettings(QStringLiteral("9600,n,8,2")));
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    termios tio {};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600));

    // New settings reach an open line at once.
    ASSERT_TRUE(port.setSettings(QStringLiteral("38400,n,8,1")));
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    EXPECT_EQ(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B38400));
}

// Control characters (ETX 03h, XON 11h, XOFF 13h, CR, LF, DEL ...) must pass untouched
// in both directions.
TEST_F(SerialPortOnPty, EveryByteValueRoundTripsBothWays)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    const QByteArray bytes = everyByteValue();

    ASSERT_TRUE(pty.send(bytes));
    EXPECT_EQ(readFromPort(port, bytes.size()), bytes);

    ASSERT_TRUE(port.write(bytes));
    EXPECT_EQ(pty.receive(bytes.size()), bytes);
    EXPECT_TRUE(pty.drain().isEmpty());   // nothing added (no echo, no CR LF translation)
}

TEST_F(SerialPortOnPty, BytesWaitingCountsWhatArrived)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
    ASSERT_TRUE(pty.send("\x02" "00000" "0201" "\x03"));
    ASSERT_TRUE(port.waitReadable(10000));
    for (int i = 0; i < 100 && port.bytesWaiting() < 11; ++i)
        port.waitReadable(100);
    EXPECT_EQ(port.bytesWaiting(), 11);
    EXPECT_EQ(port.read(1), QByteArray("\x02"));
    EXPECT_EQ(port.bytesWaiting(), 10);
    EXPECT_EQ(port.read(5), QByteArray("00000"));
    EXPECT_EQ(port.read(0), QByteArray("0201" "\x03"));
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.read(1).isEmpty());
}

TEST_F(SerialPortOnPty, ReadIntoTakesAtMostItsCapacity)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    char buffer[8] = {};
    EXPECT_EQ(port.readInto(buffer, sizeof buffer), 0) << "nothing waiting";
    ASSERT_TRUE(pty.send("\x02" "00000" "0201" "\x03"));
    for (int i = 0; i < 100 && port.bytesWaiting() < 11; ++i)
        port.waitReadable(100);
    ASSERT_EQ(port.readInto(buffer, 6), 6);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("\x02" "00000"));
    EXPECT_EQ(port.bytesWaiting(), 5) << "the rest stays on the line";
    ASSERT_EQ(port.readInto(buffer, sizeof buffer), 5);
    EXPECT_EQ(QByteArray(buffer, 5), QByteArray("0201" "\x03"));
    EXPECT_EQ(port.readInto(buffer, sizeof buffer), 0);
}

TEST_F(SerialPortOnPty, EachReadIsItsOwnBytes)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    // A longer read, a shorter one while the first is still held, then one after both
    // were let go: none shows another's bytes.
    const QByteArray pieces[] = {"first reply", "2nd", "third"};
    QList<QByteArray> held;
    for (const QByteArray& piece : pieces) {
        ASSERT_TRUE(pty.send(piece));
        ASSERT_TRUE(port.waitReadable(10000));
        for (int i = 0; i < 100 && port.bytesWaiting() < piece.size(); ++i)
            port.waitReadable(100);
        held.append(port.readAll());
        if (held.size() == 2) {
            EXPECT_EQ(held[0], pieces[0]);
            held.clear();
        }
    }
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0], pieces[2]);
}

TEST_F(SerialPortOnPty, ClearInputDropsWhatIsWaiting)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    ASSERT_TRUE(pty.send("stale reply"));
    for (int i = 0; i < 100 && port.bytesWaiting() < 11; ++i)
        port.waitReadable(100);
    ASSERT_EQ(port.bytesWaiting(), 11);
    port.clearInput();
    EXPECT_EQ(port.bytesWaiting(), 0);
    ASSERT_TRUE(pty.send("fresh"));
    EXPECT_EQ(readFromPort(port, 5), QByteArray("fresh"));
}

TEST_F(SerialPortOnPty, WaitReadableReportsArrivalAndSilence)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_FALSE(port.waitReadable(0));
    EXPECT_FALSE(port.waitReadable(30));

    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pty.send("A");
    });
    const bool arrived = port.waitReadable(20000);
    late.join();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(readFromPort(port, 1), QByteArray("A"));
}

// Much more than the line buffers hold: the write must carry on through partial writes
// and a full output buffer while the other side reads.
TEST_F(SerialPortOnPty, LargeWritesArriveWholeAndInOrder)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    QByteArray big;
    for (int i = 0; i < 300000; ++i)
        big.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    QByteArray received;
    std::thread reader([&] {
        // Start late, so that the line fills up and the writer has to wait for room.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        received = pty.receive(big.size(), 60000);
    });
    EXPECT_TRUE(port.write(big));
    reader.join();
    EXPECT_EQ(received.size(), big.size());
    EXPECT_TRUE(received == big);
}

// A program started while the port is open (the help viewer) must not hold the line.
TEST_F(SerialPortOnPty, StartedProgramsDoNotInheritThePort)
{
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    TrackedProcess child;
    ASSERT_TRUE(child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}));
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(child.pid());
    const QStringList fds = QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    ASSERT_FALSE(fds.isEmpty());
    for (const QString& fd : fds)
        EXPECT_NE(QFile::symLinkTarget(fdDir + "/" + fd), pty.slavePath());
}

TEST(SerialPortClosed, OperationsOnAClosedPortDoNothing)
{
    SerialPort port;
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
    EXPECT_TRUE(port.read(1).isEmpty());
    char byte = 0;
    EXPECT_EQ(port.readInto(&byte, 1), 0);
    EXPECT_FALSE(port.write("x"));
    EXPECT_FALSE(port.waitReadable(10));
    port.clearInput();
    port.clearOutput();
}

// A line that goes away under the open port: the device hangs up, or the path the port
// was opened by now names another device (a cable pulled and plugged in again) or none.
TEST(SerialPortLineLoss, ALostLineShowsAndTheSamePathOpensAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttyAmp"));
    auto first = std::make_unique<PtyPair>();
    PtyPair second;
    ASSERT_TRUE(first->isValid() && second.isValid());
    ASSERT_TRUE(QFile::link(first->slavePath(), link));
    ScopedEnv env("QEL_COM4", QFile::encodeName(link));
    SerialPort port;
    port.setCommPort(4);
    EXPECT_FALSE(port.lineLost());   // closed: nothing to lose
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_FALSE(port.lineLost());

    // The device at the path is replaced: the port still holds the old one.
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(second.slavePath(), link));
    EXPECT_TRUE(port.lineLost());
    // The old device hangs up as well.
    first.reset();
    EXPECT_TRUE(port.lineLost());
    EXPECT_FALSE(port.write("x"));
    EXPECT_TRUE(port.isOpen());

    port.close();
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_FALSE(port.lineLost());
    ASSERT_TRUE(port.write("again"));
    EXPECT_EQ(second.receive(5, 2000), QByteArray("again"));

    // No device at the path any more.
    ASSERT_TRUE(QFile::remove(link));
    EXPECT_TRUE(port.lineLost());
    port.close();
    EXPECT_EQ(port.open(), PortOpenResult::InvalidPort);
}
