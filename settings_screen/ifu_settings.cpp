#include "settings_screen/ifu_settings.h"

#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/vb_number.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace ifu {

namespace {

const QString kSpecialKey = QStringLiteral("SPECIAL    =   ");
const QString kWindKey = QStringLiteral("WindControl=   ");
const QString kCalcKey = QStringLiteral("Calc       =   ");
const QString kFbTypeKey = QStringLiteral("FB Type    =   ");
const QString kFbCycleKey = QStringLiteral("FB Cycle   =   ");
const QString kClassKey = QStringLiteral("Class      =   ");
const QString kWindLowKey = QStringLiteral("Wind(Low)  =   ");
const QString kWindHighKey = QStringLiteral("Wind(High) =   ");
const QString kTimeHighKey = QStringLiteral("Time(High) =   ");

QString twoDigits(int n)
{
    return n < 10 ? QStringLiteral("0") + plat::vbStr(int64_t{n}) : plat::vbStr(int64_t{n});
}
QString apsKey(int j)
{
    return QStringLiteral("APS[") + twoDigits(j) + QStringLiteral("]    =   ");
}
QString acuKey(int k)
{
    return QStringLiteral("ACU[") + twoDigits(k) + QStringLiteral("]    =   ");
}
QString areaSection(int i)
{
    return QStringLiteral("[Area") + plat::vbStr(int64_t{i}) + QStringLiteral("]");
}
QString num(int64_t v)
{
    return plat::vbStr(v);
}

bool between(int64_t v, int64_t lo, int64_t hi)
{
    return v >= lo && v <= hi;
}

// A value refused while the file is read.
struct BadValue {
    ValueRefused refused;
};

// The line of a value as a message names it: the area it stands in and the line
// without the blanks at its end.
QString shownLine(const QString& line, int area)
{
    QString shown = line;
    while (shown.endsWith(QLatin1Char(' ')) || shown.endsWith(QLatin1Char('\t')))
        shown.chop(1);
    return area > 0 ? areaSection(area) + QLatin1Char(' ') + shown : shown;
}

// The number after the first "=", rounded to a whole number, that fits the field's type
// (typeLo..typeHi) and lies in its range (lo..hi); else BadValue naming the line.
int64_t valueAfterEquals(const QString& line, int area, int64_t typeLo, int64_t typeHi, int64_t lo, int64_t hi)
{
    const QString text = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    BadValue bad{{shownLine(line, area), ValueRefused::NotANumber, lo, hi}};
    if (!plat::vbIsNumeric(text))
        throw bad;
    const std::optional<int64_t> whole = plat::vbRoundHalfEven(plat::vbVal(text));
    if (!whole || *whole < typeLo || *whole > typeHi) {
        bad.refused.why = ValueRefused::TooLarge;
        throw bad;
    }
    if (*whole < lo || *whole > hi) {
        bad.refused.why = ValueRefused::OutsideRange;
        throw bad;
    }
    return *whole;
}

int16_t asInteger(const QString& line, int area, int64_t lo, int64_t hi)
{
    return static_cast<int16_t>(valueAfterEquals(line, area, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max(), lo, hi));
}

int32_t asLong(const QString& line, int area, int64_t lo, int64_t hi)
{
    return static_cast<int32_t>(valueAfterEquals(line, area, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max(), lo, hi));
}

// The ranges of the fields.
constexpr int64_t kFlagMax = 1;
constexpr int64_t kWindControlMax = 1;
constexpr int64_t kCalcMax = 2;
constexpr int64_t kFbTypeMax = 1;
constexpr int64_t kClassMax = 2;
constexpr int64_t kWindLevelMax = 4;

} // namespace

void applyDefaults(typIfuSetting& setting)
{
    setting.lngWindControl = 1;
    for (int i = 1; i <= kAreaCount; ++i) {
        typIfuArea& a = setting.typArea[i];
        a.lngCalc = 0;
        a.lngFbType = 0;
        a.intFbCycle = 1;
        a.lngClass = 0;
        a.intWindLow = 0;
        a.intWindHigh = 4;
        a.intTimeHigh = 60;
    }
}

std::optional<ValueRefused> firstValueOutOfRange(const typIfuSetting& setting)
{
    // The lines as the save writes them, in its order, each checked against its range.
    const QStringList lines = fileLines(setting);
    int area = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("[Area")))
            area = line.mid(5, line.size() - 6).toInt();
        struct Range {
            const QString& key;
            int64_t lo, hi;
        };
        const Range ranges[] = {
            {kWindKey, 0, kWindControlMax},   {kCalcKey, 0, kCalcMax},        {kFbTypeKey, 0, kFbTypeMax},
            {kFbCycleKey, kFbCycleMin, kFbCycleMax}, {kClassKey, 0, kClassMax}, {kWindLowKey, 0, kWindLevelMax},
            {kWindHighKey, 0, kWindLevelMax}, {kTimeHighKey, kTimeHighMin, kTimeHighMax},
        };
        int64_t lo = 0;
        int64_t hi = kFlagMax;
        bool known = line.startsWith(QLatin1String("APS[")) || line.startsWith(QLatin1String("ACU["));
        for (const Range& r : ranges) {
            if (line.startsWith(r.key)) {
                lo = r.lo;
                hi = r.hi;
                known = true;
            }
        }
        if (!known)
            continue;
        const auto value = static_cast<int64_t>(plat::vbVal(line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed()));
        if (!between(value, lo, hi))
            return ValueRefused{shownLine(line, line.startsWith(kWindKey) ? 0 : area), ValueRefused::OutsideRange, lo, hi};
    }
    return std::nullopt;
}

