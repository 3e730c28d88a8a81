#pragma once
// The window texts of the updater: the dispatcher that runs a window's text routine by
// the window's name, and the progress message.
#include <QString>
#include <functional>

namespace upd {

class TransferUi;

// A window registers its text routine under its name while it lives.
void registerTextRoutine(const QString& windowName, std::function<void()> routine);
void unregisterTextRoutine(const QString& windowName);

// "<T> is under updating to ver<V>." (English) or "<T> のソフトウェアを ver<V> にアップデート中です。"
// (Japanese), trimmed.
QString progressMessage(const QString& title, const QString& version, bool english);
// The progress message from the main window's image row (row 2 of the transfer's
// window).
QString waitMessage(TransferUi& ui);

} // namespace upd

// Sets gLngTextOffset from gLngLangIndex, the font name gStrFontFace (text 101), and runs
// the text routine of the named window; a name without one does nothing.
void subLoadFormCaptions(const QString& windowName);
