/*
 * Checks a language library against the "<library>.sum" record beside it. readRecord pulls the
 * size and the lowercase hex SHA-256 out of the record's "key=value" lines. libraryRecordMismatch
 * then compares the file's byte count and its hash with them, and returns the first difference as
 * an English reason, or an empty string when both match.
 */
#include "frame/core/library_record.h"

#include "platform/file_size_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <limits>

namespace core {

namespace {

// The record's "key=value" lines; a record far larger than the two lines is no record.
bool readRecord(const QString& path, qint64& size, QByteArray& sum)
{
    const plat::GuardedRead read = plat::readGuarded(path, 4096);
    if (!read.ok)
        return false;
    bool sizeFound = false;
    for (const QByteArray& line : read.bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith("size=")) {
            // A later "size=" line overwrites an earlier one, and sizeFound reflects only the last
            // parse, so an unparsable final "size=" line rejects the record.
            size = text.mid(5).toLongLong(&sizeFound);
        } else if (text.startsWith("sha256=")) {
            // Lowercased because QByteArray::toHex() below yields lowercase hex, so "ABCD..." in
            // the record still matches.
            sum = text.mid(7).toLower();
        }
    }
    // 64 hex characters are the 32 bytes of a SHA-256.
    return sizeFound && sum.size() == 64;
}

} // namespace

QString libraryRecordMismatch(const QString& path)
{
    const QString recordPath = path + QStringLiteral(".sum");
    qint64 size = -1;
    QByteArray sum;
    if (!readRecord(recordPath, size, sum))
        return QStringLiteral("the record of its size and checksum (") + QDir::toNativeSeparators(recordPath)
            + QStringLiteral(") is missing or cannot be read");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // The size is checked before hashing, so a truncated file is reported without reading it
    // through.
    if (file.size() != size)
        return QStringLiteral("it holds %1 bytes where the build made %2").arg(file.size()).arg(size);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return file.errorString();
    if (hash.result().toHex() != sum)
        return QStringLiteral("its contents differ from what the build made (damaged after the build)");
    return {};
}

} // namespace core
