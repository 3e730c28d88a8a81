// Registration of the library in the registry file, regsvr, and a host that creates the
// control by its ProgID and drives it late-bound.
#include "graph_control/graph_registration.h"
#include "platform/com/com_host.h"
#include "platform/com/control_window.h"
#include "platform/com/graph_host.h"
#include "platform/com/igraph.h"
#include "platform/com/persist.h"
#include "platform/com/server_exports.h"
#include "platform/atomic_write.h"
#include "platform/testsupport/full_tmpfs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace qcom;

namespace {

// These are the class and type-library identifiers as registered. kClassKey is the key under which
// the class's entries lie.
const QString kClsid = QStringLiteral("{D07EAD6B-E9D4-434A-BC63-595269AEB7B7}");
const QString kLibid = QStringLiteral("{5ADC9CFC-D055-43E1-9AFA-D05B9DBB395C}");
const QString kClassKey = QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + kClsid;

// The program folder of the build, where libQuillet.so and regsvr are.
QString programDir() { return QStringLiteral(QUILLET_TEST_PROGRAM_DIR); }
// The built library, as the tests load and register it, by its path in the program folder.
QString libraryInProgramDir() { return programDir() + QStringLiteral("/libQuillet.so"); }

// Every test works on a registry file of its own.
class RegistryTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, and QEL_REGISTRY points at registry.reg inside it.
    // The registration code and any child process, which inherits the environment, therefore use
    // that file. TearDown puts back the value read here.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("registry.reg"));
        before_ = qgetenv("QEL_REGISTRY");
        qputenv("QEL_REGISTRY", path_.toLocal8Bit());
    }
    void TearDown() override { qputenv("QEL_REGISTRY", before_); }
    // A load failure is recorded with EXPECT, and the test goes on with whatever r holds.
    RegistryFile read() const
    {
        RegistryFile r;
        EXPECT_TRUE(r.load(path_));
        return r;
    }
    QTemporaryDir dir_;
    QString path_;
    QByteArray before_;
};

} // namespace

TEST_F(RegistryTest, RegistrationWritesTheScriptKeysAndValues)
{
    RegistryFile reg;
    // registerGraphServer fills an in-memory RegistryFile; this test writes no file.
    quillet::registerGraphServer(reg, QStringLiteral("/opt/qel/bin/libQuillet.so"));
    struct Expected {
        QString key;
        QString name;
        QString value;
    };
    const QString lib = QStringLiteral("/opt/qel/bin/libQuillet.so");
    // An empty name stands for a key's default value, written as @= in the text form. The library
    // path appears as given, and ToolboxBitmap32 adds ", 102" to it.
    const Expected values[] = {
        {"HKEY_CLASSES_ROOT\\Quillet.Graph.1", "", "Graph Class"},
        {"HKEY_CLASSES_ROOT\\Quillet.Graph.1\\CLSID", "", kClsid},
        {"HKEY_CLASSES_ROOT\\Quillet.Graph", "", "Graph Class"},
        {"HKEY_CLASSES_ROOT\\Quillet.Graph\\CLSID", "", kClsid},
        {"HKEY_CLASSES_ROOT\\Quillet.Graph\\CurVer", "", "Quillet.Graph.1"},
        {kClassKey, "", "Graph Class"},
        {kClassKey + "\\ProgID", "", "Quillet.Graph.1"},
        {kClassKey + "\\VersionIndependentProgID", "", "Quillet.Graph"},
        {kClassKey + "\\InprocServer32", "", lib},
        {kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kClassKey + "\\ToolboxBitmap32", "", lib + ", 102"},
        {kClassKey + "\\MiscStatus", "", "0"},
        {kClassKey + "\\MiscStatus\\1", "", "131473"},
        {kClassKey + "\\TypeLib", "", kLibid},
        {kClassKey + "\\Version", "", "1.0"},
    };
    for (const Expected& e : values) {
        SCOPED_TRACE((e.key + " " + e.name).toStdString());
        // value_or puts <missing> into the failure message when a value is absent.
        EXPECT_EQ(reg.value(e.key, e.name).value_or("<missing>"), e.value);
    }
    // These three keys must exist and hold no values at all.
    for (const char* empty : {"Programmable", "Control", "Insertable"}) {
        EXPECT_TRUE(reg.keyExists(kClassKey + "\\" + empty)) << empty;
        EXPECT_TRUE(reg.valueNames(kClassKey + "\\" + empty).isEmpty()) << empty;
    }
    // The empty keys appear as their key line alone.
    const QString text = reg.toText();
    // The text form starts with the REGEDIT4 header and its lines end in CR LF. A key with no
    // values is its bracketed line followed by a blank line.
    EXPECT_TRUE(text.startsWith("REGEDIT4\r\n"));
    EXPECT_TRUE(text.contains("[" + kClassKey + "\\Programmable]\r\n\r\n"));
    EXPECT_TRUE(text.contains("[" + kClassKey + "\\InprocServer32]\r\n@=\"" + lib + "\"\r\n\"ThreadingModel\"=\"Apartment\"\r\n"));
}

