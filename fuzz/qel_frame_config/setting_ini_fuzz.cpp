// Feeds arbitrary bytes to the start's reading of Setting.INI; the values it took are
// written as the end writes them, and that file, cut short where the input says, must be
// named as damaged or read as the whole file reads (but for a cut before [FOLDER]
// begins, which no reader can tell from a file of the serial settings made by hand).
// The program and documents folders are the work folder under /dev/shm.
#include "frame/config/setting_ini.h"
#include "link/system_image.h"
#include "frame/core/startup_globals.h"
#include "fuzz/qel_frame_config/fuzz_support.h"
#include "test_support/written_file_cuts.h"

namespace {

// What the start took from the file, one value a line.
QString taken()
{
    return QStringList{gStrBaudRate, QString::number(gIntComPort), gStrLogFolder, gStrSettingFolder, gStrGraphFolder,
                       gStrIfuFolder, QString::number(gLngIntensity), QString::number(gIntSubDigital),
                       QString::number(gIntLastAmp), QString::number(gLngEnglish)}
        .join(QLatin1Char('\n'));
}

// Reads bytes as Setting.INI; false when the read failed or named the file.
bool readAs(const QByteArray& bytes, QString& values)
{
    fuzzsupport::removePutAside(QStringLiteral("Setting"));
    fuzzsupport::writeBytes(cfg::settingIniPath(), bytes);
    cfg::resetSettingIniGlobals();
    gLngEnglish = 0;
    fuzzsupport::shownTexts().clear();
    lnk::SystemImage image;
    const bool read = fnkReadSettingIni(image) == -1;
    values = taken();
    return read && !fuzzsupport::namedInABox(cfg::settingIniPath());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static const bool folders = [] {
        qputenv("QEL_PROGRAM_DIR", fuzzsupport::workFolder().toLocal8Bit());
        qputenv("QEL_DOCUMENTS_DIR", fuzzsupport::workFolder().toLocal8Bit());
        return true;
    }();
    (void)folders;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString values;
    if (!readAs(bytes, values))
        return 0;
    // The values taken, written as the end writes them: the written file reads whole.
    SettingIniValues v;
    v.baudRate = gStrBaudRate;
    v.comPort = gIntComPort;
    v.logFolder = gStrLogFolder;
    v.settingFolder = gStrSettingFolder;
    v.graphFolder = gStrGraphFolder;
    v.ifuFolder = gStrIfuFolder;
    v.intensity = gLngIntensity;
    v.subDigital = gIntSubDigital;
    v.lastAmp = gIntLastAmp;
    v.english = gLngEnglish != 0;
    QFile::remove(cfg::settingIniPath());
    fnkWriteSettingIni(v);
    const QByteArray whole = fuzzsupport::readBack(cfg::settingIniPath());
    QString asWritten;
    if (!readAs(whole, asWritten))
        abort();
    const qsizetype at = cuts::cutPlace(bytes.constData(), bytes.size(), whole.size());
    const qsizetype folder = whole.indexOf("[FOLDER]");
    if (folder < 0 || at <= folder)
        return 0;
    QString fromCut;
    if (readAs(whole.left(at), fromCut) && fromCut != asWritten)
        abort();
    return 0;
}
