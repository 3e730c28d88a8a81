#pragma once
// The language library of the run (libFWRESJPN.so or libFWRESENG.so in the program
// folder): texts and bitmaps by id, the interface font and the path separator.
#include <QPixmap>
#include <QString>

class QPainter;

// Non-zero while a language library is loaded.
extern long gLngResLibrary;
// Interface font: size 9 with the Japanese library, 8 with the English one; the name
// is language text 100, set by the start-up window's text routine.
extern int gIntFontSize;
extern QString gStrFontName;

// Loads the library that the language rule chooses. On failure shows "Error: ..."
// titled "fncLoadLibrary" and returns false (the caller ends the program).
bool fnkLoadResLibrary();
// Loads the library of the given language (by absolute path in the program folder).
namespace core {
bool loadResLibraryFor(bool english);
} // namespace core
// Unloads the library; gLngResLibrary becomes 0.
namespace core {
void freeResLibrary();
} // namespace core

// Text of the id, cut to 254 CP932 bytes as the 255-character buffer of the original
// look-up did; "" (after an information box naming the id) when the library lacks it.
// With no library loaded the result is "" without a box.
QString fncFenwickLoadResString(long id);
// Bitmap of the id; a null pixmap (after the same information box) when missing.
QPixmap fncFenwickLoadResImage2(long id);
// Draws the bitmap of the id at (0, 0).
void fncFenwickLoadResImage(long id, QPainter& painter);

// The raw text of the id without the information box; false when missing. For code
// that must probe (tests of the tables, the dispatcher's checks).
namespace core {
bool resTextExists(long id, QString* text = nullptr);
// The text of the id in the language of the run, for a caption the window design fixes
// itself (a side window's title); the design's own text while no library is loaded.
QString designTextInLanguage(long id, const QString& withoutLibrary);
} // namespace core

namespace core {
// The library freed and every global of this file back to its value at program start
// (tests).
void resetLanguageLibrary();
} // namespace core
