// regsvr: registers ("regsvr PATH") or unregisters ("regsvr -u PATH") an in-process
// server library by calling its DllRegisterServer or DllUnregisterServer. The library
// is loaded by its absolute path, never through the library search path.
#include "platform/library_file.h"
#include "platform/com/server_exports.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <dlfcn.h>

namespace {

// Prints the usage to standard error and gives exit status 2, the status for any malformed command
// line.
int usage()
{
    std::fprintf(stderr, "usage: regsvr [-u] LIBRARY\n"
                         "  registers the library's classes, or with -u removes them\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool unregister = false;
    QString path;
    // Each argument is either -u (or /u), which may repeat, or the one library path; a second path
    // or any other argument starting with a dash ends the program with the usage.
    for (const QString& a : args) {
        if (a == QLatin1String("-u") || a == QLatin1String("/u"))
            unregister = true;
        else if (path.isEmpty() && !a.startsWith(QLatin1Char('-')))
            path = a;
        else
            return usage();
    }
    if (path.isEmpty()) return usage();

    const QFileInfo info(path);
    if (!info.isFile()) {
        std::fprintf(stderr, "regsvr: %s: no such library\n", qPrintable(path));
        return 3;
    }
    // The absolute path, in the file-name encoding, contains a slash, so dlopen opens exactly this
    // file instead of searching.
    const QByteArray absolute = QFile::encodeName(info.absoluteFilePath());
    if (const plat::FailureReason damaged = plat::damagedLibraryReason(info.absoluteFilePath()); !damaged.isEmpty()) {
        std::fprintf(stderr, "regsvr: cannot load %s: %s\n", absolute.constData(), qPrintable(plat::reasonText(damaged)));
        return 3;
    }
    // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here with exit 3
    // instead of during the entry call; RTLD_LOCAL keeps the library's symbols out of the global
    // scope.
    void* handle = dlopen(absolute.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "regsvr: cannot load %s: %s\n", absolute.constData(), dlerror());
        return 3;
    }
    const char* entryName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // Both entries take no arguments and return an HResult, so the register pointer type serves
    // for either name.
    auto entry = reinterpret_cast<qcom::DllRegisterServerFn>(dlsym(handle, entryName));
    if (!entry) {
        std::fprintf(stderr, "regsvr: %s has no entry %s\n", absolute.constData(), entryName);
        return 4;
    }
    const qcom::HResult result = entry();
    if (qcom::failed(result)) {
        std::fprintf(stderr, "regsvr: %s of %s failed: 0x%08X\n", entryName, absolute.constData(),
                     static_cast<unsigned>(result));
        return 5;
    }
    std::printf("%s of %s succeeded\n", entryName, absolute.constData());
    return 0;
}
