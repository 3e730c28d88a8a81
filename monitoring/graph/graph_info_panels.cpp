/*
 * Builds and fills the two information forms of the graph screens: the cursor table and the wave
 * table, each a single grid inside a FrmGrpInfo. Each form lives behind a function-local QPointer,
 * so its create function makes it once, its getter reaches it, and it counts as absent again once
 * it is destroyed. setCursorGrid picks a table layout from the draw mode, reads each wave's value
 * at the cursor times through fnkCurDataGet, and stores those values in the model as it writes the
 * cells. setWaveGrid writes one row per wave with its output channel, unit and trace colour from
 * fnkGetColor. Both fill functions do nothing until their form exists, and they report any
 * exception instead of passing it on.
 */
#include "monitoring/graph/graph_info_panels.h"

#include "frame/core/user_numbers.h"
#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/graph/graph_markers.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QPointer>
#include <array>
#include <exception>

namespace {

// The QPointer clears itself when the form is destroyed, so the fill functions and getters then
// see nullptr rather than a dangling form.
QPointer<FrmGrpInfo>& cursorWindow()
{
    static QPointer<FrmGrpInfo> w;
    return w;
}

QPointer<FrmGrpInfo>& scaleWindow()
{
    static QPointer<FrmGrpInfo> w;
    return w;
}

// subSetGridColWidths
void setWidths(ctl::Grid* grid, std::initializer_list<int> widths)
{
    // Widths go to columns 0, 1, 2 and so on in list order, each with alignment 4; columns beyond
    // the list keep their width.
    int c = 0;
    for (int w : widths) {
        grid->setColWidthTwips(c, w);
        grid->setColAlignment(c, 4);
        ++c;
    }
}

QString timeText(double t)
{
    return core::shownNumber(t);
}

// The shown value is the raw sample divided by the wave's factor, e.g. 250 with factor 10 gives
// 25; a factor of 0 shows the raw value, and a missing sample shows "E".
QString valueText(mon::GraphModel& model, double value, int wave)
{
    if (mon::isNoValue(value))
        return QStringLiteral("E");
    const double factor = model.run.gAryWaveFactor[static_cast<size_t>(wave)];
    return core::shownNumber(factor != 0 ? value / factor : value);
}

// Works like valueText but on a - b, e.g. 300 and 250 with factor 10 give 5; "E" when either side
// has no sample.
QString differenceText(mon::GraphModel& model, double a, double b, int wave)
{
    if (mon::isNoValue(a) || mon::isNoValue(b))
        return QStringLiteral("E");
    const double factor = model.run.gAryWaveFactor[static_cast<size_t>(wave)];
    return core::shownNumber(factor != 0 ? (a - b) / factor : a - b);
}

// The time header takes its unit from the settings panel's first cursor unit label, and falls back
// to "ms" while that panel does not exist.
QString timeUnit()
{
    FrmGrpSetting* panel = mon::grpSetting();
    return panel ? panel->lblCursorms(0)->caption() : QStringLiteral("ms");
}

// The value rows of frmGrpCursor: subSetGridData (one window) and subSetGridData2 (a
// table per window). ctl::Grid's own setters (setRows, setCols, setTextMatrix,
// setColWidthTwips) do what subSetGridSize, subSetGridRowTexts, fnkGridCellIndex and
// subSetGridColWidthsFrom did.
void cursorTableOneWindow(mon::GraphModel& model, const lnk::SystemImage& image, ctl::Grid* g)
{
    // The wave count is held within 0..kGrpWaveSlots so that the column count and the value arrays
    // stay in bounds.
    const int n = std::clamp(gIntWaveNumber, 0, kGrpWaveSlots);
    // With an output the columns are Graph, Cursor, Time and one per wave; without one there is
    // one column fewer. E.g. n = 2 gives 5 columns with an output and 4 without, and the grid
    // never has fewer than 3.
    const int cols = model.settings.gAryTargetOut[0] == -1 ? n + 2 : n + 3;
    g->clearTexts();
    g->setRows(4);
    g->setCols(std::max(cols, 3));
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < g->cols(); ++c) {
        g->setColWidthTwips(c, 800);
        g->setColAlignment(c, 4);
    }
    g->setTextMatrix(0, 0, QStringLiteral("Graph"));
    g->setTextMatrix(0, 1, QStringLiteral("Cursor"));
    g->setTextMatrix(0, 2, QStringLiteral("Time(") + timeUnit() + QStringLiteral(")"));
    // Without an output the table has no wave columns of its own: only the headers that fit.
    for (int j = 0; j < n && 3 + j < g->cols(); ++j)
        g->setTextMatrix(0, 3 + j, QStringLiteral("Wave") + plat::vbStr(static_cast<int64_t>(j)));
    // With no waves the table stops at its header row.
    if (n == 0)
        return;
    // Both cursor times are taken from window 0.
    const double t1 = model.axes.gAryCursor1[0];
    const double t2 = model.axes.gAryCursor2[0];
    g->setTextMatrix(1, 0, QStringLiteral("1"));
    g->setTextMatrix(1, 1, QStringLiteral("1"));
    g->setTextMatrix(1, 2, timeText(t1));
    g->setTextMatrix(2, 0, QStringLiteral("1"));
    g->setTextMatrix(2, 1, QStringLiteral("2"));
    g->setTextMatrix(2, 2, timeText(t2));
    g->setTextMatrix(3, 0, QStringLiteral("1"));
    g->setTextMatrix(3, 1, QStringLiteral("1 - 2"));
    // Row 3 shows cursor 1 minus cursor 2, passed through vbCCur before formatting.
    g->setTextMatrix(3, 2, core::shownNumber(plat::vbCCur(t1 - t2)));
    // The values at both cursors are stored in the model for every wave, even without an output,
    // where fnkCurDataGet gives kNoValue.
    for (int j = 0; j < n; ++j) {
        model.axes.gAryCursorValue1[static_cast<size_t>(j)] = fnkCurDataGet(model, image, t1, j);
        model.axes.gAryCursorValue2[static_cast<size_t>(j)] = fnkCurDataGet(model, image, t2, j);
    }
    // Without an output no value cells are written, only the times.
    if (model.settings.gAryTargetOut[0] == -1)
        return;
    for (int j = 0; j < n; ++j) {
        // Draw mode 0 fills only the first wave's column; the other wave columns keep only their
        // headers.
        if (model.settings.gIntDrawMode == 0 && j > 0)
            break;
        const double a = model.axes.gAryCursorValue1[static_cast<size_t>(j)];
        const double b = model.axes.gAryCursorValue2[static_cast<size_t>(j)];
        g->setTextMatrix(1, 3 + j, valueText(model, a, j));
        g->setTextMatrix(2, 3 + j, valueText(model, b, j));
        g->setTextMatrix(3, 3 + j, differenceText(model, a, b, j));
    }
}

