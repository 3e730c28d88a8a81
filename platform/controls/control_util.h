#pragma once
// What every control shares: geometry in twips (15 per pixel), its own Visible and
// Enabled flags, its name and accessible name, colours, and the key, shift and button
// codes its events report.
#include "platform/controls/vb_color.h"

#include <QFont>
#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace ctl {

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, to the nearest pixel (halves away from zero), and back. Both
// saturate at the limits of int: a stored place near those limits stays far away
// instead of wrapping round.
int pixelsFromTwips(double twips);
int twipsFromPixels(int pixels);

// The unit of a container's coordinates (its ScaleMode): twips unless set to pixels.
enum class ScaleUnit { Twips, Pixels };
int pixelsFromScale(ScaleUnit unit, double value);
int scaleFromPixels(ScaleUnit unit, int pixels);

// Geometry of a control within its container, in twips. Reads give whole pixels
// times 15, as the original forms did.
void setGeometryTwips(QWidget* w, double left, double top, double width, double height);
void moveTwips(QWidget* w, double left, double top);
void resizeTwips(QWidget* w, double width, double height);
void setLeftTwips(QWidget* w, double left);
void setTopTwips(QWidget* w, double top);
void setWidthTwips(QWidget* w, double width);
void setHeightTwips(QWidget* w, double height);
int leftTwips(const QWidget* w);
int topTwips(const QWidget* w);
int widthTwips(const QWidget* w);
int heightTwips(const QWidget* w);

// Size of the primary screen in twips (Screen.Width / Screen.Height).
int screenWidthTwips();
int screenHeightTwips();

// Width and height of a text in twips with the given font (TextWidth/TextHeight).
int textWidthTwips(const QFont& font, const QString& text);
int textHeightTwips(const QFont& font);

// The control's own Visible and Enabled flags, as last set on it, whatever its
// containers are: a control on a hidden form still reads Visible = true. For a
// top-level window Visible is whether it is shown.
bool ownVisible(const QWidget* w);
bool ownEnabled(const QWidget* w);

// Names for screen readers and desktop automation. A control's accessible name is what
// it shows (its caption without access key markers), or where it shows no text the name
// its code gives it (the label of its value, the caption of its frame), else none: never
// its control name. Its accessible description is its control name, with the index for
// a member of a control array ("optEnzan(3)", "cmdOK"), the same in every language. A window's
// accessible name is its title (its name while it has none); its description is its name.
// A name that already ends in its index ("optEnzan(3)") keeps it as it is.
QString controlDescription(const QString& name, int index = -1);
QString windowAccessibleName(const QString& title, const QString& name);
// Widgets built without the ctl classes (plain Qt widgets in a window's code) are
// described the same way when they are first polished, by their object name and their
// "Index" property, and a top-level window's accessible name follows its title: an
// application-wide event filter, installed when the application object is created.
void describePlainWidget(QWidget* w);

// The control name becomes the object name and the accessible description.
void setControlName(QWidget* w, const QString& name);
// A member of a control array: its description gains the index.
void setControlIndex(QWidget* w, int index);
// The accessible name for a caption: the caption without access key markers, or the
// control's empty name (setEmptyAccessibleName; none unless given) where it is empty.
void setCaptionAccessibleName(QWidget* w, const QString& caption);
QString stripAccessKey(const QString& caption);
// The accessible name of a control that shows text, whatever set that text: the shown
// text without access key markers; where it shows none, a name its code gave it (a
// picture's "Start"), else none. A name left over from an earlier caption
// never stands for a text the control no longer shows.
QString shownTextAccessibleName(const QWidget* w, const QString& shown);
// The name a control is spoken by while it shows no text (an empty cell of a display:
// "empty" in the language of the run; the label of a field). Its description
// stays its control name.
void setEmptyAccessibleName(QWidget* w, const QString& name);
// A decoration (a background picture, a logo, a coloured panel behind other controls):
// screen readers and automation do not meet it, its container lists it among none of
// its children. Mark it right after it is made.
void setDecorative(QWidget* w);
// A control without a label of its own (a table, a lone field) is spoken by the caption
// of the frame it stands in, else by its window's title, taken whenever it is shown
// unless its code names it otherwise. Mark it when it is made.
QString containerCaption(const QWidget* w);
void nameByContainer(QWidget* w);
bool isDecorative(const QWidget* w);
// A window's accessible name and description now and whenever its title changes.
void followWindowTitle(QWidget* window, const QString& name);

// Colours: the background and text colour of a widget from Long colour values.
void applyBackColor(QWidget* w, VbColor color);
void applyForeColor(QWidget* w, VbColor color);

// Alignment values of text boxes and labels: 0 left, 1 right, 2 centre.
Qt::Alignment alignmentFromVb(int alignment);

// Key codes as KeyDown/KeyUp report them (13 Enter, 27 Escape, 37..40 arrows, 65..90
// letters, 112.. function keys, ...); 0 for a key without a code.
int vbKeyCode(const QKeyEvent* event);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int vbShiftState(Qt::KeyboardModifiers modifiers);
// Character code as KeyPress reports it (8 Backspace, 13 Enter, 27 Escape, else the
// character); 0 when the key gives no character.
int vbKeyAscii(const QKeyEvent* event);
// Mouse button: 1 left, 2 right, 4 middle.
int vbMouseButton(Qt::MouseButtons buttons);

// Sends a Tab keystroke to the control that has the focus (the focus moves on as if
// the user had pressed Tab).
void sendTabKey();

// Key codes the logic compares with.
enum VbKeyCode : int {
    kVbKeyBack = 8, kVbKeyTab = 9, kVbKeyReturn = 13, kVbKeyShift = 16, kVbKeyControl = 17,
    kVbKeyMenu = 18, kVbKeyEscape = 27, kVbKeySpace = 32, kVbKeyPageUp = 33,
    kVbKeyPageDown = 34, kVbKeyEnd = 35, kVbKeyHome = 36, kVbKeyLeft = 37, kVbKeyUp = 38,
    kVbKeyRight = 39, kVbKeyDown = 40, kVbKeyInsert = 45, kVbKeyDelete = 46,
    kVbKey0 = 48, kVbKeyA = 65, kVbKeyNumpad0 = 96, kVbKeyMultiply = 106, kVbKeyAdd = 107,
    kVbKeySubtract = 109, kVbKeyDecimal = 110, kVbKeyDivide = 111, kVbKeyF1 = 112,
};

} // namespace ctl
