/*
 * Text bound for a code-page file is checked with the platform codec, which finds the first
 * character the ANSI code page lacks. If there is one, the user gets a warning naming that
 * character and the file, and the caller gets false.
 */
#include "frame/core/ansi_text_check.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "platform/codec.h"

QString core::notInAnsiFileText(const QString& character, const QString& file)
{
    return fncFenwickLoadResString(msg::kCharacterNotInCodePage).arg(character, file);
}

bool core::fitsAnsiFile(const QString& text, const QString& file)
{
    const QString character = plat::firstCharacterNotInAnsi(text);
    // An empty result means every character fits, as with empty text.
    if (character.isEmpty())
        return true;
    fnkMessageBox(0, vbExclamation, notInAnsiFileText(character, file));
    return false;
}
