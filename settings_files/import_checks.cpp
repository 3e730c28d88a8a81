/*
 * Checks an opened settings file before its values are taken. scanFileFacts pulls the few values
 * the checks need. validateImportLines refuses the first line whose value cannot be held or sent,
 * and hasSettingsExtension tests the path. runImportChecks compares the facts with the channel and
 * the image, in a per-type order, and shows a message box when it refuses. ImportLines indexes run
 * from 1, and 0 means not found.
 */
#include "settings_files/import_checks.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "platform/vb_number.h"
#include "settings_files/file_layout.h"
#include "settings_files/import_state.h"
#include "settings_files/online_apply.h"

#include <QSet>
#include <vector>

namespace sfile {

namespace {

double lastValue(const ImportLines& lines, const char* keyText)
{
    const QString key = QLatin1String(keyText);
    const int i = lines.findLast(key);
    // An absent key and an unreadable value both read as 0.
    if (i == 0)
        return 0;
    return parseNumber(lines.valueText(i, key)).value_or(0);
}

// The facts are whole numbers (codes, modes, LO and LW): the value rounded, halves to
// the even neighbour. A value too large to round is whole already.
double lastWholeValue(const ImportLines& lines, const char* keyText)
{
    const double v = lastValue(lines, keyText);
    // Rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    const auto rounded = plat::vbRoundHalfEven(v);
    return rounded ? static_cast<double>(*rounded) : v;
}

// Keys a type reads although its own files do not carry them.
QSet<QString> extraKeys(int t)
{
    // The six keys the fact scan reads are accepted on every type.
    QSet<QString> keys = {QStringLiteral("AMP TYPE="), QStringLiteral("LO="), QStringLiteral("LW="),
                          QStringLiteral("DECIMAL POINT="), QStringLiteral("CALCULATION FUNCTION="),
                          QStringLiteral("INTENSITY MODE=")};
    const char* const* list = nullptr;
    static const char* const type2[] = {"COMPRISON=", "FORFEND =", "FORFEND AMPLIFER =", nullptr};
    static const char* const type3[] = {"SCALING FLAG=", "SCALING DISPLAY DATA1=", "SCALING MEASURED DATA1=",
                                        "SCALING DECIMAL POINT=", "SCALING DISPLAY DATA2=", "SCALING MEASURED DATA2=",
                                        "CALCULATION THICK =", "COMPRISON=", "CUTTERS=", "TRIGGER=", "DELAY HOLD=",
                                        "DELAY TIME=", "DELAY SAMPLETIME=", "GAIN SELECT=", "FORFEND =",
                                        "FORFEND AMPLIFER =", nullptr};
    static const char* const type4[] = {"SELF TRIGGER LEVEL=", nullptr};
    // Keys of other types' files that a type's file may hold without being refused.
    static const PerType<const char* const*> kForeignKeys{nullptr, nullptr, type2, type3, type4, nullptr, nullptr};
    if (lnk::isAmpType(t))
        list = kForeignKeys[ampType(t)];
    for (; list && *list; ++list)
        keys.insert(QLatin1String(*list));
    for (const FileKey* k : fileLayout(t))
        keys.insert(QLatin1String(k->key));
    return keys;
}

// Whether a type's amplifier has LO and LW: its files carry them and its reads set them.
bool typeHasLoLw(int t)
{
    const FileKey* lo = findFileKey(QStringLiteral("LO="));
    // A key whose line is 0 in the type's column does not appear in that type's files.
    return lo && lnk::isAmpType(t) && lo->line[ampType(t)] != 0;
}

// "Line %1: ", the label of a refused line in the language of the run.
constexpr long kRefusedLineLabel = 30790;

QString describe(int index, const QString& line)
{
    // %1 becomes the 1-based line index, and at most 120 characters of the line follow the label.
    return fncFenwickLoadResString(kRefusedLineLabel).arg(index) + line.left(120);
}

} // namespace

FileFacts scanFileFacts(const ImportLines& lines)
{
    FileFacts f;
    // Each fact comes from the last line carrying its key, so a repeated key counts by its last
    // value; a missing key gives 0.
    f.ampType = lastWholeValue(lines, "AMP TYPE=");
    f.lo = lastWholeValue(lines, "LO=");
    f.lw = lastWholeValue(lines, "LW=");
    f.decimalPoint = lastWholeValue(lines, "DECIMAL POINT=");
    f.calculationFunction = lastWholeValue(lines, "CALCULATION FUNCTION=");
    f.intensityMode = lastWholeValue(lines, "INTENSITY MODE=");
    return f;
}

QString validateImportLines(int t, const ImportLines& lines, const typParamImage& image)
{
    const QSet<QString> keys = extraKeys(t);
    // Read once, from the first line with this key, for the CLAMP LEVEL shift below. It is 0 when
    // absent or unreadable.
    const double focusOutput1 = [&] {
        const QString k = QStringLiteral("MONITOR FOCUS OUTPUT1=");
        const int i = lines.findFirst(k);
        return i ? parseNumber(lines.valueText(i, k)).value_or(0) : 0.0;
    }();
    for (int i = 1; i <= lines.count(); ++i) {
        const QString& line = lines.at(i);
        // Every key the line starts with is checked, so a line matching two keys must pass both.
        // The set's order is unspecified, and the first failure ends the whole check.
        for (const QString& key : keys) {
            if (!line.startsWith(key))
                continue;
            const auto v = parseNumber(lines.valueText(i, key));
            if (!v)
                return describe(i, line);
            const FileKey* fk = findFileKey(key);
            // A whole field must fit a Long and a 16-bit field an Integer. SENSOR TYPE is spared
            // the Integer bound, since on type 5 the writer puts lngSensorForm under it.
            if (fk && fk->field.isWhole() && !plat::vbCLng(*v))
                return describe(i, line);
            if (fk && fk->field.i16 && key != QLatin1String("SENSOR TYPE=") && !plat::vbCInt(*v))
                return describe(i, line);
            if (key == QLatin1String("DECIMAL POINT=") || key == QLatin1String("CALCULATION THICK DECIMAL =")) {
                const auto code = plat::vbRoundHalfEven(*v);
                // A decimal code must round to 0..4.
                if (!code || *code < 0 || *code > 4)
                    return describe(i, line);
            }
            QString code;
            bool byteForm = false;
            // Keys without an online code need no wire-range check.
            if (!onlineKeyCode(key, code, byteForm))
                continue;
            double wire = *v;
            // CLAMP LEVEL 20 with a first MONITOR FOCUS OUTPUT1 of 105 is checked as 125. The
            // value 55555 is never shifted.
            if (key == QLatin1String("CLAMP LEVEL= ") && wire != 55555 && focusOutput1 >= 100 && focusOutput1 <= 110)
                wire += 105;
            // SPAN is checked as sent: 1.5 with a dblSpanFactor of 1000 becomes 1500 + 32768 =
            // 34268.
            if (key == QLatin1String("SPAN="))
                wire = wire * image.dblSpanFactor + 32768;
            const auto rounded = plat::vbRoundHalfEven(wire);
            // After rounding, byte-form codes must lie in -128..255 and others in -65535..65535. A
            // value too large to round fails.
            const bool fits = rounded && (byteForm ? (*rounded >= -128 && *rounded <= 255)
                                                   : (*rounded >= -65535 && *rounded <= 65535));
            if (!fits)
                return describe(i, line);
        }
    }
    // An empty result means every line passed.
    return {};
}

bool hasSettingsExtension(const QString& path)
{
    // Only the text after the last dot counts, compared case-insensitively after trimming. " a.TXT
    // " passes, while "a.txt.bak" and "notes" fail.
    const QString p = path.trimmed();
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return p.mid(dot + 1).toLower() == QLatin1String("txt");
}

bool runImportChecks(int t, const FileFacts& f, const typParamImage& image, const CheckContext& c,
                     FileMessages& messages)
{
    // Each type runs its own list in order. The first failing check shows its box and returns
    // false, so the later checks, and the SetMatch side effect, are skipped.
    enum Check { WrongType, SetMatch, CalcChannel1, LoLw, Intensity2, LoLwOnline };
    static const std::vector<Check> orders[] = {
        {WrongType, SetMatch, CalcChannel1, Intensity2, LoLwOnline},
        {CalcChannel1, WrongType},
        {SetMatch, LoLw, WrongType, CalcChannel1},
        {CalcChannel1, WrongType},
        {SetMatch, LoLw, WrongType},
        {SetMatch, LoLw, WrongType, CalcChannel1},
        {SetMatch, LoLw, WrongType},
    };
    // Also guards the orders[t] index: an unknown type is refused without any message.
    if (!lnk::isAmpType(t))
        return false;
    const auto box = [&messages](long id, long style) { return messages.messageBox(id, style, QString()); };
    // A type without LO and LW compares the file's with 0, what its amplifier has: no read
    // of that type sets the two fields, so after a change of channel or of type they may
    // still hold another amplifier's values.
    const bool hasLoLw = typeHasLoLw(t);
    const double lo = hasLoLw ? image.lngLo : 0;
    const double lw = hasLoLw ? image.lngLw : 0;
    // Compared exactly: the file values were rounded to whole numbers, and the image holds longs.
    const bool loLwDiffer = f.lo != lo || f.lw != lw;
    for (Check check : orders[t]) {
        switch (check) {
        case WrongType:
            if (f.ampType != c.channelAmpType) {
                box(527, vbCritical);
                return false;
            }
            break;
        case SetMatch:
            // Sets the shared gIntImportTypeMatch to -1. This is reached only when every check
            // before it in the list has passed.
            gIntImportTypeMatch = -1;
            break;
        case CalcChannel1:
            if (c.channel == 1 && f.calculationFunction != 0) {
                box(524, vbCritical);
                return false;
            }
            break;
        case LoLw:
            if (loLwDiffer) {
                box(472, vbCritical);
                return false;
            }
            break;
        case Intensity2:
            // Only mode 2 must agree: file 1 against image 0 passes, but file 2 against image 1 is
            // refused.
            if ((f.intensityMode == 2) != (image.lngIntensityMode == 2)) {
                box(472, vbCritical);
                return false;
            }
            break;
        case LoLwOnline:
            // Asked only when online and only when LO or LW differ. Cancel refuses the file; any
            // other answer goes on.
            if (c.online && loLwDiffer && box(474, vbOKCancel | vbQuestion) == vbCancel)
                return false;
            break;
        }
    }
    return true;
}

} // namespace sfile
