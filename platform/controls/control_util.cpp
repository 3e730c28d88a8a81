/*
 * Converts between twips and pixels for geometry, screens and text, maps key, modifier and mouse
 * state to the numeric codes the event handlers take, and applies colors and alignment. It also
 * keeps accessible names and descriptions: an application-wide event filter describes each
 * polished widget by its object name and, on each show, renames controls from their label link or
 * their container. Caption and empty-text names are kept in dynamic properties so that a name set
 * by code can be told apart from one derived here and is left alone.
 */
#include "platform/controls/control_util.h"

#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/up_down_button.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ctl {

int pixelsFromTwips(double twips)
{
    if (std::isnan(twips))
        return 0;
    const double px = twips / kTwipsPerPixel;
    const double rounded = px < 0 ? -std::floor(-px + 0.5) : std::floor(px + 0.5);
    return static_cast<int>(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

int twipsFromPixels(int pixels)
{
    // Multiplied in 64 bits so that a large pixel count saturates at the int limits instead of
    // overflowing.
    const int64_t twips = int64_t{pixels} * kTwipsPerPixel;
    return static_cast<int>(std::clamp<int64_t>(twips, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int pixelsFromScale(ScaleUnit unit, double value)
{
    // Any unit other than twips is taken as pixels: it is scaled to twips and back, so it is
    // rounded and clamped the same way.
    if (unit == ScaleUnit::Twips)
        return pixelsFromTwips(value);
    return pixelsFromTwips(value * kTwipsPerPixel);
}

int scaleFromPixels(ScaleUnit unit, int pixels)
{
    return unit == ScaleUnit::Twips ? twipsFromPixels(pixels) : pixels;
}

// Negative widths and heights become 0; left and top may stay negative.
void setGeometryTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top),
                   std::max(0, pixelsFromTwips(width)), std::max(0, pixelsFromTwips(height)));
}

void moveTwips(QWidget* w, double left, double top)
{
    w->move(pixelsFromTwips(left), pixelsFromTwips(top));
}

void resizeTwips(QWidget* w, double width, double height)
{
    w->resize(std::max(0, pixelsFromTwips(width)), std::max(0, pixelsFromTwips(height)));
}

void setLeftTwips(QWidget* w, double left) { w->move(pixelsFromTwips(left), w->y()); }
void setTopTwips(QWidget* w, double top) { w->move(w->x(), pixelsFromTwips(top)); }
void setWidthTwips(QWidget* w, double width) { w->resize(std::max(0, pixelsFromTwips(width)), w->height()); }
void setHeightTwips(QWidget* w, double height) { w->resize(w->width(), std::max(0, pixelsFromTwips(height))); }
int leftTwips(const QWidget* w) { return twipsFromPixels(w->x()); }
int topTwips(const QWidget* w) { return twipsFromPixels(w->y()); }
int widthTwips(const QWidget* w) { return twipsFromPixels(w->width()); }
int heightTwips(const QWidget* w) { return twipsFromPixels(w->height()); }

int screenWidthTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twipsFromPixels(s->geometry().width()) : 0;
}

int screenHeightTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twipsFromPixels(s->geometry().height()) : 0;
}

int textWidthTwips(const QFont& font, const QString& text)
{
    return twipsFromPixels(QFontMetrics(font).horizontalAdvance(text));
}

int textHeightTwips(const QFont& font)
{
    return twipsFromPixels(QFontMetrics(font).height());
}

