/*
 * Runs the two-point analogue output dialog over AnalogPointsSession and keeps its widgets and
 * session.points in step. Typing copies text straight into the points, while spin steps, presets
 * and kind clicks change the points first and then redraw them through showFields. The syncing_
 * counter stops that redraw from echoing back through the text and option handlers. The grid lists
 * gridRows(), and colourRows paints each point row yellow when its entry differs and in the
 * button-face colour when it does not. The session reaches the form only through the embedded
 * SessionWindow, so focus, refresh and enabling requests land back here.
 */
#include "wizards/analog_points_window.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/amp_catalogue.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/std_font.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "wizards/wizard_controls.h"
#include "wizards/latin1_text.h"

using namespace wiz;

namespace {

// Cell colours used by monitor_GRAY_COLOR and monitor_YELL_COLOR; they are handed to the grid
// unchanged.
constexpr ctl::VbColor kButtonFace = 0x8000000Fu;
constexpr ctl::VbColor kYellow = 0xFFFFu;
// Typing limits of a display box and of an output box. They only cap the length; the values
// themselves are checked by the session.
constexpr int kDisplayLength = 7;
constexpr int kOutputLength = 2;
// Key code of Enter in onKeyPress; a handler sets the key to 0 so the box does not also process
// it.
constexpr int kEnterKey = 13;

} // namespace

// Controls are built and wired before the session gets its window, and opening the session waits
// for the dialog's load. That way the font and the grid column widths exist before the first fill.
FrmMonitor::FrmMonitor(lnk::SettingsAccess& access)
    : ctl::Form(S("frmMonitor")), session(access)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setCaption(S("Monitor Focus"));
    setWidth(8400);
    setHeight(5250);
    buildControls();
    wireEvents();
    // The form owns both the session and sessionWindow_, so this pointer stays valid for as long
    // as the session can use it.
    session.window = &sessionWindow_;
    attachDialogLoad(*this, [this] { loadWindow(); }, [] {});
}

FrmMonitor::~FrmMonitor() = default;

void FrmMonitor::buildControls()
{
    Frame1 = place(new ctl::Frame(S("Frame1"), QString(), this), 120, 120, 3960, 1140);
    Frame2 = place(new ctl::Frame(S("Frame2"), QString(), this), 120, 1380, 3960, 1140);
    // Each pass fills slot i of every per-point array with point i's controls inside that point's
    // frame. Index i is what the handlers later use to address points.
    for (int i = 0; i < 2; ++i) {
        ctl::Frame* frame = i == 0 ? Frame1 : Frame2;
        const auto n = static_cast<size_t>(i);
        lblHyouji[n] = indexed(place(new ctl::Label(S("lblHyouji"), QString(), frame), 120, 330, 1500, 255), i);
        txtHyouji[n] = indexed(place(new ctl::TextBox(S("txtHyouji"), frame), 1680, 270, 1200, 315), i);
        updHyouji[n] = indexed(
            place(new ctl::UpDownButton(S("updHyouji"), ctl::UpDownButton::Vertical, frame), 2880, 270, 255, 315), i);
        updHyouji[n]->setSpokenBy(txtHyouji[n]);
        lblHyoujimm[n] = indexed(place(new ctl::Label(S("lblHyoujimm"), QString(), frame), 3210, 330, 600, 255), i);
        lblSyutsuryoku[n] =
            indexed(place(new ctl::Label(S("lblSyutsuryoku"), QString(), frame), 120, 750, 1500, 255), i);
        txtSyutsuryoku[n] = indexed(place(new ctl::TextBox(S("txtSyutsuryoku"), frame), 1680, 690, 1200, 315), i);
        updSyutsuryoku[n] = indexed(
            place(new ctl::UpDownButton(S("updSyutsuryoku"), ctl::UpDownButton::Vertical, frame), 2880, 690, 255, 315),
            i);
        updSyutsuryoku[n]->setSpokenBy(txtSyutsuryoku[n]);
        lbl[n] = indexed(place(new ctl::Label(S("lbl"), QString(), frame), 3210, 750, 600, 255), i);
        // The two points' fields share their labels: the point's frame tells them apart.
        ctl::nameByLabel(txtHyouji[n], lblHyouji[n], frame);
        ctl::nameByLabel(txtSyutsuryoku[n], lblSyutsuryoku[n], frame);
        txtHyouji[n]->setMaxLength(kDisplayLength);
        txtHyouji[n]->setAlignment(1);
        txtSyutsuryoku[n]->setMaxLength(kOutputLength);
        txtSyutsuryoku[n]->setAlignment(1);
    }
    // The option's index is passed to kindClicked as the output kind, so option 0 and option 1
    // must stay in the order of the kind values.
    place(optSyutsuryoku.add(0, QString(), this), 240, 2640, 1800, 300);
    place(optSyutsuryoku.add(1, QString(), this), 2160, 2640, 1800, 300);
    lblNyuuryoku = place(new ctl::Label(S("lblNyuuryoku"), QString(), this), 120, 3060, 3960, 900);
    lblNyuuryoku->setWordWrap(true);
    // Two equal data columns and no fixed rows or columns; loadWindow sets the widths once the
    // grid has its size.
    grdSettei = place(new ctl::Grid(S("grdSettei"), this), 4260, 180, 3960, 1500);
    grdSettei->setCols(2);
    grdSettei->setFixedCols(0);
    grdSettei->setFixedRows(0);
    grdSettei->setColAlignment(0, 1);
    grdSettei->setColAlignment(1, 1);
    // The grid is made as high as its rows: it never scrolls.
    grdSettei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSettei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdSetMaxOutput = place(new ctl::CommandButton(S("cmdSetMaxOutput"), QString(), this), 4260, 2640, 1260, 375);
    cmdSetVolt = place(new ctl::CommandButton(S("cmdSetVolt"), QString(), this), 5610, 2640, 1260, 375);
    cmdSetVolt0 = place(new ctl::CommandButton(S("cmdSetVolt0"), QString(), this), 6960, 2640, 1260, 375);
    cmdSettei = place(new ctl::CommandButton(S("cmdSettei"), QString(), this), 4260, 4080, 1260, 375);
    cmdCancel = place(new ctl::CommandButton(S("cmdCancel"), QString(), this), 5610, 4080, 1260, 375);
    cmdTojiru = place(new ctl::CommandButton(S("cmdTojiru"), QString(), this), 6960, 4080, 1260, 375);
    // Enter sets; Esc leaves through Close (Cancel only reverts the fields).
    cmdSettei->setDefaultButton(true);
    cmdTojiru->setCancelButton(true);
}

