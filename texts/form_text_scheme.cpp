#include "texts/form_text_scheme.h"

#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/own_strings.h"
#include "platform/controls/picture_box.h"

#include <QWidget>

namespace formtext {

QWidget* window(const char* name)
{
    return core::findLoadedWindow(QString::fromLatin1(name));
}

QObject* control(QWidget* window, const char* name, int index)
{
    if (!window)
        return nullptr;
    return core::findControl(window, QString::fromLatin1(name), index);
}

static void applyFont(QObject* target, FontMark mark)
{
    if (!target || mark == NoFont)
        return;
    core::setControlFont(target, gStrFontName, mark == FontNameSize ? gIntFontSize : 0);
}

void caption(QWidget* window, const char* name, const QString& text, FontMark mark, int index)
{
    QObject* target = control(window, name, index);
    if (!target)
        return;
    core::setControlCaption(target, text);
    applyFont(target, mark);
}

void font(QWidget* window, const char* name, FontMark mark, int index)
{
    applyFont(control(window, name, index), mark);
}

void picture(QWidget* window, const char* name, long id, int index)
{
    QObject* target = control(window, name, index);
    if (!target)
        return;
    const QPixmap bitmap = fncFenwickLoadResImage2(id);
    if (auto* image = qobject_cast<ctl::ImageBox*>(target))
        image->setPicture(bitmap);
    else if (auto* box = qobject_cast<ctl::PictureBox*>(target))
        box->setPicture(bitmap);
}

void windowCaption(QWidget* window, const QString& text, FontMark mark)
{
    if (!window)
        return;
    window->setWindowTitle(text);
    applyFont(window, mark);
}

void windowFont(QWidget* window, FontMark mark)
{
    applyFont(window, mark);
}

QString t(long id)
{
    return fncFenwickLoadResString(id);
}

QString own(int id)
{
    return fnkLoadAppString(id);
}

} // namespace formtext
