#pragma once
// Fallback windows for the shell's tests: empty child windows of the main window that
// carry a screen's window name, caption and design size, so that switching, positions,
// reopening and the view file can be tried without the screen folders. The program
// registers only its built screens.
#include "frame/core/startup_globals.h"
#include "frame/shell/main_window_access.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/window_layout.h"
#include "platform/controls/form.h"
#include "platform/controls/mdi_main_form.h"

#include <QString>

namespace mainwin_test {

struct FallbackWindowInfo {
    const char* name;
    const char* caption;           // English
    const char* captionJapanese;   // UTF-8
    int widthPx;
    int heightPx;
};

// Every screen and panel window but the graph's: name, captions and design size in pixels.
inline constexpr FallbackWindowInfo kFallbackWindows[] = {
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
inline QString fallbackCaption(const char* english, const char* japanese)
{
    return gLngEnglish != 0 ? QString::fromLatin1(english) : QString::fromUtf8(japanese);
}

// The kind the layout routines know a screen by (0: a side panel).
inline int fallbackLayoutKind(const QString& name)
{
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

// One fallback window. A mode screen re-arranges the panels when resized and remembers
// its place when closed; a graph window (graphNumber >= 0) is only hidden when the user
// closes it.
inline ctl::Form* makeFallbackWindow(const QString& name, const QString& caption, int widthPx, int heightPx,
                                     shell::MainWindowAccess& mainWindow, int graphNumber = -1)
{
    auto* form = new ctl::Form(name, &mainWindow.mainForm());
    form->setCaption(caption);
    form->move(form->left(), form->top(), widthPx * 15.0, heightPx * 15.0);
    const int kind = fallbackLayoutKind(name);
    if (kind == 0)
        return form;
    form->onResize = [form, kind] { subArrangeOnResize(form, kind); };
    if (kind == 2) {
        shell::MainWindowAccess* main = &mainWindow;
        form->onQueryUnload = [form, graphNumber, main](int& cancel, int unloadMode) {
            if (unloadMode != ctl::kVbFormControlMenu)
                return;
            cancel = 1;
            fnkSaveScreenPos(2, graphNumber < 0 ? 0 : graphNumber);
            main->subFrmUnload(form);
        };
    } else {
        form->onUnload = [kind](int&) { fnkSaveScreenPos(kind, 0); };
    }
    return form;
}

// Registers a fallback factory for every screen and panel window (graph windows
// included, without a graph control).
inline void registerFallbackWindows(shell::ScreenRegistry& registry)
{
    for (const FallbackWindowInfo& info : kFallbackWindows) {
        const QString name = QString::fromLatin1(info.name);
        registry.registerWindow(name, [name, info](shell::MainWindowAccess& main, int) {
            return makeFallbackWindow(name, fallbackCaption(info.caption, info.captionJapanese), info.widthPx,
                                      info.heightPx, main);
        });
    }
    registry.registerWindow(QStringLiteral("frmGrp_A"), [](shell::MainWindowAccess& main, int number) {
        return makeFallbackWindow(QStringLiteral("frmGrp_A"), fallbackCaption("Graph", "グラフ"), 617, 515, main,
                                  number);
    });
}

} // namespace mainwin_test
