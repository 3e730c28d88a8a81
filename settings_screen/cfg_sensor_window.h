#pragma once
// frmCfgSensor: the side window of the settings screen with the Current Settings list
// (grdSettei) of the page shown, and the Setting List button.
#include "platform/controls/form.h"
#include "platform/controls/vb_timer.h"
#include "settings_screen/cfg_model.h"

#include <QFont>
#include <cstdint>
#include <functional>
#include <vector>

namespace ctl {
class CommandButton;
class Frame;
class Grid;
class Label;
class MdiMainForm;
class TabStrip;
}

class FrmCfgSensor : public ctl::Form {
public:
    // settings: the amplifier whose settings the panel shows (its texts follow the
    // current channel's type); it outlives the window.
    explicit FrmCfgSensor(lnk::SettingsAccess& settings, ctl::MdiMainForm* mainWindow = nullptr);

    ctl::TabStrip* tabSensor = nullptr;
    ctl::Frame* fraSensor0 = nullptr;
    ctl::Frame* fraSensor1 = nullptr;
    ctl::Label* lblSettei = nullptr;
    ctl::Grid* grdSettei = nullptr;
    ctl::CommandButton* cmdIchiran = nullptr;   // the Setting List (wired by the settings screen)
    ctl::Label* lblUnit = nullptr;

    // Sizes taken from the grid at the settings window's load: the standard row height
    // (kept for the program's run) and the width a text may take in the name column.
    void takeListSizes();
    int standardRowHeight() const { return rowHeight_; }
    int textWidthLimit() const { return textWidth_; }

    // Rebuilds the list from the rows (the caller builds them for the page and type).
    // A failure of the build passes on; the list then stays hidden.
    // Each row is written as subSetCurrentRow writes one: name, value, unchanged mark.
    void showRows(const std::function<std::vector<cfgscr::ListRow>()>& rows);
    // cfg_YELL_COLOR / cfg_GRAY_COLOR: both cells of the row; a row the list does not
    // have is ignored.
    void paintRow(int row, bool changed);
    // Every row unchanged (from the grid's row count down to 0).
    void paintAllUnchanged();
    // The flash after a successful apply: eight rounds of 125 ms, ending unchanged.
    // subBlinkCurrentList.
    void blink();
    int rowCount() const;
    bool rowChanged(int row) const;

    // The timer form of the blink: started by an interval after gLngBlinkStartTime was
    // set. Each tick within 1000 ms turns rows 0 to the current row to the other colour;
    // the first tick after that stops the timer and leaves those rows unchanged.
    ctl::Timer tmrWink{QStringLiteral("tmrWink"), 0, false};
    void winkTick(int64_t nowMs);

private:
    lnk::SettingsAccess& settings_;
    // The font, column widths (pixels) and row heights (twips) of a list.
    struct ListLayout {
        QFont font;
        int nameWidth = 0;
        int valueWidth = 0;
        std::vector<int> heights;
        int total = 0;
    };
    int rowHeight_ = 0;
    int textWidth_ = 0;
    // The list's font as the window's texts set it, and the font the list shows.
    QFont listFont_;
    QFont shownFont_;
    bool listFontTaken_ = false;
};

// The time (ms) the timer blink of the Current Settings list started.
extern int32_t gLngBlinkStartTime;
void resetSensorWindowGlobals();

// frmCfgSub: Save / Load Settings (the buttons wired by the settings screen).
class FrmCfgSub : public ctl::Form {
public:
    explicit FrmCfgSub(ctl::MdiMainForm* mainWindow = nullptr);
    ctl::CommandButton* cmdImport = nullptr;
    ctl::CommandButton* cmdExport = nullptr;
};
