#include "platform/ini_profile.h"

#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile_text.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// ---------------------------------------------------------------------------------
// Reading, with a small cache of parsed files. A file is parsed again only when its
// bytes changed: while its identity, size and change times are the ones seen before,
// and it had not been changed during the last seconds before they were seen, it is not
// even read (the change time moves forward on every change and cannot be set back, so
// a later change always shows, even where the file system keeps coarse time stamps);
// otherwise its bytes are read and compared with the cached ones.

struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime {};
    struct timespec ctime {};

    bool operator==(const FileStamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec
            && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

struct CacheEntry {
    FileStamp stamp;
    bool settled = false;   // stamp seen well after the file's last change
    QByteArray bytes;
    std::shared_ptr<const IniText> text;
};

std::mutex cacheMutex;
std::map<QString, CacheEntry> readCache;
constexpr size_t kCacheFiles = 16;
constexpr int64_t kSettledSeconds = 2;
constexpr qint64 kCacheMaxBytes = 4 * 1024 * 1024;

bool statFile(const QString& path, struct stat& st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

// Files with a write batch open: their text lives here until the batch commits.
struct BatchState {
    IniText text;
    bool loadOk = false;
    bool dirty = false;
    int depth = 0;
};
std::mutex batchMutex;
std::map<QString, BatchState> openBatches;

QString batchKey(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Files with a read scope open: the text read first while the scope is open.
struct ReadScopeState {
    std::shared_ptr<const IniText> text;   // null until the first read, and after a write
    int depth = 0;
};
std::mutex readScopeMutex;
std::map<QString, ReadScopeState> openReadScopes;

void forget(const QString& path)
{
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        readCache.erase(path);
    }
    std::lock_guard<std::mutex> lock(readScopeMutex);
    if (!openReadScopes.empty()) {
        auto it = openReadScopes.find(batchKey(path));
        if (it != openReadScopes.end())
            it->second.text.reset();
    }
}

bool isSettled(const struct stat& st)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t nowSec = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return static_cast<int64_t>(st.st_ctim.tv_sec) + kSettledSeconds < nowSec;
}

void remember(const QString& path, const struct stat& st, const QByteArray& bytes,
              const std::shared_ptr<const IniText>& text)
{
    if (bytes.size() > kCacheMaxBytes)
        return;
    std::lock_guard<std::mutex> lock(cacheMutex);
    if (readCache.size() >= kCacheFiles && readCache.find(path) == readCache.end())
        readCache.clear();
    readCache[path] = CacheEntry{stampOf(st), isSettled(st), bytes, text};
}

std::shared_ptr<const IniText> loadFromDisk(const QString& path);

// The parsed file, or an empty text when the file is missing or cannot be read.
std::shared_ptr<const IniText> loadForReading(const QString& path)
{
    {
        std::lock_guard<std::mutex> lock(batchMutex);
        if (!openBatches.empty()) {
            auto it = openBatches.find(batchKey(path));
            if (it != openBatches.end())
                return std::make_shared<const IniText>(it->second.text);
        }
    }
    bool scoped = false;
    {
        std::lock_guard<std::mutex> lock(readScopeMutex);
        if (!openReadScopes.empty()) {
            auto it = openReadScopes.find(batchKey(path));
            if (it != openReadScopes.end()) {
                if (it->second.text)
                    return it->second.text;
                scoped = true;
            }
        }
    }
    const std::shared_ptr<const IniText> text = loadFromDisk(path);
    if (scoped) {
        std::lock_guard<std::mutex> lock(readScopeMutex);
        auto it = openReadScopes.find(batchKey(path));
        if (it != openReadScopes.end() && !it->second.text)
            it->second.text = text;
    }
    return text;
}

// The parsed file as it is on disk now (through the cache of parsed files).
std::shared_ptr<const IniText> loadFromDisk(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || !statFile(path, st) || !S_ISREG(st.st_mode))
        return std::make_shared<const IniText>();
    const FileStamp stamp = stampOf(st);
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = readCache.find(path);
        if (it != readCache.end() && it->second.settled && it->second.stamp == stamp)
            return it->second.text;
    }
    // A file far larger than any ini file the programs know, or one that stopped being a
    // plain file since the stat, reads as an empty file.
    const GuardedRead read = readGuarded(path);
    if (!read.ok)
        return std::make_shared<const IniText>();
    const QByteArray& bytes = read.bytes;
    std::shared_ptr<const IniText> text;
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = readCache.find(path);
        if (it != readCache.end() && it->second.bytes == bytes)
            text = it->second.text;
    }
    if (!text)
        text = std::make_shared<const IniText>(IniText::fromBytes(bytes));
    remember(path, st, bytes, text);
    return text;
}

