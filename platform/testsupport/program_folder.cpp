/*
 * Builds a test's program folder in two passes. The first copies every file below deliveredDir
 * into target under its relative path and gives the owner write permission. The second symlinks
 * each executable, ".so" or ".so.sum" file directly inside builtDir. The first failed copy or link
 * returns false and leaves whatever was already placed.
 */
#include "platform/testsupport/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool plat::testsupport::fillProgramFolder(const QString& target, const QString& deliveredDir, const QString& builtDir)
{
    const QDir delivered(deliveredDir);
    const QDir out(target);
    if (!delivered.exists() || !out.exists())
        return false;
    QDirIterator files(deliveredDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = delivered.relativeFilePath(source);
        const QString destination = out.filePath(relative);
        if (!out.mkpath(QFileInfo(destination).path()) || !QFile::copy(source, destination))
            return false;
        // The copy is the test's own: writable whatever the source tree's permissions.
        QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
    }
    const QDir built(builtDir);
    for (const QFileInfo& file : built.entryInfoList(QDir::Files)) {
        const bool builtOutput = file.isExecutable() || file.fileName().endsWith(QLatin1String(".so"))
                                 || file.fileName().endsWith(QLatin1String(".so.sum"));
        // The copies run first, so a delivered file with the same name keeps its place and the
        // built file is not linked.
        if (!builtOutput || out.exists(file.fileName()))
            continue;
        if (!QFile::link(file.absoluteFilePath(), out.filePath(file.fileName())))
            return false;
    }
    return true;
}
