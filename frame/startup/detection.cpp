#include "frame/startup/detection.h"
#include "frame/startup/start_failure.h"
#include "frame/core/reason_texts.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/core/user_numbers.h"
#include "frame/core/file_damage.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/version_dialog.h"
#include "frame/config/view_file_globals.h"
#include "link/type_table_check.h"
#include "link/amp_catalogue.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/command_builders.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "link/reply_decoding.h"
#include "link/serial_link.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <limits>

QString gStrIfuFileVersion;
std::vector<uint8_t> startup::firmBuffer;

void startup::resetDetectionGlobals()
{
    gStrIfuFileVersion.clear();
    startup::firmBuffer.clear();
}

namespace {

const QString kOk = QStringLiteral("0000");
const QString kIfuImage = QStringLiteral("krif10.bin");
constexpr long kAllZeroLimit = 10000;

QString typeIniPath()
{
    return plat::programFile(QStringLiteral("TYPE.INI"));
}

QString hex2(int code)
{
    static const char digits[] = "0123456789ABCDEF";
    return QString(QLatin1Char(digits[(code >> 4) & 15])) + QLatin1Char(digits[code & 15]);
}

// A table value without blanks, full-width blanks and tabs.
QString cleaned(QString value)
{
    value.remove(QLatin1Char(' '));
    value.remove(QChar(0x3000));
    value.remove(QLatin1Char('\t'));
    return value;
}

QString field(const QStringList& fields, int number)
{
    return number >= 1 && number <= fields.size() ? fields.at(number - 1).trimmed() : QString();
}

// Sizes every per-channel array to the elements 0..highest.
void sizeChannelArrays(lnk::SystemImage& image, size_t highest)
{
    const size_t n = highest + 1;
    image.gAryAmpType.assign(n, 0);
    gAryAmpSubType.assign(n, 0);
    image.gAryAmpVersion.assign(n, QString());
    image.gAryAmpBaseVersion.assign(n, QString());
    image.gAryFirmFileName.assign(n, QString());
    image.gAryFirmFileVersion.assign(n, QString());
}

QString versionText(double thousandths)
{
    return plat::vbFormat(thousandths / 1000.0, QStringLiteral("0.000"));
}

// The number formed by the reply bytes from the seventh on, most significant first.
int64_t replyNumber(const lnk::ByteArray& reply)
{
    int64_t n = 0;
    for (size_t i = 6; i < reply.size(); ++i)
        n = (n << 8) | reply[i];
    return n;
}

// Reads area "D4" (the firmware number) of a channel.
QString readFirmNumber(lnk::Amplifier& amp, int channel, int64_t& number)
{
    const lnk::Answer answer = fnkReadArea(amp, QStringLiteral("D4"), channel, 1);
    if (answer.code == kOk)
        number = replyNumber(answer.reply);
    return answer.code;
}

// The [AMP_TYPE] table into the state's gAryTypeIniEntry and its model list.
void readTypeTable(lnk::SystemImage& image)
{
    image.gAryTypeIniEntry.clear();
    image.gAryAmpModelList.clear();
    const QString path = typeIniPath();
    // A table of megabytes or a device in its place is not read: no model is known then,
    // and the user hears which file is at fault.
    if (const plat::ReadRefusal refusal = plat::readRefusal(path); refusal != plat::ReadRefusal::None) {
        fnkMessageBox(refusal == plat::ReadRefusal::TooLarge ? msg::kFileTooLargeNotRead : msg::kFileNotRegularNotRead,
                      vbExclamation, path);
        return;
    }
    // A folder, a file that cannot be read, and one with NUL characters (damaged, or
    // another encoding such as UTF-16) hold no table the profile functions can read:
    // the user hears which file and why instead of an unknown model later.
    const plat::GuardedRead read = plat::readGuarded(path);
    if (!read.ok && read.error != ENOENT) {
        fnkMessageBox(msg::kFileCouldNotBeRead, vbExclamation,
                      path + QStringLiteral(" (") + core::systemReasonText(read.error) + QLatin1Char(')'));
        return;
    }
    if (const core::FileDamage damage = core::nulCharacters(read.bytes)) {
        core::showDamagedFile(path, damage);
        return;
    }
    // A table cut short would know fewer models without a word: it is named instead.
    if (const lnk::TypeTableLack lack = lnk::typeTableLack(read.bytes, false); read.ok && lack) {
        const core::FileDamage::Kind kind = lack.kind == lnk::TypeTableLack::LineCut ? core::FileDamage::EndsInsideLine
            : lack.kind == lnk::TypeTableLack::MissingSection                         ? core::FileDamage::LacksSections
                                                                                       : core::FileDamage::LacksKeys;
        core::showDamagedFile(path, {kind, lack.where});
        return;
    }
    const plat::ProfileReadScope readOnce(path);   // one read for the 256 keys
    for (int code = 0; code <= 255; ++code) {
        const QString value = cleaned(plat::profileGetString(QStringLiteral("AMP_TYPE"), hex2(code), QString(), path));
        if (value.isEmpty())
            continue;
        while (image.gAryTypeIniEntry.size() < code)
            image.gAryTypeIniEntry.append(QString());
        image.gAryTypeIniEntry.append(value);
        const QStringList f = value.split(QLatin1Char(','));
        const auto listType = [](const QString& text) {
            const int type = lnk::ampTypeOfModel(text);
            return plat::vbStr(int64_t{lnk::isAmpType(type) ? type : 2});
        };
        image.gAryAmpModelList.append(field(f, 2) + QLatin1Char(',') + listType(field(f, 3)));
        if (!field(f, 5).isEmpty())
            image.gAryAmpModelList.append(field(f, 5) + QLatin1Char(',') + listType(field(f, 6)));
    }
}

// Whether the firmware number lies just above a base number (0 < difference < 9999).
bool fitsBase(int64_t number, const QString& base)
{
    const double d = static_cast<double>(number) - plat::vbVal(base);
    return d > 0 && d < 9999;
}

// Identifies channel j; false when the model is not identified.
bool identifyChannel(lnk::SystemImage& image, int channel, int typeCode, int64_t number)
{
    const QString entry = fnkModelTableLine(image.gAryTypeIniEntry, typeCode);
    if (entry.isEmpty())
        return false;
    const QStringList f = entry.split(QLatin1Char(','));
    QString model;
    QString base;
    if (fitsBase(number, field(f, 1))) {
        model = field(f, 3);
        base = field(f, 1);
    } else if (field(f, 4).isEmpty()) {
        return false;
    } else if (fitsBase(number, field(f, 4))) {
        model = field(f, 6);
        base = field(f, 4);
    } else {
        return false;
    }
    // A model text the program does not know (a newer model added to TYPE.INI) still counts
    // as identified: the channel keeps its cleared type and gets no firmware image.
    const int type = lnk::ampTypeOfModel(model);
    const auto at = static_cast<size_t>(channel);
    if (lnk::isAmpType(type)) {
        image.gAryFirmFileName[at] = lnk::firmImageOfType(type);
        image.gAryAmpType[at] = static_cast<int16_t>(type);
        if (lnk::ampTypeRow(type).typeCodeCarriesSubType)
            gAryAmpSubType[at] = static_cast<int16_t>(typeCode & 1);
    }
    image.gAryAmpVersion[at] = versionText(static_cast<double>(number));
    image.gAryAmpBaseVersion[at] = versionText(plat::vbVal(base));
    return true;
}

// Clears the newer command form when a channel does not support it.
void checkNewCommandForm(lnk::SystemImage& image, size_t channels)
{
    for (size_t j = 1; j <= channels; ++j) {
        const int from = lnk::ampTypeRow(image.gAryAmpType[j]).newCommandFormFrom;
        const auto diff = plat::vbRoundHalfEven(
            (plat::vbVal(image.gAryAmpVersion[j]) - plat::vbVal(image.gAryAmpBaseVersion[j])) * 1000.0);
        const int64_t d = diff.value_or(0);
        if (from < 0 || (from > 0 && d < from)) {
            image.gIntNewCmdSupport = 0;
            return;
        }
    }
}

void readImageVersions(lnk::SystemImage& image, size_t channels)
{
    gStrIfuFileVersion = startup::firmFileVersion(kIfuImage);
    for (size_t j = 1; j <= channels; ++j) {
        bool copied = false;
        for (size_t k = 1; k < j; ++k) {
            if (image.gAryFirmFileName[k] == image.gAryFirmFileName[j]) {
                image.gAryFirmFileVersion[j] = image.gAryFirmFileVersion[k];
                copied = true;
                break;
            }
        }
        if (!copied)
            image.gAryFirmFileVersion[j] = image.gAryFirmFileName[j].isEmpty() ? QString() : startup::firmFileVersion(image.gAryFirmFileName[j]);
    }
}

// A version as the user reads it: three decimals ("V1.500" and "1.5" read 1.500).
QString shownVersion(const QString& version)
{
    QString digits = version;
    while (!digits.isEmpty() && !digits.front().isDigit())
        digits.remove(0, 1);
    return plat::vbFormat(plat::vbVal(digits), QStringLiteral("0.000"));
}

// The line of message 505 that names an outdated amplifier: its channel, its model, the
// firmware it runs and the version of the update image, both above its model's base
// version, as Help > About and the updater show them.
QString outdatedChannelLine(const lnk::SystemImage& image, int channel, int64_t firmNumber, const QString& imageVersion)
{
    const auto at = static_cast<size_t>(channel);
    const int type = at < image.gAryAmpType.size() ? image.gAryAmpType[at] : -1;
    const QString model = lnk::isAmpType(type) ? QString::fromLatin1(lnk::ampTypeRow(type).modelText) : QString();
    const double base = at < image.gAryAmpBaseVersion.size() ? plat::vbVal(image.gAryAmpBaseVersion[at]) : 0.0;
    return fncFenwickLoadResString(msg::kFirmwareChannelLine)
        .arg(plat::vbStr(static_cast<int64_t>(channel)), model,
             core::shownText(shell::versionAboveBase(static_cast<double>(firmNumber) / 1000, base)),
             core::shownText(shell::versionAboveBase(plat::vbVal(shownVersion(imageVersion)), base)));
}

// Message 505; Yes hands over to the updater and ends the program. The updater writes
// only a system of one amplifier connected alone and refuses any other: with more
// connected, the user is told so and the start goes on.
void offerUpdate(lnk::Amplifier& amp)
{
    const lnk::SystemImage& image = amp.image();
    if (image.gLngStatusChCount > 1) {
        fnkMessageBox(msg::kFirmwareUpdateNeedsOneAmplifier, vbExclamation | vbOKOnly,
                      plat::vbStr(static_cast<int64_t>(image.gLngStatusChCount)));
        return;
    }
    if (fnkMessageBox(505, vbQuestion | vbYesNo | vbDefaultButton2) != vbYes)
        return;
    fnkMessageBox(513, vbExclamation | vbOKOnly);
    subStartUpdater(amp);
    subFreeResourceEnd();
}

} // namespace

