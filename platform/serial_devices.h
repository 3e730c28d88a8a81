#pragma once
// Which device a COM port number stands for. COM n is the device named by QEL_COM<n>
// when that is set; otherwise the n-th serial device present, in a stable order: the
// links of /dev/serial/by-id (by name; the names survive unplugging and say which
// adapter it is), then ttyUSB*, ttyACM* and ttyS* by number, each device once.
#include <QString>
#include <QStringList>

namespace plat {

// The folder the devices are looked for in, "/dev" unless a test points it at a tree
// of its own ("" restores "/dev").
void setSerialDeviceRoot(const QString& root);
QString serialDeviceRoot();

// The serial devices present under the device root, in the order COM1, COM2, … take
// them. A by-id link stands for the device it leads to, which is not listed again.
QStringList presentSerialDevices();

// The device of COM port (1..16): QEL_COM<port>, else the port-th device present; ""
// for a number outside 1..16 or beyond the devices present.
QString comDevicePath(int port);
// The devices of COM1..COM16 in that order, as comDevicePath gives each, from one look
// at the device root.
QStringList comDevicePaths();

} // namespace plat
