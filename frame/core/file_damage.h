#pragma once
// What plainly shows that a text file the program reads was damaged (a disk error, a
// copy cut short, junk written into it), and the message that names such a file. A
// reader that finds it refuses the file whole: taking what is left of it would lose the
// rest without a word, and writing it back or to a unit would make the loss lasting.
// Only signs that no file written by this program or by the original system carries
// are taken: NUL characters, a section that ends before the keys its writer always
// writes, a file that ends before sections or keys its writer always writes (cut at a
// line end), a file laid out as its writer writes it whose last line has no line end
// (cut inside it), keys its writer never writes, an empty file or one without any key.
#include <QByteArray>
#include <QString>

namespace core {

struct FileDamage {
    enum Kind {
        None,
        NulCharacters,
        EndsInsideSection,
        LacksSections,
        UnknownKeys,
        LacksKeys,        // where: the first key missing
        EndsInsideLine,   // where: the start of the last line
        Empty,
        NoKeys,
    };
    Kind kind = None;
    QString where;   // the byte of the first NUL, the section, the section and key, or the key
    explicit operator bool() const { return kind != None; }
};

// The first NUL byte of the file (its place counted from 1); None when there is none.
FileDamage nulCharacters(const QByteArray& bytes);

// The last line of a text file that stops without its line end, as the file holds it
// (blanks at both ends removed); empty when the file ends with a line end, or its last
// line is blank.
QString lastLineWithoutLineEnd(const QByteArray& bytes);

// A last line that shows a cut inside it whatever the file: a key line without its "="
// (the cut fell inside the key's name), or one that stops inside a double-byte
// character. Comments and section headers are the callers' to judge. EndsInsideLine
// with the start of the line; None otherwise.
FileDamage keyLineCut(const QByteArray& bytes);

// A last line without its line end in a file whose writer ends every line: a cut inside
// it, whatever the line holds (a section header aside, which the callers name as the
// section it would begin). EndsInsideLine with the start of the line; None otherwise.
FileDamage lineCutInside(const QByteArray& bytes);

// The message on a damaged file: that it was not used, the file, what shows the damage
// and where.
QString damagedFileText(const QString& path, const FileDamage& damage);
// Shows that message (exclamation icon, OK).
void showDamagedFile(const QString& path, const FileDamage& damage);

} // namespace core