bool inRange(const typIfuSetting& setting)
{
    return !firstValueOutOfRange(setting);
}

QStringList fileLines(const typIfuSetting& setting)
{
    QStringList lines;
    lines << kSpecialKey + QStringLiteral("1") << QStringLiteral("[COMMON]") << kWindKey + num(setting.lngWindControl);
    for (int i = 1; i <= kAreaCount; ++i) {
        const typIfuArea& a = setting.typArea[i];
        lines << QString() << areaSection(i);
        for (int j = 1; j <= kApsRows; ++j)
            lines << apsKey(j) + num(a.intAps[j]);
        for (int k = 1; k <= kAcuRows; ++k)
            lines << acuKey(k) + num(a.intAcu[k]);
        lines << kCalcKey + num(a.lngCalc) << kFbTypeKey + num(a.lngFbType) << kFbCycleKey + num(a.intFbCycle)
              << kClassKey + num(a.lngClass) << kWindLowKey + num(a.intWindLow)
              << kWindHighKey + num(a.intWindHigh) << kTimeHighKey + num(a.intTimeHigh);
    }
    return lines;
}

plat::WriteResult writeFile(const QString& path, const typIfuSetting& setting)
{
    if (path.trimmed().isEmpty()) {
        plat::WriteResult none;
        none.ok = false;
        none.failedStep = plat::WriteStep::Target;
        none.error = ENOENT;
        none.failure = plat::FailureReason(plat::ReasonId::FileNotReplaced, {path}).because(plat::systemReason(ENOENT));
        none.reason = plat::reasonText(plat::systemReason(ENOENT));
        return none;
    }
    QByteArray bytes;
    for (const QString& line : fileLines(setting))
        bytes += plat::toAnsi(line) + "\r\n";
    return plat::writeFileAtomically(path, bytes);
}

namespace {

// A file laid out line for line as the writer lays it out, but stopping before its end
// or inside its last line (in its key, its value or a section header), is a written
// file cut short. (A file made by hand may name
// just the fields it changes, but it does not begin with the writer's lines in the
// writer's order and then stop.)
core::FileDamage cutWrittenFile(const QStringList& lines, bool endsWithLineEnd)
{
    typIfuSetting any;
    applyDefaults(any);
    const QStringList written = fileLines(any);
    // The text that makes each written line what it is: a key with its blanks, or the
    // whole line (a section, an empty line).
    const auto shapeOf = [](const QString& line) {
        const qsizetype equals = line.indexOf(QLatin1String("=   "));
        return equals < 0 ? line : line.left(equals + 4);
    };
    if (lines.isEmpty() || lines.size() > written.size())
        return {};
    const qsizetype last = lines.size() - 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString shape = shapeOf(written[i]);
        const bool keyLine = shape != written[i];
        if (keyLine ? lines[i].startsWith(shape) : lines[i] == shape)
            continue;
        // A cut inside a line leaves the start of the line the writer wrote: part of its
        // key or of a section header.
        if (i == last && !endsWithLineEnd && !lines[i].isEmpty() && shape.startsWith(lines[i]))
            continue;
        return {};
    }
    if (lines.size() == written.size() && endsWithLineEnd)
        return {};
    // The section the cut lies in: the last section header before it, "[COMMON]" at
    // first; a cut right after a section's last key loses the sections after it.
    QString section = QStringLiteral("[COMMON]");
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (written[i].startsWith(QLatin1Char('[')))
            section = written[i];
    const qsizetype next = lines.size();
    if (endsWithLineEnd && next < written.size() && (written[next].isEmpty() || written[next].startsWith(QLatin1Char('['))))
        return {core::FileDamage::LacksSections, next + 1 < written.size() ? written[next + 1] : written[next]};
    // A cut inside a key or a value line: named as a cut inside that line.
    if (!endsWithLineEnd && !lines.last().startsWith(QLatin1Char('[')) && !lines.last().trimmed().isEmpty())
        return {core::FileDamage::EndsInsideLine, lines.last().left(40)};
    return {core::FileDamage::EndsInsideSection, section};
}

} // namespace

