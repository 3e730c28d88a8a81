/*
 * Swaps the toolkit's Qt base translation: the one a previous call installed is always removed and
 * deleted first, then a Japanese qtbase file is loaded and installed if found.
 */
#include "platform/controls/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ctl::installToolkitTranslation(bool japanese)
{
    // Owned here; it is removed from the application before it is deleted.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (!japanese)
        return false;
    auto* translator = new QTranslator;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
