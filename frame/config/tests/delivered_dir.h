#pragma once
// The configuration files delivered in the program folder, in the source tree: from the
// environment of the test run, else found from this file's place (frame/config/tests).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace cfgtest {

inline QString deliveredDir()
{
    QString source = qEnvironmentVariable("QEL_SOURCE_DIR");
    if (source.isEmpty()) {
        QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
        dir.cdUp();
        dir.cdUp();
        dir.cdUp();
        source = dir.absolutePath();
    }
    return source + QStringLiteral("/dist/files");
}

// The bytes of a delivered file; empty when it cannot be read.
inline QByteArray deliveredBytes(const QString& name)
{
    QFile f(deliveredDir() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace cfgtest
