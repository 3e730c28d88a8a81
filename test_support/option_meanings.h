/*
 * Lists, for the settings-window tests, which words each option caption must hold in English and
 * Japanese and how each option's value text is produced. optionMeanings builds the whole table
 * afresh on each call, adding rows through two local helpers: sub for the sub-display groups,
 * which carry an amplifier type, and opt for all other groups, which may carry a value-text
 * routine. holdsAll is the check a test runs on a caption against one row's English or Japanese
 * word list. Each row is named by its group and index, so a test can find the button and report
 * the row's meaning when a check fails.
 */
#pragma once
// What each option button of the display, special-functions and distance/air-particle
// pages of the settings window sets, as the amplifier's manual words it: one row per
// group and index, with words that a caption of that meaning holds in each language.
// The Current Settings list, the Setting List and the comparison name a value with the
// same words (value: how their value text is formed; None where that text words the
// meaning otherwise, as "Normal"/"Reversed" for the display reverse).
// Stands on `link/` (the value-text routine names).
#include "link/param_table.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace meanings {

// The helpers choose this per row: sub always gives Subdisplay, and opt gives Routine only when it
// is passed a routine other than ParamText::None, otherwise None.
enum class ValueText {
    None,        // the group's value text words the meaning otherwise
    Subdisplay,  // the sub-display text of the amplifier type `type`
    Routine,     // the value-text routine `routine`
};

// Filled by positional brace initialisation in the two helpers, so the order of these fields must
// match the order of the values they pass.
struct OptionMeaning {
    // Name of the option-button group. Several rows share a group, one row per button.
    const char* group;
    // Zero-based position of the button within its group. A group need not cover every index:
    // optSubDig4 and optSubDig5 have no row for index 3, and optSubDig5 has none for index 5.
    int index;
    const char* meaning;        // for the failure message
    QStringList english;        // every word must stand in the English caption
    QStringList japanese;       // every word must stand in the Japanese caption
    ValueText value = ValueText::None;
    // Stays at -1 for every row that opt adds. sub fills it with its type argument.
    int type = -1;              // amplifier type of a sub-display group
    // Left at None by sub. For opt it is the routine passed in, and it is used only when value is
    // Routine.
    lnk::ParamText routine = lnk::ParamText::None;
};

// True when text holds every word (letters compared without case).
inline bool holdsAll(const QString& text, const QStringList& words)
{
    // Matching is by substring, so the word "100" also stands in a caption that holds "1000". With
    // an empty word list the loop never runs and the check passes.
    for (const QString& word : words)
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    // Reached only when no word was missing from the text.
    return true;
}