void FrmMonitor::wireEvents()
{
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<size_t>(i);
        selectAllOnFocus(txtHyouji[n]);
        selectAllOnFocus(txtSyutsuryoku[n]);
        // While syncing_ is nonzero, showFields is rewriting the box from the points. The guard
        // stops that echo from being copied back.
        txtHyouji[n]->onChange = [this, n] {
            if (!syncing_)
                session.points.display[n] = txtHyouji[n]->text();
        };
        txtSyutsuryoku[n]->onChange = [this, n] {
            if (!syncing_)
                session.points.output[n] = txtSyutsuryoku[n]->text();
        };
        // Leaving a field marks the rows of its family; the focus always goes.
        txtHyouji[n]->onValidate = [this](int&) { colourRows(true, false); };
        txtSyutsuryoku[n]->onValidate = [this](int&) { colourRows(false, true); };
        // Enter walks display 1, output 1, display 2, output 2, Set.
        txtHyouji[n]->onKeyPress = [this, n](int& key) {
            if (key == kEnterKey) {
                key = 0;
                txtSyutsuryoku[n]->setFocus();
            }
        };
        txtSyutsuryoku[n]->onKeyPress = [this, i](int& key) {
            if (key != kEnterKey)
                return;
            key = 0;
            if (i == 0)
                txtHyouji[1]->setFocus();
            else
                cmdSettei->setFocus();
        };
        // An up step reaches the session as direction 0 and anything else as 1. Only the family
        // that changed is recoloured.
        updHyouji[n]->onStep = [this, i](ctl::SpinDirection d) {
            session.points.stepDisplay(i, d == ctl::kSpinUp ? 0 : 1);
            showFields();
            colourRows(true, false);
        };
        updSyutsuryoku[n]->onStep = [this, i](ctl::SpinDirection d) {
            session.points.stepOutput(i, d == ctl::kSpinUp ? 0 : 1);
            showFields();
            colourRows(false, true);
        };
    }
    // Clicks raised by showFields selecting the kind are ignored, since kindClicked itself calls
    // showFields.
    optSyutsuryoku.onClick = [this](int i) {
        if (!syncing_)
            core::guarded([this, i] { kindClicked(i); });
    };
    // Focusing an option selects it.
    optSyutsuryoku.onGotFocus = [this](int i) {
        if (!syncing_ && !optSyutsuryoku.value(i))
            optSyutsuryoku.select(i);
    };
    // The two voltage presets refill the grid from gridRows() before colouring; the default preset
    // only recolours the rows already shown.
    const auto preset = [this](PointsPreset which, bool fillGrid) {
        session.points.applyPreset(which);
        showFields();
        if (fillGrid)
            monitor_Hyoji();
        else
            colourRows(true, true);
    };
    cmdSetMaxOutput->onClick = [preset] { preset(PointsPreset::Default, false); };
    cmdSetVolt->onClick = [preset] { preset(PointsPreset::OneToFiveVolts, true); };
    cmdSetVolt0->onClick = [preset] { preset(PointsPreset::ZeroToFiveVolts, true); };
    cmdSettei->onClick = [this] { core::guarded([this] { session.set(); }); };
    // close() decides whether to leave; a refused field keeps the window open.
    cmdTojiru->onClick = [this] {
        bool leave = true;
        core::guarded([this, &leave] { leave = session.close(); });
        if (leave)
            unload();
    };
    // After reverting, kindClicked redraws everything that depends on the kind: fields, units,
    // preset buttons, range text and marks.
    cmdCancel->onClick = [this] {
        core::guarded([this] {
            session.cancel();
            kindClicked(session.points.kind);
        });
    };
}

