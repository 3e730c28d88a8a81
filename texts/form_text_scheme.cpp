/*
 * Turns the steps of a window text routine into calls on a loaded window. window finds the window
 * by name, and control finds one of its controls by name and optional index. caption, font,
 * dialogFont, picture and windowCaption then put a language text, the interface font or a language
 * bitmap on what was found. A missing window or control makes each setter return without effect.
 */
#include "texts/form_text_scheme.h"

#include "frame/core/user_numbers.h"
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
    // A null window gives nullptr, so every setter below treats a missing window as a missing
    // control.
    if (!window)
        return nullptr;
    // Control names are not case-sensitive: the exact spelling first, then any case.
    const QString control = QString::fromLatin1(name);
    if (QObject* exact = core::findControl(window, control, index))
        return exact;
    return core::findControl(window, control, index, true);
}

static void applyFont(QObject* target, FontMark mark)
{
    if (!target || mark == NoFont)
        return;
    // Example with gIntFontSize 9: FontNameSize gives 9, FontNameSmaller gives 8, and FontName
    // gives 0, the size that goes with the name-only mark.
    const int size = mark == FontNameSize ? gIntFontSize : mark == FontNameSmaller ? gIntFontSize - 1 : 0;
    core::setControlFont(target, gStrFontName, size);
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

void dialogFont(QWidget* window, const char* name)
{
    // Only the name is set, as a dynamic property, with no size.
    if (QObject* dialog = control(window, name))
        dialog->setProperty("FontName", gStrFontName);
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

QString tn(long id)
{
    return core::shownNumbersIn(fncFenwickLoadResString(id));
}

QString own(int id)
{
    return fnkLoadAppString(id);
}

} // namespace formtext
