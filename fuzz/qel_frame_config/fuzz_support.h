#pragma once
// Shared set-up of the frame's fuzz targets: a core application, message boxes that
// answer at once without keeping a record, and a work folder for the input file.
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace fuzzsupport {

// The texts of the boxes shown since a target last cleared them.
inline QStringList& shownTexts()
{
    static QStringList texts;
    return texts;
}

class SilentBoxes : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override
    {
        if (shownTexts().size() < 16)
            shownTexts().append(request.text);
        return request.defaultButton == 2 ? plat::MbNo : plat::MbOk;
    }
};

inline void initOnce()
{
    static bool done = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        static SilentBoxes boxes;
        plat::setMessageBoxService(&boxes);
        return true;
    }();
    (void)done;
}

// A folder on a memory file system where there is one, removed at exit: the writers
// flush every file and its folder to disk, and on a real disk those flushes made each
// run take tens of milliseconds.
inline QString workFolder()
{
    static const QString folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        QByteArray tmpl = base.toLocal8Bit() + "/frame_fuzz.XXXXXX";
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

inline QString writeInput(const char* name, const uint8_t* data, size_t size)
{
    const QString path = workFolder() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

inline QByteArray readBack(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        abort();
}

// Removes the files a reader put aside as damaged (<stem>_damaged_...).
inline void removePutAside(const QString& stem)
{
    QDir folder(workFolder());
    for (const QString& name : folder.entryList({stem + QStringLiteral("_damaged_*")}, QDir::Files))
        folder.remove(name);
}

// Whether a box shown since the last clear names the file.
inline bool namedInABox(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    for (const QString& text : shownTexts())
        if (text.contains(native))
            return true;
    return false;
}

} // namespace fuzzsupport
