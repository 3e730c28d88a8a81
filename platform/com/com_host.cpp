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
    if (progId.isEmpty() || progId.contains(QLatin1Char('\\'))) return REGDB_E_CLASSNOTREG;
    const QString key = QStringLiteral("HKEY_CLASSES_ROOT\\") + progId;
    auto text = registry.value(key + QStringLiteral("\\CLSID"));
    if (!text) {
        // A version-independent ProgID may name its current version only.
        auto curVer = registry.value(key + QStringLiteral("\\CurVer"));
        if (curVer && !curVer->isEmpty() && !curVer->contains(QLatin1Char('\\'))
            && curVer->compare(progId, Qt::CaseInsensitive) != 0)
            text = registry.value(QStringLiteral("HKEY_CLASSES_ROOT\\") + *curVer + QStringLiteral("\\CLSID"));
    }
    if (!text) return REGDB_E_CLASSNOTREG;
    auto guid = Guid::fromString(*text);
    if (!guid) return REGDB_E_CLASSNOTREG;
    *clsid = *guid;
    return S_OK;
}

HResult serverPathOfClass(const RegistryFile& registry, const Guid& clsid, QString* path)
{
    if (!path) return E_POINTER;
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
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty()) return false;
    return QFileInfo(canonicalFile).absolutePath() == canonicalFolder;
}

} // namespace

HResult getClassObject(const QString& libraryPath, const QString& trustedFolder, const Guid& clsid,
                       const Guid& iid, void** object, QString* why)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    auto refuse = [why](HResult r, const QString& reason) {
        if (why) *why = reason;
        return r;
    };
    const QFileInfo info(libraryPath);
    if (!info.isAbsolute())
        return refuse(CO_E_DLLNOTFOUND, QStringLiteral("the registered path is not absolute"));
    if (!info.isFile()) return refuse(CO_E_DLLNOTFOUND, QStringLiteral("there is no such file"));
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !isInsideFolder(canonical, trustedFolder))
        return refuse(CO_E_DLLNOTFOUND, QStringLiteral("only libraries in the program folder %1 are loaded")
                                            .arg(QDir::toNativeSeparators(trustedFolder)));

    void* handle = nullptr;
    auto& libs = loadedLibraries();
    auto it = libs.find(canonical);
    if (it != libs.end()) {
        handle = it->second;
    } else {
        // A library cut short would kill the load with SIGBUS.
        if (const QString damaged = plat::damagedLibraryReason(canonical); !damaged.isEmpty())
            return refuse(CO_E_DLLNOTFOUND, damaged);
        handle = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return refuse(CO_E_DLLNOTFOUND, QString::fromLocal8Bit(dlerror()));
        libs.emplace(canonical, handle);
    }
    auto entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!entry) return refuse(CO_E_ERRORINDLL, QStringLiteral("it has no DllGetClassObject"));
    return entry(&clsid, &iid, object);
}

HResult createInstanceByProgId(const QString& progId, const QString& trustedFolder, const Guid& iid,
                               void** object, QString* error)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    auto fail = [&](HResult r, const QString& why) {
        if (error) *error = why;
        return r;
    };
    RegistryFile registry;
    QString why;
    const QString registryPath = RegistryFile::defaultPath();
    if (!registry.load(registryPath, &why))
        return fail(REGDB_E_READREGDB, QStringLiteral("cannot read the registry %1: %2").arg(registryPath, why));
    Guid clsid;
    if (failed(clsidFromProgId(registry, progId, &clsid)))
        return fail(REGDB_E_CLASSNOTREG, QStringLiteral("%1 is not registered").arg(progId));
    QString library;
    if (failed(serverPathOfClass(registry, clsid, &library)))
        return fail(REGDB_E_CLASSNOTREG, QStringLiteral("no server library is registered for %1").arg(progId));

    ComPtr<IClassFactory> factory;
    QString refused;
    HResult r = getClassObject(library, trustedFolder, clsid, IID_IClassFactory, factory.put(), &refused);
    if (failed(r)) {
        if (refused.isEmpty())
            refused = QStringLiteral("it has no class factory for %1").arg(progId);
        return fail(r, QStringLiteral("the library %1 of %2 was not loaded: %3").arg(library, progId, refused));
    }
    r = factory->CreateInstance(nullptr, iid, object);
    if (failed(r)) return fail(r, QStringLiteral("the class %1 did not create an object").arg(progId));
    return S_OK;
}

} // namespace qcom