core::FileDamage damageOf(const QByteArray& bytes)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const bool endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    QStringList lines = plat::fromAnsi(bytes).split(lineBreak);
    if (endsWithLineEnd && !lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (const core::FileDamage cut = cutWrittenFile(lines, endsWithLineEnd))
        return cut;
    // A file cut short ends without the line end every written line has. (A file made
    // by hand may name just the fields it changes: it ends with its line end.)
    if (endsWithLineEnd)
        return {};
    QStringList areaKeys;
    for (int j = 1; j <= kApsRows; ++j)
        areaKeys << apsKey(j);
    for (int k = 1; k <= kAcuRows; ++k)
        areaKeys << acuKey(k);
    areaKeys << kCalcKey << kFbTypeKey << kFbCycleKey << kClassKey << kWindLowKey << kWindHighKey << kTimeHighKey;
    // The keys found in each area, as the reader assigns lines to areas.
    std::array<QSet<QString>, kAreaCount + 1> found;
    int area = 0;
    for (const QString& line : lines) {
        for (int i = 1; i <= kAreaCount; ++i) {
            if (line.contains(areaSection(i))) {
                area = i;
                break;
            }
        }
        if (area == 0)
            continue;
        for (const QString& key : areaKeys)
            if (line.contains(key))
                found[static_cast<size_t>(area)].insert(key);
    }
    // The area the cut lies in lacks the keys after it.
    if (area > 0 && found[static_cast<size_t>(area)].size() < areaKeys.size())
        return {core::FileDamage::EndsInsideSection, areaSection(area)};
    return {};
}

ParseResult parseText(const QString& text, const typIfuSetting& base, typIfuSetting& out, ValueRefused* refused)
{
    typIfuSetting scratch = base;
    int area = 0;
    // Keys may be missing, but a file in which none is found is not a settings file of
    // the unit (empty, another kind of file, another encoding): nothing was read.
    int keysRead = 0;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    try {
        for (const QString& line : text.split(lineBreak)) {
            if (line.contains(kSpecialKey)) {
                const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
                if (!plat::vbIsNumeric(value))
                    throw BadValue{{shownLine(line, 0), ValueRefused::NotANumber, 1, 1}};
                if (plat::vbStr(plat::vbVal(value)) != QLatin1String("1")) {
                    if (refused)
                        *refused = {shownLine(line, 0), ValueRefused::OutsideRange, 1, 1};
                    return ParseResult::BadSpecial;
                }
                ++keysRead;
            }
            if (line.contains(kWindKey)) {
                scratch.lngWindControl = asLong(line, 0, 0, kWindControlMax);
                ++keysRead;
            }
            for (int i = 1; i <= kAreaCount; ++i) {
                if (line.contains(areaSection(i))) {
                    area = i;
                    break;
                }
            }
            if (area == 0)
                continue;
            typIfuArea& a = scratch.typArea[area];
            for (int j = 1; j <= kApsRows; ++j) {
                if (line.contains(apsKey(j))) {
                    a.intAps[j] = asInteger(line, area, 0, kFlagMax);
                    ++keysRead;
                    break;
                }
            }
            for (int k = 1; k <= kAcuRows; ++k) {
                if (line.contains(acuKey(k))) {
                    a.intAcu[k] = asInteger(line, area, 0, kFlagMax);
                    ++keysRead;
                    break;
                }
            }
            const auto found = [&line, &keysRead](const QString& key) {
                const bool present = line.contains(key);
                keysRead += present ? 1 : 0;
                return present;
            };
            if (found(kCalcKey))
                a.lngCalc = asLong(line, area, 0, kCalcMax);
            if (found(kFbTypeKey))
                a.lngFbType = asLong(line, area, 0, kFbTypeMax);
            if (found(kFbCycleKey))
                a.intFbCycle = asInteger(line, area, kFbCycleMin, kFbCycleMax);
            if (found(kClassKey))
                a.lngClass = asLong(line, area, 0, kClassMax);
            if (found(kWindLowKey))
                a.intWindLow = asInteger(line, area, 0, kWindLevelMax);
            if (found(kWindHighKey))
                a.intWindHigh = asInteger(line, area, 0, kWindLevelMax);
            if (found(kTimeHighKey))
                a.intTimeHigh = asInteger(line, area, kTimeHighMin, kTimeHighMax);
        }
    } catch (const BadValue& bad) {
        if (refused)
            *refused = bad.refused;
        return ParseResult::BadValue;
    }
    if (keysRead == 0)
        return ParseResult::NoKey;
    // A field the file leaves keeps the value held before; it goes to the unit with the
    // rest, so it must lie in its range too.
    if (const std::optional<ValueRefused> outside = firstValueOutOfRange(scratch)) {
        if (refused)
            *refused = *outside;
        return ParseResult::BadValue;
    }
    out = scratch;
    return ParseResult::Ok;
}

ParseResult readFile(const QString& path, const typIfuSetting& base, typIfuSetting& out, core::FileDamage* damage,
                     ValueRefused* refused)
{
    const plat::GuardedRead read = plat::readGuarded(path);
    if (read.refusal == plat::ReadRefusal::TooLarge)
        return ParseResult::TooLarge;
    if (read.refusal == plat::ReadRefusal::NotAFile)
        return ParseResult::NotAFile;
    if (!read.ok)
        return ParseResult::Unreadable;
    if (const core::FileDamage found = damageOf(read.bytes)) {
        if (damage)
            *damage = found;
        return ParseResult::Damaged;
    }
    return parseText(plat::fromAnsi(read.bytes), base, out, refused);
}

} // namespace ifu
