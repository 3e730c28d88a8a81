/*
 * Lists the program folder's own files and hands them to the platform remover, which deletes their
 * leftover temporaries.
 */
#include "frame/startup/stale_temporaries.h"

#include "platform/atomic_write.h"

#include <QDir>

QStringList startup::ownProgramFiles(const QString& programFolder)
{
    // The fixed names come first; each ini file found is added once, compared without case, so a
    // present "setting.ini" adds no second entry.
    QStringList names = {QStringLiteral("Setting.INI"),           QStringLiteral("SpecialCharacter.ini"),
                         QStringLiteral("LastBankConfigENG.ini"), QStringLiteral("LastBankConfigJPN.ini"),
                         QStringLiteral("ObjectInfoLast.ini")};
    const QStringList present =
        QDir(programFolder).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : present)
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    return names;
}

int startup::removeStaleTemporaryFiles(const QString& programFolder)
{
    return plat::removeTemporaryFiles(programFolder, ownProgramFiles(programFolder));
}
