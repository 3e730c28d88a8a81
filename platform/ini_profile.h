#pragma once
// Ini files with the semantics of the Windows profile functions (CP932 files, CR LF
// written, CR LF / LF / CR read). Every write is atomic: a temporary file in the same
// folder renamed over the old one.
#include <QString>
#include <QStringList>

namespace plat {

// GetPrivateProfileString: the value of key in section, or def when the key is
// missing. A value wrapped in one pair of matching quotes comes back without them.
// bufferChars > 0 cuts the result as a buffer of that size would (at most
// bufferChars - 1 characters); 0 or below means no cut. Buffer sizes count CP932 bytes,
// as the ANSI profile functions do, and a cut never splits a double-byte character.
QString profileGetString(const QString& section, const QString& key, const QString& def,
                         const QString& path, int bufferChars = 0);

// GetPrivateProfileSection: the lines of a section ("key=value" entries and bare lines
// as they stand, quotes kept). An empty or missing section gives an empty list.
QStringList profileGetSection(const QString& section, const QString& path, int bufferChars = 0);

// GetPrivateProfileSectionNames: the section names in file order.
QStringList profileGetSectionNames(const QString& path, int bufferChars = 0);

// WritePrivateProfileString: creates file and section when missing, replaces the first
// matching key in place or appends it at the end of its section. False on failure
// (read-only file, missing folder). Every other line is kept byte for byte. Line breaks
// inside a value become blanks; a section name holding "]" or a key holding "=" or
// starting with "[" is refused (false), as neither would read back as written.
bool profileWriteString(const QString& section, const QString& key, const QString& value,
                        const QString& path);
// Removing a key or section that is not there succeeds and leaves the file as it is.
bool profileDeleteKey(const QString& section, const QString& key, const QString& path);
bool profileDeleteSection(const QString& section, const QString& path);

// WritePrivateProfileSection: replaces every line of the section with entries.
bool profileWriteSection(const QString& section, const QStringList& entries, const QString& path);

// Forgets the files read so far (their next read goes to the disk). Open write
// batches belong to their ProfileBatch objects and stay.
void resetProfileCache();

// A read scope for one file: while one is open, the file is read from the disk once and
// every later read of it is served from that text, until a write through these
// functions changes the file. For a reader that takes hundreds of keys from one file in
// a row (a bank configuration file), one read of the file instead of one per key, and
// every key from the same version of the file. Scopes on the same file nest.
class ProfileReadScope {
public:
    explicit ProfileReadScope(const QString& path);
    ~ProfileReadScope();
    ProfileReadScope(const ProfileReadScope&) = delete;
    ProfileReadScope& operator=(const ProfileReadScope&) = delete;

private:
    QString key_;
};

// A write batch for one file. Each write above replaces the file on disk and flushes
// it, which is right for a key written now and then but slow for a file written key by
// key (thousands of keys). While a batch is open for a file, writes to it change only a
// copy in memory (reads see that copy) and the file is replaced once, atomically, by
// commit() or, failing that, by the destructor. A file that cannot be written (read-only,
// a folder, missing folder) makes every write of the batch and commit() return false.
// Open the batch after deleting a file that is to be written anew. A second batch on
// the same file joins the first; the outermost one writes.
class ProfileBatch {
public:
    explicit ProfileBatch(const QString& path);
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // True when the collected writes are on disk (or nothing was changed).
    bool commit();

private:
    QString path_;
    bool done_ = false;
    bool result_ = false;
};

} // namespace plat
