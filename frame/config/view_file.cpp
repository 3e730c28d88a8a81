// Reader and writer of the view file.
#include "frame/config/view_file.h"

#include "frame/config/app_config_ini.h"
#include "frame/core/ctrl_ini_file.h"
#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "link/param_image.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QLocale>

#include <cmath>

ViewFileSources cfg::viewFileSources;

namespace {

const QString kComma = QStringLiteral(",");

// A number of the file: an optional sign, digits with "." as the decimal character
// whatever the machine's locale, and an optional exponent (the writer uses one for very
// large and very small values).
bool parseNumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')
                         || t[0] == QLatin1Char('.')))
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool parseWhole(const QString& text, int64_t lo, int64_t hi, int64_t& value)
{
    double d = 0;
    if (!parseNumber(text, d))
        return false;
    const auto r = plat::vbRoundHalfEven(d);
    if (!r || *r < lo || *r > hi)
        return false;
    value = *r;
    return true;
}

// Reads the keys of one section; a bad value keeps its key's default and is noted.
class SectionReader {
public:
    SectionReader(clsCtrlIniFile& ini, const char* section, QStringList& problems)
        : ini_(ini), section_(QLatin1String(section)), problems_(problems)
    {
        ini_.SelectSection(section_);
    }

    // A whole number; true when the file held a good value.
    template <typename T>
    bool whole(const QString& key, T& target, T def)
    {
        int found = 0;
        const QString text = ini_.GetValue(key, found, QString());
        int64_t value = 0;
        if (found == 0) {
            target = def;
            return false;
        }
        if (!parseWhole(text, INT32_MIN, INT32_MAX, value)) {
            bad(key, text);
            target = def;
            return false;
        }
        target = static_cast<T>(value);
        return true;
    }

    void real(const QString& key, double& target, double def)
    {
        int found = 0;
        const QString text = ini_.GetValue(key, found, QString());
        double value = 0;
        if (found == 0) {
            target = def;
        } else if (!parseNumber(text, value)) {
            bad(key, text);
            target = def;
        } else {
            target = value;
        }
    }

    // The elements of a list key: fills the array from element 0 and leaves the rest.
    // Missing: false and the array untouched. Bad (too long, not numbers): noted, false.
    template <typename T, size_t N>
    bool list(const QString& key, std::array<T, N>& target)
    {
        QStringList values;
        const int n = elements(key, values);
        if (n < 0)
            return false;
        if (n > static_cast<int>(N)) {
            problems_ << QStringLiteral("[%1] %2: more than %3 values").arg(section_, key).arg(N);
            return false;
        }
        std::array<T, N> parsed = target;
        for (int i = 0; i < n; ++i) {
            if constexpr (std::is_floating_point_v<T>) {
                double v = 0;
                if (!parseNumber(values[i], v))
                    return bad(key, values[i]);
                parsed[i] = v;
            } else {
                int64_t v = 0;
                if (!parseWhole(values[i], INT32_MIN, INT32_MAX, v))
                    return bad(key, values[i]);
                parsed[i] = static_cast<T>(v);
            }
        }
        target = parsed;
        return true;
    }

    bool texts(const QString& key, std::array<QString, kDigCellCount>& target)
    {
        QStringList values;
        const int n = elements(key, values);
        if (n < 0)
            return false;
        if (n > kDigCellCount) {
            problems_ << QStringLiteral("[%1] %2: more than %3 values").arg(section_, key).arg(kDigCellCount);
            return false;
        }
        for (int i = 0; i < n; ++i)
            target[i] = values[i].trimmed();
        return true;
    }

private:
    int elements(const QString& key, QStringList& values)
    {
        const int n = ini_.GetValues(key, kComma, values);
        if (n == 1 && values[0].trimmed().isEmpty())
            return 0;   // an empty list
        return n;
    }

    bool bad(const QString& key, const QString& text)
    {
        problems_ << QStringLiteral("[%1] %2 = %3").arg(section_, key, text);
        return false;
    }

    clsCtrlIniFile& ini_;
    QString section_;
    QStringList& problems_;
};

