#pragma once
// The steps every window text routine is made of: take the window, set a control's
// caption from a language text, set the interface font, set a picture.
#include <QString>

class QObject;
class QWidget;

namespace formtext {

// N, N S and N S-1: the interface font name, with its size, or one point less.
enum FontMark { NoFont = 0, FontName = 1, FontNameSize = 2, FontNameSmaller = 3 };

// The routine's window, or nullptr when it is not loaded (the routine then does
// nothing).
QWidget* window(const char* name);

// The control of the window (index -1: no index), its name in any case when no control
// has the exact spelling; nullptr when the window lacks it.
QObject* control(QWidget* window, const char* name, int index = -1);

// Caption = text (nothing when the control is missing) and the font by mark.
void caption(QWidget* window, const char* name, const QString& text, FontMark font = NoFont, int index = -1);
// Only the font by mark.
void font(QWidget* window, const char* name, FontMark font, int index = -1);
// The font name of a common dialog control (an object with the property FontName).
void dialogFont(QWidget* window, const char* name);
// The picture of a picture or image control = the language bitmap of the id (nothing
// when the control is missing).
void picture(QWidget* window, const char* name, long id, int index = -1);
// The window's own caption and font.
void windowCaption(QWidget* window, const QString& text, FontMark font);
void windowFont(QWidget* window, FontMark font);

// Language text / own text.
QString t(long id);
// A language text that shows a number ("0.3 um"), with the user's decimal character.
QString tn(long id);
QString own(int id);

} // namespace formtext
