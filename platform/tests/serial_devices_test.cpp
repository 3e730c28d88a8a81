// COM numbers and the serial devices present, on a device tree of the test's own.
#include "platform/serial_devices.h"
#include "platform/serial_port.h"
#include "platform/testsupport/pty_pair.h"
#include "platform/testsupport/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace plat;
using plat::testsupport::PtyPair;
using plat::testsupport::ScopedEnv;

namespace {

// Points the device lookup at a temporary folder and empties QEL_COM1 to QEL_COM16, so that only
// the fake tree decides the numbering. TearDown gives the lookup an empty root again.
class FakeDeviceTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setSerialDeviceRoot(dir.path());
        for (int port = 1; port <= 16; ++port)
            cleared.emplace_back(std::make_unique<ScopedEnv>("QEL_COM" + QByteArray::number(port), QByteArray()));
    }
    void TearDown() override { setSerialDeviceRoot(QString()); }

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // An empty regular file is enough to stand for a device node here.
    void device(const QString& name)
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Relative targets such as "../../ttyUSB1" resolve from serial/by-id to the root of the fake
    // tree.
    void link(const QString& name, const QString& target)
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        ASSERT_TRUE(QFile::link(target, path(name)));
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<ScopedEnv>> cleared;
};

TEST_F(FakeDeviceTree, AdaptersByIdComeFirstThenEachKindByNumber)
{
    // Other kinds (tty0, console) and names without a plain trailing number ("ttyS", "ttySx",
    // "ttyUSB1a") must be left out.
    for (const char* name : {"ttyS10", "ttyS2", "ttyS0", "ttyS1", "ttyUSB10", "ttyUSB2", "ttyUSB0", "ttyUSB1",
                             "ttyACM0", "tty0", "ttyS", "ttySx", "ttyUSB1a", "console"})
        device(QString::fromLatin1(name));
    // Two names of one adapter, an adapter whose device went away, and ttyUSB1 by id.
    link(QStringLiteral("serial/by-id/usb-Maker_Cable_B-if00-port0"), QStringLiteral("../../ttyUSB1"));
    link(QStringLiteral("serial/by-id/usb-Maker_Cable_A-if00-port0"), QStringLiteral("../../ttyACM0"));
    link(QStringLiteral("serial/by-id/usb-Maker_Cable_A-if00-alias"), QStringLiteral("../../ttyACM0"));
    link(QStringLiteral("serial/by-id/usb-Gone-if00-port0"), QStringLiteral("../../ttyUSB7"));

    // By-id links come first in name order, one per device: the "alias" link sorts before "port0"
    // and is the one kept. A link to a missing device is dropped. Then come ttyUSB and ttyS, each
    // by number so 10 follows 2, with ttyUSB1 and ttyACM0 shown only through their links.
    const QStringList expected = {
        path(QStringLiteral("serial/by-id/usb-Maker_Cable_A-if00-alias")),
        path(QStringLiteral("serial/by-id/usb-Maker_Cable_B-if00-port0")),
        path(QStringLiteral("ttyUSB0")),
        path(QStringLiteral("ttyUSB2")),
        path(QStringLiteral("ttyUSB10")),
        path(QStringLiteral("ttyS0")),
        path(QStringLiteral("ttyS1")),
        path(QStringLiteral("ttyS2")),
        path(QStringLiteral("ttyS10")),
    };
    EXPECT_EQ(presentSerialDevices(), expected);
    // COM n is entry n - 1, so COM10 to COM16 have no device here.
    for (int port = 1; port <= 16; ++port)
        EXPECT_EQ(SerialPort::devicePath(port), expected.value(port - 1)) << port;
    // The menu of ports: the same sixteen from one look.
    QStringList sixteen = expected;
    while (sixteen.size() < 16)
        sixteen.append(QString());
    EXPECT_EQ(SerialPort::devicePaths(), sixteen);
}

TEST_F(FakeDeviceTree, AnEnvironmentVariableWinsAndNumbersOutsideTheRangeHaveNoDevice)
{
    device(QStringLiteral("ttyUSB0"));
    device(QStringLiteral("ttyS0"));
    // The override takes the place COM2 would have had (ttyS0) without moving ttyS0 on to COM3.
    // The numbers 0 and 17 have no device.
    ScopedEnv com2("QEL_COM2", "/dev/pts/42");
    ScopedEnv com9("QEL_COM9", "/dev/pts/43");
    const struct {
        int port;
        QString device;
    } cases[] = {
        {1, path(QStringLiteral("ttyUSB0"))}, {2, QStringLiteral("/dev/pts/42")}, {3, QString()},
        {9, QStringLiteral("/dev/pts/43")},   {0, QString()},                     {17, QString()},
    };
    const QStringList all = SerialPort::devicePaths();
    ASSERT_EQ(all.size(), 16);
    for (const auto& c : cases) {
        EXPECT_EQ(SerialPort::devicePath(c.port), c.device) << c.port;
        if (c.port >= 1 && c.port <= 16) {
            EXPECT_EQ(all.at(c.port - 1), c.device) << c.port;
        }
    }
}

TEST_F(FakeDeviceTree, NoDevicesLeaveEveryPortWithoutOne)
{
    EXPECT_TRUE(presentSerialDevices().isEmpty());
    SerialPort port;
    port.setCommPort(1);
    EXPECT_EQ(port.open(), PortOpenResult::InvalidPort);
}

// An open port keeps its path: a line that went away is opened again where it was,
// although the numbering moved meanwhile; setting the number looks it up again.
TEST_F(FakeDeviceTree, AReopenReachesThePathOpenedBefore)
{
    PtyPair first;
    ASSERT_TRUE(first.isValid());
    link(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0"), first.slavePath());
    device(QStringLiteral("ttyS0"));
    SerialPort port;
    port.setCommPort(1);
    ASSERT_EQ(port.open(), PortOpenResult::Ok);
    EXPECT_EQ(port.linePath(), path(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0")));
    port.close();

    // Unplugged: COM1 is now ttyS0, but the port still names its own line.
    QFile::remove(path(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0")));
    EXPECT_EQ(SerialPort::devicePath(1), path(QStringLiteral("ttyS0")));
    // open() after close() reuses the stored line path rather than COM1's current device. With the
    // link gone it reports InvalidPort instead of opening ttyS0.
    EXPECT_EQ(port.open(), PortOpenResult::InvalidPort);
    // Plugged in again (here: another line at the same name).
    PtyPair second;
    ASSERT_TRUE(second.isValid());
    link(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0"), second.slavePath());
    EXPECT_EQ(port.open(), PortOpenResult::Ok);
    port.close();

    // setCommPort looks the number up again: COM1 is the link while it exists and becomes ttyS0
    // once it is removed.
    port.setCommPort(1);
    EXPECT_EQ(port.linePath(), path(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0")));
    QFile::remove(path(QStringLiteral("serial/by-id/usb-Maker_Cable-if00-port0")));
    port.setCommPort(1);
    EXPECT_EQ(port.linePath(), path(QStringLiteral("ttyS0")));
}

} // namespace