QString fnkDetectAmps(lnk::Amplifier& amp)
{
    lnk::SystemImage& image = amp.image();
    image.gAryTypeIniEntry.clear();
    image.gAryAmpModelList.clear();
    image.gAryAmpType.clear();
    image.gAryAmpVersion.clear();
    image.gAryAmpBaseVersion.clear();
    image.gAryFirmFileName.clear();
    image.gAryFirmFileVersion.clear();
    readTypeTable(image);

    if (gIntStartupChoice == StartOffline) {
        sizeChannelArrays(image, 1);
        return {};
    }

    const QString status = fnkReadStatus(amp, QStringLiteral("0601")).code;
    if (status != kOk)
        return status;
    const size_t n = image.gLngStatusChCount > 0 ? static_cast<size_t>(image.gLngStatusChCount) : 0;
    sizeChannelArrays(image, n);
    image.gIntNewCmdSupport = -1;

    QString last;
    for (size_t j = 1; j <= n; ++j) {
        const int channel = static_cast<int>(j);
        image.gIntStartupConnecting = -1;
        image.gLngOnline = 1;
        const lnk::Answer typeAnswer = fnkReadArea(amp, QStringLiteral("D5"), channel, 1);
        if (typeAnswer.code != kOk)
            return typeAnswer.code;
        const lnk::ByteArray& typeReply = typeAnswer.reply;
        // No data byte: code 0; otherwise the last byte of the reply.
        const int typeCode = typeReply.size() <= 4 ? 0 : typeReply.back();
        int64_t number = 0;
        last = readFirmNumber(amp, channel, number);
        if (last != kOk)
            return last;
        if (!identifyChannel(image, channel, typeCode, number)) {
            fnkMessageBox(420, vbCritical | vbOKOnly);
            core::setExitStatus(core::ExitStatus::AmplifierUnknown);
            core::endProcessNow();
            return QStringLiteral("420");
        }
    }

    checkNewCommandForm(image, n);
    if (n >= 1 && gIntLastAmp != image.gAryAmpType[n])
        gIntSubDigital = 0;
    fnkSendUnitOperation(amp, enmOperationCode::OpStartUp, QStringLiteral("0"));
    readImageVersions(image, n);
    return last;
}

