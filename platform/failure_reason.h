#pragma once
// Why something of this floor failed, in a form the floor that tells the user puts into
// the words of the run's language: this floor reads no language library. A reason is an
// id with the values its words name (a path, a ProgID, a byte count), and may go on
// with the reason behind it ("the library ... was not loaded: <why>").
#include <QList>
#include <QString>
#include <QStringList>

namespace plat {

enum class ReasonId {
    // The host of a registered class and the registry file.
    PathNotAbsolute,                // the registered path is not absolute
    NoSuchFile,                     // there is no such file
    OnlyProgramFolderLibraries,     // %1 the program folder
    NoClassObjectEntry,             // the library has no DllGetClassObject
    RegistryUnreadable,             // %1 the registry file, %2 why
    NotRegistered,                  // %1 the ProgID
    NoServerLibrary,                // %1 the ProgID
    NoClassFactory,                 // %1 the ProgID
    LibraryNotLoaded,               // %1 the library, %2 the ProgID, %3 why
    NoObjectCreated,                // %1 the ProgID
    GraphStateNotLoaded,            // the saved state of the graph control
    GraphHasNoWindow,
    RegistryTooLarge,
    RegistryNotRegularFile,
    NotRegistryFile,                // the first line is not REGEDIT4
    // A library file checked before it is loaded.
    LibraryNotRegularFile,
    FileNotRead,
    ProgramHeaderSizeWrong,
    SectionHeaderSizeWrong,
    ProgramHeaderTableCutShort,     // %1 the byte it reaches to, %2 the file's size
    SegmentCutShort,                // %1 the segment, %2 the byte it reaches to, %3 the size
    SectionHeaderTableCutShort,     // %1 the byte it reaches to, %2 the file's size
    SectionCutShort,                // %1 the section, %2 the byte it reaches to, %3 the size
    // A file replaced by writeFileAtomically: the file, then the step that failed or why
    // nothing was written there.
    FileNotReplaced,                // %1 the file, %2 what failed
    CannotWriteThere,               // %1 why
    CannotCreateTemporary,          // %1 why
    CannotWrite,                    // %1 why
    CannotSetPermissions,           // %1 why
    CannotFlushToDisk,              // %1 why
    CannotClose,                    // %1 why
    CannotReplaceFile,              // %1 why
    NotWritten,                     // %1 why
    LinkToProgramFile,              // %1 the file the link leads to
    LinkToNonRegularFile,
    NotRegularFile,
    // The common refusals of the system (errno), in the words of the run's language.
    PermissionDenied,               // EACCES, EPERM
    ReadOnlyFileSystem,             // EROFS
    NoSpaceLeft,                    // ENOSPC, EDQUOT
    NoSuchFileOrFolder,             // ENOENT
    IsFolder,                       // EISDIR
    NameTooLong,                    // ENAMETOOLONG
    // The system's own message (errno, the loader), already in the system's language.
    SystemMessage,                  // %1 the message
};

// Every id, for tables that must hold them all.
const QList<ReasonId>& allReasonIds();

struct ReasonPart {
    ReasonId id = ReasonId::SystemMessage;
    QStringList inserts;
};

// What failed, then why: each part after the first fills the place after the inserts of
// the part before it. Empty: no failure.
struct FailureReason {
    QList<ReasonPart> parts;

    FailureReason() = default;
    FailureReason(ReasonId id, QStringList inserts = {}) : parts{ReasonPart{id, std::move(inserts)}} {}
    bool isEmpty() const { return parts.isEmpty(); }
    // This reason followed by the reason behind it.
    FailureReason because(const FailureReason& cause) const;
};

// Why the system refused, from its error number: a reason of its own for the common
// refusals, the system's own message for any other.
FailureReason systemReason(int error);

// This floor's English words for an id, with %1, %2 ... where its values go.
QString englishReasonWords(ReasonId id);

// The words of the run's language for an id; empty when it has none (the English ones
// stand then).
using ReasonWords = QString (*)(ReasonId id);

// The text of a reason: each part's words with its values filled in, the text of the
// part after it filling the last place. Without words (nullptr): this floor's English,
// for where no language library can be read (the language library's own failure, the
// command-line tools).
QString reasonText(const FailureReason& reason, ReasonWords words = nullptr);

} // namespace plat
