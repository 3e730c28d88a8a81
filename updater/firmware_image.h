#pragma once
// Firmware image files: exactly 245,760 bytes covering device addresses 0xC0000 to
// 0xFBFFF, with the info block (type text, firmware number, unit name) at 0x3BF00.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

// The info block of an image at file offset 0x3BF00 (device address 0xFBF00).
struct typImageInfo {
    QString strTypeText;     // 5 bytes, one character a byte; not interpreted
    int16_t intFirmNo = 0;   // 2 bytes, little-endian, signed
    QString strUnitName;     // 16 bytes, one character a byte, blanks at both ends removed
};

namespace upd {
// The info block of image (245,760 bytes).
typImageInfo readImageInfo(const std::vector<uint8_t>& image);
} // namespace upd

// One character per byte of image for the device addresses first..last (base: device
// address of the image's first byte); stops at the end of the image.
QString fnkImageText(const std::vector<uint8_t>& image, long first, long last, long base);
// Mode 0 reads the file into image, mode 1 writes image to it (replacing the file);
// the number of bytes moved, or 0 after a failure (reported).
long fnkImageFile(lnk::FirmwareTransfer& amp, const QString& path, std::vector<uint8_t>& image, int mode);
// Field of gBytImage's info block: 0 the type text, 1 the firmware number as decimal
// text ("" after an overflow, reported), 2 the unit name trimmed of blanks.
QString fnkImageInfo(lnk::FirmwareTransfer& amp, int kind);
// 0 when gBytReadBack equals gBytImage, 1 at the first difference.
long fnkImageCompare();

namespace upd {

// The unit name of an info block as Load looks it up: NULs as blanks, trimmed, "NULL"
// when nothing is left.
QString unitNameKey(const QString& rawName);

enum class ImageLoad {
    WrongSize,    // not exactly 245,760 bytes: nothing changed
    ReadFailed,   // the right size but unreadable: no image loaded
    Loaded,
};
// The Load button's work after the dialog: reads the file into gBytImage and names it
// (gStrImageName, gStrImageVersion, gBlnImageLoaded). beforeRead runs once the size is
// known to be right (the window disables itself and clears the image row there).
ImageLoad loadImageFile(lnk::FirmwareTransfer& amp, const QString& path, const std::function<void()>& beforeRead = {});

} // namespace upd