bool ownVisible(const QWidget* w)
{
    // A window counts as shown only while it is visible; a child counts as shown unless it was
    // hidden explicitly, whatever its parent's state.
    if (w->isWindow())
        return w->isVisible();
    // A child that was never hidden explicitly shows with its container.
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

bool ownEnabled(const QWidget* w)
{
    // Set only when the widget itself was disabled, so a control inside a disabled container still
    // reports its own Enabled as true.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

QString stripAccessKey(const QString& caption)
{
    // A single & marks an access key and is dropped, and a doubled one stays as one: "&File" gives
    // "File", "Save && Exit" gives "Save & Exit"; a trailing & is dropped too.
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString controlDescription(const QString& name, int index)
{
    // A negative index means the control is in no array; otherwise "cmdSettei" with 2 gives
    // "cmdSettei(2)", and a name already ending in "(2)" is kept as it is.
    if (index < 0)
        return name;
    const QString suffix = QStringLiteral("(%1)").arg(index);
    return name.endsWith(suffix) ? name : name + suffix;
}

QString windowAccessibleName(const QString& title, const QString& name)
{
    return title.isEmpty() ? name : title;
}

void setControlName(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
}

void setControlIndex(QWidget* w, int index)
{
    w->setProperty("Index", index);
    w->setAccessibleDescription(controlDescription(w->objectName(), index));
}

void describePlainWidget(QWidget* w)
{
    // Unnamed widgets and Qt's internal qt_ ones are left alone; an existing description is kept,
    // so the one from setControlName or setControlIndex wins.
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return;
    if (w->accessibleDescription().isEmpty()) {
        const QVariant index = w->property("Index");
        w->setAccessibleDescription(controlDescription(name, index.isValid() ? index.toInt() : -1));
    }
    if (w->isWindow()) {
        w->setAccessibleName(windowAccessibleName(w->windowTitle(), name));
        followLabel(w);   // an untitled window a label names (a please-wait box by its message)
    }
}

namespace {

void followContainer(QWidget* w);

class PlainWidgetNaming : public QObject {
public:
    using QObject::QObject;

protected:
    // Polish and title changes refresh the description and window name; each Show renames the
    // control from its label link if it has one, else from its container. Returning false lets
    // every event go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Polish || type == QEvent::WindowTitleChange) && watched->isWidgetType())
            describePlainWidget(static_cast<QWidget*>(watched));
        if (type == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (hasLabelLink(w))
                followLabel(w);
            else
                followContainer(w);
        }
        return false;
    }
};

void installPlainWidgetNaming()
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(new PlainWidgetNaming(app));
}

} // namespace

// Runs when the QCoreApplication is constructed, so every widget of the program passes through the
// filter.
Q_COREAPP_STARTUP_FUNCTION(installPlainWidgetNaming)

void followWindowTitle(QWidget* window, const QString& name)
{
    window->setAccessibleDescription(name);
    window->setAccessibleName(windowAccessibleName(window->windowTitle(), name));
    followLabel(window);
    // The name captured here is the fallback for every later title: an empty title makes the
    // window spoken by it.
    QObject::connect(window, &QWidget::windowTitleChanged, window, [window, name](const QString& title) {
        window->setAccessibleName(windowAccessibleName(title, name));
        followLabel(window);   // an untitled window a label names, the controls its title tells apart
    });
}

namespace {
// The accessible name a caption gave: told apart from a name the code set itself.
const char* const kCaptionNameProp = "ctlCaptionName";
const char* const kEmptyNameProp = "ctlEmptyName";

// The name a control without text is spoken by: the one its code gave for that case,
// else none (never its control name, which is its description).
QString emptyName(const QWidget* w)
{
    return w->property(kEmptyNameProp).toString();
}
} // namespace

void setCaptionAccessibleName(QWidget* w, const QString& caption)
{
    const QString text = stripAccessKey(caption).trimmed();
    const QString name = text.isEmpty() ? emptyName(w) : text;
    // Recorded so that shownTextAccessibleName and setEmptyAccessibleName can tell this derived
    // name from one the code set.
    w->setProperty(kCaptionNameProp, name);
    w->setAccessibleName(name);
    // Compares the exact class name, so subclasses that declare their own meta-object are not
    // affected.
    if (qstrcmp(w->metaObject()->className(), "QLabel") == 0)
        preferPlainLabelView(static_cast<QLabel*>(w));   // it speaks what it shows, not this name
    followLabel(w);        // the controls this caption names, this one too where it has a label
    followShownValue(w);   // the up/down buttons whose value it shows
}

QString shownTextAccessibleName(const QWidget* w, const QString& shown)
{
    // Order: the label-linked name, then the shown text without access keys, then a name the code
    // set (one differing from the recorded caption name), then the empty-text name.
    if (const QString labelled = labelledName(w); !labelled.isEmpty())
        return labelled;
    const QString text = stripAccessKey(shown).trimmed();
    if (!text.isEmpty())
        return text;
    const QString given = w->accessibleName();
    if (!given.isEmpty() && given != w->property(kCaptionNameProp).toString())
        return given;
    return emptyName(w);
}

QString containerCaption(const QWidget* w)
{
    // The nearest group box with a non-empty title wins; the walk stops at the first window or
    // subwindow and returns its title, which may be empty.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(p)) {
            const QString title = stripAccessKey(frame->title()).trimmed();
            if (!title.isEmpty())
                return title;
        }
        if (p->isWindow() || p->windowType() == Qt::SubWindow)
            return p->windowTitle();
    }
    return {};
}

