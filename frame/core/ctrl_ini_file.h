#pragma once
// A whole ini file held in memory: sections in file order (names trimmed, upper case),
// each with its keys in file order. No member raises: errors are recorded and can be
// read through ErrNumber / ErrDescription (they are never cleared).
#include <QString>
#include <QStringList>
#include <vector>

class clsCtrlIniFile {
public:
    // Error number recorded for a section or key that GetSectionValue does not find and
    // for key and value lists of different lengths in WriteSection.
    static constexpr long kErrNotFound = 100;

    void setFileName(const QString& name) { fileName_ = name; }
    QString FileName() const { return fileName_; }

    // Reads every section into memory: -1 on success, 0 when anything failed. A missing
    // file or one without sections loads nothing; an empty section stops the load (the
    // sections before it stay); a line without "=" (";" comment lines excepted) ends its
    // own section, kept as a key without value, and the load goes on with the next.
    int LoadFile();

    // Makes the first section of that name (without regard to case) the current one;
    // none found: no current section and an empty SectionName.
    void SelectSection(const QString& name);
    QString SectionName() const { return currentName_; }

    // Value of the first key of that name (without regard to case) in the current
    // section; found becomes -1. Missing key: found 0 and def. No current section: the
    // same, and the error is recorded.
    QString GetValue(const QString& key, int& found, const QString& def);
    // GetValue split at every delimiter into values (emptied first): the number of
    // values, or -1 when the key is missing or the look-up failed.
    int GetValues(const QString& key, const QString& delimiter, QStringList& values);
    // Exact, case-sensitive look-up (section names are held in upper case); "" and
    // error kErrNotFound recorded when either is missing.
    QString GetSectionValue(const QString& section, const QString& key);

    // Writes one key straight into the file (the data in memory is not changed): -1
    // when written, 0 otherwise.
    int WriteValue(const QString& section, const QString& key, const QString& value);
    // Replaces a whole section of file with "key=value" lines: -1 when written; 0 when
    // the lists differ in length (error kErrNotFound recorded) or the write failed.
    int WriteSection(const QString& file, const QString& section, const QStringList& keys,
                     const QStringList& values);

    long ErrNumber() const { return errNumber_; }
    QString ErrDescription() const { return errDescription_; }

    // An option that callers may set; no operation consults it.
    int Option = 0;

    struct Key {
        QString key;     // trimmed, case kept
        QString value;   // trimmed
    };
    struct Section {
        QString name;    // trimmed, upper case
        std::vector<Key> keys;
    };
    const std::vector<Section>& sections() const { return sections_; }

private:
    void recordError(long number, const QString& description);

    QString fileName_;
    std::vector<Section> sections_;
    long currentIndex_ = -1;
    QString currentName_;
    long errNumber_ = 0;
    QString errDescription_;
};
