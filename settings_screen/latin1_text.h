#pragma once
// The settings screen's names of controls, keys and texts are written as Latin-1
// literals; S("...") makes the QString of one.
#include <QString>

namespace cfgscr {

inline QString S(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace cfgscr
