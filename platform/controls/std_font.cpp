/*
 * Each setter changes the wrapped QFont and then reports the property's name through
 * onFontChanged.
 */
#include "platform/controls/std_font.h"

namespace ctl {

void StdFont::changed(const char* property)
{
    onFontChanged(QString::fromLatin1(property));
}

void StdFont::setName(const QString& name)
{
    font_.setFamily(name);
    changed("Name");
}

void StdFont::setSize(double points)
{
    // A size of zero or less keeps the old size but still reports "Size".
    if (points > 0)
        font_.setPointSizeF(points);
    changed("Size");
}

void StdFont::setBold(bool on)
{
    font_.setBold(on);
    changed("Bold");
}

void StdFont::setItalic(bool on)
{
    font_.setItalic(on);
    changed("Italic");
}

void StdFont::setUnderline(bool on)
{
    font_.setUnderline(on);
    changed("Underline");
}

} // namespace ctl
