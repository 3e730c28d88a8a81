#pragma once
// The description of a run-time error in the language of the run: the runtime's own
// descriptions (raised in English by the lower floors, which read no language library)
// are put into the words of the language tables; any other description is kept.
#include <QString>

namespace core {

QString errorDescriptionText(const QString& description);

} // namespace core
