/*
 * Looks for signs of damage in a text file's raw bytes, such as a NUL byte or a last line cut
 * without its line end, and builds the message that names the file and the damage. Each detector
 * returns a FileDamage whose where part is appended to the reason text. Callers test the result
 * and pass it unchanged to damagedFileText or showDamagedFile.
 */
#include "frame/core/file_damage.h"

#include "frame/core/messages.h"
#include "platform/codec.h"
#include "platform/ini_profile_text.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDir>

namespace core {

FileDamage nulCharacters(const QByteArray& bytes)
{
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return {};
    // The place is counted from 1, so a NUL at index 0 gives where "1".
    return {FileDamage::NulCharacters, plat::vbStr(static_cast<int64_t>(at + 1))};
}

namespace {

// The part of the last line that shows in a message.
constexpr qsizetype kShownLine = 40;

// The last line's bytes when the file does not end with a line end.
QByteArray lastLineBytes(const QByteArray& bytes)
{
    // An empty file, or one ending in CR or LF, has no cut last line, so nothing is returned.
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'))
        return {};
    qsizetype start = bytes.size();
    // Walks back from the end to the byte after the last CR or LF; for "a=1\nb" start stops at 4
    // and the result is "b".
    while (start > 0 && bytes.at(start - 1) != '\n' && bytes.at(start - 1) != '\r')
        --start;
    return bytes.mid(start);
}

// Whether the bytes stop after the first byte of a double-byte character.
bool endsInsideDoubleByte(const QByteArray& line)
{
    bool lead = false;
    for (const char c : line) {
        if (lead) {
            lead = false;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        // A byte in 0x81–0x9F or 0xE0–0xFC starts a two-byte character, and the byte after it is
        // skipped as its trail, so a trail byte in that range is never taken as a lead; the result
        // is true only when the last byte is a lone lead.
        lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    return lead;
}

QString shown(const QString& line)
{
    return line.left(kShownLine);
}

} // namespace

QString lastLineWithoutLineEnd(const QByteArray& bytes)
{
    return plat::trimBlanks(plat::fromAnsi(lastLineBytes(bytes)));
}

FileDamage keyLineCut(const QByteArray& bytes)
{
    const QByteArray raw = lastLineBytes(bytes);
    const QString line = plat::trimBlanks(plat::fromAnsi(raw));
    // Blank lines, comments and section headers are left for the callers to judge.
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
        return {};
    // The double-byte test runs on the raw bytes, before decoding and trimming.
    if (!line.contains(QLatin1Char('=')) || endsInsideDoubleByte(raw))
        return {FileDamage::EndsInsideLine, shown(line)};
    return {};
}

FileDamage lineCutInside(const QByteArray& bytes)
{
    const QString line = lastLineWithoutLineEnd(bytes);
    // Unlike keyLineCut, a comment line without its line end counts as cut here; only a header is
    // left to the callers.
    if (line.isEmpty() || line.startsWith(QLatin1Char('[')))
        return {};
    return {FileDamage::EndsInsideLine, shown(line)};
}

QString damagedFileText(const QString& path, const FileDamage& damage)
{
    // None shares the reason text of NulCharacters.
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
    // The message has three lines: the not-used notice, the file label with the path in native
    // separators, and the reason label with the reason text followed directly by where.
    return fncFenwickLoadResString(msg::kFileDamagedNotUsed) + QLatin1Char('\n')
        + fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(path) + QLatin1Char('\n')
        + fncFenwickLoadResString(msg::kReasonLabel) + fncFenwickLoadResString(reason) + damage.where;
}

void showDamagedFile(const QString& path, const FileDamage& damage)
{
    fnkMessageBox(0, vbExclamation, damagedFileText(path, damage));
}

} // namespace core