void cursorTablePerWindow(mon::GraphModel& model, const lnk::SystemImage& image, ctl::Grid* g)
{
    // Each window gets a block of three rows: cursor 1, cursor 2 and their difference, all from
    // that window's own cursor times. n is held within 0..kGrpWindowCount.
    const int n = std::clamp(gIntWaveNumber, 0, kGrpWindowCount);
    g->clearTexts();
    g->setRows(3 * n + 1);
    g->setCols(4);
    g->setFixedRows(1);
    g->setFixedCols(1);
    setWidths(g, {800, 800, 800, 800});
    g->setTextMatrix(0, 0, QStringLiteral("Graph"));
    g->setTextMatrix(0, 1, QStringLiteral("Cursor"));
    g->setTextMatrix(0, 2, QStringLiteral("time(") + timeUnit() + QStringLiteral(")"));
    g->setTextMatrix(0, 3, QStringLiteral("Value"));
    for (int j = 0; j < n; ++j) {
        const double t1 = model.axes.gAryCursor1[static_cast<size_t>(j)];
        const double t2 = model.axes.gAryCursor2[static_cast<size_t>(j)];
        // Each window's values are stored in the model at index j before they are formatted.
        const double a = model.axes.gAryCursorValue1[static_cast<size_t>(j)] = fnkCurDataGet(model, image, t1, j);
        const double b = model.axes.gAryCursorValue2[static_cast<size_t>(j)] = fnkCurDataGet(model, image, t2, j);
        const QString graphNo = plat::vbStr(static_cast<int64_t>(j + 1));
        // Window j starts at row 3j + 1, below the header; e.g. j = 1 fills rows 4 to 6 and shows
        // graph number 2.
        const int r = 3 * j + 1;
        const std::array<std::array<QString, 4>, 3> rows{{{graphNo, QStringLiteral("1"), timeText(t1), valueText(model, a, j)},
                                                          {graphNo, QStringLiteral("2"), timeText(t2), valueText(model, b, j)},
                                                          {graphNo, QStringLiteral("1 - 2"), core::shownNumber(plat::vbCCur(t1 - t2)),
                                                           differenceText(model, a, b, j)}}};
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 4; ++c)
                g->setTextMatrix(r + k, c, rows[static_cast<size_t>(k)][static_cast<size_t>(c)]);
    }
}

} // namespace

