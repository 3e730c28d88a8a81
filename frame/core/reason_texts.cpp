/*
 * Puts the platform's failure reasons into the run's language. reasonTextId maps each
 * plat::ReasonId to a message id of the language tables. reasonText hands plat::reasonText a
 * loader that fetches that message through fncFenwickLoadResString. systemReasonText first asks
 * the platform for the reason behind an errno and then takes the same path, so every reason text
 * goes through the one mapping below.
 */
#include "frame/core/reason_texts.h"

#include "frame/core/language_library.h"
#include "lang/message_ids.h"

long core::reasonTextId(plat::ReasonId id)
{
    using plat::ReasonId;
    // One case per reason, each returning its own msg:: constant. A ReasonId with no case here
    // falls out of the switch and gets 0.
    switch (id) {
    case ReasonId::PathNotAbsolute: return msg::kReasonPathNotAbsolute;
    case ReasonId::NoSuchFile: return msg::kReasonNoSuchFile;
    case ReasonId::OnlyProgramFolderLibraries: return msg::kReasonOnlyProgramFolderLibraries;
    case ReasonId::NoClassObjectEntry: return msg::kReasonNoClassObjectEntry;
    case ReasonId::RegistryUnreadable: return msg::kReasonRegistryUnreadable;
    case ReasonId::NotRegistered: return msg::kReasonNotRegistered;
    case ReasonId::NoServerLibrary: return msg::kReasonNoServerLibrary;
    case ReasonId::NoClassFactory: return msg::kReasonNoClassFactory;
    case ReasonId::LibraryNotLoaded: return msg::kReasonLibraryNotLoaded;
    case ReasonId::NoObjectCreated: return msg::kReasonNoObjectCreated;
    case ReasonId::GraphStateNotLoaded: return msg::kReasonGraphStateNotLoaded;
    case ReasonId::GraphHasNoWindow: return msg::kReasonGraphHasNoWindow;
    case ReasonId::RegistryTooLarge: return msg::kReasonRegistryTooLarge;
    case ReasonId::RegistryNotRegularFile: return msg::kReasonRegistryNotRegularFile;
    case ReasonId::NotRegistryFile: return msg::kReasonNotRegistryFile;
    case ReasonId::LibraryNotRegularFile: return msg::kReasonLibraryNotRegularFile;
    case ReasonId::FileNotRead: return msg::kReasonFileNotRead;
    case ReasonId::ProgramHeaderSizeWrong: return msg::kReasonProgramHeaderSizeWrong;
    case ReasonId::SectionHeaderSizeWrong: return msg::kReasonSectionHeaderSizeWrong;
    case ReasonId::ProgramHeaderTableCutShort: return msg::kReasonProgramHeaderTableCutShort;
    case ReasonId::SegmentCutShort: return msg::kReasonSegmentCutShort;
    case ReasonId::SectionHeaderTableCutShort: return msg::kReasonSectionHeaderTableCutShort;
    case ReasonId::SectionCutShort: return msg::kReasonSectionCutShort;
    case ReasonId::FileNotReplaced: return msg::kReasonFileNotReplaced;
    case ReasonId::CannotWriteThere: return msg::kReasonCannotWriteThere;
    case ReasonId::CannotCreateTemporary: return msg::kReasonCannotCreateTemporary;
    case ReasonId::CannotWrite: return msg::kReasonCannotWrite;
    case ReasonId::CannotSetPermissions: return msg::kReasonCannotSetPermissions;
    case ReasonId::CannotFlushToDisk: return msg::kReasonCannotFlushToDisk;
    case ReasonId::CannotClose: return msg::kReasonCannotClose;
    case ReasonId::CannotReplaceFile: return msg::kReasonCannotReplaceFile;
    case ReasonId::NotWritten: return msg::kReasonNotWritten;
    case ReasonId::LinkToProgramFile: return msg::kReasonLinkToProgramFile;
    case ReasonId::LinkToNonRegularFile: return msg::kReasonLinkToNonRegularFile;
    case ReasonId::NotRegularFile: return msg::kReasonNotRegularFile;
    case ReasonId::PermissionDenied: return msg::kReasonPermissionDenied;
    case ReasonId::ReadOnlyFileSystem: return msg::kReasonReadOnlyFileSystem;
    case ReasonId::NoSpaceLeft: return msg::kReasonNoSpaceLeft;
    case ReasonId::NoSuchFileOrFolder: return msg::kReasonNoSuchFileOrFolder;
    case ReasonId::IsFolder: return msg::kReasonIsFolder;
    case ReasonId::NameTooLong: return msg::kReasonNameTooLong;
    case ReasonId::SystemMessage: return msg::kReasonSystemMessage;
    }
    // Reached only by a value outside the listed enumerators, for example one cast from an
    // integer; the loader is then asked for id 0.
    return 0;
}

QString core::reasonText(const plat::FailureReason& reason)
{
    // The lambda only maps an id to its text. plat::reasonText decides how the loaded words and
    // the reason's values are combined, so this file holds no formatting.
    return plat::reasonText(reason, [](plat::ReasonId id) { return fncFenwickLoadResString(core::reasonTextId(id)); });
}

QString core::systemReasonText(int error)
{
    // plat::systemReason chooses which ReasonId an errno gets; this side only words the result.
    return core::reasonText(plat::systemReason(error));
}
