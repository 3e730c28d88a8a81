/*
 * Holds a registry-export text file in memory as an ordered list of keys, each with an ordered
 * list of name and data pairs. Each value's data is kept as the raw text after "=", so types this
 * code does not read are written back unchanged. load reads guarded bytes and chooses UTF-8 or
 * plat::fromAnsi by a byte-order mark, then parse rebuilds keys_; toText and save go the other
 * way. Lookups drop trailing backslashes and compare paths and names without regard to case.
 * Pointers returned by findKey point into keys_ and are invalidated when keys_ grows.
 */
#include "platform/com/registry_file.h"

#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstring>

namespace qcom {

namespace {

const QString kHeader = QStringLiteral("REGEDIT4");
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Used for value names as well as key paths.
bool samePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBelow(const QString& path, const QString& parent)
{
    // True only for a strict descendant. "H\A\B" is below "H\A", but "H\AB" is not, because the
    // character after the parent must be a backslash with at least one character after it.
    return path.size() > parent.size() + 1 && path.at(parent.size()) == QLatin1Char('\\')
        && path.left(parent.size()).compare(parent, Qt::CaseInsensitive) == 0;
}

QString normalizedPath(QString path)
{
    while (path.endsWith(QLatin1Char('\\'))) path.chop(1);
    return path;
}

} // namespace

QString registryQuote(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        // Example: the text C:\x is stored as "C:\\x", surrounding quotes included.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

std::optional<QString> registryUnquote(const QString& data)
{
    if (data.size() < 2 || !data.startsWith(QLatin1Char('"')) || !data.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString out;
    for (qsizetype i = 1; i < data.size() - 1; ++i) {
        QChar c = data.at(i);
        if (c == QLatin1Char('\\')) {
            // A backslash just before the closing quote has nothing to escape, so the data is
            // refused. Any other escaped character is taken as itself.
            if (i + 1 >= data.size() - 1) return std::nullopt;
            c = data.at(++i);
        } else if (c == QLatin1Char('"')) {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

QString RegistryFile::defaultPath()
{
    const QString fromEnv = qEnvironmentVariable("QEL_REGISTRY");
    // Any non-empty QEL_REGISTRY is used, whether or not that file exists.
    if (!fromEnv.isEmpty()) return fromEnv;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Fallback for when Qt reports no writable configuration location.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/QelTools/registry.reg");
}

bool RegistryFile::load(const QString& path, plat::FailureReason* error)
{
    // keys_ is cleared first, so even a failed load leaves an empty registry, never the previous
    // contents.
    keys_.clear();
    if (!QFile::exists(path)) return true;
    // A registry of a few classes is a few kilobytes; a device or a file of megabytes in
    // its place is refused, not read without end.
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok) {
        if (error) {
            using plat::ReasonId;
            *error = read.refusal == plat::ReadRefusal::TooLarge ? plat::FailureReason(ReasonId::RegistryTooLarge)
                   : read.refusal == plat::ReadRefusal::NotAFile
                       ? plat::FailureReason(ReasonId::RegistryNotRegularFile)
                       : plat::systemReason(read.error);
        }
        return false;
    }
    // A registry that names a path CP932 cannot hold is kept in UTF-8 behind its byte-order
    // mark (see save).
    if (read.bytes.startsWith(kUtf8Mark))
        return parse(QString::fromUtf8(read.bytes.mid(3)), error);
    return parse(plat::fromAnsi(read.bytes), error);
}

bool RegistryFile::parse(const QString& text, plat::FailureReason* error)
{
    // Cleared again because parse is also public, and refused text must not leave earlier keys
    // behind.
    keys_.clear();
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Lone CRs are replaced only after CR LF pairs are collapsed, so "\r\n" never becomes two line
    // breaks.
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));

    qsizetype i = 0;
    while (i < lines.size() && lines[i].trimmed().isEmpty()) ++i;
    // Text made only of blank lines is an empty registry, like a missing file.
    if (i == lines.size()) return true;
    QString first = lines[i].trimmed();
    // A byte-order mark that survived decoding is dropped before the header is compared.
    if (first.startsWith(QChar(0xFEFF))) first.remove(0, 1);
    if (first != kHeader) {
        if (error) *error = plat::FailureReason(plat::ReasonId::NotRegistryFile);
        return false;
    }
    ++i;

    Key* current = nullptr;
    for (; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Example: "[HKEY_CLASSES_ROOT\Foo\]" gives the path "HKEY_CLASSES_ROOT\Foo".
            const QString path = normalizedPath(line.mid(1, line.size() - 2));
            // A key that appears twice is merged into its first entry. Its values join, and a
            // later value replaces an earlier one of the same name.
            if (Key* existing = findKey(path)) {
                current = existing;
            } else {
                keys_.push_back(Key{path, {}});
                current = &keys_.back();
            }
            continue;
        }
        if (!current) continue;   // a value before any key has nowhere to go
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            // "@" is the default value, stored under an empty name.
            pos = 1;
        } else if (line.startsWith(QLatin1Char('"'))) {
            // The value name: a quoted text with escapes.
            qsizetype j = 1;
            for (; j < line.size(); ++j) {
                // The escaped character is skipped so that an escaped quote does not end the name.
                if (line.at(j) == QLatin1Char('\\')) { ++j; continue; }
                if (line.at(j) == QLatin1Char('"')) break;
            }
            // A name without a closing quote drops the whole line.
            if (j >= line.size()) continue;
            auto unq = registryUnquote(line.left(j + 1));
            if (!unq) continue;
            name = *unq;
            pos = j + 1;
        } else {
            continue;
        }
        // A line with anything other than "=" right after the name, such as a space, is dropped.
        if (pos >= line.size() || line.at(pos) != QLatin1Char('=')) continue;
        QString data = line.mid(pos + 1);
        // Binary values ("hex:" or "hex(n):") may run over several lines, each but the
        // last ending with a backslash, and are written back as they came. Only lines of
        // hex bytes continue a value, so a key header, another value or a blank line
        // never does.
        static const QRegularExpression binary(QStringLiteral("^hex(\\([0-9A-Fa-f]{1,8}\\))?:"));
        // Example: "00,1f,\" continues a binary value, while "[HKCR\x]" or "@=..." does not.
        static const QRegularExpression bytesLine(QStringLiteral("^[0-9A-Fa-f]{1,2}(,[0-9A-Fa-f]{1,2})*,?\\\\?$"));
        if (binary.match(data).hasMatch()) {
            while (data.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()
                   && bytesLine.match(lines[i + 1].trimmed()).hasMatch()) {
                // Continuation lines are joined with CR LF and two spaces, so toText writes them
                // back as indented lines.
                data += QLatin1String("\r\n  ") + lines[++i].trimmed();
            }
        }
        auto it = std::find_if(current->values.begin(), current->values.end(),
                               [&](const Value& v) { return samePath(v.name, name); });
        // A name repeated within one key keeps its last data.
        if (it != current->values.end())
            it->data = data;
        else
            current->values.push_back(Value{name, data});
    }
    return true;
}

QString RegistryFile::toText() const
{
    // Each key is followed by a blank line, which parse skips on reading.
    QString out = kHeader + QLatin1String("\r\n\r\n");
    for (const Key& key : keys_) {
        out += QLatin1Char('[') + key.path + QLatin1String("]\r\n");
        for (const Value& v : key.values) {
            // An empty name is written as "@", which parse reads back as empty.
            out += v.name.isEmpty() ? QStringLiteral("@") : registryQuote(v.name);
            out += QLatin1Char('=') + v.data + QLatin1String("\r\n");
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

bool RegistryFile::save(const QString& path, QString* error) const
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create the folder of ") + path;
        return false;
    }
    // CP932 as ever; a registry that names what CP932 cannot give back (a program folder
    // named with "é") is written in UTF-8 behind a byte-order mark, as the system registry
    // it stands for keeps every character.
    const QString text = toText();
    // An empty result from firstCharacterNotInAnsi is taken to mean that the whole text fits the
    // ANSI code page. Otherwise the file is UTF-8 behind the mark, which load detects.
    const QByteArray bytes = plat::firstCharacterNotInAnsi(text).isEmpty() ? plat::toAnsi(text)
                                                                           : QByteArray(kUtf8Mark) + text.toUtf8();
    const plat::WriteResult written = plat::writeFileAtomically(path, bytes);
    if (!written && error) *error = written.reason;
    return bool(written);
}

std::optional<QString> RegistryFile::rawValue(const QString& path, const QString& name) const
{
    const Key* key = findKey(path);
    if (!key) return std::nullopt;
    for (const Value& v : key->values)
        if (samePath(v.name, name)) return v.data;
    return std::nullopt;
}

RegistryFile::Key* RegistryFile::findKey(const QString& path)
{
    const QString p = normalizedPath(path);
    for (Key& k : keys_)
        if (samePath(k.path, p)) return &k;
    return nullptr;
}

const RegistryFile::Key* RegistryFile::findKey(const QString& path) const
{
    // Reuses the non-const search; nothing is modified.
    return const_cast<RegistryFile*>(this)->findKey(path);
}

bool RegistryFile::hasSubkeys(const QString& path) const
{
    const QString p = normalizedPath(path);
    for (const Key& k : keys_)
        if (isBelow(k.path, p)) return true;
    return false;
}

bool RegistryFile::keyExists(const QString& path) const
{
    // A key also exists when only its descendants are stored, since a file may list "[H\A\B]"
    // without "[H\A]".
    return findKey(path) != nullptr || hasSubkeys(path);
}

void RegistryFile::createKey(const QString& path)
{
    const QString p = normalizedPath(path);
    const QStringList parts = p.split(QLatin1Char('\\'));
    // The hive itself (the first part) is never written as a key of its own.
    QString sofar = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        sofar += QLatin1Char('\\') + parts[i];
        // New keys go to the end, so they are written out in the order they were created.
        if (!findKey(sofar)) keys_.push_back(Key{sofar, {}});
    }
}

void RegistryFile::setValue(const QString& path, const QString& name, const QString& value)
{
    createKey(path);
    // The key is looked up after createKey, because createKey's push_back can move the keys in
    // memory.
    Key* key = findKey(path);
    // createKey adds nothing for a path without a backslash, so such a path is added here as a key
    // of its own.
    if (!key) {   // a bare hive name
        keys_.push_back(Key{normalizedPath(path), {}});
        key = &keys_.back();
    }
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [&](const Value& v) { return samePath(v.name, name); });
    if (it != key->values.end())
        it->data = registryQuote(value);
    else
        key->values.push_back(Value{name, registryQuote(value)});
}

