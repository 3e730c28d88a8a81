/*
 * Maps COM port numbers to serial device paths. presentSerialDevices lists the /dev/serial/by-id
 * links first, by name, then the numbered ttyUSB, ttyACM and ttyS nodes that no link already leads
 * to. comDevicePath and comDevicePaths index that list by port minus one, and a non-empty
 * QEL_COM<n> variable takes precedence. Every listing reads the root set by setSerialDeviceRoot.
 */
#include "platform/serial_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace plat {
namespace {

// The COM numbers served, 1 to 16, both inclusive.
constexpr int kFirstPort = 1;
constexpr int kLastPort = 16;

// A function-local static, so the setting exists before any caller touches it; empty stands for
// "/dev".
QString& rootSetting()
{
    static QString root;
    return root;
}

// The entries of folder whose names are prefix followed by a decimal number, by number.
QStringList numberedDevices(const QDir& folder, const QString& prefix)
{
    QList<std::pair<qulonglong, QString>> found;
    const QStringList names = folder.entryList({prefix + QLatin1Char('*')}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString digits = name.mid(prefix.size());
        bool ok = false;
        const qulonglong number = digits.toULongLong(&ok, 10);
        // Only a remainder made wholly of digits counts, so "ttyS" (empty remainder) and
        // "ttyUSB0a" are skipped.
        if (!ok || digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        found.append({number, folder.filePath(name)});
    }
    // Pairs sort by number first, so ttyS2 comes before ttyS10, which plain name order would
    // reverse.
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& entry : found)
        paths.append(entry.second);
    return paths;
}

} // namespace

void setSerialDeviceRoot(const QString& root)
{
    rootSetting() = root;
}

QString serialDeviceRoot()
{
    return rootSetting().isEmpty() ? QStringLiteral("/dev") : rootSetting();
}

QStringList presentSerialDevices()
{
    const QDir root(serialDeviceRoot());
    QStringList devices;
    QSet<QString> reached;   // the devices the by-id links lead to

    const QDir byId(root.filePath(QStringLiteral("serial/by-id")));
    const QStringList links = byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : links) {
        const QString path = byId.filePath(name);
        // Empty for a link whose target does not exist.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty() || reached.contains(target))
            continue;   // a link to nothing, or a second name of a device listed
        reached.insert(target);
        devices.append(path);
    }
    for (const QString& prefix : {QStringLiteral("ttyUSB"), QStringLiteral("ttyACM"), QStringLiteral("ttyS")}) {
        for (const QString& path : numberedDevices(root, prefix)) {
            // A node that a by-id link already stands for is not listed a second time.
            if (!reached.contains(QFileInfo(path).canonicalFilePath()))
                devices.append(path);
        }
    }
    return devices;
}

namespace {

QString overriddenDevice(int port)
{
    const QByteArray name = "QEL_COM" + QByteArray::number(port);
    return QString::fromLocal8Bit(qgetenv(name.constData()));
}

} // namespace

QString comDevicePath(int port)
{
    if (port < kFirstPort || port > kLastPort)
        return {};
    const QString overridden = overriddenDevice(port);
    if (!overridden.isEmpty())
        return overridden;
    const QStringList devices = presentSerialDevices();
    // With two devices present, port 2 gives the second one and port 3 gives "".
    return port <= devices.size() ? devices.at(port - 1) : QString();
}

QStringList comDevicePaths()
{
    const QStringList devices = presentSerialDevices();
    QStringList paths;
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        const QString overridden = overriddenDevice(port);
        // value() gives an empty string past the end of the list, so unmapped ports still take
        // their place in the sixteen.
        paths.append(!overridden.isEmpty() ? overridden : devices.value(port - 1));
    }
    return paths;
}

} // namespace plat
