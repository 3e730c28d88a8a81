/*
 * Resolves a ProgID to a CLSID and then to a server library through a RegistryFile, and loads that
 * library to get objects from it. createInstanceByProgId runs the chain in order: it loads the
 * registry, then calls clsidFromProgId, serverPathOfClass, getClassObject for IID_IClassFactory
 * and finally CreateInstance. getClassObject only loads files whose canonical path lies directly
 * in the trusted folder. It keeps each handle in a process-wide map keyed by canonical path, so a
 * second request for the same library reuses the handle instead of calling dlopen again.
 */
#include "platform/com/com_host.h"

#include "platform/com/server_exports.h"
#include "platform/library_file.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>

namespace qcom {

HResult clsidFromProgId(const RegistryFile& registry, const QString& progId, Guid* clsid)
{
    if (!clsid) return E_POINTER;
    // A backslash would let progId reach a key outside its own, so such names, like empty ones,
    // count as unregistered.
    if (progId.isEmpty() || progId.contains(QLatin1Char('\\'))) return REGDB_E_CLASSNOTREG;
    const QString key = QStringLiteral("HKEY_CLASSES_ROOT\\") + progId;
    auto text = registry.value(key + QStringLiteral("\\CLSID"));
    if (!text) {
        // A version-independent ProgID may name its current version only.
        auto curVer = registry.value(key + QStringLiteral("\\CurVer"));
        // Only one hop is followed, and a CurVer that names progId itself (in any case) or holds a
        // backslash is ignored; e.g. Quillet.Graph with CurVer Quillet.Graph.1 reads
        // HKEY_CLASSES_ROOT\Quillet.Graph.1\CLSID.
        if (curVer && !curVer->isEmpty() && !curVer->contains(QLatin1Char('\\'))
            && curVer->compare(progId, Qt::CaseInsensitive) != 0)
            text = registry.value(QStringLiteral("HKEY_CLASSES_ROOT\\") + *curVer + QStringLiteral("\\CLSID"));
    }
    if (!text) return REGDB_E_CLASSNOTREG;
    // Text that Guid::fromString rejects is reported the same way as a missing key.
    auto guid = Guid::fromString(*text);
    if (!guid) return REGDB_E_CLASSNOTREG;
    *clsid = *guid;
    return S_OK;
}

HResult serverPathOfClass(const RegistryFile& registry, const Guid& clsid, QString* path)
{
    if (!path) return E_POINTER;
    // The key uses the braced upper-case form that Guid::toString gives.
    auto text = registry.value(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + clsid.toString()
                               + QStringLiteral("\\InprocServer32"));
    if (!text || text->isEmpty()) return REGDB_E_CLASSNOTREG;
    *path = *text;
    return S_OK;
}

namespace {

// Libraries loaded so far, by canonical path. They are never unloaded: objects and
// windows made by them may live until the end of the run.
std::map<QString, void*>& loadedLibraries()
{
    static std::map<QString, void*> libraries;
    return libraries;
}

bool isInsideFolder(const QString& canonicalFile, const QString& folder)
{
    // A missing folder canonicalises to empty text and fails every check. Only the file's own
    // directory is compared, so files in subfolders are refused: /x/app/lib/a.so is not inside
    // /x/app.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty()) return false;
    return QFileInfo(canonicalFile).absolutePath() == canonicalFolder;
}

} // namespace

HResult getClassObject(const QString& libraryPath, const QString& trustedFolder, const Guid& clsid,
                       const Guid& iid, void** object, plat::FailureReason* why)
{
    using plat::ReasonId;
    if (!object) return E_POINTER;
    *object = nullptr;
    auto refuse = [why](HResult r, const plat::FailureReason& reason) {
        if (why) *why = reason;
        return r;
    };
    const QFileInfo info(libraryPath);
    if (!info.isAbsolute())
        return refuse(CO_E_DLLNOTFOUND, ReasonId::PathNotAbsolute);
    if (!info.isFile()) return refuse(CO_E_DLLNOTFOUND, ReasonId::NoSuchFile);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath resolves symbolic links, so a link inside the folder that points elsewhere
    // is judged by its target.
    if (canonical.isEmpty() || !isInsideFolder(canonical, trustedFolder))
        return refuse(CO_E_DLLNOTFOUND, plat::FailureReason(ReasonId::OnlyProgramFolderLibraries,
                                                            {QDir::toNativeSeparators(trustedFolder)}));

    void* handle = nullptr;
    auto& libs = loadedLibraries();
    // A library already loaded is reused as it is, without the damage check below.
    auto it = libs.find(canonical);
    if (it != libs.end()) {
        handle = it->second;
    } else {
        // A library cut short would kill the load with SIGBUS.
        if (const plat::FailureReason damaged = plat::damagedLibraryReason(canonical); !damaged.isEmpty())
            return refuse(CO_E_DLLNOTFOUND, damaged);
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL
        // keeps this library's symbols from serving libraries loaded later.
        handle = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return refuse(CO_E_DLLNOTFOUND,
                          plat::FailureReason(ReasonId::SystemMessage, {QString::fromLocal8Bit(dlerror())}));
        libs.emplace(canonical, handle);
    }
    auto entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!entry) return refuse(CO_E_ERRORINDLL, ReasonId::NoClassObjectEntry);
    // The entry fills object itself; its result is returned unchanged, and why is left untouched
    // when it fails.
    return entry(&clsid, &iid, object);
}

HResult createInstanceByProgId(const QString& progId, const QString& trustedFolder, const Guid& iid,
                               void** object, plat::FailureReason* error)
{
    using plat::FailureReason;
    using plat::ReasonId;
    if (!object) return E_POINTER;
    *object = nullptr;
    auto fail = [&](HResult r, const FailureReason& why) {
        if (error) *error = why;
        return r;
    };
    // The registry file is read anew on every call.
    RegistryFile registry;
    FailureReason why;
    const QString registryPath = RegistryFile::defaultPath();
    if (!registry.load(registryPath, &why))
        return fail(REGDB_E_READREGDB, FailureReason(ReasonId::RegistryUnreadable, {registryPath}).because(why));
    Guid clsid;
    // Whatever clsidFromProgId returns on failure, the caller sees REGDB_E_CLASSNOTREG with the
    // ProgID as the reason.
    if (failed(clsidFromProgId(registry, progId, &clsid)))
        return fail(REGDB_E_CLASSNOTREG, FailureReason(ReasonId::NotRegistered, {progId}));
    QString library;
    if (failed(serverPathOfClass(registry, clsid, &library)))
        return fail(REGDB_E_CLASSNOTREG, FailureReason(ReasonId::NoServerLibrary, {progId}));

    ComPtr<IClassFactory> factory;
    FailureReason refused;
    HResult r = getClassObject(library, trustedFolder, clsid, IID_IClassFactory, factory.put(), &refused);
    if (failed(r)) {
        // getClassObject leaves refused empty when DllGetClassObject itself fails, so a reason
        // naming the missing class factory takes its place.
        if (refused.isEmpty())
            refused = FailureReason(ReasonId::NoClassFactory, {progId});
        return fail(r, FailureReason(ReasonId::LibraryNotLoaded, {library, progId}).because(refused));
    }
    r = factory->CreateInstance(nullptr, iid, object);
    if (failed(r)) return fail(r, FailureReason(ReasonId::NoObjectCreated, {progId}));
    return S_OK;
}

} // namespace qcom