TEST_F(RegistryTest, UnregistrationRemovesItsKeysAndKeepsEveryOtherKey)
{
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The starting file holds keys the control does not own: another class, a second CLSID, and
    // version 2.0 of the same type library.
    file.write("REGEDIT4\r\n\r\n"
               "[HKEY_CLASSES_ROOT\\Other.Thing]\r\n@=\"Other\"\r\n\"Size\"=dword:00000010\r\n\r\n"
               "[HKEY_CLASSES_ROOT\\CLSID\\{00000000-0000-0000-0000-000000000001}]\r\n@=\"Kept\"\r\n\r\n"
               "[HKEY_CLASSES_ROOT\\TypeLib\\" + kLibid.toLatin1() + "\\2.0]\r\n@=\"a later version\"\r\n\r\n");
    file.close();
    const QString before = read().toText();

    // registerGraphServerInFile reads the file QEL_REGISTRY names, adds the entries and writes it
    // back. Besides the class entries, it writes type library version 1.0.
    ASSERT_EQ(quillet::registerGraphServerInFile("/x/libQuillet.so"), S_OK);
    RegistryFile registered = read();
    EXPECT_TRUE(registered.keyExists(kClassKey + "\\MiscStatus\\1"));
    EXPECT_EQ(registered.value("HKEY_CLASSES_ROOT\\TypeLib\\" + kLibid + "\\1.0").value_or(""),
              QStringLiteral("Quillet 1.0 タイプ ライブラリ"));

    // After unregistration, no key path may hold the ProgID, the CLSID or \Interface\, and type
    // library 1.0 must be gone.
    ASSERT_EQ(quillet::unregisterGraphServerInFile(), S_OK);
    RegistryFile after = read();
    for (const QString& key : after.keyPaths()) {
        EXPECT_FALSE(key.contains("Quillet.Graph", Qt::CaseInsensitive)) << key.toStdString();
        EXPECT_FALSE(key.contains(kClsid, Qt::CaseInsensitive)) << key.toStdString();
        EXPECT_FALSE(key.contains("\\Interface\\", Qt::CaseInsensitive)) << key.toStdString();
    }
    // The CLSID key itself stays, as does the other class's entry. The 2.0 type library is kept
    // while 1.0 goes.
    EXPECT_TRUE(after.keyExists("HKEY_CLASSES_ROOT\\CLSID"));
    EXPECT_EQ(after.value("HKEY_CLASSES_ROOT\\Other.Thing").value_or(""), "Other");
    EXPECT_FALSE(after.keyExists("HKEY_CLASSES_ROOT\\TypeLib\\" + kLibid + "\\1.0"));
    // What was there before comes back unchanged.
    EXPECT_TRUE(after.toText().contains("\"Size\"=dword:00000010\r\n"));
    EXPECT_TRUE(after.toText().contains("[HKEY_CLASSES_ROOT\\TypeLib\\" + kLibid + "\\2.0]\r\n@=\"a later version\"\r\n"));
    // The dword was already in the text read before registering, so this value survives loading
    // and saving unchanged.
    EXPECT_TRUE(before.contains("\"Size\"=dword:00000010\r\n"));
}