// ---------------------------------------------------------------------------------
// Writing.

// The current lines of a file that is about to be rewritten. False when the file
// exists but cannot be rewritten (a folder, read-only, unreadable).
bool loadForWriting(const QString& path, IniText& text)
{
    struct stat st {};
    if (!statFile(path, st)) {
        if (errno != ENOENT)
            return false;
        text = IniText();
        return true;
    }
    if (!S_ISREG(st.st_mode))
        return false;
    // A file without write permission is read-only even for a user whose rights would
    // let them replace it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
        || ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return false;
    // A file too large to be read is not rewritten either: it is none of the program's.
    const GuardedRead read = readGuarded(path);
    if (!read.ok)
        return false;
    text = IniText::fromBytes(read.bytes);
    return true;
}

// Replaces the file at path by data through the one checked atomic write, then forgets
// what was cached of the old text.
bool replaceFileAtomically(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    const QString target = info.exists() ? info.canonicalFilePath() : path;
    if (!writeFileAtomically(path, data))
        return false;
    forget(path);
    if (target != path)
        forget(target);
    return true;
}

bool saveText(const IniText& text, const QString& path)
{
    const QByteArray bytes = text.toBytes();
    if (!replaceFileAtomically(path, bytes))
        return false;
    // The next read finds the text parsed already (after comparing the bytes).
    struct stat st {};
    if (statFile(path, st))
        remember(path, st, bytes, std::make_shared<const IniText>(IniText::fromBytes(bytes)));
    return true;
}

// Applies edit to the text of the file: in memory while a batch is open for it, else
// read, edited and replaced at once. edit returns whether it changed anything.
bool editFile(const QString& path, const std::function<bool(IniText&)>& edit)
{
    {
        std::lock_guard<std::mutex> lock(batchMutex);
        if (!openBatches.empty()) {
            auto it = openBatches.find(batchKey(path));
            if (it != openBatches.end()) {
                if (!it->second.loadOk)
                    return false;
                if (edit(it->second.text))
                    it->second.dirty = true;
                return true;
            }
        }
    }
    IniText text;
    if (!loadForWriting(path, text))
        return false;
    if (!edit(text))
        return true;   // nothing to change: the file stays as it is
    return saveText(text, path);
}

// Line breaks inside a value would start new lines (and so new keys or sections) in
// the file: they become blanks.
QString flattenLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// A section name that could not be read back as the same section, or a key that would
// read back as another key or as a section header, is refused.
bool isWritableSectionName(const QString& section)
{
    return !section.trimmed().isEmpty() && !hasLineBreak(section) && !section.contains(QLatin1Char(']'));
}

bool isWritableKey(const QString& key)
{
    const QString k = key.trimmed();
    return !k.isEmpty() && !hasLineBreak(key) && !k.contains(QLatin1Char('='))
        && !k.startsWith(QLatin1Char('['));
}

// Appends to a list of NUL-separated entries as a buffer of bufferChars bytes holds
// them (the last entry may be cut, never inside a double-byte character). False when
// the buffer is full.
bool appendWithinBuffer(QStringList& out, int& usedBytes, const QString& entry, int bufferChars)
{
    if (bufferChars <= 0) {
        out.append(entry);
        return true;
    }
    const int room = bufferChars - 2 - usedBytes;   // the list ends with two NULs
    if (room <= 0)
        return false;
    const int len = ansiLength(entry);
    if (len <= room) {
        out.append(entry);
        usedBytes += len + 1;
        return true;
    }
    const QString cut = ansiLeft(entry, room);
    if (!cut.isEmpty())
        out.append(cut);
    usedBytes = bufferChars;
    return false;
}

} // namespace