// Rows come out in page order: the display page's sub-display groups, then the display page's
// other groups, then the measuring page, the special-functions page and the distance/air-particle
// page. The rows of one group sit together in index order.
inline std::vector<OptionMeaning> optionMeanings()
{
    using lnk::ParamText;
    // Both helpers capture this vector by reference and append to it.
    std::vector<OptionMeaning> rows;
    auto sub = [&](const char* group, int type, int index, const char* meaning, QStringList en, QStringList ja) {
        // The seventh initializer lands in type, because value comes before it. routine keeps its
        // default of None.
        rows.push_back({group, index, meaning, en, ja, ValueText::Subdisplay, type});
    };
    // The routine parameter defaults to None, so a call that gives no routine produces a row whose
    // value is ValueText::None.
    auto opt = [&](const char* group, int index, const char* meaning, QStringList en, QStringList ja,
                   ParamText routine = ParamText::None) {
        // type is passed as -1 explicitly only to reach the routine field, which follows it in the
        // struct.
        rows.push_back({group, index, meaning, en, ja, routine == ParamText::None ? ValueText::None : ValueText::Routine,
                        -1, routine});
    };
    // Word lists shared by several groups. Each one pairs an English list with a Japanese list for
    // the same meaning.
    const QStringList threshold{QStringLiteral("Threshold")}, thresholdJa{QStringLiteral("しきい値")};
    const QStringList voltage{QStringLiteral("Voltage")}, voltageJa{QStringLiteral("電圧")};
    const QStringList current{QStringLiteral("Current")}, currentJa{QStringLiteral("電流")};
    const QStringList incident{QStringLiteral("Incident")}, incidentJa{QStringLiteral("入光")};
    const QStringList resolution{QStringLiteral("Resolution")}, resolutionJa{QStringLiteral("分解能")};
    const QStringList output{QStringLiteral("Output")}, outputJa{QStringLiteral("出力値")};
    // Both words must stand in the caption, so a caption with only "Distance" fails this row.
    const QStringList nowDistance{QStringLiteral("Present"), QStringLiteral("Distance")};
    const QStringList nowDistanceJa{QStringLiteral("現在"), QStringLiteral("距離")};
    const QStringList distance{QStringLiteral("Distance")}, distanceJa{QStringLiteral("距離")};
    // Used as both the English and the Japanese list, so the Japanese caption must hold the same
    // Latin letters.
    const QStringList off{QStringLiteral("OFF")}, on{QStringLiteral("ON")};

    // Display page: the sub display by amplifier type.
    sub("optSubDig", 0, 0, "threshold", threshold, thresholdJa);
    // Every optSubDig row carries type 0. The types run 0 to 6 across the groups, with optSubDigE
    // carrying type 1.
    sub("optSubDig", 0, 1, "voltage value", voltage, voltageJa);
    sub("optSubDig", 0, 2, "current value", current, currentJa);
    sub("optSubDig", 0, 3, "incident value", incident, incidentJa);
    sub("optSubDig", 0, 4, "resolution", resolution, resolutionJa);
    // The Japanese word here is one term (現在値), unlike the two-word Japanese list used for the
    // present-distance rows.
    sub("optSubDigE", 1, 0, "now value", {QStringLiteral("Present")}, {QStringLiteral("現在値")});
    sub("optSubDigE", 1, 1, "volt/mA value", {QStringLiteral("Volt"), QStringLiteral("mA")},
        {QStringLiteral("電圧"), QStringLiteral("電流")});
    sub("optSubDigE", 1, 2, "output value", output, outputJa);
    sub("optSubDigE", 1, 3, "resolution", resolution, resolutionJa);
    sub("optSubDig2", 2, 0, "threshold", threshold, thresholdJa);
    sub("optSubDig2", 2, 1, "output value", output, outputJa);
    sub("optSubDig2", 2, 2, "incident value", incident, incidentJa);
    sub("optSubDig2", 2, 3, "resolution", resolution, resolutionJa);
    sub("optSubDig2", 2, 4, "now distance value", nowDistance, nowDistanceJa);
    sub("optSubDig3", 3, 0, "threshold", threshold, thresholdJa);
    sub("optSubDig3", 3, 1, "output value", output, outputJa);
    sub("optSubDig3", 3, 2, "now distance value", nowDistance, nowDistanceJa);
    sub("optSubDig4", 4, 0, "threshold", threshold, thresholdJa);
    sub("optSubDig4", 4, 1, "voltage value", voltage, voltageJa);
    sub("optSubDig4", 4, 2, "current value", current, currentJa);
    sub("optSubDig4", 4, 4, "resolution", resolution, resolutionJa);
    // The same letters are required in both languages.
    sub("optSubDig4", 4, 5, "AD value", {QStringLiteral("AD")}, {QStringLiteral("AD")});
    sub("optSubDig4", 4, 6, "main display value", {QStringLiteral("Main"), QStringLiteral("Display")},
        {QStringLiteral("メイン"), QStringLiteral("表示")});
    sub("optSubDig4", 4, 7, "distance value", distance, distanceJa);
    sub("optSubDig4", 4, 8, "before area compensation", {QStringLiteral("Before"), QStringLiteral("Area"), QStringLiteral("Compensation")},
        {QStringLiteral("エリア"), QStringLiteral("補正前")});
    sub("optSubDig5", 5, 0, "threshold", threshold, thresholdJa);
    sub("optSubDig5", 5, 1, "voltage value", voltage, voltageJa);
    sub("optSubDig5", 5, 2, "current value", current, currentJa);
    sub("optSubDig5", 5, 4, "resolution", resolution, resolutionJa);
    sub("optSubDig5", 5, 6, "distance value", distance, distanceJa);
    // The size text "0.3" is one of the required words, which is what separates this row from the
    // 1.0 row.
    sub("optSubDig6", 6, 0, "particle count 0.3 um", {QStringLiteral("Count"), QStringLiteral("0.3")},
        {QStringLiteral("粒子数"), QStringLiteral("0.3")});
    sub("optSubDig6", 6, 1, "particle count 1.0 um", {QStringLiteral("Count"), QStringLiteral("1.0")},
        {QStringLiteral("粒子数"), QStringLiteral("1.0")});
    sub("optSubDig6", 6, 2, "FED class", {QStringLiteral("FED"), QStringLiteral("Class")},
        {QStringLiteral("FED"), QStringLiteral("クラス")});
    sub("optSubDig6", 6, 3, "threshold", threshold, thresholdJa);
    sub("optSubDig6", 6, 4, "communication state", {QStringLiteral("Communication")}, {QStringLiteral("通信")});

    // Display page: the other groups.
    opt("optLock", 0, "all closed", {QStringLiteral("All"), QStringLiteral("Closed")}, {QStringLiteral("全閉")},
        ParamText::DisplayLock);
    opt("optLock", 1, "setting", {QStringLiteral("Setting")}, {QStringLiteral("設定")}, ParamText::DisplayLock);
    opt("optLock", 2, "display", {QStringLiteral("Display")}, {QStringLiteral("表示")}, ParamText::DisplayLock);
    opt("optLock", 3, "other", {QStringLiteral("Other")}, {QStringLiteral("その他")}, ParamText::DisplayLock);
    opt("optLock", 4, "all open", {QStringLiteral("All"), QStringLiteral("Open")}, {QStringLiteral("全開")},
        ParamText::DisplayLock);
    opt("optSensitivity", 0, "standard", {QStringLiteral("Standard")}, {QStringLiteral("標準")}, ParamText::Sensitivity);
    opt("optSensitivity", 1, "low", {QStringLiteral("Low")}, {QStringLiteral("低")}, ParamText::Sensitivity);
    // The digit count stands as the only required word, the same in both languages.
    opt("optKeta", 0, "five digits", {QStringLiteral("5")}, {QStringLiteral("5")}, ParamText::DisplayFigures);
    opt("optKeta", 1, "four digits", {QStringLiteral("4")}, {QStringLiteral("4")}, ParamText::DisplayFigures);
    opt("optKeta", 2, "three digits", {QStringLiteral("3")}, {QStringLiteral("3")}, ParamText::DisplayFigures);
    opt("optKeta", 3, "two digits", {QStringLiteral("2")}, {QStringLiteral("2")}, ParamText::DisplayFigures);
    opt("optKeta", 4, "one digit", {QStringLiteral("1")}, {QStringLiteral("1")}, ParamText::DisplayFigures);
    opt("optKeta", 5, "none", {QStringLiteral("None")}, {QStringLiteral("なし")}, ParamText::DisplayFigures);
    // No routine is passed, so the value is None, as the header describes for the display reverse.
    opt("optRever", 0, "disable", off, off);
    opt("optRever", 1, "enable", on, on);
    opt("optEco", 0, "disable", off, off, ParamText::Economical);
    opt("optEco", 1, "enable", on, on, ParamText::Economical);

    // Measuring page: the third differentiation choice sets comparison (the Current
    // Settings list shows its caption for that value).
    opt("optBibun2", 2, "comparison", {QStringLiteral("Comparison")}, {QStringLiteral("比較")});

    // Special-functions page.
    opt("optZeroset", 0, "off", off, off, ParamText::OnOff);
    // Passes ParamText::OnOff, where the rows of the other on/off groups below pass their own
    // routines.
    opt("optZeroset", 1, "on", on, on, ParamText::OnOff);
    opt("optKeyLock", 0, "free", {QStringLiteral("Free")}, {QStringLiteral("フリー")}, ParamText::KeyLock);
    opt("optKeyLock", 1, "lock", {QStringLiteral("Lock")}, {QStringLiteral("ロック")}, ParamText::KeyLock);
    opt("optGein", 0, "auto", {QStringLiteral("Auto")}, {QStringLiteral("自動")}, ParamText::GainSelect);
    opt("optGein", 1, "black", {QStringLiteral("Black")}, {QStringLiteral("黒")}, ParamText::GainSelect);
    opt("optGein", 2, "white", {QStringLiteral("White")}, {QStringLiteral("白")}, ParamText::GainSelect);
    opt("optGein", 3, "metal", {QStringLiteral("Metal")}, {QStringLiteral("金属")}, ParamText::GainSelect);
    opt("optGein", 4, "mirror", {QStringLiteral("Mirror")}, {QStringLiteral("鏡")}, ParamText::GainSelect);
    // The model names are the same text in both languages.
    opt("optSenfor", 0, "SH-A", {QStringLiteral("SH-A")}, {QStringLiteral("SH-A")}, ParamText::SensorForm);
    opt("optSenfor", 1, "SH-B", {QStringLiteral("SH-B")}, {QStringLiteral("SH-B")}, ParamText::SensorForm);
    opt("optSenfor", 2, "SH-C", {QStringLiteral("SH-C")}, {QStringLiteral("SH-C")}, ParamText::SensorForm);
    opt("optForfend", 0, "off", off, off, ParamText::Forfend);
    opt("optForfend", 1, "on", on, on, ParamText::Forfend);

    // Distance and air-particle page.
    opt("optMeaMode", 0, "standard", {QStringLiteral("Standard")}, {QStringLiteral("標準")}, ParamText::MeasurementMode);
    opt("optMeaMode", 1, "high accuracy", {QStringLiteral("High"), QStringLiteral("Accuracy")}, {QStringLiteral("高精度")},
        ParamText::MeasurementMode);
    opt("optDisMea", 0, "user", {QStringLiteral("User")}, {QStringLiteral("ユーザー")}, ParamText::DistanceMeasurement);
    opt("optDisMea", 1, "auto", {QStringLiteral("Auto")}, {QStringLiteral("自動")}, ParamText::DistanceMeasurement);
    opt("optDisMea", 2, "fixed", {QStringLiteral("Fixed")}, {QStringLiteral("固定")}, ParamText::DistanceMeasurement);
    opt("optComDetAreaSize", 0, "off", off, off, ParamText::Area);
    opt("optComDetAreaSize", 1, "on", on, on, ParamText::Area);
    // Both the word for channel and the number must appear. A caption that says only "Channel"
    // fails.
    opt("optRefCH", 0, "channel 1", {QStringLiteral("Channel"), QStringLiteral("1")},
        {QStringLiteral("チャンネル"), QStringLiteral("1")}, ParamText::ReferenceCh);
    opt("optRefCH", 1, "next channel", {QStringLiteral("Next"), QStringLiteral("Channel")},
        {QStringLiteral("次"), QStringLiteral("チャンネル")}, ParamText::ReferenceCh);
    opt("optOutType", 0, "standard", {QStringLiteral("Standard")}, {QStringLiteral("標準")}, ParamText::OutputType);
    opt("optOutType", 1, "warning", {QStringLiteral("Warning")}, {QStringLiteral("警告")}, ParamText::OutputType);
    opt("optWindControl", 0, "auto", {QStringLiteral("Auto")}, {QStringLiteral("自動")}, ParamText::WindControl);
    opt("optWindControl", 1, "manual", {QStringLiteral("Manual")}, {QStringLiteral("手動")}, ParamText::WindControl);
    opt("optFBType", 0, "rapid", {QStringLiteral("Rapid")}, {QStringLiteral("急速")}, ParamText::FbType);
    opt("optFBType", 1, "constant", {QStringLiteral("Constant")}, {QStringLiteral("一定")}, ParamText::FbType);
    // The class numbers are the only required words. Because matching is by substring, the caption
    // for class 10000 also holds "100" and "1000".
    opt("optTargetClass", 0, "class 100", {QStringLiteral("100")}, {QStringLiteral("100")}, ParamText::TargetClass);
    opt("optTargetClass", 1, "class 1000", {QStringLiteral("1000")}, {QStringLiteral("1000")}, ParamText::TargetClass);
    opt("optTargetClass", 2, "class 10000", {QStringLiteral("10000")}, {QStringLiteral("10000")}, ParamText::TargetClass);
    // Adds five rows for each of the two wind groups, ten rows in all.
    for (const char* wind : {"optLPowerWind", "optHPowerWind"}) {
        // Picks the routine by comparing the group name. For example, "optHPowerWind" does not
        // equal "optLPowerWind", so it gets HighPowerWind.
        const ParamText routine = QLatin1String(wind) == QLatin1String("optLPowerWind") ? ParamText::LowPowerWind
                                                                                       : ParamText::HighPowerWind;
        for (int level = 1; level <= 5; ++level) {
            const QStringList word{QString::number(level)};
            // Level 1 to 5 becomes index 0 to 4, and the level's number is the only required word.
            // For example, optHPowerWind at level 3 gives index 2, the words {"3"} and the routine
            // HighPowerWind.
            opt(wind, level - 1, "wind level", word, word, routine);
        }
    }
    // Returned by value, so each caller gets its own copy of the table.
    return rows;
}

} // namespace meanings