TEST_F(RegistryTest, RegsvrRegistersAndUnregistersTheBuiltLibrary)
{
    // regsvr runs as a child process and inherits QEL_REGISTRY from SetUp.
    const QString regsvr = programDir() + QStringLiteral("/regsvr");
    ASSERT_TRUE(QFile::exists(regsvr)) << regsvr.toStdString();
    EXPECT_EQ(QProcess::execute(regsvr, {libraryInProgramDir()}), 0);
    RegistryFile reg = read();
    // regsvr stores the canonical path, with symbolic links resolved, both for InprocServer32 and
    // in front of ", 102" in ToolboxBitmap32.
    const QString canonical = QFileInfo(libraryInProgramDir()).canonicalFilePath();
    EXPECT_EQ(reg.value(kClassKey + "\\InprocServer32").value_or(""), canonical);
    EXPECT_EQ(reg.value(kClassKey + "\\ToolboxBitmap32").value_or(""), canonical + ", 102");

    // -u removes the whole class key. Running with no argument and running on a file that does not
    // exist both exit non-zero.
    EXPECT_EQ(QProcess::execute(regsvr, {"-u", libraryInProgramDir()}), 0);
    EXPECT_FALSE(read().keyExists(kClassKey));
    EXPECT_NE(QProcess::execute(regsvr, {}), 0);
    EXPECT_NE(QProcess::execute(regsvr, {dir_.filePath("missing.so")}), 0);
}

// Registration on a full disk: the registry file keeps its old bytes and the failure
// reaches the caller, at every step of the write.
TEST_F(RegistryTest, AFailedWriteKeepsTheOldRegistryFile)
{
    // The old file uses the other header form, Windows Registry Editor Version 5.00, and is
    // written anew before each step is tried.
    const QByteArray old = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\Other]\r\n@=\"kept\"\r\n\r\n";
    for (plat::WriteStep failing : {plat::WriteStep::Open, plat::WriteStep::Write, plat::WriteStep::Mode,
                                    plat::WriteStep::Sync, plat::WriteStep::Close, plat::WriteStep::Rename}) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(old);
        file.close();
        // The hook returns ENOSPC at the chosen step and 0 at every other step, so each pass of
        // the loop makes the chosen step of the write fail.
        plat::setWriteFaultHook([failing](plat::WriteStep step) { return step == failing ? ENOSPC : 0; });
        // Both registering and unregistering must report the failure to the caller.
        EXPECT_TRUE(failed(quillet::registerGraphServerInFile(libraryInProgramDir())));
        EXPECT_TRUE(failed(quillet::unregisterGraphServerInFile()));
        // The hook is cleared before the checks, so later passes and later tests write without it.
        plat::setWriteFaultHook(nullptr);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        // Exactly one file is in the folder, hidden files counted, so the failed write leaves no
        // temporary file behind.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// regsvr with its registry file on a real full file system (a small tmpfs, where this
