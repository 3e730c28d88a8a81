#pragma once
// The class registry of this layer: a text file in the registry-export syntax
// ("REGEDIT4" on the first line, then "[key path]" lines each followed by its values as
// @="default" and "Name"="text" lines). Key paths start with a hive name such as
// HKEY_CLASSES_ROOT; names of keys and values compare without regard to case. Keys and
// values this program does not know are kept as they stand.
#include "platform/failure_reason.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qcom {

class RegistryFile {
public:
    // Where the registry lives: QEL_REGISTRY, else "registry.reg" in the "QelTools"
    // folder of the user's configuration folder.
    static QString defaultPath();

    // Reads the file. A missing or empty file is an empty registry; a file that does not
    // begin with "REGEDIT4" is refused (false, with a reason) so that it is never
    // overwritten.
    bool load(const QString& path, plat::FailureReason* error = nullptr);
    // Writes the whole registry (CP932, CR LF), replacing the file in one step.
    bool save(const QString& path, QString* error = nullptr) const;
    // The file text, as save writes it (before the CP932 conversion).
    QString toText() const;
    bool parse(const QString& text, plat::FailureReason* error = nullptr);

    bool keyExists(const QString& path) const;
    // Creates the key and every missing parent below the hive.
    void createKey(const QString& path);
    // Sets a text value; an empty name is the key's default value. Creates the key.
    void setValue(const QString& path, const QString& name, const QString& value);
    // A text value, or nothing when the key, the value or its text form is missing.
    std::optional<QString> value(const QString& path, const QString& name = {}) const;
    // The data of a value as written in the file after "=" (any type), or nothing.
    std::optional<QString> rawValue(const QString& path, const QString& name = {}) const;
    // Removes the key and all keys below it; false when it did not exist.
    bool removeKeyTree(const QString& path);
    // Removes the key when it has neither values nor subkeys.
    bool removeKeyIfEmpty(const QString& path);
    QStringList keyPaths() const;
    // Names of the values of a key ("" for the default value).
    QStringList valueNames(const QString& path) const;

private:
    struct Value {
        QString name;      // empty: the default value
        QString data;      // the text after "=", as written in the file
    };
    struct Key {
        QString path;
        std::vector<Value> values;
    };
    Key* findKey(const QString& path);
    const Key* findKey(const QString& path) const;
    bool hasSubkeys(const QString& path) const;

    std::vector<Key> keys_;
};

// Quoting of text values: backslashes and double quotes are escaped.
QString registryQuote(const QString& text);
// The text of a quoted value, or nothing when data is not a quoted text.
std::optional<QString> registryUnquote(const QString& data);

} // namespace qcom