void subCheckFirmware(lnk::Amplifier& amp)
{
    const lnk::SystemImage& image = amp.image();
    if (image.gLngOnline == 0)
        return;
    gStrFirmAmpLine.clear();
    gStrFirmIfuLine.clear();
    if (fnkReadModelInfo(amp, QStringLiteral("0501")).code != kOk) {
        if (core::programEnding())
            return;
        gStrFirmAmpLine = fncFenwickLoadResString(517);
        offerUpdate(amp);
        if (core::programEnding())
            return;
    }
    if (fnkReadStatus(amp, QStringLiteral("0601")).code != kOk) {
        startup::endStartOnAmplifierFailure(amp);
        return;
    }
    if (image.gLngStatusChCount <= 0 || image.gStrUnitStatus == QLatin1String("01")) {
        core::setExitStatus(core::ExitStatus::AmplifierSystem);
        fnkMessageBox(489, vbExclamation | vbOKOnly);
        core::endProcessNow();
        return;
    }
    // The configuration holds the connected count from here on (as after a start through
    // the port panel), and the count must be one the configuration allows.
    startup::applyConnectedChannelCount(image);
    if (fnkCheckAmpCountMax(image) != -1) {
        subFreeResourceEnd();
        return;
    }
    bool outdated = false;
    QStringList outdatedLines;
    for (int k = 1; k <= image.gLngStatusChCount; ++k) {
        int64_t number = 0;
        if (readFirmNumber(amp, k, number) != kOk) {
            startup::endStartOnAmplifierFailure(amp);
            return;
        }
        // Channels beyond those the detection identified have no image to compare with.
        const auto at = static_cast<size_t>(k);
        const QString imageVersion = at < image.gAryFirmFileVersion.size() ? image.gAryFirmFileVersion[at] : QString();
        if (!imageVersion.isEmpty() && static_cast<double>(number) / 1000.0 < plat::vbVal(imageVersion)) {
            outdatedLines << outdatedChannelLine(image, k, number, imageVersion);
            outdated = true;
        }
    }
    // Each line of the offer is followed by what it is about: the amplifiers with both
    // versions, the unit with both versions.
    if (outdated)
        gStrFirmAmpLine = fncFenwickLoadResString(517) + QLatin1Char('\n') + outdatedLines.join(QLatin1Char('\n'));
    const bool newerIfu = !gStrIfuFileVersion.isEmpty() && plat::vbVal(gStrIfuFileVersion) > plat::vbVal(image.gStrUnitVersion);
    if (newerIfu)
        gStrFirmIfuLine = fncFenwickLoadResString(518) + QLatin1Char('\n')
                          + fncFenwickLoadResString(msg::kFirmwareUnitLine)
                                .arg(shownVersion(image.gStrUnitVersion), shownVersion(gStrIfuFileVersion));
    if (!outdated && !newerIfu)
        return;
    offerUpdate(amp);
}

