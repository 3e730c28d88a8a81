#pragma once
// The description of a run-time error in the language of the run: the runtime's own
// descriptions (raised in English by the lower floors, which read no language library)
// are put into the words of the language tables; any other description is kept.
#include <QString>
#include <QStringList>

namespace core {

QString errorDescriptionText(const QString& description);

// The description of an error this floor or one above raises: the language text of the
// id with its %1, %2 ... filled in (a file name, a section, a key), as the link's are.
QString errorText(long id, const QStringList& values = {});

} // namespace core
