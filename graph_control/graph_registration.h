#pragma once
// The registry entries of the Graph class, its ProgIDs and its type library.
#include "platform/com/com_base.h"
#include "platform/com/registry_file.h"

namespace quillet {

// Writes every entry; libraryPath is the library's own full path.
void registerGraphServer(qcom::RegistryFile& registry, const QString& libraryPath);
// Removes what registration wrote; the shared keys (CLSID, TypeLib, Interface) and
// every other key stay.
void unregisterGraphServer(qcom::RegistryFile& registry);

// The same on the registry file (RegistryFile::defaultPath()): load, change, save.
qcom::HResult registerGraphServerInFile(const QString& libraryPath);
qcom::HResult unregisterGraphServerInFile();

} // namespace quillet
