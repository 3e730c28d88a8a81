/*
 * Keeps one window per screen or panel name and makes it on first use. fnkScreen returns a window
 * already made, else builds one from a registered factory, else from the kStandins table, else,
 * for names of the form frmGrp_A#n, a graph window, and records it under the name asked for.
 * Windows are held by QPointer, so one deleted elsewhere reads as absent and is made again on the
 * next call. The visible, state and hide helpers only look at windows already made, while
 * subShowForm makes one when needed.
 */
#include "frame/mode_screen_standins.h"

#include "frame/main_window.h"
#include "frame/main_window_globals.h"
#include "frame/window_layout.h"
#include "monitoring/graph_display_windows.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"

#include <QHash>
#include <QPointer>

namespace {

// Sizes are in pixels; makeStandin multiplies them by 15 before handing them to move.
struct StandinInfo {
    const char* name;
    const char* caption;
    int widthPx;
    int heightPx;
};

// Stand-in windows: name, caption and design size in pixels.
const StandinInfo kStandins[] = {
    {"frmDigMain", "Digital Display", 617, 418},
    {"frmCfg", "Settings", 617, 515},
    {"frmLog", "Logging", 468, 502},
    {"frmIFUSetting", "IFU Setting", 617, 515},
    {"frmCfgBank", "Bank", 175, 120},
    {"frmDigEditSub", "Edit", 175, 60},
    {"frmGrpSensor", "Sensor", 175, 229},
    {"frmGrpSetting", "Wave Setting", 187, 176},
    {"frmGrpSub", "Save/Load Wave", 187, 57},
    {"frmGrpScale", "Wave Information", 300, 133},
    {"frmGrpCursor", "Cursor Information", 300, 133},
    {"frmCommonOffline", "Amplifier", 175, 60},
    {"frmCfgSensor", "Teaching", 175, 317},
    {"frmCfgSub", "Save/Load Settings", 175, 49},
    {"frmDialogDouble", "Input", 250, 120},
    {"frmCommon", "Channel", 175, 60},
};

// Factories by window name, filled by subRegisterScreenFactory; QHash::insert makes a later
// registration under the same name replace the earlier one.
QHash<QString, ScreenFactory>& factories()
{
    static QHash<QString, ScreenFactory> map;
    return map;
}

// Windows made by fnkScreen, keyed by the name asked for (graphs as frmGrp_A#n); a QPointer turns
// null when its window is deleted, and subForgetScreens empties the map.
QHash<QString, QPointer<ctl::Form>>& created()
{
    static QHash<QString, QPointer<ctl::Form>> map;
    return map;
}

// Linear search of kStandins; nullptr for any name it does not hold, the numbered graph names
// included.
const StandinInfo* standinInfo(const QString& name)
{
    for (const auto& info : kStandins) {
        if (name == QLatin1String(info.name))
            return &info;
    }
    return nullptr;
}

// The kind the layout routines know a screen by (0: a side panel).
int layoutKind(const QString& name)
{
    // Only these five names get a kind; graph windows match because makeStandin is given the bare
    // frmGrp_A, not the numbered key.
    if (name == QLatin1String("frmDigMain"))
        return 1;
    if (name == QLatin1String("frmGrp_A"))
        return 2;
    if (name == QLatin1String("frmCfg"))
        return 3;
    if (name == QLatin1String("frmLog"))
        return 4;
    if (name == QLatin1String("frmIFUSetting"))
        return 7;
    return 0;
}

ctl::Form* makeStandin(const QString& name, const QString& caption, int widthPx, int heightPx,
                       ctl::MdiMainForm* main, int graphNumber = 0)
{
    auto* form = new ctl::Form(name, main);
    form->setCaption(caption);
    // Keeps the current left and top and scales the design size, e.g. 617 × 418 pixels becomes
    // 9255 × 6270.
    form->move(form->left(), form->top(), widthPx * 15.0, heightPx * 15.0);
    const int kind = layoutKind(name);
    if (kind == 0)
        return form;
    // A screen re-arranges the panels when resized and remembers its place when closed.
    form->onResize = [form, kind] { subArrangeOnResize(form, kind); };
    if (kind == 2) {
        // A graph window is only hidden when the user closes it.
        form->onQueryUnload = [form, graphNumber](int& cancel, int unloadMode) {
            // Only a close from the window's control menu is cancelled; any other unload mode lets
            // the window go without saving its place.
            if (unloadMode != ctl::kVbFormControlMenu)
                return;
            cancel = 1;
            // The place is saved with the graph number given at creation before the main window is
            // told about the form.
            fnkSaveScreenPos(2, graphNumber);
            if (FrmMAIN* mainWindow = fnkMainWindowIfLoaded())
                mainWindow->subFrmUnload(form);
        };
    } else {
        // Every other screen saves under its kind, with number 0, each time it unloads.
        form->onUnload = [kind](int&) { fnkSaveScreenPos(kind, 0); };
    }
    return form;
}

QString graphName(int number)
{
    // E.g. 3 gives frmGrp_A#3, which fnkScreen turns back into 3 with mid(9).
    return QStringLiteral("frmGrp_A#%1").arg(number);
}

} // namespace