template <typename T, size_t N>
void fill(std::array<T, N>& a, T value)
{
    a.fill(value);
}

QString numberText(int64_t n) { return plat::vbStr(n); }
QString numberText(double d) { return plat::vbStr(d); }

template <typename T, size_t N>
QString joined(const std::array<T, N>& a)
{
    QStringList parts;
    for (const T& v : a) {
        if constexpr (std::is_floating_point_v<T>)
            parts << numberText(static_cast<double>(v));
        else
            parts << numberText(static_cast<int64_t>(v));
    }
    return parts.join(kComma);
}

// The cell labels: a comma inside a label would split it into two cells on reading and
// push the list past its cells, so it is stored as a full-width comma.
QString joined(const std::array<QString, kDigCellCount>& a)
{
    QStringList labels;
    for (const QString& label : a)
        labels << QString(label).replace(QLatin1Char(','), QChar(0xFF0C));
    return labels.join(kComma);
}

// "G_frmGrp(n)." for window index i (n = i + 1).
QString graphWindowKey(int i, const char* field)
{
    return QStringLiteral("G_frmGrp(") + numberText(static_cast<int64_t>(i + 1)) + QStringLiteral(").")
        + QLatin1String(field);
}

struct PlaceKeys {
    const char* prefix;
    int32_t* top;
    int32_t* left;
    int32_t* width;
    int32_t* height;
    int32_t* state;
};

const PlaceKeys kPlaces[] = {
    {"Dig.", &gLngDigTop, &gLngDigLeft, &gLngDigWidth, &gLngDigHeight, &gLngDigWindowState},
    {"Cfg.", &gLngCfgTop, &gLngCfgLeft, &gLngCfgWidth, &gLngCfgHeight, &gLngCfgWindowState},
    {"Log.", &gLngLogTop, &gLngLogLeft, &gLngLogWidth, &gLngLogHeight, &gLngLogWindowState},
    {"IFUSetting.", &gLngIfuTop, &gLngIfuLeft, &gLngIfuWidth, &gLngIfuHeight, &gLngIfuWindowState},
};

// Whole-number keys with their defaults, in the order of the file; the reader and the
// writer both walk these lists.
struct WholeKey {
    const char* key;
    int* target;
    int fallback;
};

// GRAPH, after the scales and the display range.
const WholeKey kGraphWholeKeys[] = {
    {"GraphOption", &gIntGraphOption, 0}, {"WaveNumber", &gIntWaveNumber, 1},
    {"DisplayNumber", &gIntDisplayNumber, 1}, {"DrawMode", &gIntDrawMode, 0},
    {"DrawTarget", &gIntDrawTarget, 0},     {"GrpDraw", &gIntGrpDraw, 0},
    {"ParticleType", &gIntParticleType, 0}, {"GrpType", &gIntGrpType, 0},
};

// LOGGING, after the two output lists.
const WholeKey kLoggingWholeKeys[] = {
    {"EndCond", &gIntLogEndCond, 0},      {"EndTime", &gLngLogEndTime, 0}, {"TimeCond", &gIntLogTimeCond, 0},
    {"GraphCH", &gIntLogGraphCH, 0},      {"ParticleType", &gIntLogParticle, 1}, {"LogUnit", &gIntLogUnit, 2},
    {"ScaleX", &gLngLogScaleX, 60},       {"DailyFileOut", &gIntLogDailyFileOut, 1},
};

} // namespace

