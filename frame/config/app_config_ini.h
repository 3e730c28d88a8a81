#pragma once
// Key reads and whole-file writes of the configuration files. Reads go through the
// one-key ini reader of the program: a missing or empty key is "not there", values are
// cut to 2047 bytes, lists are split at "," with every element trimmed. Writes collect
// the keys in memory and replace the file in one step (a temporary file renamed over
// it), so an interrupted write never leaves a torn file behind.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace cfgini {

// The value of a key; false (value unchanged) when the key is missing or empty.
bool readKey(const QString& path, const QString& section, const QString& key, QString& value);
// The elements of a list key: -1 when the key is missing or empty, else the element count
// (tabs removed, elements trimmed).
int readList(const QString& path, const QString& section, const QString& key, QStringList& values);
// The leading number of a text rounded to a whole number (0 when it has none); an
// overflow raises the runtime's error.
int32_t toLong(const QString& text);
// A strict conversion of a list element: a text that is not a number raises the
// runtime's type-mismatch error.
int32_t toLongStrict(const QString& text);

// The keys of one file in the order they are set, written in one step.
class IniWriter {
public:
    // Starts from an empty file, or (keep = true) from the sections of the present file
    // that the writer sets, with their other lines; the rest of that file is dropped. A
    // present file that the read guard refuses (far too large, not a regular file) is
    // not read and counts as empty.
    IniWriter(const QString& path, bool keep);
    void set(const QString& section, const QString& key, const QString& value);
    // Writes the file atomically (links and special files: plat::writeFileAtomically);
    // false when it was not written, with the reason in failure().
    bool commit();
    const QString& failure() const { return failure_; }
    // The keys set so far (a key set twice counts once).
    int entryCount() const;

private:
    struct Section {
        QString name;
        QStringList keys;
        QStringList values;
    };
    QByteArray ownSections() const;

    QString path_;
    QString failure_;
    bool keep_ = false;
    QByteArray original_;
    QList<Section> sections_;
};

// True when a file that is about to be rewritten whole must be left alone: it is a
// folder, or it is read-only or hidden.
bool isProtectedFile(const QString& path);

} // namespace cfgini
