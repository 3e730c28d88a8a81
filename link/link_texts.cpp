#include "link/link_texts.h"

#include "link/link_hooks.h"

QString lnk::linkDescription(lnk::Amplifier& amp, long id, const QStringList& values)
{
    return filledDescription(lnk::linkResString(amp, id), id, values);
}

QString lnk::filledDescription(const QString& text, long id, const QStringList& values)
{
    if (text.isEmpty())
        return (QStringList{QString::number(id)} + values).join(QStringLiteral(" "));
    // All values in one pass, so that a value holding "%2" (a path) stays as it is.
    switch (values.size()) {
    case 0: return text;
    case 1: return text.arg(values[0]);
    case 2: return text.arg(values[0], values[1]);
    default: return text.arg(values[0], values[1], values[2]);
    }
}
