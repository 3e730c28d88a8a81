#pragma once
// The settings sheet of the digital display as data: the cell size and arrangement
// choices and one row per cell (shown, channel, value, number or bar, comment), loaded
// from the layout settings, tested for changes and validity, and stored back.
#include <QString>
#include <array>

namespace digital {

constexpr int kSheetRows = 10;
constexpr int kCommentMaxLength = 10;

struct SheetRow {
    int check = 0;      // 1 ticked
    int out = -1;       // channel entry (0 = no output); -1 nothing selected
    int contents = -1;  // value entry 0..2; -1 nothing selected
    int method = -1;    // 0 number, 1 bar; -1 nothing selected
    QString label;      // comment
    bool operator==(const SheetRow&) const = default;
};

struct SheetState {
    int mode = 0;       // cell size choice
    int arrange = 0;    // arrangement choice
    std::array<SheetRow, kSheetRows> rows;
    bool operator==(const SheetState&) const = default;
};

// The sheet as the layout settings stand (gIntDigMode, gIntDigArrange, gAryDig*).
SheetState sheetFromSettings();
// Writes the sheet into the layout settings.
void storeSheet(const SheetState& sheet);

// Valid: at least one row ticked, and every ticked row has a channel, a value and a
// display method chosen.
bool sheetValid(const SheetState& sheet);

// What closing the sheet does.
enum class CloseAction {
    Close,          // unchanged: nothing to store
    Store,          // store without asking (OK pressed)
    AskToStore,     // ask (message 324); Yes stores, No drops the edits
    Invalid,        // message 410; the sheet stays open
};
CloseAction closeAction(const SheetState& sheet, const SheetState& stored, bool okPressed);

// The comment as the sheet keeps it: the comments are stored as one comma-separated
// list, so a comma would split a comment across two cells; commas are dropped and the
// text is cut to the cell's length.
QString cleanComment(const QString& text);

} // namespace digital
