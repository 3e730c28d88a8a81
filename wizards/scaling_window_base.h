#pragma once
// The frame every scaling window shares: a fixed dialog without control box, centred on
// the screen, its texts by its own name, counted among the open dialogs while loaded,
// with a font object for its current-values grid and the step the wizard takes when it
// has closed.
#include "platform/controls/form.h"
#include "platform/controls/std_font.h"
#include "wizards/scaling_entry.h"

namespace ctl {
class CommandButton;
class Grid;
class Label;
} // namespace ctl

namespace wiz {

// The scaling windows are laid out in twips, 15 to a pixel.
constexpr int kPx = 15;

class ScalingWindow : public ctl::Form {
public:
    ScalingWindow(const QString& name, const QString& caption, int widthPx, int heightPx);
    ~ScalingWindow() override;

    // Where the wizard goes after the window closed (Done unless a button said otherwise).
    ScalingStep next() const { return next_; }

    ctl::Grid* grdSettei = nullptr;

protected:
    // Runs after the common opening steps (texts, font, centring); the open-dialog
    // counter is raised after it, on every path.
    virtual void opened() {}

    // Shows the outcome's messages, then closes the window when it says so.
    void follow(const StepOutcome& outcome);
    void closeTo(ScalingStep next);
    void fillGrid(const std::vector<GridRow>& rows);
    void paintGridRow(int row, RowPaint paint);
    // Builds the grid at the place given (its height follows its rows; the controls laid
    // out below it move down when its rows need more room than its design gives).
    void addGrid(int leftPx, int topPx, int widthPx);
    // Controls at a place in pixels of their parent (the window unless given).
    ctl::Label* addLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                         int index = -1, QWidget* parent = nullptr);
    ctl::CommandButton* addButton(const QString& name, const QString& caption, int left, int top, int width = 96,
                                  int height = 30, int index = -1);

    ctl::StdFont fenwickFont;

private:
    void makeRoomBelowGrid();

    ScalingStep next_ = ScalingStep::Done;
    bool counted_ = false;
    int gridDesignBottomPx_ = 0;   // where the grid's design room ends
    int belowGridShiftPx_ = 0;     // how far the controls below the grid were moved
};

// Shows a message of a scaling window.
void showWizardMessage(const WizardMessage& message);

} // namespace wiz
