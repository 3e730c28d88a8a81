#pragma once
// Numbers and lines of the settings text file: the value text a writer puts after a key,
// the number a reader takes from it, and the file's lines as the load keeps them.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace sfile {

// The user's decimal separator (the regional one of the system locale).
QChar regionalDecimal();

// A value as the file carries it: at most 15 significant digits, no trailing zeros, no
// separator for a whole value, exponent form for very large or small magnitudes, and
// `decimal` as the separator.
QString numberText(double value, QChar decimal);

// The number of a value text (the text after the key, of which only the first 100
// characters count): surrounding blanks, a sign, one decimal separator ("." or "," —
// files written under either regional setting are read back) and an exponent. Nothing
// else; no number at all gives no value.
std::optional<double> parseNumber(const QString& valueText);
// Whole-number reading: the number rounded half to even.
std::optional<double> parseWhole(const QString& valueText);

// The lines of a loaded file: index 0 exists and stays empty, 1..count() hold the file's
// lines from the first that does not begin with "#".
struct ImportLines {
    QStringList lines{QString()};

    int count() const { return static_cast<int>(lines.size()) - 1; }
    const QString& at(int index) const { return lines.at(index); }
    // Index of the first line that begins with key (case-sensitive, blanks counted); 0
    // when none.
    int findFirst(const QString& key) const;
    // Index of the last such line; 0 when none.
    int findLast(const QString& key) const;
    // The value text of line index for key: the text after the key, at most 100
    // characters.
    QString valueText(int index, const QString& key) const;
};

// Splits the bytes of a file (CP932; a leading UTF-8 byte-order mark is skipped, and
// then the text is read as UTF-8) into lines at CR LF, LF or CR, and drops the leading
// comment block. An empty file gives one empty line; a file of comment lines only keeps
// its last comment line.
ImportLines splitImportLines(const QByteArray& bytes);

} // namespace sfile
