/*
 * Builds failure texts from chains of reason parts: systemReason maps errno values to ids, because
 * appends a cause's parts, and reasonText turns the chain into one string. reasonText walks the
 * parts from last to first, so the innermost cause is filled first and its text becomes the extra
 * value after the inserts of the part before it. Words come from the caller's ReasonWords function
 * when it gives a non-empty string, else from englishReasonWords. They are filled by a single
 * left-to-right pass.
 */
#include "platform/failure_reason.h"

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

// %1 ... %9 replaced by values in one pass, so that a value holding "%2" (a path) stays
// as it is; a place without a value stays as written.
QString filled(const QString& words, const QStringList& values)
{
    QString out;
    out.reserve(words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words[i];
        // A '%' at the very end, or one before a non-digit, is copied as it is.
        if (c == QLatin1Char('%') && i + 1 < words.size()) {
            // digitValue gives -1 for a non-digit, and only one digit is read, so "%10" is %1
            // followed by "0".
            const int n = words[i + 1].digitValue();
            // A place past the values given is kept: with one value, "%1: %2" becomes "x: %2".
            if (n >= 1 && n <= values.size()) {
                out += values[n - 1];
                // Skips the digit just consumed.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

const QList<ReasonId>& allReasonIds()
{
    // Built once, on the first call; the loop relies on the enumerators running from 0 without
    // gaps up to SystemMessage, the last one.
    static const QList<ReasonId> ids = [] {
        QList<ReasonId> list;
        for (int i = 0; i <= static_cast<int>(ReasonId::SystemMessage); ++i)
            list << static_cast<ReasonId>(i);
        return list;
    }();
    return ids;
}

FailureReason FailureReason::because(const FailureReason& cause) const
{
    // A copy with the cause's parts appended after its own, so a.because(b).because(c) gives parts
    // a, b, c, each part explaining the one before it.
    FailureReason chained = *this;
    chained.parts += cause.parts;
    return chained;
}

FailureReason systemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return FailureReason(ReasonId::PermissionDenied);
    case EROFS: return FailureReason(ReasonId::ReadOnlyFileSystem);
    case ENOSPC:
    case EDQUOT: return FailureReason(ReasonId::NoSpaceLeft);
    case ENOENT: return FailureReason(ReasonId::NoSuchFileOrFolder);
    case EISDIR: return FailureReason(ReasonId::IsFolder);
    case ENAMETOOLONG: return FailureReason(ReasonId::NameTooLong);
    // Any other errno keeps the system's message as the single insert, decoded from the local
    // 8-bit encoding.
    default: return FailureReason(ReasonId::SystemMessage, {QString::fromLocal8Bit(std::strerror(error))});
    }
}

QString englishReasonWords(ReasonId id)
{
    switch (id) {
    case ReasonId::PathNotAbsolute: return QStringLiteral("the registered path is not absolute");
    case ReasonId::NoSuchFile: return QStringLiteral("there is no such file");
    case ReasonId::OnlyProgramFolderLibraries: return QStringLiteral("only libraries in the program folder %1 are loaded");
    case ReasonId::NoClassObjectEntry: return QStringLiteral("it has no DllGetClassObject");
    case ReasonId::RegistryUnreadable: return QStringLiteral("cannot read the registry %1: %2");
    case ReasonId::NotRegistered: return QStringLiteral("%1 is not registered");
    case ReasonId::NoServerLibrary: return QStringLiteral("no server library is registered for %1");
    case ReasonId::NoClassFactory: return QStringLiteral("it has no class factory for %1");
    case ReasonId::LibraryNotLoaded: return QStringLiteral("the library %1 of %2 was not loaded: %3");
    case ReasonId::NoObjectCreated: return QStringLiteral("the class %1 did not create an object");
    case ReasonId::GraphStateNotLoaded: return QStringLiteral("the saved state of the graph control cannot be loaded");
    case ReasonId::GraphHasNoWindow: return QStringLiteral("the graph control has no window");
    case ReasonId::RegistryTooLarge: return QStringLiteral("far larger than a registry file");
    case ReasonId::RegistryNotRegularFile: return QStringLiteral("not a regular file");
    case ReasonId::NotRegistryFile: return QStringLiteral("not a registry file: the first line is not REGEDIT4");
    case ReasonId::LibraryNotRegularFile: return QStringLiteral("it is not a regular file");
    case ReasonId::FileNotRead: return QStringLiteral("the file could not be read");
    case ReasonId::ProgramHeaderSizeWrong: return QStringLiteral("the file is damaged: its program header size is wrong");
    case ReasonId::SectionHeaderSizeWrong: return QStringLiteral("the file is damaged: its section header size is wrong");
    case ReasonId::ProgramHeaderTableCutShort:
        return QStringLiteral("the file is damaged or cut short: the program header table reaches to byte %1, "
                              "but the file has only %2 bytes");
    case ReasonId::SegmentCutShort:
        return QStringLiteral("the file is damaged or cut short: segment %1 reaches to byte %2, "
                              "but the file has only %3 bytes");
    case ReasonId::SectionHeaderTableCutShort:
        return QStringLiteral("the file is damaged or cut short: the section header table reaches to byte %1, "
                              "but the file has only %2 bytes");
    case ReasonId::SectionCutShort:
        return QStringLiteral("the file is damaged or cut short: section %1 reaches to byte %2, "
                              "but the file has only %3 bytes");
    case ReasonId::FileNotReplaced: return QStringLiteral("%1: %2");
    case ReasonId::CannotWriteThere: return QStringLiteral("cannot write there: %1");
    case ReasonId::CannotCreateTemporary: return QStringLiteral("cannot create the temporary file: %1");
    case ReasonId::CannotWrite: return QStringLiteral("cannot write: %1");
    case ReasonId::CannotSetPermissions: return QStringLiteral("cannot set the permissions: %1");
    case ReasonId::CannotFlushToDisk: return QStringLiteral("cannot flush to disk: %1");
    case ReasonId::CannotClose: return QStringLiteral("cannot close: %1");
    case ReasonId::CannotReplaceFile: return QStringLiteral("cannot replace the file: %1");
    case ReasonId::NotWritten: return QStringLiteral("not written: %1");
    case ReasonId::LinkToProgramFile: return QStringLiteral("a link to one of the program's own files (%1)");
    case ReasonId::LinkToNonRegularFile:
        return QStringLiteral("a link to something that is not a regular file (a device, pipe, socket or folder)");
    case ReasonId::NotRegularFile: return QStringLiteral("not a regular file (a device, pipe, socket or folder)");
    case ReasonId::PermissionDenied: return QStringLiteral("Permission denied");
    case ReasonId::ReadOnlyFileSystem: return QStringLiteral("Read-only file system");
    case ReasonId::NoSpaceLeft: return QStringLiteral("No space left on device");
    case ReasonId::NoSuchFileOrFolder: return QStringLiteral("No such file or folder");
    case ReasonId::IsFolder: return QStringLiteral("Is a folder");
    case ReasonId::NameTooLong: return QStringLiteral("File name too long");
    case ReasonId::SystemMessage: return QStringLiteral("%1");
    }
    // Reached only for a value outside the enumerators; the empty words then fill to an empty
    // text.
    return QString();
}

QString reasonText(const FailureReason& reason, ReasonWords words)
{
    // An empty reason runs no loop and gives an empty text.
    QString text;
    // Last part first. With parts [LibraryNotLoaded {"a.so", "P.Q"}, PermissionDenied {}], i=1
    // gives "Permission denied", and i=0 adds it as %3: "the library a.so of P.Q was not loaded:
    // Permission denied".
    for (qsizetype i = reason.parts.size() - 1; i >= 0; --i) {
        const ReasonPart& part = reason.parts[i];
        // A language function that returns empty for an id falls back to English for that part
        // only.
        QString own = words ? words(part.id) : QString();
        if (own.isEmpty())
            own = englishReasonWords(part.id);
        QStringList values = part.inserts;
        // Only a part with a cause after it gets the extra value; the innermost part uses its own
        // inserts alone.
        if (i + 1 < reason.parts.size())
            values << text;
        text = filled(own, values);
    }
    return text;
}

} // namespace plat
