#include "frame/core/file_damage.h"

#include "frame/core/messages.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDir>

namespace core {

FileDamage nulCharacters(const QByteArray& bytes)
{
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return {};
    return {FileDamage::NulCharacters, plat::vbStr(static_cast<int64_t>(at + 1))};
}

QString damagedFileText(const QString& path, const FileDamage& damage)
{
    long reason = msg::kDamageNulCharacters;
    switch (damage.kind) {
    case FileDamage::None:
    case FileDamage::NulCharacters: reason = msg::kDamageNulCharacters; break;
    case FileDamage::EndsInsideSection: reason = msg::kDamageEndsInsideSection; break;
    case FileDamage::LacksSections: reason = msg::kDamageLacksSections; break;
    case FileDamage::UnknownKeys: reason = msg::kDamageUnknownKeys; break;
    case FileDamage::LacksKeys: reason = msg::kDamageLacksKeys; break;
    case FileDamage::EndsInsideLine: reason = msg::kDamageEndsInsideLine; break;
    case FileDamage::Empty: reason = msg::kReasonFileEmpty; break;
    case FileDamage::NoKeys: reason = msg::kReasonNoKnownKeys; break;
    }
    return fncFenwickLoadResString(msg::kFileDamagedNotUsed) + QLatin1Char('\n')
        + fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(path) + QLatin1Char('\n')
        + fncFenwickLoadResString(msg::kReasonLabel) + fncFenwickLoadResString(reason) + damage.where;
}

void showDamagedFile(const QString& path, const FileDamage& damage)
{
    fnkMessageBox(0, vbExclamation, damagedFileText(path, damage));
}

} // namespace core