// machine lets the test mount one): it says so, exits non-zero, and the file stays.
TEST_F(RegistryTest, RegsvrOnAFullFileSystemFailsAndKeepsTheFile)
{
    QTemporaryDir full;
    // FullTmpfs mounts a small file system on the temporary folder. Where this machine cannot, the
    // test is skipped with the reason FullTmpfs gives.
    const plat::testsupport::FullTmpfs tmpfs(full.path());
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.skipReason();
    const QString registry = full.filePath(QStringLiteral("registry.reg"));
    const QByteArray old = "Windows Registry Editor Version 5.00\r\n\r\n";
    QFile file(registry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    // fill takes up the remaining space once the old registry file is in place.
    ASSERT_TRUE(tmpfs.fill());

    QProcess regsvr;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets QEL_REGISTRY pointing at the registry on the full file system, not at SetUp's
    // file.
    env.insert(QStringLiteral("QEL_REGISTRY"), registry);
    regsvr.setProcessEnvironment(env);
    regsvr.start(programDir() + QStringLiteral("/regsvr"), {libraryInProgramDir()});
    // The wait for regsvr is capped at 60 seconds.
    ASSERT_TRUE(regsvr.waitForFinished(60000));
    EXPECT_NE(regsvr.exitCode(), 0);
    EXPECT_TRUE(regsvr.readAllStandardError().contains("failed"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(full.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);   // the file and the filler
}

TEST_F(RegistryTest, AHostCreatesTheControlByProgIdAndDrivesIt)
{
    const QString library = libraryInProgramDir();
    // The library is opened directly, with its symbols resolved at once and kept local, to reach
    // the three exports without a host.
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto reg = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, "DllRegisterServer"));
    auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    auto getClass = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    ASSERT_TRUE(reg && canUnload && getClass);
    // DllRegisterServer writes the registration into this test's QEL_REGISTRY file. With no object
    // alive, DllCanUnloadNow returns S_OK.
    ASSERT_EQ(reg(), S_OK);
    EXPECT_EQ(canUnload(), S_OK);

    // An unknown class is refused.
    void* factory = nullptr;
    // IID_IGraph is an interface id, not a class id, so asking for it as a class fails.
    EXPECT_EQ(getClass(&IID_IGraph, &IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);

    for (const char* progId : {"Quillet.Graph", "Quillet.Graph.1"}) {
        SCOPED_TRACE(progId);
        ComPtr<IDispatch> graph;
        plat::FailureReason error;
        // createInstanceByProgId finds the library through the registry and is given the program
        // folder, the folder it may load libraries from.
        ASSERT_EQ(createInstanceByProgId(progId, programDir(), IID_IDispatch, graph.put(), &error), S_OK)
            << plat::reasonText(error).toStdString();
        EXPECT_EQ(canUnload(), S_FALSE);   // an object is alive

        DispId id = 0;
        // The dispatch id comes from the name for the put and from the DISPID_H_line constant for
        // the get; both reach H_line.
        ASSERT_EQ(graph->GetIDsOfNames("H_line", &id), S_OK);
        ASSERT_EQ(putProperty(graph.get(), id, Variant::fromR8(75)), S_OK);
        Variant v;
        ASSERT_EQ(getProperty(graph.get(), DISPID_H_line, &v), S_OK);
        EXPECT_EQ(v.real(), 75.0);

        // The control's window shows what Draw draws.
        QWidget host;
        host.resize(120, 80);
        ComPtr<IControlWindow> window;
        ASSERT_EQ(graph.queryInterface(IID_IControlWindow, window), S_OK);
        QWidget* widget = nullptr;
        // CreateControlWindow puts the control's widget inside host. processEvents lets the show
        // take effect before drawing.
        ASSERT_EQ(window->CreateControlWindow(&host, &widget), S_OK);
        widget->setGeometry(0, 0, 100, 100);
        host.show();
        widget->show();
        QApplication::processEvents();
        // Slot 0 is given unit 1 and channel 2.
        callMethod(graph.get(), DISPID_SetDispUnitNo, {Variant::fromI4(0), Variant::fromI4(1)});
        callMethod(graph.get(), DISPID_SetDispChNo, {Variant::fromI4(0), Variant::fromI4(2)});
        // A two-dimensional array: for first index 1 and 2, second index 0 holds 50 and second
        // index 1 holds (1 << 24) | (2 << 16), which is 0x01020000 and carries the 1 and 2 just
        // given to slot 0.
        auto data = std::make_shared<SafeArray>(std::vector<SafeArray::Bound>{{1, 2}, {0, 2}});
        for (int32_t i = 1; i <= 2; ++i) {
            data->put({i, 0}, 50);
            data->put({i, 1}, (1 << 24) | (2 << 16));
        }
        // Draw gets one array; the other array arguments are left out of the call.
        ASSERT_EQ(callMethod(graph.get(), DISPID_Draw, {Variant::fromArray(data)}), S_OK);
        const QImage shown = widget->grab().toImage();
        // The grabbed widget shows white at (5, 50) and black at (5, 60), so the drawing reached
        // the window.
        EXPECT_EQ(shown.pixel(5, 50), qRgb(255, 255, 255));
        EXPECT_EQ(shown.pixel(5, 60), qRgb(0, 0, 0));

        // The saved form is the documented one.
        ComPtr<IPersistStreamInit> persist;
        ASSERT_EQ(graph.queryInterface(IID_IPersistStreamInit, persist), S_OK);
        MemoryStream stream;
        // The saved stream has the 274-byte form of the persistence tests.
        ASSERT_EQ(persist->Save(&stream, true), S_OK);
        EXPECT_EQ(stream.bytes().size(), 274);
    }
    // graph and window go out of scope at the end of each pass, so with no object left the library
    // can unload again.
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(RegistryTest, TheHostLoadsOnlyRegisteredLibrariesInsideTheTrustedFolder)
{
    RegistryFile reg;
    // The library is registered at a path in the test's folder, outside the program folder. A real
    // copy is put there, so the folder rule is the only thing that can refuse it.
    quillet::registerGraphServer(reg, dir_.filePath("libQuillet.so"));
    ASSERT_TRUE(QFile::copy(libraryInProgramDir(), dir_.filePath("libQuillet.so")));
    ASSERT_TRUE(reg.save(path_));
    void* object = reinterpret_cast<void*>(1);
    // The registered library lies outside the trusted folder: refused.
    EXPECT_EQ(createInstanceByProgId("Quillet.Graph", programDir(), IID_IDispatch, &object), CO_E_DLLNOTFOUND);
    EXPECT_EQ(object, nullptr);
    // A ProgID with no registry entry gives REGDB_E_CLASSNOTREG.
    EXPECT_EQ(createInstanceByProgId("Nothing.Here", programDir(), IID_IDispatch, &object), REGDB_E_CLASSNOTREG);

    // A relative path is never handed to the loader.
    quillet::registerGraphServer(reg, QStringLiteral("libQuillet.so"));
    ASSERT_TRUE(reg.save(path_));
    EXPECT_EQ(createInstanceByProgId("Quillet.Graph.1", programDir(), IID_IDispatch, &object), CO_E_DLLNOTFOUND);
}

// A refused library leaves the graph windows empty: every failure names the library and
// the rule that refused it, for the window that tells the user.
TEST_F(RegistryTest, ARefusedLibraryIsNamedWithItsPathAndTheReason)
{
    RegistryFile reg;
    const QString outside = dir_.filePath("libQuillet.so");
    quillet::registerGraphServer(reg, outside);
    ASSERT_TRUE(QFile::copy(libraryInProgramDir(), outside));
    ASSERT_TRUE(reg.save(path_));
    // createHostedGraph is given no folder; QEL_PROGRAM_DIR tells it which folder is the program
    // folder.
    qputenv("QEL_PROGRAM_DIR", programDir().toLocal8Bit());

    QWidget form;
    plat::FailureReason error;
    for (int window = 0; window < 3; ++window) {
        HostedGraph hosted;
        // error is cleared before each window, so the two parts checked belong to that attempt
        // alone.
        error = {};
        EXPECT_EQ(createHostedGraph(&form, {}, &hosted, &error), CO_E_DLLNOTFOUND);
        EXPECT_FALSE(hosted.graph);
        EXPECT_EQ(hosted.window, nullptr);
        // Each refusal has two parts: first the library path and ProgID that were not loaded, then
        // the rule with the program folder.
        ASSERT_EQ(error.parts.size(), 2);
        EXPECT_EQ(error.parts[0].id, plat::ReasonId::LibraryNotLoaded);
        EXPECT_EQ(error.parts[0].inserts, (QStringList{outside, QStringLiteral("Quillet.Graph")}));
        EXPECT_EQ(error.parts[1].id, plat::ReasonId::OnlyProgramFolderLibraries);
        EXPECT_EQ(error.parts[1].inserts, QStringList{programDir()});
    }
    // The text built from the parts holds the library path, the rule in words, and the program
    // folder.
    const QString text = plat::reasonText(error);
    EXPECT_TRUE(text.contains(outside)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("program folder"))) << text.toStdString();
    EXPECT_TRUE(text.contains(programDir())) << text.toStdString();

    // A registered path that does not exist says so.
    quillet::registerGraphServer(reg, programDir() + QStringLiteral("/libMissing.so"));
    ASSERT_TRUE(reg.save(path_));
    HostedGraph missing;
    EXPECT_EQ(createHostedGraph(&form, {}, &missing, &error), CO_E_DLLNOTFOUND);
    const QString missingText = plat::reasonText(error);
    EXPECT_TRUE(missingText.contains(QStringLiteral("libMissing.so"))) << missingText.toStdString();
    EXPECT_TRUE(missingText.contains(QStringLiteral("no such file"))) << missingText.toStdString();

    // The variable is removed again so that later tests do not see it.
    qunsetenv("QEL_PROGRAM_DIR");
}

// A library cut short in the trusted folder (a damaged install) is refused by name with
// the reason before the loader maps it: mapped, it would end the run with SIGBUS.
TEST_F(RegistryTest, ALibraryCutShortIsRefusedByNameBeforeItIsLoaded)
{
    QFile built(libraryInProgramDir());
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    // The built library must be larger than 50000 bytes, so a copy of its first 50000 bytes is
    // really cut short.
    const QByteArray whole = built.readAll();
    ASSERT_GT(whole.size(), 50000);
    const QString cut = dir_.filePath("libQuillet.so");
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Leaving the scope closes f, so all 50000 bytes are in the file before the load is tried.
        ASSERT_EQ(f.write(whole.left(50000)), 50000);
    }
    RegistryFile reg;
    quillet::registerGraphServer(reg, cut);
    ASSERT_TRUE(reg.save(path_));
    void* object = reinterpret_cast<void*>(1);
    plat::FailureReason reason;
    // The test's own folder is passed as the program folder, so the folder rule passes and the
    // library's being cut short is what refuses it.
    EXPECT_EQ(createInstanceByProgId("Quillet.Graph", dir_.path(), IID_IDispatch, &object, &reason), CO_E_DLLNOTFOUND);
    EXPECT_EQ(object, nullptr);
    const QString error = plat::reasonText(reason);
    EXPECT_TRUE(error.contains(cut)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("cut short"))) << error.toStdString();
}