// onFontChanged is attached before the name and size are set, so both changes reach the grid. The
// order matters: the grid is filled last, because colourRows skips a grid with too few rows, so
// kindClicked's colouring does nothing on a first open.
void FrmMonitor::loadWindow()
{
    fenwickFont_ = std::make_unique<ctl::StdFont>();
    fenwickFont_->onFontChanged = [this](const QString&) {
        grdSettei->setFont(fenwickFont_->font());
        update();
    };
    fenwickFont_->setName(gStrFontName);
    fenwickFont_->setSize(gIntFontSize);
    grdSettei->setColWidthTwips(0, ctl::widthTwips(grdSettei) / 2.0);
    grdSettei->setColWidthTwips(1, ctl::widthTwips(grdSettei) / 2.0);
    session.open();
    showFields();
    kindClicked(session.points.kind);
    monitor_Hyoji();
}

// A counter, not a flag, so a redraw nested inside another keeps the guard raised until the
// outermost one ends. The kind option is selected inside the guard as well.
void FrmMonitor::showFields()
{
    ++syncing_;
    const AnalogPoints& p = session.points;
    const QString unit = p.displayUnit();
    for (size_t n = 0; n < 2; ++n) {
        txtHyouji[n]->setText(p.display[n]);
        txtSyutsuryoku[n]->setText(p.output[n]);
        lblHyoujimm[n]->setCaption(unit);
    }
    optSyutsuryoku.select(p.kind);
    --syncing_;
}

// The 1–5 V and 0–5 V preset buttons are enabled only for voltage output; each output box's unit
// label follows the kind.
void FrmMonitor::kindClicked(int kind)
{
    AnalogPoints& p = session.points;
    p.switchKind(kind);
    showFields();
    for (ctl::Label* unit : lbl)
        unit->setCaption(outputUnit(p.kind));
    const bool volts = p.kind == kVoltageOutput;
    cmdSetVolt->setEnabled(volts);
    cmdSetVolt0->setEnabled(volts);
    lblNyuuryoku->setCaption(p.rangeText());
    colourRows(true, true);
}

// With no rows to show, the grid keeps its previous contents and marks.
void FrmMonitor::monitor_Hyoji()
{
    const std::vector<std::array<QString, 2>> rows = session.points.gridRows();
    if (rows.empty())
        return;
    grdSettei->setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        grdSettei->setTextMatrix(r, 0, rows[static_cast<size_t>(r)][0]);
        grdSettei->setTextMatrix(r, 1, rows[static_cast<size_t>(r)][1]);
    }
    // The height is row 0's height times the row count plus the border on both sides, converted
    // from pixels. For example, 6 rows of height h with a 2-pixel frame give 6h plus 4 pixels'
    // worth of twips, so every row fits without scroll bars.
    const int frame = 2 * grdSettei->frameWidth() * ctl::kTwipsPerPixel;
    ctl::setHeightTwips(grdSettei, grdSettei->rowHeightTwips(0) * static_cast<double>(rows.size()) + frame);
    colourRows(true, true);
}

void FrmMonitor::monitor_GRAY_COLOR(int row)
{
    grdSettei->setCellBackColorAt(row, 0, kButtonFace);
    grdSettei->setCellBackColorAt(row, 1, kButtonFace);
}

void FrmMonitor::monitor_YELL_COLOR(int row)
{
    grdSettei->setCellBackColorAt(row, 0, kYellow);
    grdSettei->setCellBackColorAt(row, 1, kYellow);
}

// Point i's display row is first + 2i and its output row is first + 2i + 1. With first = 3 the
// rows are display 1 on 3, output 1 on 4, display 2 on 5 and output 2 on 6. Air-particle amplifier
// types, and grids shorter than first + 4 rows, are left unmarked, and a family that is not asked
// for keeps its colours.
void FrmMonitor::colourRows(bool displays, bool outputs)
{
    const AnalogPoints& p = session.points;
    if (lnk::ampTypeRow(p.source.ampType).airParticle || grdSettei->rows() < p.firstPointRow() + 4)
        return;
    const int first = p.firstPointRow();
    for (int i = 0; i < 2; ++i) {
        if (displays) {
            const int row = first + 2 * i;
            p.displayDiffers(i) ? monitor_YELL_COLOR(row) : monitor_GRAY_COLOR(row);
        }
        if (outputs) {
            const int row = first + 2 * i + 1;
            p.outputDiffers(i) ? monitor_YELL_COLOR(row) : monitor_GRAY_COLOR(row);
        }
    }
}

// Used by the session after its values change, for example after the fresh read that follows a
// write; both fields and grid are redrawn.
void FrmMonitor::SessionWindow::refresh()
{
    form_.showFields();
    form_.monitor_Hyoji();
}

// Fields 0 and 1 are the display boxes and 2 and 3 the output boxes; for example, field 3 selects
// txtSyutsuryoku[1].
void FrmMonitor::focusField(int field)
{
    ctl::TextBox* box = field < 2 ? txtHyouji[static_cast<size_t>(field)] : txtSyutsuryoku[static_cast<size_t>(field - 2)];
    box->setFocus();
    box->selectAllText();
}
