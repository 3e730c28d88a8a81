#include "wizards/scaling_window_base.h"

#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/vb_color.h"
#include "texts/form_texts.h"

#include <QList>
#include <algorithm>
#include <limits>

namespace wiz {

namespace {
constexpr ctl::VbColor kRowYellow = 0x0000FFFFu;
} // namespace

void showWizardMessage(const WizardMessage& message)
{
    fnkMessageBox(message.id, vbOKOnly, message.insert1, message.insert2, message.insert3);
}

ScalingWindow::ScalingWindow(const QString& name, const QString& caption, int widthPx, int heightPx)
    : ctl::Form(name)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setCaption(caption);
    setWidth(widthPx * kPx);
    setHeight(heightPx * kPx);
    onLoad = [this] {
        // Counted on every path by which the window opens, an opening that closes the
        // window again included.
        core::raiseOpenDialogs();
        counted_ = true;
        core::guarded([this] {
            subSetFormTexts(objectName());
            fenwickFont.onFontChanged = [this](const QString&) {
                if (grdSettei)
                    grdSettei->setFont(fenwickFont.font());
                update();
            };
            fenwickFont.setName(gStrFontName);
            fenwickFont.setSize(gIntFontSize);
            centerOnScreen();
            if (grdSettei) {
                const int half = ctl::widthTwips(grdSettei) / 2;
                grdSettei->setColWidthTwips(0, half);
                grdSettei->setColWidthTwips(1, half);
                grdSettei->setColAlignment(0, 1);
                grdSettei->setColAlignment(1, 1);
            }
            opened();
        });
    };
    onUnload = [this](int&) {
        if (counted_)
            core::lowerOpenDialogs();
        counted_ = false;
    };
}

ScalingWindow::~ScalingWindow()
{
    if (counted_)
        core::lowerOpenDialogs();
}

void ScalingWindow::follow(const StepOutcome& outcome)
{
    for (const WizardMessage& m : outcome.messages)
        showWizardMessage(m);
    if (outcome.close)
        closeTo(outcome.next);
}

void ScalingWindow::closeTo(ScalingStep next)
{
    next_ = next;
    unload();
}

void ScalingWindow::addGrid(int leftPx, int topPx, int widthPx)
{
    grdSettei = new ctl::Grid(QStringLiteral("grdSettei"), this);
    grdSettei->setFixedRows(0);
    grdSettei->setFixedCols(0);
    grdSettei->setCols(2);
    grdSettei->setRows(5);
    grdSettei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSettei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Five rows of the design's height inside the grid's frame.
    ctl::setGeometryTwips(grdSettei, leftPx * kPx, topPx * kPx, widthPx * kPx,
                          (5 * 18 + 2 * grdSettei->frameWidth()) * kPx);
    gridDesignBottomPx_ = topPx + 5 * 18;
}

void ScalingWindow::paintGridRow(int row, RowPaint paint)
{
    if (!grdSettei || row < 0 || row >= grdSettei->rows() || paint == RowPaint::None)
        return;
    const ctl::VbColor color = paint == RowPaint::Yellow ? kRowYellow : ctl::kVbButtonFace;
    grdSettei->setCellBackColorAt(row, 0, color);
    grdSettei->setCellBackColorAt(row, 1, color);
}

void ScalingWindow::fillGrid(const std::vector<GridRow>& rows)
{
    if (!grdSettei || rows.empty())
        return;
    grdSettei->setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        grdSettei->setTextMatrix(r, 0, rows[r].label);
        grdSettei->setTextMatrix(r, 1, rows[r].value);
        paintGridRow(r, rows[r].paint);
    }
    // As tall as its rows (a row whose text wraps is taller than the others) and its frame.
    int rowsTwips = 0;
    for (int r = 0; r < grdSettei->rows(); ++r)
        rowsTwips += grdSettei->rowHeightTwips(r);
    ctl::setHeightTwips(grdSettei, rowsTwips + 2 * grdSettei->frameWidth() * kPx);
    makeRoomBelowGrid();
}

// The rows are as tall as a line of the font, which may need more room than the design
// gives five of them (a Japanese desktop's font is taller than the one the layout was
// drawn for). The window's own controls below the grid's design room then move down, so
// that the grid keeps a gap above them, and the window grows by as much; a later fill of
// fewer rows moves them back, never above their design place.
void ScalingWindow::makeRoomBelowGrid()
{
    constexpr int kGapPx = 6;
    QList<QWidget*> below;
    int firstBelowPx = std::numeric_limits<int>::max();
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == grdSettei || control->isWindow() || control->y() < gridDesignBottomPx_ + belowGridShiftPx_)
            continue;
        below << control;
        firstBelowPx = std::min(firstBelowPx, control->y() - belowGridShiftPx_);
    }
    if (below.isEmpty())
        return;
    const int gridBottomPx = grdSettei->y() + grdSettei->height();
    const int shift = std::max(0, gridBottomPx + kGapPx - firstBelowPx);
    const int delta = shift - belowGridShiftPx_;
    if (delta == 0)
        return;
    for (QWidget* control : below)
        control->move(control->x(), control->y() + delta);
    belowGridShiftPx_ = shift;
    setHeight(height() + delta * kPx);
    centerOnScreen();
}

ctl::Label* ScalingWindow::addLabel(const QString& name, const QString& caption, int left, int top, int width,
                                    int height, int index, QWidget* parent)
{
    auto* label = new ctl::Label(name, caption, parent ? parent : this);
    ctl::setGeometryTwips(label, left * kPx, top * kPx, width * kPx, height * kPx);
    // A label taller than one line holds an explanation: it wraps.
    if (height > 24)
        label->setWordWrap(true);
    if (index >= 0)
        ctl::setControlIndex(label, index);
    return label;
}

ctl::CommandButton* ScalingWindow::addButton(const QString& name, const QString& caption, int left, int top,
                                             int width, int height, int index)
{
    auto* button = new ctl::CommandButton(name, caption, this);
    ctl::setGeometryTwips(button, left * kPx, top * kPx, width * kPx, height * kPx);
    if (index >= 0)
        ctl::setControlIndex(button, index);
    return button;
}

} // namespace wiz
