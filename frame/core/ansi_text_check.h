#pragma once
// Texts that go into a file of the system's code page (CP932): one the file could not
// give back as it was is refused where it is entered, with a message that names the
// character and the file.
#include <QString>

namespace core {

// The message for a character the file cannot hold.
QString notInAnsiFileText(const QString& character, const QString& file);
// True when the file can hold text; otherwise the message (warning) and false.
bool fitsAnsiFile(const QString& text, const QString& file);

} // namespace core
