#pragma once
// The program's own string table: ids 0..9999 hold the Japanese texts, 10000..19999
// the English ones. Callers ask by the Japanese id; fnkLoadAppString adds the offset of
// the language chosen at start-up (gIntResOffset).
#include <QString>
#include <optional>

// The table entry of an absolute id, or nothing when the table has no such id.
namespace core {
std::optional<QString> ownStringEntry(int id);
} // namespace core

// 0 (Japanese) or 10000 (English); set by the language choice at start-up.
extern int gIntResOffset;

// Own text of id + gIntResOffset; "@ERROR@" when the table has no such entry.
QString fnkLoadAppString(int id);

namespace core {
// Every global of this file back to its value at program start (tests).
void resetOwnStrings();
} // namespace core
