#pragma once
// Numbers as the settings window's text boxes show and read them: the text of a value,
// whether a typed text is a number, and its value; both with the user's decimal character.
#include <QString>

namespace cfgscr {

QString boxText(double value);
bool isBoxNumber(const QString& text);
// Throws VbError(13) for a text that is no number.
double boxNumber(const QString& text);

} // namespace cfgscr
