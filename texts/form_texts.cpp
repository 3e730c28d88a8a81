// The dispatcher: the window names in the order of comparison, each with its routine.
// A window whose routine works on its own type runs it itself (runWindowFormTexts); the
// dispatcher does nothing for its name.
#include "texts/form_texts.h"

#include "frame/core/messages.h"

#include <exception>
#include <functional>

namespace {

// One table row holds a name and at most one of three routine kinds. In kEntries each row sets one
// pointer or none, and a row with none marks a window that runs its routine through
// runWindowFormTexts.
struct Entry {
    const char* name;
    void (*routine)();
    // A routine whose texts follow the amplifier system's state and that needs the number
    // of the window (the graph windows).
    void (*numbered)(const lnk::SystemImage&, int16_t) = nullptr;
    // A routine whose texts follow the amplifier system's state.
    void (*ofState)(const lnk::SystemImage&) = nullptr;
};

// Exact, case-sensitive names in the order of comparison.
const Entry kEntries[] = {
    {"frmDigMain", &subSetFormTexts_frmDigMain},
    {"frmDigConfig", &subSetFormTexts_frmDigConfig},
    {"frmGrp_A", nullptr, &subSetFormTexts_frmGrp_A},
    {"frmGrpSetting", &subSetFormTexts_frmGrpSetting},
    {"frmGrpSensor", &subSetFormTexts_frmGrpSensor},
    {"frmGrpSub", &subSetFormTexts_frmGrpSub},
    {"frmGrpCursor", &subSetFormTexts_frmGrpCursor},
    {"frmGrpScale", &subSetFormTexts_frmGrpScale},
    {"frmGrpOption", &subSetFormTexts_frmGrpOption},
    {"frmCfg", nullptr, nullptr, &subSetFormTexts_frmCfg},
    {"frmCfgSensor", nullptr, nullptr, &subSetFormTexts_frmCfgSensor},
    {"frmCfgSub", &subSetFormTexts_frmCfgSub},
    {"frmMonitor", &subSetFormTexts_frmMonitor},
    {"frmScaling", &subSetFormTexts_frmScaling},
    {"frmScaling1", &subSetFormTexts_frmScaling1},
    {"frmScaling2", &subSetFormTexts_frmScaling2},
    {"frmScaling3", &subSetFormTexts_frmScaling3},
    {"frmScalingDialog", &subSetFormTexts_frmScalingDialog},
    {"frmScalingSub", &subSetFormTexts_frmScalingSub},
    {"frmIFUSetting", &subSetFormTexts_frmIFUSetting},
    {"frmLog", nullptr, nullptr, &subSetFormTexts_frmLog},
    {"frmLoging", &subSetFormTexts_frmLoging},
    {"frmOutSelect", &subSetFormTexts_frmOutSelect},
    {"frmMAIN", &subSetFormTexts_frmMAIN},
    {"frmVersion", &subSetFormTexts_frmVersion},
    {"frmStartUp", &subSetFormTexts_frmStartUp},
    {"frmIchiran", nullptr},
    {"frmSetteiImp", nullptr},
    {"frmFolder", &subSetFormTexts_frmFolder},
    {"frmConfiguration", &subSetFormTexts_frmConfiguration},
    {"frmComment", nullptr},
    {"frmWaveComment", &subSetFormTexts_frmWaveComment},
    {"frmCommon", &subSetFormTexts_frmCommon},
    {"frmCommonOffline", &subSetFormTexts_frmCommonOffline},
    {"frmAMPSelect", &subSetFormTexts_frmAMPSelect},
    {"frmConfirmation", &subSetFormTexts_frmConfirmation},
    {"frmConfirmation2", &subSetFormTexts_frmConfirmation2},
    {"frmDialog", &subSetFormTexts_frmDialog},
    {"frmDialogDouble", &subSetFormTexts_frmDialogDouble},
    {"frmDialogData", &subSetFormTexts_frmDialogData},
    {"frmDialogTime", &subSetFormTexts_frmDialogTime},
    {"frmRiniaMode", &subSetFormTexts_frmRiniaMode},
    {"frmRiniaProof", &subSetFormTexts_frmRiniaProof},
    {"frmIchiran2", nullptr},
    {"frmSetteiImp2", nullptr},
    {"frmIchiran3", nullptr},
    {"frmIchiran4", nullptr},
    {"frmIchiran5", nullptr},
    {"frmIchiran6", nullptr},
    {"frmIchiran7", nullptr},
    {"frmSetteiImp3", nullptr},
    {"frmSetteiImp4", nullptr},
    {"frmSetteiImp5", nullptr},
    {"frmSetteiImp6", nullptr},
    {"frmSetteiImp7", nullptr},
    {"frmGrpApp", nullptr, nullptr, &subSetFormTexts_frmGrpApp},
    {"frmCfgBank", &subSetFormTexts_frmCfgBank},
    {"frmBankNameChange", &subSetFormTexts_frmBankNameChange},
};

// A linear scan in table order with an exact, case-sensitive compare; the first matching row wins,
// and an unknown name gives nullptr.
const Entry* find(const QString& name)
{
    for (const Entry& entry : kEntries) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace

const QStringList& texts::formTextWindowNames()
{
    // Built once, on the first call, from kEntries in table order; later calls return the same
    // list.
    static const QStringList names = [] {
        QStringList list;
        for (const Entry& entry : kEntries)
            list.append(QString::fromLatin1(entry.name));
        return list;
    }();
    return names;
}

bool texts::hasFormTextRoutine(const QString& windowName)
{
    const Entry* entry = find(windowName);
    // False for unknown names and for rows such as frmIchiran whose pointers are all null.
    return entry && (entry->routine || entry->numbered || entry->ofState);
}

bool texts::runWindowFormTexts(const QString& windowName, const std::function<void()>& routine)
{
    const Entry* entry = find(windowName);
    // Example: "frmIchiran" with a routine runs it and returns true, while "frmMonitor" returns
    // false untouched because the dispatcher already holds its routine. So no window is texted by
    // both paths.
    if (!entry || entry->routine || entry->numbered || entry->ofState || !routine)
        return false;
    try {
        routine();
    } catch (const std::exception& error) {
        subReportError(error);
    }
    // True even when the routine threw and the error was reported.
    return true;
}

namespace {

void run(const QString& windowName, const lnk::SystemImage* image, int16_t windowNumber)
{
    try {
        const Entry* entry = find(windowName);
        // The order of choice is a plain routine first, then a numbered one, then one of state.
        // The last two run only with an image, so the overload without one does nothing for
        // frmGrp_A, frmCfg, frmCfgSensor, frmLog or frmGrpApp.
        if (entry && entry->routine)
            entry->routine();
        else if (entry && entry->numbered && image)
            entry->numbered(*image, windowNumber);
        else if (entry && entry->ofState && image)
            entry->ofState(*image);
    } catch (const std::exception& error) {
        // Only std::exception is caught and reported; it ends this window's texts.
        subReportError(error);
    }
}

} // namespace

void subSetFormTexts(const QString& windowName, int16_t windowNumber)
{
    // With no image, only rows with a plain routine run, and windowNumber goes unused on this
    // path.
    run(windowName, nullptr, windowNumber);
}

void subSetFormTexts(const QString& windowName, const lnk::SystemImage& image, int16_t windowNumber)
{
    // Example: ("frmGrp_A", image, 3) reaches subSetFormTexts_frmGrp_A(image, 3); windowNumber
    // reaches no other kind of routine.
    run(windowName, &image, windowNumber);
}
