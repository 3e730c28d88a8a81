#pragma once
// Where the screens and their docked side panels stand: the panel column at the main
// window's right side, the re-arranging after a screen's resize, Display Arrange, the
// places remembered when a screen closes or the program ends, the reopening of the
// previous run's screens, centring and the main window's caption.
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace ctl {
class Form;
}

constexpr int kTwipsPerPixel = 15;

// Left of the panel column in twips for a main window of that width (twips):
// width - 800 px (never below 0) + 617 px.
namespace shell {
int panelColumnLeft(int mainWidthTwips);
} // namespace shell

// The off-screen rule: a place whose top is beyond the main window's height or whose
// left is beyond its width goes to (0, 0).
struct TwipsPoint {
    int32_t left = 0;
    int32_t top = 0;
    bool operator==(const TwipsPoint&) const = default;
};
namespace shell {
TwipsPoint onScreenPlace(TwipsPoint place, int mainWidthTwips, int mainHeightTwips);

// A place as it is remembered at the end: a negative top counts as 0, a left beyond
// the main window's width as 0.
TwipsPoint recordedPlace(TwipsPoint place, int mainWidthTwips);

// Display Arrange: where the open screens go so that none covers another or the panel
// column. The screens of the top row (digital display, settings, logging, interface
// unit) share the upper half side by side, the graph windows the lower half above the
// band kept for the wave and cursor information (bottomBand); a row alone takes all the
// height. Each screen's rectangle, in the order given, in twips.
struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const TwipsRect&) const = default;
};
struct ArrangedScreens {
    std::vector<TwipsRect> topRow;
    std::vector<TwipsRect> graphRow;
    bool graphRowBehind = false;   // the graph row reaches under the top row: put it behind
    std::vector<int> topRowOrder;  // the top row from the back to the front (indexes into topRow)
};
ArrangedScreens arrangeScreens(int topRowCount, int graphCount, int roomWidth, int roomHeight, int bottomBand);

// A stored place brought into the room left of the panel column (room: its width and
// height): a screen reaching beyond the room's right or bottom edge is moved left or up,
// at its size, as far as the room's left or top edge.
TwipsRect placeInRoom(TwipsRect place, int roomWidth, int roomHeight);

// The main window's caption for a file path (own text 1, then " (" + file name + ")").
QString mainCaption(const QString& path);
} // namespace shell

// Kinds passed by the screens: 1 digital display, 2 graph, 3 settings, 4 logging,
// 7 interface unit.
void subPlaceSidePanels();
void subArrangeOnResize(ctl::Form* window, int kind);
void fnkArrangeDisplay();
int fnkSaveScreenPos(int kind, int graphWindow);
void subRecordOpenScreens(int kind, int graphWindow);
bool fnkReopenScreens();
void subCenterForm(QWidget* window);
void subSetMainCaption(const QString& path);

// The bank panel at the top of the panel column: normal state, 175 pixels wide, shown.
namespace shell {
void showBankPanelAtTop();
// The room left of the panel column, in twips of the main window's document area (0 x 0
// without a main window).
TwipsRect roomLeftOfPanels();

class MainWindowAccess;
// The main window hands itself over when it is made (nullptr when it goes).
void attachLayoutToMainWindow(MainWindowAccess* mainWindow);
} // namespace shell
