/*
 * Writes and removes the registry entries of the Graph class in a RegistryFile. Registration
 * covers the versioned and version-independent ProgIDs pointing at the CLSID, the CLSID key with
 * its in-process server path and control markers, and the type library and IGraph interface keys.
 * The InFile functions load the file at RegistryFile::defaultPath(), apply one of the two, and
 * save it, returning SELFREG_E_CLASS when loading or saving fails.
 */
#include "graph_control/graph_registration.h"

#include "platform/com/igraph.h"

#include <QFileInfo>

namespace quillet {

using namespace qcom;

namespace {

// Each key path begins with this root as text, since the entries go into a file.
const QString kRoot = QStringLiteral("HKEY_CLASSES_ROOT\\");
const QString kClassName = QStringLiteral("Graph Class");

QString classKey() { return kRoot + QStringLiteral("CLSID\\") + CLSID_Graph.toString(); }
QString typeLibKey() { return kRoot + QStringLiteral("TypeLib\\") + LIBID_QUILLETLib.toString(); }
QString interfaceKey() { return kRoot + QStringLiteral("Interface\\") + IID_IGraph.toString(); }

} // namespace

void registerGraphServer(RegistryFile& reg, const QString& libraryPath)
{
    const QString progId = QLatin1String(kGraphProgId);
    const QString indepProgId = QLatin1String(kGraphVersionIndependentProgId);
    const QString clsid = CLSID_Graph.toString();

    reg.setValue(kRoot + progId, {}, kClassName);
    reg.setValue(kRoot + progId + QStringLiteral("\\CLSID"), {}, clsid);

    reg.setValue(kRoot + indepProgId, {}, kClassName);
    reg.setValue(kRoot + indepProgId + QStringLiteral("\\CLSID"), {}, clsid);
    // CurVer lets the version-independent ProgID name the versioned one.
    reg.setValue(kRoot + indepProgId + QStringLiteral("\\CurVer"), {}, progId);

    const QString key = classKey();
    reg.setValue(key, {}, kClassName);
    reg.setValue(key + QStringLiteral("\\ProgID"), {}, progId);
    reg.setValue(key + QStringLiteral("\\VersionIndependentProgID"), {}, indepProgId);
    reg.createKey(key + QStringLiteral("\\Programmable"));
    reg.createKey(key + QStringLiteral("\\Control"));
    reg.createKey(key + QStringLiteral("\\Insertable"));
    reg.setValue(key + QStringLiteral("\\InprocServer32"), {}, libraryPath);
    // The library path is the default value of InprocServer32, with apartment threading as a named
    // value beside it.
    reg.setValue(key + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
    reg.setValue(key + QStringLiteral("\\ToolboxBitmap32"), {}, libraryPath + QStringLiteral(", 102"));
    reg.setValue(key + QStringLiteral("\\MiscStatus"), {}, QStringLiteral("0"));
    reg.setValue(key + QStringLiteral("\\MiscStatus\\1"), {}, QStringLiteral("131473"));
    reg.setValue(key + QStringLiteral("\\TypeLib"), {}, LIBID_QUILLETLib.toString());
    reg.setValue(key + QStringLiteral("\\Version"), {}, QStringLiteral("1.0"));

    // The type library and the interface it describes.
    const QString lib = typeLibKey() + QStringLiteral("\\1.0");
    reg.setValue(lib, {}, QStringLiteral("Quillet 1.0 タイプ ライブラリ"));
    reg.setValue(lib + QStringLiteral("\\0\\win32"), {}, libraryPath);
    reg.setValue(lib + QStringLiteral("\\FLAGS"), {}, QStringLiteral("0"));
    // HELPDIR is the folder that holds the library.
    reg.setValue(lib + QStringLiteral("\\HELPDIR"), {}, QFileInfo(libraryPath).absolutePath());
    const QString itf = interfaceKey();
    reg.setValue(itf, {}, QStringLiteral("IGraph"));
    reg.setValue(itf + QStringLiteral("\\TypeLib"), {}, LIBID_QUILLETLib.toString());
    reg.setValue(itf + QStringLiteral("\\TypeLib"), QStringLiteral("Version"), QStringLiteral("1.0"));
}

void unregisterGraphServer(RegistryFile& reg)
{
    reg.removeKeyTree(kRoot + QLatin1String(kGraphProgId));
    reg.removeKeyTree(kRoot + QLatin1String(kGraphVersionIndependentProgId));
    reg.removeKeyTree(classKey());
    // Only version 1.0 of the type library is removed, and its GUID key goes only once it is
    // empty, so entries of other versions stay.
    reg.removeKeyTree(typeLibKey() + QStringLiteral("\\1.0"));
    reg.removeKeyIfEmpty(typeLibKey());
    reg.removeKeyTree(interfaceKey());
}

HResult registerGraphServerInFile(const QString& libraryPath)
{
    RegistryFile reg;
    const QString path = RegistryFile::defaultPath();
    // When the file cannot be loaded, nothing is changed or saved.
    if (!reg.load(path)) return SELFREG_E_CLASS;
    registerGraphServer(reg, libraryPath);
    return reg.save(path) ? S_OK : SELFREG_E_CLASS;
}

HResult unregisterGraphServerInFile()
{
    RegistryFile reg;
    const QString path = RegistryFile::defaultPath();
    if (!reg.load(path)) return SELFREG_E_CLASS;
    unregisterGraphServer(reg);
    return reg.save(path) ? S_OK : SELFREG_E_CLASS;
}

} // namespace quillet