// The name picks the caption: "frmGrpCursor" gets the cursor caption and any other name gets the
// wave caption. The load handler sets the texts by form name and restores the default size at the
// current position; the resize handler keeps the grid filling the form.
FrmGrpInfo::FrmGrpInfo(const QString& name, const QString& gridName, ctl::MdiMainForm* mainWindow)
    : ctl::Form(name, mainWindow)
{
    setCaption(name == QLatin1String("frmGrpCursor") ? QStringLiteral("< Cursor Information >")
                                                     : QStringLiteral("< Wave Information >"));
    setBorderStyle(ctl::kVbSizableToolWindow);
    move(0, 0, 4800, 2460);
    grid = new ctl::Grid(gridName, this);
    grid->setGeometry(4, 8, 300, 140);
    onLoad = [this] {
        subSetFormTexts(this->name());
        move(left(), top(), 4800, 2460);
    };
    onResize = [this] {
        // The form's scale size is divided by 15 and trimmed by the grid's margins, and held at 0
        // so that a tiny form never gives a negative size.
        const int w = std::max(0, scaleWidth() / 15 - 8);
        const int h = std::max(0, scaleHeight() / 15 - 12);
        grid->setGeometry(4, 8, w, h);
    };
}

// Wave index i maps straight to entry i of the ten named colours; an index outside 0..9 returns 0
// and leaves name as it was.
int32_t fnkGetColor(int index, QString& name)
{
    static const std::array<std::pair<const char*, int32_t>, 10> kColours{{{"Black", 0x000000},
                                                                          {"Red", 0x0000FF},
                                                                          {"Green", 0x00FF00},
                                                                          {"Blue", 0xFF0000},
                                                                          {"Yellow", 0x00FFFF},
                                                                          {"Light Blue", 0xFFFF00},
                                                                          {"Purple", 0xFF00FF},
                                                                          {"Gray", 0x646464},
                                                                          {"Brown", 0x0000A0},
                                                                          {"Dark Green", 0x00A000}}};
    if (index < 0 || index >= static_cast<int>(kColours.size()))
        return 0;
    name = QString::fromLatin1(kColours[static_cast<size_t>(index)].first);
    return kColours[static_cast<size_t>(index)].second;
}

