#pragma once
// The wizards' names of controls and texts are written as Latin-1 literals; S("...")
// makes the QString of one.
#include <QString>

namespace wiz {

inline QString S(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace wiz
