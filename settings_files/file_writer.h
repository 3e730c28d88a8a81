#pragma once
// Writing the settings text file of one channel.
#include "link/system_image.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace sfile {

// The comment block of a typed comment is core::commentBlock (frame/core/comment_block.h).

// What a file holds beside the image.
struct FileExtras {
    double zeroResetLevel = 0;   // "ZERO RESET LEVEL=" (dblZeroResetLevel), as the amplifier gave it
    int ampTypeCode = 0;         // "AMP TYPE=" (the air-particle layout always writes 6)
    QString commentBlock;        // written above the parameters when not empty
    bool withComment = false;
    QChar decimal = QLatin1Char('.');
};

// The value text of one key of a type's layout.
QString fileValueText(int keyIndexInLayout, int ampType, const typParamImage& image, const FileExtras& extras);

// The whole file of a type: the comment block (when asked for), then every line of the
// type's layout, each ending in CR LF, in CP932.
QByteArray composeSettingsFile(int ampType, const typParamImage& image, const FileExtras& extras);

// Writes bytes to path through a temporary file beside it that replaces the old file
// only once it is complete. False with a description when it fails; the old file then
// stays as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

} // namespace sfile
