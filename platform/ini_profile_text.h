#pragma once
// The lines of an ini file and the sections and keys found in them, with the edits the
// profile functions make. Every line that no edit touches is kept as it stands.
#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>
#include <vector>

namespace plat {

// Blanks (spaces and tabs) removed at both ends, as the profile functions do.
QString trimBlanks(const QString& text);

class IniText {
public:
    struct Entry {
        QString key;         // trimmed; a line without "=" is all key
        QString value;       // trimmed, quotes kept
        bool hasEquals = false;
        int line = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Section {
        QString name;        // trimmed, case kept
        int headerLine = 0;
        int lastContentLine = 0;   // the last non-blank line of the section
        int endLine = 0;           // the next section's header line, or the line count
        std::vector<Entry> entries;
        bool operator==(const Section&) const = default;
    };

    // CP932 bytes; lines end at CR LF, LF or CR.
    static IniText fromBytes(const QByteArray& bytes);
    // CP932 bytes, every line ended by CR LF.
    QByteArray toBytes() const;

    const QStringList& lines() const { return lines_; }
    const std::vector<Section>& sections() const { return sections_; }
    // The index as a fresh parse of the lines would build it (for checks).
    IniText reparsed() const { return fromBytes(toBytes()); }
    // The first section / key whose name matches without regard to case.
    const Section* findSection(const QString& name) const;
    const Entry* findKey(const Section& section, const QString& key) const;
    // Section names in file order; a name that occurs again is listed once.
    QStringList sectionNames() const;

    // Replaces the first matching key in place or adds it after the last line of its
    // section; a missing section is added at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);
    // Every line of the section (blank lines and comments too) replaced by lines.
    void replaceSection(const QString& section, const QStringList& lines);

private:
    void reindex();
    // The entry of a line inside a section; false for a blank line or a section header.
    static bool parseEntry(const QString& line, int index, Entry& entry);
    void insertLine(qsizetype at, const QString& line);
    void setLine(qsizetype at, const QString& line);
    void removeLines(qsizetype at, qsizetype count);
    int findSectionIndex(const QString& name) const;
    void appendSectionHeader(const QString& name);

    QStringList lines_;        // decoded
    QList<QByteArray> raw_;    // the same lines as bytes, written back as they stand
    std::vector<Section> sections_;
};

} // namespace plat
