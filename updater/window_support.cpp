/*
 * Helpers that set window captions, fonts, fixed sizes and accessibility text on widgets.
 */
#include "updater/window_support.h"

#include "platform/controls/form.h"

#include <QVariant>
#include <QWidget>

namespace upd {

void setTitle(ctl::Form& form, const QString& title)
{
    form.setCaption(title);
    form.setAccessibleName(title);
}

void describeControls(QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // A control with an Index property gets "(n)" appended unless its name already ends in
        // ')', so cmdUnit with Index 2 is described as "cmdUnit(2)".
        const QVariant index = w->property("Index");
        if (index.isValid() && !name.endsWith(QLatin1Char(')')))
            name += QLatin1Char('(') + QString::number(index.toInt()) + QLatin1Char(')');
        w->setAccessibleDescription(name);
    }
}

void setFontName(QWidget* w, const QString& name)
{
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
}

void setClientSize(QWidget* window, int widthTwips, int heightTwips)
{
    // Sizes are given in twips and converted to pixels, and the window gets that fixed size.
    window->setFixedSize(ctl::pixelsFromTwips(widthTwips), ctl::pixelsFromTwips(heightTwips));
}

} // namespace upd
