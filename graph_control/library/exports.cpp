// The entry points of libQuillet.so.
#include "graph_control/graph_module.h"
#include "graph_control/graph_registration.h"
#include "platform/com/igraph.h"
#include "platform/com/server_exports.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace {

// The library's own full path, as the dynamic loader knows it.
QString libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || !info.dli_fname) return {};
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace

#define QUILLET_EXPORT extern "C" __attribute__((visibility("default")))

QUILLET_EXPORT qcom::HResult DllRegisterServer(void)
{
    const QString path = libraryPath();
    // A path that cannot be found fails registration with SELFREG_E_CLASS.
    if (path.isEmpty()) return qcom::SELFREG_E_CLASS;
    return quillet::registerGraphServerInFile(path);
}

QUILLET_EXPORT qcom::HResult DllUnregisterServer(void)
{
    return quillet::unregisterGraphServerInFile();
}

QUILLET_EXPORT qcom::HResult DllGetClassObject(const qcom::Guid* clsid, const qcom::Guid* iid, void** object)
{
    // The out pointer is cleared before the other checks, so every failure below leaves it null.
    if (!object) return qcom::E_POINTER;
    *object = nullptr;
    if (!clsid || !iid) return qcom::E_INVALIDARG;
    // Only the Graph class is served. The factory's QueryInterface decides which interfaces it
    // hands out.
    if (!(*clsid == qcom::CLSID_Graph)) return qcom::CLASS_E_CLASSNOTAVAILABLE;
    return quillet::graphClassFactory()->QueryInterface(*iid, object);
}

QUILLET_EXPORT qcom::HResult DllCanUnloadNow(void)
{
    // S_FALSE tells the caller that the module still has objects in use.
    return quillet::moduleCanUnload() ? qcom::S_OK : qcom::S_FALSE;
}
