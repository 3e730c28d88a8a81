/*
 * Turns a channel's parameter image into the settings-file text of its type and writes that text
 * to disk. composeSettingsFile walks the type's layout and asks fileValueText for each value.
 * fileValueText either serves a Special entry from the image or the extras, or reads the field and
 * scales it. The text is converted to ANSI bytes, which writeWholeFile stores.
 */
#include "settings_files/file_writer.h"

#include "frame/core/reason_texts.h"
#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/vb_number.h"
#include "settings_files/file_layout.h"
#include "settings_files/settings_text.h"


namespace sfile {

namespace {
// "SENSOR TYPE=" carries the sensor form on the type that has one.
const PerType<bool> kSensorTypeFromForm{false, false, false, false, false, true, false};
} // namespace

QString fileValueText(int index, int ampType, const typParamImage& image, const FileExtras& extras)
{
    // at() throws std::out_of_range for an index beyond the type's layout, including any index on
    // an unknown type, whose layout is empty.
    const FileKey& k = *fileLayout(ampType).at(static_cast<size_t>(index));
    switch (k.special) {
    case Special::AmpType:
        // The air-particle file names its own type whatever the channel reports.
        return plat::vbStr(static_cast<int64_t>(lnk::ampTypeRow(ampType).airParticle ? ampType : extras.ampTypeCode));
    case Special::ZeroResetLevel:
        return numberText(extras.zeroResetLevel, extras.decimal);
    case Special::SensorType:
        // Only type 5 writes lngSensorForm under this key; every other type writes intSensorType.
        return plat::vbStr(static_cast<int64_t>(kSensorTypeFromForm[sfile::ampType(ampType)] ? image.lngSensorForm
                                                                                              : image.intSensorType));
    case Special::Hysteresis: {
        // The intensity hysteresis is written only when the type's catalogue row has an intensity
        // mode and that mode is non-zero. Otherwise the ordinary hysteresis is written; either one
        // is scaled by the key's factor.
        const bool intensity = lnk::ampTypeRow(ampType).intensityMode && image.lngIntensityMode != 0;
        const double held = intensity ? image.dblIntensityHysteresis : image.dblHysteresis;
        return numberText(held * factorOf(k, ampType, image), extras.decimal);
    }
    case Special::None:
        break;
    }
    // Whole fields are written as integers with no factor applied. Only double fields are
    // multiplied, then formatted with the chosen decimal character.
    if (k.field.isWhole())
        return plat::vbStr(static_cast<int64_t>(k.field.get(image)));
    return numberText(k.field.get(image) * factorOf(k, ampType, image), extras.decimal);
}

QByteArray composeSettingsFile(int ampType, const typParamImage& image, const FileExtras& extras)
{
    QString text;
    // The flag alone decides. If it is set while the block is empty, one empty line still comes
    // before the parameters.
    if (extras.withComment)
        text += extras.commentBlock + QStringLiteral("\r\n");
    const auto& layout = fileLayout(ampType);
    for (size_t i = 0; i < layout.size(); ++i)
        text += QLatin1String(layout[i]->key) + fileValueText(static_cast<int>(i), ampType, image, extras)
                + QStringLiteral("\r\n");
    return plat::toAnsi(text);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const plat::WriteResult written = plat::writeFileAtomically(path, bytes);
    // error is written only on failure; on success it keeps whatever the caller passed in.
    if (!written)
        error = core::reasonText(written.failure);
    return bool(written);
}

} // namespace sfile
