// Feeds arbitrary bytes to the ini readers as a file, then edits a copy of it with the
// writers and checks that what was written reads back.
#include "platform/ini_profile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QString workFolder()
{
    static const QString folder = [] {
        // A memory file system where there is one: every write is flushed to disk, and
        // flushes to a real disk would slow the search down a hundredfold.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        QByteArray tmpl = base.toLocal8Bit() + "/ini_fuzz.XXXXXX";
        if (!mkdtemp(tmpl.data()))
            abort();
        return QString::fromLocal8Bit(tmpl);
    }();
    static const bool cleanupRegistered = [] {
        std::atexit([] { QDir(workFolder()).removeRecursively(); });
        return true;
    }();
    (void)cleanupRegistered;
    return folder;
}

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = workFolder() + QStringLiteral("/input.ini");
    writeFile(path, data, size);

    const QStringList names = plat::profileGetSectionNames(path);
    (void)plat::profileGetSectionNames(path, 64);
    // Each look-up reads the whole file again: a few sections and keys are enough.
    for (const QString& name : names.mid(0, 8)) {
        const QStringList lines = plat::profileGetSection(name, path);
        (void)plat::profileGetSection(name, path, 33);
        for (const QString& line : lines.mid(0, 8)) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = eq < 0 ? line : line.left(eq);
            (void)plat::profileGetString(name, key, QStringLiteral("?"), path);
            (void)plat::profileGetString(name, key, QStringLiteral("?"), path, 7);
        }
    }

    // Edit the same text: a written key must read back, and the other sections must
    // keep their names.
    const QString section = names.isEmpty() ? QStringLiteral("S") : names.front();
    if (!section.contains(QLatin1Char(']')) && !section.trimmed().isEmpty()
        && plat::profileWriteString(section, QStringLiteral("FuzzKey"), QStringLiteral("v 1"), path)) {
        if (plat::profileGetString(section, QStringLiteral("FuzzKey"), {}, path) != QStringLiteral("v 1"))
            abort();
        if (plat::profileGetSectionNames(path).size() < names.size())
            abort();
        {
            // The same edits in a batch, checked in memory and again on disk.
            plat::ProfileBatch batch(path);
            for (int i = 0; i < 3; ++i)
                (void)plat::profileWriteString(section, QStringLiteral("K%1").arg(i), QStringLiteral("b"), path);
            if (plat::profileGetString(section, QStringLiteral("K2"), {}, path) != QStringLiteral("b"))
                abort();
            if (!batch.commit())
                abort();
        }
        if (plat::profileGetString(section, QStringLiteral("K1"), {}, path) != QStringLiteral("b"))
            abort();
        (void)plat::profileWriteSection(section, {QStringLiteral("a=1"), QStringLiteral("b")}, path);
        (void)plat::profileDeleteKey(section, QStringLiteral("a"), path);
        (void)plat::profileDeleteSection(section, path);
    }
    return 0;
}
