/*
 * Sets the run's language globals from the language rule, then builds the language-dependent file
 * names from the language code; fnkInitMain runs the two in that order.
 */
#include "frame/startup/program_language.h"

#include "frame/core/language_rule.h"
#include "frame/core/own_strings.h"
#include "frame/core/startup_globals.h"

void subSelectLanguage()
{
    try {
        const bool english = core::chooseEnglish();
        gLngEnglish = english ? LangEnglish : LangJapanese;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gIntResOffset = english ? 10000 : 0;
    } catch (...) {
        // Ignored: the language stays as far as it was set.
    }
}

void subSetFileNames()
{
    try {
        // The "@@@" placeholder takes the code, so English gives ObjectInfoDefENG.ini; this needs
        // gStrLangCode set by subSelectLanguage first.
        gStrObjectInfoDefFile = QStringLiteral("ObjectInfoDef@@@.ini").replace(QStringLiteral("@@@"), gStrLangCode);
        gStrObjectInfoLastFile = QStringLiteral("ObjectInfoLast.ini");
        gStrLabelFile = QStringLiteral("Label@@@.ini").replace(QStringLiteral("@@@"), gStrLangCode);
    } catch (...) {
    }
}

bool fnkInitMain()
{
    subSelectLanguage();
    subSetFileNames();
    return true;
}
