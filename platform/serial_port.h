#pragma once
// The serial port with the members of the original serial control that the link uses.
// COM n (1..16) is the device named by QEL_COM<n>, else the n-th serial device present
// (see serial_devices.h). Raw 8N1, no flow control, exclusive open; every byte value
// passes untouched.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plat {

enum class PortOpenResult {
    Ok,
    InvalidPort,   // no such device, or a port number outside 1..16 (error 8002)
    OpenError,     // busy, refused or already open
};

// Whether a serial line can be set to the baud rate.
bool isLineRate(int baud);

class SerialPort {
public:
    SerialPort();
    virtual ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // CommPort and Settings ("38400,n,8,1": baud, parity n/e/o/m/s, data bits 5..8, stop
    // bits 1, 1.5 or 2). The port number takes effect at the next open, which looks up
    // its device; settings are also applied at once to an open port. A text that does
    // not parse changes nothing.
    void setCommPort(int port);
    int commPort() const;
    bool setSettings(const QString& settings);   // false for a text that does not parse
    QString settings() const;
    int baudRate() const;

    // Opens the device of the port number; once that has opened, later opens (after a
    // close) reach the same path until the port number is set again, so a line that
    // went away is opened again where it was, whatever the numbering has become.
    virtual PortOpenResult open();
    virtual void close();
    virtual bool isOpen() const;
    // True while the port is open but its line went away under the program: the
    // device hung up or failed, or its path now names another device or none (a cable
    // pulled and plugged in again). Such a port stays open until it is closed; open()
    // after close() reaches the device now at the path.
    virtual bool lineLost() const;

    virtual int bytesWaiting() const;                 // InBufferCount
    virtual QByteArray readAll();                     // Input with InputLen 0
    virtual QByteArray read(int maxBytes);            // Input with InputLen maxBytes (0: all)
    // Input into the caller's buffer: what is waiting, at most capacity bytes; the number
    // of bytes read, 0 when nothing waits or the port is closed. A full buffer may leave
    // more waiting.
    virtual qsizetype readInto(char* to, qsizetype capacity);
    // Output: every byte, waiting while the line's buffer is full; false when the port
    // is closed or the line fails or takes nothing for several seconds. The bytes may be
    // a view of the caller's storage, good only until the call returns.
    virtual bool write(const QByteArray& bytes);
    virtual void clearInput();                        // InBufferCount = 0
    virtual void clearOutput();                       // OutBufferCount = 0
    // Blocks up to timeoutMs until at least one byte is waiting; true when one is.
    virtual bool waitReadable(int timeoutMs);

    // The device path that COM n maps to; empty for a number outside 1..16 or a number
    // without a device.
    static QString devicePath(int port);
    // The devices of COM1..COM16, in that order (a list of the menu of ports).
    static QStringList devicePaths();
    // The path this port opens: the one it opened last, else its number's device.
    QString linePath() const;

    // The line settings a settings text stands for.
    struct LineSettings {
        int baud = 38400;
        char parity = 'n';      // n, e, o, m or s
        int dataBits = 8;
        int stopBitsTimesTwo = 2;   // 2 = one, 3 = one and a half, 4 = two
    };
    static bool parseSettings(const QString& settings, LineSettings* out);

private:
    bool applyLineSettings();
    void releaseDevice();

    int port_ = 1;
    QString settings_ = QStringLiteral("38400,n,8,1");
    int fd_ = -1;
    unsigned long long device_ = 0;   // device number held open (see the open registry)
    QString openedPath_;              // the path the open device was reached by
    QString pinnedPath_;              // the path opened last, kept across a close
    // What readAll reads into: it keeps its storage from read to read while no caller
    // still holds an earlier result.
    QByteArray input_;
};

} // namespace plat