// Draw modes 0 and 1 share the single-window layout and mode 2 uses one block per window; any
// other mode leaves the grid as it was. Exceptions go to subReportError and are not rethrown.
void mon::setCursorGrid(mon::GraphModel& model, const lnk::SystemImage& image)
{
    try {
        FrmGrpInfo* w = cursorWindow().data();
        if (!w)
            return;
        if (model.settings.gIntDrawMode == 0 || model.settings.gIntDrawMode == 1)
            cursorTableOneWindow(model, image, w->grid);
        else if (model.settings.gIntDrawMode == 2)
            cursorTablePerWindow(model, image, w->grid);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void mon::setWaveGrid(mon::GraphModel& model)
{
    try {
        FrmGrpInfo* w = scaleWindow().data();
        if (!w)
            return;
        ctl::Grid* g = w->grid;
        // There is one row per wave below the header, and n is held within 0..kGrpWaveSlots.
        const int n = std::clamp(gIntWaveNumber, 0, kGrpWaveSlots);
        g->clearTexts();
        g->setRows(n + 1);
        g->setCols(4);
        g->setFixedRows(1);
        g->setFixedCols(1);
        setWidths(g, {800, 800, 1200, 800});
        g->setTextMatrix(0, 0, QStringLiteral("Wave"));
        g->setTextMatrix(0, 1, fnkLoadAppString(2));
        g->setTextMatrix(0, 2, QStringLiteral("Colors"));
        g->setTextMatrix(0, 3, QStringLiteral("Unit"));
        for (int i = 0; i < n; ++i) {
            const int out = model.settings.gAryTargetOut[static_cast<size_t>(i)];
            // A wave without an output keeps an empty row, since the grid was just cleared.
            if (out == -1)
                continue;
            // Wave, channel and unit are written only for graph draw values 0 and 1. The channel
            // is the output plus one, e.g. output 0 shows CH1. Value 0 gives every wave the first
            // wave's unit; value 1 gives each wave its own.
            if (model.settings.gIntGrpDraw == 0 || model.settings.gIntGrpDraw == 1) {
                g->setTextMatrix(i + 1, 0, QStringLiteral("Wave") + plat::vbStr(static_cast<int64_t>(i)));
                g->setTextMatrix(i + 1, 1, QStringLiteral("CH") + plat::vbStr(static_cast<int64_t>(out + 1)));
                g->setTextMatrix(i + 1, 3, model.settings.gIntGrpDraw == 0 ? model.axes.gAryUnitText[0] : model.axes.gAryUnitText[static_cast<size_t>(i)]);
            }
            // The colour cell is written for every wave that has an output, in the colour it
            // names.
            QString name;
            const int32_t colour = fnkGetColor(i, name);
            g->setTextMatrix(i + 1, 2, name);
            g->setCellForeColorAt(i + 1, 2, static_cast<ctl::VbColor>(colour));
        }
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

// The form is made and loaded only while no live one exists; once it is destroyed, the next call
// builds a fresh one.
FrmGrpInfo* mon::createGrpCursor(ctl::MdiMainForm* mainWindow)
{
    if (!cursorWindow()) {
        cursorWindow() = new FrmGrpInfo(QStringLiteral("frmGrpCursor"), QStringLiteral("grdCursor"), mainWindow);
        // Made on its first use (the screen switch places it): loaded then, so that it
        // has the texts of the run's language before it is ever shown.
        cursorWindow()->load();
    }
    return cursorWindow().data();
}

// Follows the same rule as createGrpCursor, for the wave table form.
FrmGrpInfo* mon::createGrpScale(ctl::MdiMainForm* mainWindow)
{
    if (!scaleWindow()) {
        scaleWindow() = new FrmGrpInfo(QStringLiteral("frmGrpScale"), QStringLiteral("grdScale"), mainWindow);
        // Made on its first use (the screen switch places it): loaded then, so that it
        // has the texts of the run's language before it is ever shown.
        scaleWindow()->load();
    }
    return scaleWindow().data();
}

FrmGrpInfo* mon::grpCursor()
{
    return cursorWindow().data();
}

FrmGrpInfo* mon::grpScale()
{
    return scaleWindow().data();
}
