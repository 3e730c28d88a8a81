#pragma once
// The host side: finds a class in the registry by its ProgID and creates an object of
// it from its in-process server library.
#include "platform/com/com_base.h"
#include "platform/com/registry_file.h"
#include <QString>

namespace qcom {

// The class identifier registered for a ProgID: its CLSID subkey, or that of the
// version its CurVer names. REGDB_E_CLASSNOTREG when there is none.
HResult clsidFromProgId(const RegistryFile& registry, const QString& progId, Guid* clsid);

// The server library registered for a class (the default value of InprocServer32).
HResult serverPathOfClass(const RegistryFile& registry, const Guid& clsid, QString* path);

// Loads the library at path and asks its DllGetClassObject for the class factory.
// Only an absolute path to an existing file inside trustedFolder is loaded (never
// through the library search path); anything else gives CO_E_DLLNOTFOUND, and why,
// when given, receives the reason. Loaded libraries stay loaded for the rest of the run.
HResult getClassObject(const QString& libraryPath, const QString& trustedFolder, const Guid& clsid,
                       const Guid& iid, void** object, plat::FailureReason* why = nullptr);

// The whole road: registry (RegistryFile::defaultPath()), class identifier, library,
// class factory, new object. error, when given, receives why it failed.
HResult createInstanceByProgId(const QString& progId, const QString& trustedFolder, const Guid& iid,
                               void** object, plat::FailureReason* error = nullptr);

} // namespace qcom