namespace {
const char* const kContainerNameProp = "ctlContainerName";

// Each time the control is shown (its window's texts are in place by then), unless its
// code named it otherwise meanwhile.
void followContainer(QWidget* w)
{
    const QVariant given = w->property(kContainerNameProp);
    // No property means nameByContainer was never called; a non-empty name differing from the last
    // one set here came from code and is kept.
    if (!given.isValid() || (!w->accessibleName().isEmpty() && w->accessibleName() != given.toString()))
        return;
    // A label that has it as its buddy names it before its frame does.
    QString name;
    // Only the parent's direct children are checked; the first buddy label with text names it,
    // with its whitespace collapsed.
    if (const QWidget* parent = w->parentWidget())
        for (const QLabel* label : parent->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == w && name.isEmpty())
                name = stripAccessKey(label->text()).simplified();
    if (name.isEmpty())
        name = containerCaption(w);
    // Stored so that the next show recognises this name as its own.
    w->setProperty(kContainerNameProp, name);
    w->setAccessibleName(name);
}
} // namespace

void nameByContainer(QWidget* w)
{
    // An empty string still makes the property valid, which is what opts the control in.
    w->setProperty(kContainerNameProp, QString());
}

void setEmptyAccessibleName(QWidget* w, const QString& name)
{
    const QString before = emptyName(w);
    w->setProperty(kEmptyNameProp, name);
    // A control that shows nothing now is spoken by the new name at once.
    if (w->accessibleName().isEmpty() || w->accessibleName() == before) {
        w->setAccessibleName(name);
        // The caption name moves with it, so shownTextAccessibleName keeps treating the name as
        // derived rather than given by code.
        if (w->property(kCaptionNameProp).toString() == before)
            w->setProperty(kCaptionNameProp, name);
    }
}

void applyBackColor(QWidget* w, VbColor color)
{
    QPalette pal = w->palette();
    const QColor c = toQColor(color);
    // Window, Base and Button are all set so the color shows whichever role the widget paints
    // with; auto-fill makes a plain widget paint its Window color.
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void applyForeColor(QWidget* w, VbColor color)
{
    QPalette pal = w->palette();
    const QColor c = toQColor(color);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

Qt::Alignment alignmentFromVb(int alignment)
{
    // 1 is right and 2 is centred; 0 and any other value give left, always vertically centred.
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int vbKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // The keypad modifier gives digits and operators their own codes; 0 means no code, and
    // CommandButton's KeyDown is skipped for it.
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return kVbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? kVbKeyNumpad0 : kVbKey0) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kVbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return kVbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kVbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVbKeyReturn;
    case Qt::Key_Shift: return kVbKeyShift;
    case Qt::Key_Control: return kVbKeyControl;
    case Qt::Key_Alt: return kVbKeyMenu;
    case Qt::Key_Escape: return kVbKeyEscape;
    case Qt::Key_Space: return kVbKeySpace;
    case Qt::Key_PageUp: return kVbKeyPageUp;
    case Qt::Key_PageDown: return kVbKeyPageDown;
    case Qt::Key_End: return kVbKeyEnd;
    case Qt::Key_Home: return kVbKeyHome;
    case Qt::Key_Left: return kVbKeyLeft;
    case Qt::Key_Up: return kVbKeyUp;
    case Qt::Key_Right: return kVbKeyRight;
    case Qt::Key_Down: return kVbKeyDown;
    case Qt::Key_Insert: return kVbKeyInsert;
    case Qt::Key_Delete: return kVbKeyDelete;
    case Qt::Key_Asterisk: return keypad ? kVbKeyMultiply : 0;
    case Qt::Key_Plus: return keypad ? kVbKeyAdd : 187;
    case Qt::Key_Minus: return keypad ? kVbKeySubtract : 189;
    case Qt::Key_Period: return keypad ? kVbKeyDecimal : 190;
    case Qt::Key_Slash: return keypad ? kVbKeyDivide : 191;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

int vbShiftState(Qt::KeyboardModifiers modifiers)
{
    int s = 0;
    // The bits add up: Shift with Ctrl gives 3, all three give 7.
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

int vbKeyAscii(const QKeyEvent* event)
{
    // Backspace, Enter and Escape give fixed codes even when Ctrl is held.
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event->text();
    // Ctrl combinations, keys without text and other control characters give 0; otherwise the
    // first UTF-16 unit, so Shift+a gives 65.
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return 0;
    const QChar c = text.at(0);
    if (c.unicode() < 32 && c.unicode() != 8 && c.unicode() != 13 && c.unicode() != 27)
        return 0;
    return c.unicode();
}

void sendTabKey()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // The press may move the focus, so the release goes to the widget focused afterwards, or to
    // the first one if no widget has focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : focus, &release);
}

int vbMouseButton(Qt::MouseButtons buttons)
{
    int b = 0;
    // Left with right gives 3; middle adds 4.
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace ctl
