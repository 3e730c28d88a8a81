/*
 * Reads, writes and inspects firmware images of kImageSize bytes held in the shared gBytImage and
 * gBytReadBack buffers. loadImageFile checks the file size, reads the file through fnkImageFile,
 * decodes the info block through fnkImageInfo and readImageInfo, then names the image from the
 * unit table, falling back to the amp-image section of the type INI. The fnk routines catch their
 * exceptions, report them through subUnexpectedError and return 0 or an empty text; readImageInfo
 * throws instead.
 */
#include "updater/firmware_image.h"
#include "platform/file_size_guard.h"

#include <limits>

#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "updater/messages.h"
#include "updater/type_table.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

#include <QFile>
#include <QFileInfo>

using namespace upd::units;

QString fnkImageText(const std::vector<uint8_t>& image, long first, long last, long base)
{
    QByteArray bytes;
    // The range is inclusive. The loop stops at the first address outside the image, so a range
    // past the end gives a shorter text, and first > last gives an empty text.
    for (long address = first; address <= last; ++address) {
        const long index = address - base;
        if (index < 0 || index >= static_cast<long>(image.size()))
            break;
        bytes.append(static_cast<char>(image[static_cast<size_t>(index)]));
    }
    return plat::fromAnsi(bytes);
}

long fnkImageFile(lnk::FirmwareTransfer& amp, const QString& path, std::vector<uint8_t>& image, int mode)
{
    const QString name = upd::trimBlanks(path);
    try {
        if (mode == 0) {
            // A pipe would hold the opening for good, a device is no image.
            if (plat::readRefusal(name, std::numeric_limits<qint64>::max()) == plat::ReadRefusal::NotAFile)
                throw plat::VbError(plat::kErrFileNotFound, QStringLiteral("not a regular file"));
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly))
                throw plat::VbError(plat::kErrFileNotFound, file.errorString());
            // Reads at most kImageSize bytes. A shorter file fails with error 62; anything beyond
            // the image size is never read.
            const QByteArray bytes = file.read(kImageSize);
            if (bytes.size() != kImageSize)
                throw plat::VbError(62, QStringLiteral("Input past end of file"));
            image.assign(bytes.begin(), bytes.end());
            return kImageSize;
        }
        // Writing needs an image of exactly kImageSize; an empty vector, for example, fails here.
        if (image.size() != static_cast<size_t>(kImageSize))
            throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        const plat::WriteResult written = plat::writeFileAtomically(
            name, QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize));
        // A failure at the open step maps to path-not-found and a failure at any later step to
        // disk-full, carrying the writer's reason as text.
        if (!written)
            throw plat::VbError(written.failedStep == plat::WriteStep::Open ? plat::kErrPathNotFound
                                                                            : plat::kErrDiskFull,
                                written.reason);
        return kImageSize;
    } catch (const std::exception& error) {
        // The report goes through the amplifier; the caller sees only the count of 0.
        subUnexpectedError(amp, error);
        return 0;
    }
}

QString fnkImageInfo(lnk::FirmwareTransfer& amp, int kind)
{
    try {
        switch (kind) {
        case 0:
            return upd::readImageInfo(gBytImage).strTypeText;
        case 1: {
            const typImageInfo info = upd::readImageInfo(gBytImage);
            // The number is read as a signed 16-bit value: a high byte of 0x80 or more
            // overflows it.
            if (info.intFirmNo < 0)
                throw plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"));
            // The firmware number is returned as decimal text, for example "4660".
            return plat::vbStr(static_cast<int64_t>(info.intFirmNo));
        }
        case 2:
            return upd::readImageInfo(gBytImage).strUnitName;
        default:
            return {};
        }
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        return {};
    }
}

long fnkImageCompare()
{
    // Vector equality compares sizes as well as contents, so a read-back of a different length
    // also counts as a difference.
    return gBytReadBack == gBytImage ? 0 : 1;
}

namespace upd {

typImageInfo readImageInfo(const std::vector<uint8_t>& image)
{
    if (image.size() != static_cast<size_t>(kImageSize))
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    typImageInfo info;
    info.strTypeText = fnkImageText(image, kImageBase + kInfoTypeText,
                                    kImageBase + kInfoTypeText + kInfoTypeTextSize - 1, kImageBase);
    // kInfoFirmNo indexes the image directly as a file offset, while the text fields are given as
    // device addresses and shifted by kImageBase.
    const unsigned low = image[kInfoFirmNo];
    const unsigned high = image[kInfoFirmNo + 1];
    // Little-endian: low 0x34 and high 0x12 give 0x1234 = 4660; a high byte of 0x80 or more makes
    // the value negative.
    info.intFirmNo = static_cast<int16_t>(static_cast<uint16_t>(high * 256 + low));
    info.strUnitName = trimBlanks(fnkImageText(image, kImageBase + kInfoUnitName,
                                               kImageBase + kInfoUnitName + kInfoUnitNameSize - 1, kImageBase));
    return info;
}

QString unitNameKey(const QString& rawName)
{
    QString name = trimBlanks(rawName);
    // NULs become blanks so that zero padding trims away; an all-NUL name becomes "NULL".
    name.replace(QChar(0), QLatin1Char(' '));
    name = trimBlanks(name);
    return name.isEmpty() ? QStringLiteral("NULL") : name;
}

ImageLoad loadImageFile(lnk::FirmwareTransfer& amp, const QString& path, const std::function<void()>& beforeRead)
{
    // QFileInfo reports size 0 for a missing file, so it also counts as WrongSize, before
    // beforeRead runs and before any global changes.
    if (QFileInfo(trimBlanks(path)).size() != kImageSize)
        return ImageLoad::WrongSize;
    if (beforeRead)
        beforeRead();
    gStrImageVersion.clear();
    gStrImageName.clear();
    // Zero-filled to full size first; fnkImageFile then replaces the contents.
    gBytImage.assign(kImageSize, 0);
    if (fnkImageFile(amp, path, gBytImage, 0) != kImageSize) {
        gBlnImageLoaded = false;
        gStrImageVersion.clear();
        return ImageLoad::ReadFailed;
    }
    gBlnImageLoaded = true;

    const QString numberText = fnkImageInfo(amp, 1);
    const QString key = trimBlanks(unitNameKey(fnkImageInfo(amp, 2)));
    // First lookup: the unit name in units::kIfuImageSection. If a name is found, the load ends
    // with the version taken from the image's own number.
    gStrImageName = trimBlanks(fnkUnitNameLookup(amp, key, units::kIfuImageSection));
    gStrImageVersion = versionText(plat::vbVal(numberText));
    if (!gStrImageName.isEmpty())
        return ImageLoad::Loaded;

    // Otherwise the type INI path is stored in gStrIniPath and the key is looked up in the
    // amp-image section. No code there leaves the image loaded but unnamed.
    gStrIniPath = typeIniPath();
    const QString code = fnkProfileRead(amp, units::kAmpImageSection, key, gStrIniPath);
    if (code.isEmpty())
        return ImageLoad::Loaded;
    long version = 0;
    // The number text is converted to a whole number for the type lookup, which fills in the name
    // and a table version that replaces the image's own.
    const long number = plat::vbCLngOrThrow(plat::vbVal(numberText));
    fnkAmpTypeLookup(amp, code, number, gStrImageName, version);
    gStrImageVersion = versionText(static_cast<double>(version));
    return ImageLoad::Loaded;
}

} // namespace upd
