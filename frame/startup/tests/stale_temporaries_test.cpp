// At start the temporaries of interrupted writes of the program's own files go, and
// nothing else does.
#include "frame/startup/stale_temporaries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StaleTemporaries, OnlyTheOwnFilesTemporariesAreRemoved)
{
    // The folder and every file made in it go away when the test ends.
    QTemporaryDir dir;
    const QStringList files = {
        QStringLiteral("Setting.INI"),   QStringLiteral(".qeltmp.Setting.INI.001a2b3c"),
        QStringLiteral(".qeltmp.LastBankConfigENG.ini.00000009"), QStringLiteral(".qeltmp.ObjectInfoLast.ini.00c0ffee"),
        QStringLiteral("MyView.ini"),    QStringLiteral(".qeltmp.MyView.ini.0000ff01"),
        QStringLiteral("notes.txt"),     QStringLiteral(".qeltmp.notes.txt.0000ff01"),
        QStringLiteral(".Setting.INI.tmp1a2b3c"),
        // A user's copies beside the program's files stay, whatever their tails.
        QStringLiteral("ObjectInfoLast.ini.backup"), QStringLiteral("Setting.INI.Backup"),
        QStringLiteral("TYPE.INI"), QStringLiteral("TYPE.INI.orig01"), QStringLiteral("ObjectInfoLast.ini.Copy01"),
        QStringLiteral("LastBankConfigENG.ini.Ab12Cd"),
    };
    // Opening for writing creates each file empty, and the QFile closes it as the loop moves on.
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Four files go: the .qeltmp. temporaries of Setting.INI, LastBankConfigENG.ini,
    // ObjectInfoLast.ini and MyView.ini. The same prefix over notes.txt, a .tmp tail, and copies
    // with other tails such as .backup or .Ab12Cd all stay.
    EXPECT_EQ(startup::removeStaleTemporaryFiles(dir.path()), 4);
    // QDir::Hidden is needed to list the dot-named survivors at all. The name sort is
    // case-sensitive, so dot names come first, then capitals, and notes.txt comes last.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".Setting.INI.tmp1a2b3c"), QStringLiteral(".qeltmp.notes.txt.0000ff01"),
                           QStringLiteral("LastBankConfigENG.ini.Ab12Cd"),
                           QStringLiteral("MyView.ini"), QStringLiteral("ObjectInfoLast.ini.Copy01"),
                           QStringLiteral("ObjectInfoLast.ini.backup"), QStringLiteral("Setting.INI"),
                           QStringLiteral("Setting.INI.Backup"), QStringLiteral("TYPE.INI"),
                           QStringLiteral("TYPE.INI.orig01"), QStringLiteral("notes.txt")}));
}