TEST_F(RegistryTest, AHostWindowPlacesTheControlWithTheStateItsFormKeeps)
{
    RegistryFile reg;
    // The canonical path of the built library, inside the program folder, is registered.
    quillet::registerGraphServer(reg, QFileInfo(libraryInProgramDir()).canonicalFilePath());
    ASSERT_TRUE(reg.save(path_));
    qputenv("QEL_PROGRAM_DIR", programDir().toLocal8Bit());

    QWidget form;
    HostedGraph strip;
    plat::FailureReason error;
    // The saved state is a stored form with extent 13229 x 2646 and GraphType 1, the strip the
    // persistence tests load.
    ASSERT_EQ(createHostedGraph(&form, defaultGraphState(13229, 2646, 1), &strip, &error), S_OK)
        << plat::reasonText(error).toStdString();
    ASSERT_TRUE(strip.graph);
    ASSERT_NE(strip.window, nullptr);
    // The window is a child of form, not yet shown, and sized 500 x 100 from the stored extent.
    EXPECT_EQ(strip.window->parentWidget(), &form);
    EXPECT_FALSE(strip.window->isVisibleTo(&form));
    EXPECT_EQ(strip.window->size(), QSize(500, 100));
    int32_t type = 0;
    strip.graph->get_GraphType(&type);
    EXPECT_EQ(type, 1);

    // The stored form of a main plot is what a new control saves.
    HostedGraph plot;
    // An empty state gives a new control, whose saved bytes are the default form for 13229 x 7937
    // and GraphType 0.
    ASSERT_EQ(createHostedGraph(&form, {}, &plot), S_OK);
    ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(plot.graph.queryInterface(IID_IPersistStreamInit, persist), S_OK);
    MemoryStream saved;
    ASSERT_EQ(persist->Save(&saved, false), S_OK);
    EXPECT_EQ(saved.bytes(), defaultGraphState(13229, 7937, 0));

    HostedGraph broken;
    // The two bytes 00 03 are only the version. The load runs out where the extent should be, and
    // the call fails with no graph and one GraphStateNotLoaded part.
    EXPECT_LT(createHostedGraph(&form, QByteArray("\x00\x03", 2), &broken, &error), 0);
    EXPECT_FALSE(broken.graph);
    ASSERT_EQ(error.parts.size(), 1);
    EXPECT_EQ(error.parts[0].id, plat::ReasonId::GraphStateNotLoaded);
    qunsetenv("QEL_PROGRAM_DIR");
}
