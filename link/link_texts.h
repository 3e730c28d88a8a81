#pragma once
// A description for message 432 in the language of the run: the language text of the id
// with its %1, %2 ... filled in. Without a language library (a test of the link alone)
// the id and the values stand instead, so the description is never empty.
#include <QString>
#include <QStringList>

namespace lnk { class Amplifier; }

namespace lnk {

QString linkDescription(lnk::Amplifier& amp, long id, const QStringList& values = {});
// The same for a text already taken from the language library by a floor that reads it
// itself: `text` with its values filled in, or the id and the values when `text` is empty.
QString filledDescription(const QString& text, long id, const QStringList& values = {});

} // namespace lnk