QString profileGetString(const QString& section, const QString& key, const QString& def,
                         const QString& path, int bufferChars)
{
    const auto text = loadForReading(path);
    QString value = def;
    if (const IniText::Section* s = text->findSection(section)) {
        if (const IniText::Entry* e = text->findKey(*s, key)) {
            value = e->value;
            if (value.size() >= 2) {
                const QChar q = value.front();
                if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && value.back() == q)
                    value = value.mid(1, value.size() - 2);
            }
        }
    }
    if (bufferChars > 0)
        value = ansiLeft(value, bufferChars - 1);
    return value;
}

QStringList profileGetSection(const QString& section, const QString& path, int bufferChars)
{
    const auto text = loadForReading(path);
    QStringList out;
    const IniText::Section* s = text->findSection(section);
    if (!s)
        return out;
    int used = 0;
    for (const IniText::Entry& e : s->entries) {
        const QString line = e.hasEquals ? e.key + QLatin1Char('=') + e.value : e.key;
        if (!appendWithinBuffer(out, used, line, bufferChars))
            break;
    }
    return out;
}

QStringList profileGetSectionNames(const QString& path, int bufferChars)
{
    const auto text = loadForReading(path);
    QStringList out;
    int used = 0;
    for (const QString& name : text->sectionNames())
        if (!appendWithinBuffer(out, used, name, bufferChars))
            break;
    return out;
}

bool profileWriteString(const QString& section, const QString& key, const QString& value,
                        const QString& path)
{
    if (!isWritableSectionName(section) || !isWritableKey(key))
        return false;
    const QString flat = flattenLineBreaks(value);
    return editFile(path, [&](IniText& text) {
        text.setValue(section, key, flat);
        return true;
    });
}

bool profileDeleteKey(const QString& section, const QString& key, const QString& path)
{
    return editFile(path, [&](IniText& text) { return text.removeKey(section, key); });
}

bool profileDeleteSection(const QString& section, const QString& path)
{
    return editFile(path, [&](IniText& text) { return text.removeSection(section); });
}

bool profileWriteSection(const QString& section, const QStringList& entries, const QString& path)
{
    if (!isWritableSectionName(section))
        return false;
    QStringList lines;
    for (const QString& entry : entries) {
        const QString line = flattenLineBreaks(entry);
        if (trimBlanks(line).startsWith(QLatin1Char('[')))
            return false;   // would read back as a section header
        lines.append(line);
    }
    return editFile(path, [&](IniText& text) {
        text.replaceSection(section, lines);
        return true;
    });
}

void resetProfileCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex);
    readCache.clear();
}

ProfileReadScope::ProfileReadScope(const QString& path) : key_(batchKey(path))
{
    std::lock_guard<std::mutex> lock(readScopeMutex);
    ++openReadScopes[key_].depth;
}

ProfileReadScope::~ProfileReadScope()
{
    std::lock_guard<std::mutex> lock(readScopeMutex);
    auto it = openReadScopes.find(key_);
    if (it != openReadScopes.end() && --it->second.depth <= 0)
        openReadScopes.erase(it);
}

ProfileBatch::ProfileBatch(const QString& path) : path_(path)
{
    const QString key = batchKey(path);
    std::lock_guard<std::mutex> lock(batchMutex);
    auto it = openBatches.find(key);
    if (it != openBatches.end()) {
        ++it->second.depth;   // joins the batch already open for the file
        return;
    }
    BatchState state;
    state.loadOk = QFileInfo(QFileInfo(path).absolutePath()).isDir() && loadForWriting(path, state.text);
    state.depth = 1;
    openBatches.emplace(key, std::move(state));
}

ProfileBatch::~ProfileBatch()
{
    commit();
}

bool ProfileBatch::commit()
{
    if (done_)
        return result_;
    done_ = true;
    BatchState state;
    {
        std::lock_guard<std::mutex> lock(batchMutex);
        auto it = openBatches.find(batchKey(path_));
        if (it == openBatches.end())
            return result_ = false;
        if (--it->second.depth > 0)
            return result_ = it->second.loadOk;   // the outer batch writes
        state = std::move(it->second);
        openBatches.erase(it);
    }
    if (!state.loadOk)
        return result_ = false;
    if (!state.dirty)
        return result_ = true;
    return result_ = saveText(state.text, path_);
}

} // namespace plat
