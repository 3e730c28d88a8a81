#pragma once
// The keys of an ini file in file order, each with its section, and the test whether a
// file holds the writer's own keys from the first on: what the damage checks of the files
// the program writes whole use to tell a cut file from one made by hand.

#include <QString>

#include <utility>
#include <vector>

namespace cfg {

using KeyOrder = std::vector<std::pair<QString, QString>>;   // (section, key)

// Whether keys is not empty and is the start of written, key for key, without case.
inline bool startsAsWritten(const KeyOrder& keys, const KeyOrder& written)
{
    if (keys.empty() || keys.size() > written.size())
        return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].first.compare(written[i].first, Qt::CaseInsensitive) != 0
            || keys[i].second.compare(written[i].second, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace cfg
