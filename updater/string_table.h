#pragma once
// The updater's own string table: every window text and message of the program, the
// Japanese text at its id and the English text at id + 10000.
#include <QString>

namespace upd {

// The text stored under a full id (id + language offset). Raises plat::VbError when the
// table has no such entry.
QString tableText(long fullId);
// True when the table holds the full id.
bool hasTableText(long fullId);

} // namespace upd

// The text of id in the current language (id + gLngTextOffset); raises plat::VbError
// for an id the table lacks.
QString fnkLoadAppString(long id);
