#include "texts/form_text_scheme.h"

#include "frame/control_text.h"
#include "frame/language_library.h"
#include "frame/messages.h"
#include "frame/own_strings.h"

#include <QWidget>

namespace formtext {

QWidget* window(const char* name)
{
    return fnkFindLoadedWindow(QString::fromLatin1(name));
}

QObject* control(QWidget* window, const char* name, int index)
{
    if (!window)
        return nullptr;
    return fnkFindControl(window, QString::fromLatin1(name), index);
}

static void applyFont(QObject* target, FontMark mark)
{
    if (!target || mark == NoFont)
        return;
    fnkSetFont(target, gStrFontName, mark == FontNameSize ? gIntFontSize : 0);
}

void caption(QWidget* window, const char* name, const QString& text, FontMark mark, int index)
{
    QObject* target = control(window, name, index);
    if (!target)
        return;
    fnkSetCaption(target, text);
    applyFont(target, mark);
}

void font(QWidget* window, const char* name, FontMark mark, int index)
{
    applyFont(control(window, name, index), mark);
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

void reportRoutineError(const std::exception& error)
{
    subReportError(error);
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
