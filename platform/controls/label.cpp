#include "platform/controls/label.h"

#include "platform/controls/control_util.h"
#include "platform/controls/picture_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace ctl {

namespace {

// A label of the control layer as screen readers see it: static text (a picture when
// it shows only one), named by what it shows now.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, label->text().isEmpty() && !label->pixmap().isNull() ? QAccessible::Graphic
                                                                                        : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return shownTextAccessibleName(widget(), shownText());
        return QAccessibleWidget::text(t);
    }
    // A picture that answers a click (the graph's Start) is a button, pressed as one.
    QAccessible::Role role() const override
    {
        return clickable() ? QAccessible::Button : QAccessibleWidget::role();
    }
    QStringList actionNames() const override
    {
        return clickable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && clickable()) {
            if (widget()->isEnabled())
                static_cast<ImageBox*>(widget())->onClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool clickable() const
    {
        const auto* image = qobject_cast<const ImageBox*>(widget());
        return image && image->onClick;
    }

    QString shownText() const
    {
        const auto* label = static_cast<const QLabel*>(widget());
        const QString text = label->text();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

// Labels of the control layer: what they show is what they speak, whoever set the text
// and whatever name an earlier text gave them.
QAccessibleInterface* labelAccessible(const QString& key, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || key != QLatin1String(object->metaObject()->className()) || key == QLatin1String("QLabel"))
        return nullptr;
    return new LabelAccessible(label);
}

// The plain labels of the windows' own code (those with a control name) speak what they
// show too. The toolkit's unnamed labels keep its view.
QAccessibleInterface* plainLabelAccessible(const QString& key, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || key != QLatin1String("QLabel") || key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (label->objectName().isEmpty() || label->objectName().startsWith(QLatin1String("qt_")))
        return nullptr;
    return new LabelAccessible(label);
}

} // namespace

void installLabelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&labelAccessible);
        // The toolkit's own views come from a factory the application installs at the
        // end of its start, after the start-up routines, and the newest factory is asked
        // first: the plain labels' view goes before it once the start is over.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { preferPlainLabelView(nullptr); }, Qt::QueuedConnection);
        return true;
    }();
    (void)installed;
}

void preferPlainLabelView(QLabel* named)
{
    QAccessible::removeFactory(&plainLabelAccessible);
    QAccessible::installFactory(&plainLabelAccessible);
    if (!named)
        return;
    // A label made before that has the toolkit's view already (made and kept on its first
    // change): that view goes, and the next question makes the label's own.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(named);
    if (view && !dynamic_cast<LabelAccessible*>(view))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
}

Q_COREAPP_STARTUP_FUNCTION(installLabelAccessibility)

Label::Label(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    installLabelAccessibility();
    setControlName(this, name);
    setCaptionAccessibleName(this, caption);
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption)
{
    QLabel::setText(caption);
    setCaptionAccessibleName(this, caption);
    if (autoSize_)
        adjustSize();
}

void Label::setAlignment(int alignment)
{
    alignment_ = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setBackColor(VbColor color)
{
    backColor_ = color;
    applyBackColor(this, color);
    setAutoFillBackground(backStyle_ != 0);
}

void Label::setForeColor(VbColor color)
{
    foreColor_ = color;
    applyForeColor(this, color);
}

void Label::setBackStyle(int style)
{
    backStyle_ = style;
    setAutoFillBackground(style != 0);
}

void Label::setBorderStyle(int style)
{
    // The single border is drawn in the window-frame colour, whatever the fore colour: a
    // label whose text is hidden in its back colour keeps its cell's outline.
    borderStyle_ = style;
    const int border = style == 1 ? 1 : 0;
    setContentsMargins(border, border, border, border);
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (borderStyle_ != 1)
        return;
    QPainter painter(this);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    const QPoint p = event->position().toPoint();
    onMouseDown(vbMouseButton(event->button()), vbShiftState(event->modifiers()), scaleFromPixels(unit_, p.x()),
                scaleFromPixels(unit_, p.y()));
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        onClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    onDblClick();
}

} // namespace ctl