void startup::applyConnectedChannelCount(const lnk::SystemImage& image)
{
    for (int32_t set = 0; set <= 2; ++set)
        cfg::configSet(set).record.lngAmpCount = image.gLngStatusChCount;
}

bool fnkAmpRead(lnk::Amplifier& amp)
{
    lnk::SystemImage& image = amp.image();
    try {
        image.gDblChCount = 0;
        if (image.gLngOnline == 0)
            return true;
        if (fnkReadStatus(amp, QStringLiteral("0601")).code != kOk) {
            startup::endStartOnAmplifierFailure(amp);
            return true;
        }
        image.gDblChCount = image.gLngStatusChCount;
        if (image.gIntCurCh == 0 || image.gIntCurCh > image.gLngStatusChCount)
            image.gIntCurCh = static_cast<int16_t>(image.gLngStatusChCount);
        int64_t number = 0;
        if (readFirmNumber(amp, image.gIntCurCh, number) != kOk)
            return true;
        number &= lnk::ampTypeRowOf(image, image.gIntCurCh).firmNumberMask;
        const auto at = static_cast<size_t>(image.gIntCurCh);
        if (image.gIntCurCh >= 0) {
            if (at >= image.gAryAmpVersion.size())
                image.gAryAmpVersion.resize(at + 1);
            image.gAryAmpVersion[at] = versionText(static_cast<double>(number));
        }
        return true;
    } catch (const std::exception&) {
        subAppEnd();
        return true;
    }
}

long fnkReadFirmFile(const QString& fileName, std::vector<uint8_t>& buffer)
{
    buffer.assign(static_cast<size_t>(kFirmImageSize) + 1, 0);
    const QString path = plat::programFile(fileName);
    // A pipe or a device under an image's name is no image; a pipe would hold the start
    // for good at its opening.
    if (plat::readRefusal(path, std::numeric_limits<qint64>::max()) == plat::ReadRefusal::NotAFile)
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.read(static_cast<qint64>(buffer.size()));
    bool allZero = true;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const auto b = static_cast<uint8_t>(bytes[k]);
        buffer[static_cast<size_t>(k)] = b;
        allZero = allZero && b == 0;
        if (k + 1 > kAllZeroLimit && allZero)
            return kAllZeroLimit;
    }
    return static_cast<long>(bytes.size());
}

QString startup::firmFileVersion(const QString& fileName)
{
    if (fnkReadFirmFile(fileName, startup::firmBuffer) != kFirmImageSize)
        return {};
    const int number = startup::firmBuffer[kFirmNumberOffset] | (startup::firmBuffer[kFirmNumberOffset + 1] << 8);
    return plat::vbStr(number / 1000.0);
}

void subStartUpdater(lnk::Amplifier& amp)
{
    subClosePort(amp);
    QCoreApplication::processEvents();
    plat::startDetached(plat::programFile(QStringLiteral("Sondrel")), {}, plat::programDir());
}
