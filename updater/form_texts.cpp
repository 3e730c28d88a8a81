/*
 * Builds the progress message from the transfer window's image row, and loads a window's captions
 * after first setting the text offset and font.
 */
#include "updater/form_texts.h"

#include "updater/messages.h"
#include "updater/string_table.h"
#include "updater/transfer.h"
#include "updater/updater_globals.h"

namespace upd {

QString progressMessage(const QString& title, const QString& version, bool english)
{
    const QString text = english
        ? title + QStringLiteral(" is under updating to ver") + version + QStringLiteral(".")
        : title + QStringLiteral(" のソフトウェアを ver") + version + QStringLiteral(" にアップデート中です。");
    // Removes blanks at both ends, for example the leading blank left by an empty title.
    return text.trimmed();
}

QString waitMessage(TransferUi& ui)
{
    constexpr int kImageRow = 2;
    return progressMessage(ui.titleCaption(kImageRow), ui.versionCaption(kImageRow), gLngLangIndex != 0);
}

} // namespace upd

void subLoadFormCaptions(lnk::FirmwareTransfer& amp, const std::function<void()>& textRoutine)
{
    // English texts sit 10000 ids above the Japanese ones; index 0 (Japanese) uses no offset.
    gLngTextOffset = gLngLangIndex == 0 ? 0 : 10000;
    // The offset is set even when no routine is given.
    if (!textRoutine)
        return;
    try {
        // The font name is loaded before the routine runs, so the captions it sets can use it.
        gStrFontFace = fnkLoadAppString(101);
        textRoutine();
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
    }
}
