#pragma once
// The one way the programs replace a file: the bytes go to a temporary file in the same
// folder, each write, the sync to disk and the close are checked, and only then is the
// temporary renamed over the file. On any failure the temporary is removed, the old
// file keeps its bytes and the result says which step failed and why, so the caller can
// report it. A full disk, a lost device or a folder without write permission therefore
// never leaves an empty or torn file behind.
//
//     const plat::WriteResult r = plat::writeFileAtomically(path, bytes);
//     if (!r)
//         report(r.failure);   // in the words of the run's language where they can be read
#include "platform/failure_reason.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace plat {

// The steps of a write, in order. Target: the name leads somewhere no write may go.
enum class WriteStep { Target, Open, Write, Mode, Sync, Close, Rename };

struct WriteResult {
    bool ok = true;
    WriteStep failedStep = WriteStep::Open;   // meaningful when !ok
    int error = 0;                            // errno of the failed step
    QString reason;                           // "path: step: system text", for logs
    // The same reason as ids with their values, for the words of the run's language: the
    // file (ReasonId::FileNotReplaced), then the step or the refusal, then the system's text.
    FailureReason failure;
    explicit operator bool() const { return ok; }
};

// Replaces the file at path by bytes (an existing file's permission bits are kept). The
// file's own write permission is not consulted: callers that honour a read-only file
// check plat::isReadOnly first.
// Symbolic links and special files (a refusal: step Target, errno EPERM, nothing written):
// - a link, pipe, socket or device lying in the program folder is replaced by the new
//   file; what a link points to is never written;
// - a link elsewhere is followed when it leads to a regular file that is not in the
//   program folder, and refused otherwise (a link into the program folder at any step
//   of a chain, a link to a device, pipe, socket or folder);
// - a link that leads nowhere is replaced;
// - a folder, and elsewhere a device, pipe or socket, at path is refused.
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);

// The same write with the bytes read a piece at a time, so that a file of any size is
// copied in a bounded buffer: read(buffer, size) fills up to size bytes and returns how
// many it gave, 0 at the end, or -1 when the source failed (the write then fails at step
// Write with EIO, the old file keeping its bytes; the caller knows the source's reason).
using ChunkSource = std::function<qint64(char* buffer, qint64 size)>;
WriteResult writeFileAtomically(const QString& path, const ChunkSource& read);

// The reason of a failed write without the file in front, for a message that names the
// file already: "cannot flush to disk: No space left on device", "not written: ...".
FailureReason failureWithoutPath(const WriteResult& result);

// Test seam: called before each step; a non-zero errno makes that step fail with it.
// nullptr removes the hook.
void setWriteFaultHook(std::function<int(WriteStep)> hook);

// Temporary files: every writer of the program names them ".qeltmp." + file name + "."
// + eight hex digits (temporaryNameFor, a new random name each call), and only such a
// name is taken for one. A successful write removes the temporaries of its own file that
// killed writes left in its folder.
QString temporaryNameFor(const QString& fileName);
bool isTemporaryNameOf(const QString& candidate, const QString& fileName);
// Removes, in folder, the temporary files that an interrupted write of one of fileNames
// left behind, and nothing else (a temporary still being written is kept). Returns how
// many were removed.
int removeTemporaryFiles(const QString& folder, const QStringList& fileNames);
// Removes, in folder, every stale temporary of this writer's naming, of whatever file:
// a plain file (no link) of the running user, named as writeFileAtomically names them,
// that no writer holds and that nobody has written to for kStaleTemporarySeconds. A
// live write holds its lock until its close and writes the file as it goes; the age
// also spares another program's live file that happens to carry such a name. Returns
// how many were removed. A save into a user's folder calls it after its own rename.
constexpr int kStaleTemporarySeconds = 60;
int removeStaleTemporaries(const QString& folder);

} // namespace plat