std::optional<QString> RegistryFile::value(const QString& path, const QString& name) const
{
    const Key* key = findKey(path);
    if (!key) return std::nullopt;
    for (const Value& v : key->values)
        if (samePath(v.name, name)) return registryUnquote(v.data);
    return std::nullopt;
}

bool RegistryFile::removeKeyTree(const QString& path)
{
    const QString p = normalizedPath(path);
    const auto before = keys_.size();
    // Removes the key and every strict descendant in one pass, keeping the other keys in their
    // order.
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(),
                               [&](const Key& k) { return samePath(k.path, p) || isBelow(k.path, p); }),
                keys_.end());
    // Also true when only descendants of the path were stored.
    return keys_.size() != before;
}

bool RegistryFile::removeKeyIfEmpty(const QString& path)
{
    const Key* key = findKey(path);
    // Only a stored key with no values and no descendants is removed.
    if (!key || !key->values.empty() || hasSubkeys(path)) return false;
    return removeKeyTree(path);
}

QStringList RegistryFile::keyPaths() const
{
    QStringList out;
    for (const Key& k : keys_) out << k.path;
    return out;
}

QStringList RegistryFile::valueNames(const QString& path) const
{
    QStringList out;
    if (const Key* key = findKey(path))
        for (const Value& v : key->values) out << v.name;
    return out;
}

} // namespace qcom
