// A shared library cut short is named before the loader maps it: the first touch of a
// page past the file's end would end the process with SIGBUS.
#include "platform/library_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// A real shared library of this machine: the one that holds Qt's core.
QByteArray qtCoreBytes()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&qVersion), &info) == 0 || !info.dli_fname)
        return {};
    QFile f(QFile::decodeName(info.dli_fname));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

} // namespace

TEST(LibraryFile, ALibraryCutShortIsRefusedWithWhereItEnds)
{
    const QByteArray whole = qtCoreBytes();
    ASSERT_GT(whole.size(), 100000);
    QTemporaryDir dir;
    EXPECT_TRUE(plat::damagedLibraryReason(writeFile(dir, QStringLiteral("whole.so"), whole)).isEmpty());
    for (const qsizetype cut : {qsizetype{4096}, qsizetype{20000}, qsizetype{60000}, whole.size() / 2, whole.size() - 1}) {
        const QString path = writeFile(dir, QStringLiteral("cut.so"), whole.left(cut));
        const QString reason = plat::reasonText(plat::damagedLibraryReason(path));
        EXPECT_TRUE(reason.contains(QStringLiteral("cut short"))) << cut << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::number(cut) + QStringLiteral(" bytes"))) << reason.toStdString();
    }
}

TEST(LibraryFile, WhatIsNoLibraryIsLeftToTheLoaderAndWhatHasNoEndIsRefused)
{
    QTemporaryDir dir;
    // Text, an empty file, a header alone: the loader refuses them with its own reason.
    EXPECT_TRUE(plat::damagedLibraryReason(writeFile(dir, QStringLiteral("text.so"), "not a library")).isEmpty());
    EXPECT_TRUE(plat::damagedLibraryReason(writeFile(dir, QStringLiteral("empty.so"), {})).isEmpty());
    EXPECT_TRUE(plat::damagedLibraryReason(writeFile(dir, QStringLiteral("magic.so"), "\x7f" "ELF")).isEmpty());
    EXPECT_TRUE(plat::damagedLibraryReason(dir.filePath(QStringLiteral("missing.so"))).isEmpty());
    // A pipe would hold the loader for good, a device is no library.
    const QString pipe = dir.filePath(QStringLiteral("pipe.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(plat::damagedLibraryReason(pipe).isEmpty());
    EXPECT_FALSE(plat::damagedLibraryReason(QStringLiteral("/dev/zero")).isEmpty());
}