void subRegisterScreenFactory(const QString& name, ScreenFactory factory)
{
    // A window already in created() stays as it is, because fnkScreen returns it before it looks
    // at the factories.
    factories().insert(name, std::move(factory));
}

ctl::Form* fnkScreenIfCreated(const QString& name)
{
    // A name never made and a name whose window was deleted both give nullptr.
    auto it = created().find(name);
    if (it == created().end() || it->isNull())
        return nullptr;
    return it->data();
}

ctl::Form* fnkScreen(const QString& name)
{
    if (ctl::Form* form = fnkScreenIfCreated(name))
        return form;
    // Without a main window nothing is made or recorded, so a later call tries again.
    ctl::MdiMainForm* main = fnkMainWindowIfLoaded();
    if (!main)
        return nullptr;
    ctl::Form* form = nullptr;
    auto factory = factories().find(name);
    if (factory != factories().end() && *factory) {
        form = (*factory)(main);
    } else if (const StandinInfo* info = standinInfo(name)) {
        form = makeStandin(name, QString::fromLatin1(info->caption), info->widthPx, info->heightPx, main);
    } else if (name.startsWith(QLatin1String("frmGrp_A#"))) {
        // Skips the 9 characters of frmGrp_A#, so frmGrp_A#3 gives 3; a tail that is not a number
        // gives 0.
        const int number = name.mid(9).toInt();
        form = makeStandin(QStringLiteral("frmGrp_A"), QStringLiteral("Graph"), 617, 515, main, number);
        fnkAttachGraphControl(number, form);
    }
    // A factory that returns nullptr records nothing, so the next call asks it again.
    if (form)
        created().insert(name, form);
    return form;
}

ctl::Form* fnkGraphWindow(int number)
{
    // Checked here because fnkScreen would make a graph window for any number it is given.
    if (number < 0 || number >= kGraphWindowCount)
        return nullptr;
    return fnkScreen(graphName(number));
}

ctl::Form* fnkActiveGraphWindow()
{
    return fnkGraphWindow(gIntActiveGrp);
}

const QStringList& fnkModeScreenNames()
{
    static const QStringList names = {QStringLiteral("frmDigMain"), QStringLiteral("frmCfg"),
                                      QStringLiteral("frmLog"), QStringLiteral("frmIFUSetting")};
    return names;
}

const QStringList& fnkSidePanelNames()
{
    static const QStringList names = {
        QStringLiteral("frmCfgBank"),      QStringLiteral("frmGrpSub"),     QStringLiteral("frmGrpSensor"),
        QStringLiteral("frmGrpScale"),     QStringLiteral("frmGrpCursor"),  QStringLiteral("frmGrpSetting"),
        QStringLiteral("frmCommon"),       QStringLiteral("frmCfgSub"),     QStringLiteral("frmCfgSensor"),
        QStringLiteral("frmCommonOffline"), QStringLiteral("frmDialogDouble"), QStringLiteral("frmDigEditSub"),
    };
    return names;
}

void subForgetScreens()
{
    created().clear();
}

bool fnkFormVisible(const QString& name)
{
    ctl::Form* form = fnkScreenIfCreated(name);
    return form && form->visible();
}

int fnkFormState(const QString& name)
{
    ctl::Form* form = fnkScreenIfCreated(name);
    return form ? form->windowState() : 0;
}

void subHideForm(const QString& name)
{
    if (ctl::Form* form = fnkScreenIfCreated(name))
        form->hide();
}

// Unlike subHideForm, which never creates, this creates the window through fnkScreen when it does
// not exist yet.
void subShowForm(const QString& name)
{
    if (ctl::Form* form = fnkScreen(name))
        form->show();
}
