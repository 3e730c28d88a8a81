/*
 * Builds placeholder child windows of the main form and registers one factory per window name with
 * the screen registry. Each window gets its caption in the run's language and its design size.
 * Screens the layout routines know get a resize hook that re-arranges the panels and a hook that
 * saves their position on close. Graph windows cancel a close from the control menu and hand the
 * window to the main window instead. Side panels get neither hook.
 */
#include "frame/shell/standins/standin_windows.h"

#include "frame/core/startup_globals.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"

namespace {

// One table row; the pointers are to string literals, so they stay valid for the whole run.
struct StandinInfo {
    const char* name;
    const char* caption;           // English
    const char* captionJapanese;   // UTF-8
    int widthPx;
    int heightPx;
};

// Stand-in windows: name, captions and design size in pixels.
const StandinInfo kStandins[] = {
    {"frmDigMain", "Digital Display", "デジタル表示", 617, 418},
    {"frmCfg", "Settings", "設定", 617, 515},
    {"frmLog", "Logging", "ロギング", 468, 502},
    {"frmIFUSetting", "IFU Setting", "IFU設定", 617, 515},
    {"frmCfgBank", "Bank", "バンク", 175, 120},
    {"frmDigEditSub", "Edit", "編集", 175, 60},
    {"frmGrpSensor", "Sensor", "センサ", 175, 229},
    {"frmGrpSetting", "Wave Setting", "波形設定", 187, 176},
    {"frmGrpSub", "Save/Load Wave", "波形の保存/読込", 187, 57},
    {"frmGrpScale", "Wave Information", "波形情報", 300, 133},
    {"frmGrpCursor", "Cursor Information", "カーソル情報", 300, 133},
    {"frmCommonOffline", "Amplifier", "アンプ", 175, 60},
    {"frmCfgSensor", "Teaching", "ティーチング", 175, 317},
    {"frmCfgSub", "Save/Load Settings", "設定の保存/読込", 175, 49},
    {"frmDialogDouble", "Input", "入力", 250, 120},
    {"frmCommon", "Channel", "チャンネル", 175, 60},
};

// The caption in the language of the run (chosen when the window is made).
QString standinCaption(const char* english, const char* japanese)
{
    // A nonzero gLngEnglish picks the English text, read as Latin-1; zero picks the Japanese text,
    // read as UTF-8.
    return gLngEnglish != 0 ? QString::fromLatin1(english) : QString::fromUtf8(japanese);
}

// The kind the layout routines know a screen by (0: a side panel).
int layoutKind(const QString& name)
{
    // Only these five names map to a kind; every other name, such as "frmCfgBank", gives 0.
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

} // namespace

ctl::Form* shell::makeStandinWindow(const QString& name, const QString& caption, int widthPx, int heightPx,
                                    MainWindowAccess& mainWindow, int graphNumber)
{
    auto* form = new ctl::Form(name, &mainWindow.mainForm());
    form->setCaption(caption);
    // The design size is scaled by 15 into the units move takes, so 617 px becomes 9255.
    form->move(form->left(), form->top(), widthPx * 15.0, heightPx * 15.0);
    const int kind = layoutKind(name);
    // A panel returns here without resize or unload hooks.
    if (kind == 0)
        return form;
    // A screen re-arranges the panels when resized and remembers its place when closed.
    form->onResize = [form, kind] { subArrangeOnResize(form, kind); };
    if (kind == 2) {
        // A graph window is only hidden when the user closes it.
        MainWindowAccess* main = &mainWindow;
        form->onQueryUnload = [form, graphNumber, main](int& cancel, int unloadMode) {
            // Other unload modes are not cancelled, so the window unloads as usual.
            if (unloadMode != ctl::kVbFormControlMenu)
                return;
            cancel = 1;
            // A window made without a number (-1) saves its place under graph 0.
            fnkSaveScreenPos(2, graphNumber < 0 ? 0 : graphNumber);
            main->subFrmUnload(form);
        };
    } else {
        // The position is saved under the screen's own kind, always with index 0.
        form->onUnload = [kind](int&) { fnkSaveScreenPos(kind, 0); };
    }
    return form;
}

void shell::registerStandinWindows(ScreenRegistry& registry)
{
    for (const StandinInfo& info : kStandins) {
        const QString name = QString::fromLatin1(info.name);
        // The name and row are captured by value because the factory runs long after this loop
        // ends.
        registry.registerWindow(name, [name, info](MainWindowAccess& main, int) {
            return makeStandinWindow(name, standinCaption(info.caption, info.captionJapanese), info.widthPx,
                                     info.heightPx, main);
        });
    }
    // The graph window is not in the table because its factory has to pass the graph number
    // through to makeStandinWindow.
    registry.registerWindow(QStringLiteral("frmGrp_A"), [](MainWindowAccess& main, int number) {
        return makeStandinWindow(QStringLiteral("frmGrp_A"), standinCaption("Graph", "グラフ"), 617, 515, main, number);
    });
}
