/*
 * Gives a test a scratch program folder that QEL_PROGRAM_DIR names while the object lives; files
 * are copied in from dist/files, written as CP932 with CR LF, and read back as raw bytes.
 */
#include "test_support/temp_program_folder.h"

#include "platform/codec.h"

#include <QFile>

namespace testsupport {

// dir_ is declared before env_, so the folder already exists and its path is known when the
// variable is set.
TempProgramFolder::TempProgramFolder() : env_("QEL_PROGRAM_DIR", dir_.path().toLocal8Bit())
{
}

bool TempProgramFolder::copyDelivered(const QStringList& names) const
{
    for (const QString& name : names) {
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(filePath(name));
        if (!QFile::copy(sourceTree() + QStringLiteral("/dist/files/") + name, filePath(name)))
            return false;
    }
    return true;
}

bool TempProgramFolder::writeText(const QString& name, const QString& text) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString body = text;
    body.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return f.write(plat::toAnsi(body)) >= 0;
}

QByteArray TempProgramFolder::readBytes(const QString& name) const
{
    QFile f(filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString sourceTree()
{
    return qEnvironmentVariable("QEL_SOURCE_DIR");
}

} // namespace testsupport
