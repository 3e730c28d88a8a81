#pragma once
// The window texts of the updater: the captions a window loads with its own text
// routine, and the progress message.
#include <QString>
#include <functional>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

class TransferUi;

// "<T> is under updating to ver<V>." (English) or "<T> のソフトウェアを ver<V> にアップデート中です。"
// (Japanese), trimmed.
QString progressMessage(const QString& title, const QString& version, bool english);
// The progress message from the main window's image row (row 2 of the transfer's
// window).
QString waitMessage(TransferUi& ui);

} // namespace upd

// Sets gLngTextOffset from gLngLangIndex, the font name gStrFontFace (text 101), and runs
// the text routine the window hands over (its own captions routine). A fault in either
// goes to the unexpected-error handling.
void subLoadFormCaptions(lnk::FirmwareTransfer& amp, const std::function<void()>& textRoutine);