int fnkReadGraphSection(clsCtrlIniFile& ini, QStringList& problems)
{
    try {
        SectionReader r(ini, "GRAPH", problems);
        bool scalesPresent = r.list(QStringLiteral("OffSet"), gAryOffSet);
        scalesPresent = r.list(QStringLiteral("ScaleY"), gAryScaleY) && scalesPresent;
        r.whole<int32_t>(QStringLiteral("ScaleX"), gLngScaleX, 4);
        gLngScaleXLive = gLngScaleX > 3 ? gLngScaleX : 4;
        scalesPresent = r.list(QStringLiteral("ScaleYTop"), gAryScaleYTop) && scalesPresent;
        scalesPresent = r.list(QStringLiteral("ScaleYBot"), gAryScaleYBot) && scalesPresent;
        r.real(QStringLiteral("DPMIN"), gDblDpMin, 0);
        r.real(QStringLiteral("DPMAX"), gDblDpMax, -1);
        // A stored display range is only used together with the scales it was saved with.
        if (!scalesPresent || numberText(std::fabs(gAryOffSet[0])).size() > 12) {
            gDblDpMax = -1;
            gDblDpMin = 0;
        }
        for (const WholeKey& k : kGraphWholeKeys)
            r.whole(QLatin1String(k.key), *k.target, k.fallback);
        gIntGrpWindowCount = gIntDisplayNumber;
        fill(gAryTargetOut, -1);
        if (!r.list(QStringLiteral("TargetOut"), gAryTargetOut)) {
            fill(gAryTargetOut, -1);
            gAryTargetOut[0] = 0;
        }
        fill(gAryGraphUnit, -1);
        if (!r.list(QStringLiteral("GraphUnit"), gAryGraphUnit)) {
            fill(gAryGraphUnit, -1);
            gAryGraphUnit[0] = 2;
        }
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

int fnkReadLoggingSection(clsCtrlIniFile& ini, QStringList& problems)
{
    try {
        SectionReader r(ini, "LOGGING", problems);
        r.whole(QStringLiteral("Sampling"), gIntLogSampling, 0);
        if (!r.list(QStringLiteral("OutPut"), gAryLogOutPut))
            fill(gAryLogOutPut, 1);
        if (!r.list(QStringLiteral("LogSelect"), gAryLogSelect))
            fill(gAryLogSelect, 1);
        for (const WholeKey& k : kLoggingWholeKeys)
            r.whole(QLatin1String(k.key), *k.target, k.fallback);
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

int fnkReadPositionSection(clsCtrlIniFile& ini, QStringList& problems)
{
    try {
        SectionReader r(ini, "POSITION", problems);
        for (const PlaceKeys& p : kPlaces) {
            const QString prefix = QLatin1String(p.prefix);
            r.whole<int32_t>(prefix + QStringLiteral("top"), *p.top, 0);
            r.whole<int32_t>(prefix + QStringLiteral("left"), *p.left, 0);
            r.whole<int32_t>(prefix + QStringLiteral("Width"), *p.width, 0);
            r.whole<int32_t>(prefix + QStringLiteral("Height"), *p.height, 0);
            r.whole<int32_t>(prefix + QStringLiteral("WindowState"), *p.state, 0);
        }
        r.whole<int32_t>(QStringLiteral("GrpScale.top"), gLngGrpScaleTop, 0);
        r.whole<int32_t>(QStringLiteral("GrpScale.left"), gLngGrpScaleLeft, 0);
        r.whole<int32_t>(QStringLiteral("GrpCursor.top"), gLngGrpCursorTop, 0);
        r.whole<int32_t>(QStringLiteral("GrpCursor.left"), gLngGrpCursorLeft, 0);
        for (int i = 0; i < kGrpArrayCount; ++i) {
            r.whole<int32_t>(graphWindowKey(i, "top"), gAryGrpTop[i], 0);
            r.whole<int32_t>(graphWindowKey(i, "left"), gAryGrpLeft[i], 0);
            r.whole<int32_t>(graphWindowKey(i, "Width"), gAryGrpWidth[i], 0);
            r.whole<int32_t>(graphWindowKey(i, "Height"), gAryGrpHeight[i], 0);
            r.whole<int32_t>(graphWindowKey(i, "WindowState"), gAryGrpWindowState[i], 0);
        }
        r.whole<int32_t>(QStringLiteral("DigDisp"), gLngDigDisp, 0);
        r.whole<int32_t>(QStringLiteral("GrpDisp"), gLngGrpDisp, 0);
        r.whole<int32_t>(QStringLiteral("CfgDisp"), gLngCfgDisp, 0);
        r.whole<int32_t>(QStringLiteral("LogDisp"), gLngLogDisp, 0);
        r.whole<int32_t>(QStringLiteral("IFUDisp"), gLngIfuDisp, 0);
        r.whole<int32_t>(QStringLiteral("pbyteMode"), gLngLastMode, 9999);
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

int fnkReadEditSection(clsCtrlIniFile& ini, QStringList& problems)
{
    try {
        SectionReader r(ini, "EDIT", problems);
        r.whole(QStringLiteral("MODE"), gIntDigMode, 1);
        r.whole(QStringLiteral("ARRANGE"), gIntDigArrange, 0);
        if (!r.list(QStringLiteral("CHECK"), gAryDigCheck))
            fill(gAryDigCheck, 1);
        if (!r.list(QStringLiteral("OUT"), gAryDigOut)) {
            // Cell k shows output k + 1: each output once, in order, no cell left empty
            // ahead of them.
            for (int n = 0; n < kDigCellCount; ++n)
                gAryDigOut[n] = n + 1;
        }
        if (!r.list(QStringLiteral("CONTENTS"), gAryDigContents))
            fill(gAryDigContents, 0);
        if (!r.list(QStringLiteral("METHOD"), gAryDigMethod))
            fill(gAryDigMethod, 0);
        if (!r.texts(QStringLiteral("LABEL"), gAryDigLabel))
            fill(gAryDigLabel, fncFenwickLoadResString(msg::kOutput));
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

int fnkLoadViewFile(const QString& fullPath)
{
    clsCtrlIniFile ini;
    ini.setFileName(fullPath);
    ini.LoadFile();   // a missing file reads as every default
    QStringList problems;
    using Reader = int (*)(clsCtrlIniFile&, QStringList&);
    const Reader readers[] = {fnkReadGraphSection, fnkReadLoggingSection, fnkReadPositionSection,
                              fnkReadEditSection};
    for (Reader read : readers) {
        if (read(ini, problems) != -1) {
            subReportError(ini.ErrDescription().isEmpty() ? QStringLiteral("View file: ") + fullPath
                                                          : ini.ErrDescription());
            return 0;
        }
    }
    // Bad values kept their defaults; the user hears of them once.
    if (!problems.isEmpty())
        subReportError(fullPath + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
    return -1;
}

int fnkWriteViewFile(const QString& fullPath)
{
    // A file without write permission bits is left as it is, whoever runs the program,
    // as the bank file and Setting.INI are; that and a failed write are told once.
    if (plat::isReadOnly(fullPath)) {
        fnkMessageBox(434, vbCritical, fullPath, QString());
        return 0;
    }
    cfgini::IniWriter out(fullPath, true);
    try {
        for (auto* cells : {&gAryDigOut, &gAryDigContents, &gAryDigMethod})
            for (int& v : *cells)
                if (v == -1)
                    v = 0;
        const QString edit = QStringLiteral("EDIT");
        out.set(edit, QStringLiteral("MODE"), numberText(static_cast<int64_t>(gIntDigMode)));
        out.set(edit, QStringLiteral("ARRANGE"), numberText(static_cast<int64_t>(gIntDigArrange)));
        out.set(edit, QStringLiteral("CHECK"), joined(gAryDigCheck));
        out.set(edit, QStringLiteral("OUT"), joined(gAryDigOut));
        out.set(edit, QStringLiteral("CONTENTS"), joined(gAryDigContents));
        out.set(edit, QStringLiteral("METHOD"), joined(gAryDigMethod));
        out.set(edit, QStringLiteral("LABEL"), joined(gAryDigLabel));

        // The display range of the current channel, in device units.
        const double dpMin = gTypParamImage.dblRangeMin * gTypParamImage.dblPointFactor;
        const double dpMax = gTypParamImage.dblRangeMax * gTypParamImage.dblPointFactor;
        if (cfg::viewFileSources.graphDrawFlag && cfg::viewFileSources.graphDrawFlag() == 1) {
            gIntWaveNumber = 1;
            gIntDrawTarget = 0;
        }
        const QString graph = QStringLiteral("GRAPH");
        auto setInt = [&](const QString& section, const char* key, int64_t v) {
            out.set(section, QLatin1String(key), numberText(v));
        };
        out.set(graph, QStringLiteral("OffSet"), joined(gAryOffSet));
        out.set(graph, QStringLiteral("ScaleY"), joined(gAryScaleY));
        setInt(graph, "ScaleX", gLngScaleX);
        out.set(graph, QStringLiteral("ScaleYTop"), joined(gAryScaleYTop));
        out.set(graph, QStringLiteral("ScaleYBot"), joined(gAryScaleYBot));
        out.set(graph, QStringLiteral("DPMIN"), numberText(dpMin));
        out.set(graph, QStringLiteral("DPMAX"), numberText(dpMax));
        for (const WholeKey& k : kGraphWholeKeys)
            setInt(graph, k.key, *k.target);
        out.set(graph, QStringLiteral("TargetOut"), joined(gAryTargetOut));
        out.set(graph, QStringLiteral("GraphUnit"), joined(gAryGraphUnit));

        const QString logging = QStringLiteral("LOGGING");
        setInt(logging, "Sampling", gIntLogSampling);
        out.set(logging, QStringLiteral("OutPut"), joined(gAryLogOutPut));
        out.set(logging, QStringLiteral("LogSelect"), joined(gAryLogSelect));
        for (const WholeKey& k : kLoggingWholeKeys)
            setInt(logging, k.key, *k.target);

        const QString pos = QStringLiteral("POSITION");
        auto place = [&](const PlaceKeys& p) {
            const QString prefix = QLatin1String(p.prefix);
            out.set(pos, prefix + QStringLiteral("top"), numberText(static_cast<int64_t>(*p.top)));
            out.set(pos, prefix + QStringLiteral("left"), numberText(static_cast<int64_t>(*p.left)));
            out.set(pos, prefix + QStringLiteral("Width"), numberText(static_cast<int64_t>(*p.width)));
            out.set(pos, prefix + QStringLiteral("Height"), numberText(static_cast<int64_t>(*p.height)));
        };
        place(kPlaces[0]);
        place(kPlaces[1]);
        for (int i = 0; i < kGrpArrayCount; ++i) {
            out.set(pos, graphWindowKey(i, "top"), numberText(static_cast<int64_t>(gAryGrpTop[i])));
            out.set(pos, graphWindowKey(i, "left"), numberText(static_cast<int64_t>(gAryGrpLeft[i])));
            out.set(pos, graphWindowKey(i, "Width"), numberText(static_cast<int64_t>(gAryGrpWidth[i])));
            out.set(pos, graphWindowKey(i, "Height"), numberText(static_cast<int64_t>(gAryGrpHeight[i])));
        }
        place(kPlaces[2]);
        setInt(pos, "GrpScale.top", gLngGrpScaleTop);
        setInt(pos, "GrpScale.left", gLngGrpScaleLeft);
        setInt(pos, "GrpCursor.top", gLngGrpCursorTop);
        setInt(pos, "GrpCursor.left", gLngGrpCursorLeft);
        place(kPlaces[3]);
        setInt(pos, "DigDisp", gLngDigDisp);
        setInt(pos, "GrpDisp", gLngGrpDisp);
        setInt(pos, "CfgDisp", gLngCfgDisp);
        setInt(pos, "LogDisp", gLngLogDisp);
        setInt(pos, "IFUDisp", gLngIfuDisp);
        setInt(pos, "pbyteMode", gLngLastMode);
        setInt(pos, "Dig.WindowState", gLngDigWindowState);
        setInt(pos, "Cfg.WindowState", gLngCfgWindowState);
        for (int i = 0; i < kGrpArrayCount; ++i)
            out.set(pos, graphWindowKey(i, "WindowState"), numberText(static_cast<int64_t>(gAryGrpWindowState[i])));
        setInt(pos, "Log.WindowState", gLngLogWindowState);
        setInt(pos, "IFUSetting.WindowState", gLngIfuWindowState);
    } catch (const std::exception&) {
        // The keys set so far are still written.
    }
    if (!out.commit())
        fnkMessageBox(434, vbCritical, fullPath, QString());
    return 0;
}

void cfg::resetViewFileSources()
{
    cfg::viewFileSources = ViewFileSources{};
}
