/*
 * The digital display form builds a large and a small set of hidden template controls in its
 * constructor. DigMainInit then clears the old cells, plans the layout from the global EDIT
 * settings, and builds each shown cell by copying template properties onto new controls, then
 * places it and sizes the window. A timer drives the poller, which hands successful tables back
 * through PollServices. Logging-run readings arrive through the Readings subscriber, which the
 * constructor registers on the feed and the destructor removes. Both paths store the table in
 * table_ and redraw every cell through updateCell.
 */
#include "monitoring/digital/digital_display.h"

#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "frame/config/label_ini.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "frame/shell/screen_switching.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_view_globals.h"
#include "frame/shell/window_layout.h"
#include "link/live_reads.h"
#include "link/system_image.h"
#include "monitoring/digital/digital_cell_format.h"
#include "monitoring/digital/digital_cell_value.h"
#include "monitoring/digital/digital_layout.h"
#include "monitoring/digital/digital_pictures.h"
#include "monitoring/digital/digital_type_facts.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/vb_number.h"

#include <algorithm>
#include <exception>

namespace {

// While polling is on, the timer is set for the moment the next poll is due; a tick that
// finds the poll blocked (a dialog open, a poll under way) tries again this much later.
constexpr int kPollRetryMs = 50;

// Gives the base name followed by k as plat::vbStr formats it, so every run-time control of cell k
// gets a name carrying its index.
QString cellName(const char* base, int k)
{
    return QString::fromLatin1(base) + plat::vbStr(static_cast<int64_t>(k));
}

// Copies also set visible, because the templates sit inside a hidden container and the copies must
// show.
void copyPlace(const QWidget* from, QWidget* to)
{
    to->setGeometry(from->geometry());
    to->setVisible(true);
}

void copyFrame(const ctl::Frame* from, ctl::Frame* to)
{
    copyPlace(from, to);
    to->setBackColor(from->backColor());
    to->setBorderStyle(from->borderStyle());
}

void copyImage(const ctl::ImageBox* from, ctl::ImageBox* to)
{
    copyPlace(from, to);
    to->setStretch(from->stretch());
    to->setPicture(from->picture());
}

void copyLabel(const ctl::Label* from, ctl::Label* to)
{
    copyPlace(from, to);
    to->setAlignment(from->alignment());
    to->setBackColor(from->backColor());
    to->setBackStyle(from->backStyle());
    to->setBorderStyle(from->borderStyle());
    to->setFont(from->font());
    to->setForeColor(from->foreColor());
    to->setAutoSize(from->autoSize());
}

// Only the end points, colour and width are copied; the copy's geometry is set by the caller, as
// buildCell does right after.
void copyLine(const ctl::LineControl* from, ctl::LineControl* to)
{
    to->setPoints(from->x1(), from->y1(), from->x2(), from->y2());
    to->setBorderColor(from->borderColor());
    to->setBorderWidth(from->borderWidth());
    to->setVisible(true);
}

// Back style 0 leaves the label transparent over its frame; the font starts from the label's own
// and only the size and weight change.
ctl::Label* makeLabel(const char* name, QWidget* parent, QRect place, int alignment, int32_t fore, int pointSize,
                      bool bold)
{
    auto* label = new ctl::Label(QString::fromLatin1(name), QString(), parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    label->setBackStyle(0);
    label->setForeColor(static_cast<ctl::VbColor>(fore));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

ctl::Frame* makeFrame(const char* name, QWidget* parent, QRect place, int32_t back)
{
    auto* frame = new ctl::Frame(QString::fromLatin1(name), QString(), parent);
    frame->setBorderStyle(0);
    frame->setBackColor(static_cast<ctl::VbColor>(back));
    frame->setGeometry(place);
    return frame;
}

ctl::ImageBox* makeImage(const QString& name, QWidget* parent, QRect place, const QPixmap& picture, bool stretch)
{
    auto* image = new ctl::ImageBox(name, parent);
    image->setGeometry(place);
    image->setStretch(stretch);
    image->setPicture(picture);
    return image;
}

bool channelInList(const lnk::SystemImage& image, int output)
{
    // Index 0 is excluded, so with five amplifier types listed only outputs 1 to 4 count as
    // listed.
    return output >= 1 && output < static_cast<int>(image.gAryAmpType.size());
}

// The unit list entry a channel's values are shown in.
QString unitText(const lnk::SystemImage& image, int output)
{
    const int entry = digital::typeFacts(image.ampTypeOf(output)).unitEntry;
    const QStringList& units = gTypAppConfig.strUnit;
    // An entry beyond the configured unit list gives an empty unit rather than failing.
    return entry < units.size() ? units[entry] : QString();
}

} // namespace

// A successful poll: the table replaces the last one and every cell is redrawn from it.
void FrmDigMain::PollServices::showReadings(const digital::MeasureTable& table)
{
    display_.table_ = table;
    display_.updateCells();
}

// A logging run's readings while the display is shown (the run polls in its place then);
// never the graph's. The display's own reads reach it as their return (showReadings).
void FrmDigMain::Readings::takeReadings(lnk::ReadingAsker asker, const lnk::ReadingTable& readings)
{
    // Other askers, and any readings while the window is hidden, are ignored.
    if (asker == lnk::ReadingAsker::Logging && display_.visible())
        display_.subMainUpdt(readings);
}

void FrmDigMain::PollServices::reportReadFailure(const QString& responseCode)
{
    subReportError(QStringLiteral("F0 ") + responseCode);
}

bool FrmDigMain::PollServices::askCancelOnDamagedReply()
{
    // True only when the user picks Cancel on message 407; Retry gives false.
    return fnkMessageBox(407, vbRetryCancel | vbInformation) == vbCancel;
}

void FrmDigMain::PollServices::appEnd()
{
    display_.reads_.closeFromResponseBox();
}

bool FrmDigMain::PollServices::dialogOpen()
{
    return gIntOpenDialogs != 0;
}

// reads_ is bound before anything subscribes, and the same readings_ object is unsubscribed in the
// destructor.
FrmDigMain::FrmDigMain(ctl::MdiMainForm* mainWindow, lnk::LiveReads& reads)
    : ctl::Form(QStringLiteral("frmDigMain"), mainWindow), reads_(reads)
{
    reads_.feed().subscribe(readings_);
    setCaption(QStringLiteral("Main"));
    setBorderStyle(ctl::kVbFixedSingle);
    setMaxButton(false);
    setScaleUnit(ctl::ScaleUnit::Pixels);
    applyBackColor(this, 0x404040);
    // move takes twips: the 617 x 418 pixel window times 15.
    move(0, 0, 617 * 15.0, 418 * 15.0);
    // Both template sets must exist before any cell is built, since buildCell copies from them.
    buildTemplates(big, true);
    buildTemplates(small, false);

    // A failed tick is reported, but scheduleNextTick still runs, so polling keeps going after an
    // error.
    tmrDigData.onTimer = [this] {
        try {
            poller_.tick();
        } catch (const std::exception& error) {
            subReportError(error);
        }
        scheduleNextTick();
    };

    onLoad = [this] {
        try {
            subApplyLabelIni(this);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] {
        try {
            core::lowerSideWindowsRaised();
            // Only when this form is active and screen mode 1 is not already set. The
            // configuration check may show message 20507 before the mode switches and screen 1 is
            // activated.
            if (isActiveForm() && gBytScreenMode != 1) {
                if (fnkCompareConfig10() != 0)
                    fnkMessageBox(20507, vbInformation);
                gBytScreenMode = 1;
                subActivateScreen(1);
            }
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onResize = [this] {
        try {
            // The saved position and size are taken only from the normal state and not while
            // reopening, so maximised or minimised sizes never overwrite them.
            if (visible() && windowState() == ctl::kVbNormal && gIntReopening == 0) {
                gLngDigTop = top();
                gLngDigLeft = left();
                gLngDigWidth = width();
                gLngDigHeight = height();
            }
            subArrangeOnResize(this, 1);
            if (visible())
                gLngDigWindowState = windowState();
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onDeactivate = [this] {
        // Keeps a normal window's caption from ending up above the top edge.
        if (windowState() == ctl::kVbNormal && top() < 0)
            setTop(0);
    };
    // The screen position is saved on every unload.
    onUnload = [](int&) { fnkSaveScreenPos(1, 0); };
}

FrmDigMain::~FrmDigMain()
{
    reads_.feed().unsubscribe(readings_);
}

void FrmDigMain::buildTemplates(DigCellTemplates& t, bool large)
{
    const int w = large ? digital::kLargeCellWidth : digital::kSmallCellWidth;
    const int h = large ? digital::kLargeCellHeight : digital::kSmallCellHeight;
    // Places within a cell: the label block on the left, the value or bar block on the right.
    const QRect labelBlock = large ? QRect(6, 6, 130, 101) : QRect(3, 3, 70, 47);
    const QRect valueBlock = large ? QRect(142, 6, 265, 101) : QRect(76, 3, 154, 47);
    // The container stays hidden; its children serve only as property sources for the cells.
    t.container = makeFrame(large ? "fraGenericOut" : "fraMultiOut", this, QRect(0, 0, w, h), 0x404040);
    t.container->setVisible(false);
    t.background = makeImage(large ? QStringLiteral("Image1") : QStringLiteral("Image2"), t.container,
                             QRect(0, 0, w, h), digital::cellBackground(QSize(w, h)), true);
    t.labelFrame = makeFrame(large ? "fraBigOutLabel" : "fraSmlOutLabel", t.container, labelBlock, 0x584C40);
    t.channel = makeLabel(large ? "lblBigOutCH" : "lblSmlOutCH", t.labelFrame,
                          large ? QRect(4, 8, 122, 36) : QRect(2, 2, 66, 20), 2, 0xFFFFFF, large ? 18 : 10, true);
    t.comment = makeLabel(large ? "lblBigOutMode" : "lblSmlOutMode", t.labelFrame,
                          large ? QRect(4, 52, 122, 40) : QRect(2, 24, 66, 20), 2, 0xE0E0E0, large ? 11 : 8, false);
    t.valueFrame = makeFrame(large ? "fraBigOutDisp" : "fraSmlOutDisp", t.container, valueBlock, 0x000000);
    t.value = makeLabel(large ? "lblBigOutDisp" : "lblSmlOutDisp", t.valueFrame,
                        large ? QRect(2, 8, 206, 84) : QRect(2, 1, 118, 44), 1, digital::kGreen, large ? 36 : 18, true);
    t.unit = makeLabel(large ? "lblBigOutUnit" : "lblSmlOutUnit", t.valueFrame,
                       large ? QRect(212, 56, 50, 30) : QRect(122, 22, 30, 20), 0, 0xFFFFFF, large ? 12 : 8, false);
    t.barFrame = makeFrame(large ? "fraProgress" : "fraProgress_Min", t.container, valueBlock, 0x000000);
    const QRect scaleRect = large ? QRect(8, 60, 249, 34) : QRect(4, 29, 146, 16);
    const QRect barRect = large ? QRect(8, 14, 249, 40) : QRect(4, 4, 146, 22);
    const char* sName = large ? "imgProgress_S" : "imgProgress_S_Min";
    const char* cName = large ? "imgProgress_C" : "imgProgress_C_Min";
    // Index 0 of each array is the scale picture and index 1 the bar. The scaleS pair is for
    // position bars and the scaleC pair for the other channels.
    t.scaleS.add(0, makeImage(QString::fromLatin1(sName), t.barFrame, scaleRect,
                              digital::positionScalePicture(scaleRect.size()), true));
    t.scaleS.add(1, makeImage(QString::fromLatin1(sName), t.barFrame, barRect,
                              digital::positionTrackPicture(barRect.size()), true));
    t.scaleC.add(0, makeImage(QString::fromLatin1(cName), t.barFrame, scaleRect,
                              digital::logScalePicture(scaleRect.size()), true));
    // The log bar alone is not stretched; updateCell later resizes its copy to the fill width.
    t.scaleC.add(1, makeImage(QString::fromLatin1(cName), t.barFrame, barRect,
                              digital::logBarPicture(barRect.size()), false));
    t.marker = new ctl::LineControl(large ? QStringLiteral("LinPos") : QStringLiteral("LinPos_Min"), t.barFrame,
                                    ctl::ScaleUnit::Pixels);
    // The marker is a vertical line at the bar's centre, reaching 2 pixels past it. For the large
    // bar, mid = 8 + 249/2 = 132 and the line runs from y 12 to 55 (QRect bottom is 53).
    const int mid = barRect.left() + barRect.width() / 2;
    t.marker->setPoints(mid, barRect.top() - 2, mid, barRect.bottom() + 2);
    t.marker->setBorderColor(static_cast<ctl::VbColor>(digital::kOrange));
    t.marker->setBorderWidth(2);
}

void FrmDigMain::clearCells()
{
    // Deleting the base frame takes its child controls with it. Resetting the struct clears the
    // now dangling pointers, and a base already gone reads as null through QPointer.
    for (DigCell& cell : cells_) {
        delete cell.base.data();
        cell = DigCell{};
    }
}

void FrmDigMain::buildCell(int k, int output, bool bar, bool large)
{
    DigCellTemplates& t = large ? big : small;
    DigCell& c = cells_[k];
    c.large = large;
    c.bar = bar;
    // The base is parented to the form; every other control of the cell hangs below it, so
    // clearCells frees the whole cell at once.
    c.base = new ctl::Frame(cellName(large ? "fraGenericBase" : "fraMultiBase", k), QString(), this);
    c.base->setBorderStyle(0);
    c.base->resize(large ? digital::kLargeCellWidth : digital::kSmallCellWidth,
                   large ? digital::kLargeCellHeight : digital::kSmallCellHeight);
    c.base->setVisible(true);
    c.img00 = new ctl::ImageBox(cellName("Img00", k), c.base);
    copyImage(t.background, c.img00);
    // A screen reader meets a cell by its channel, an empty cell or field as empty, and
    // never the cell's background picture.
    const QString empty = fncFenwickLoadResString(msg::kEmptyCellName);
    ctl::setDecorative(c.img00);
    ctl::setEmptyAccessibleName(c.base, empty);
    // An empty cell keeps only its base and background; fra01 stays null, and updateCell skips the
    // cell for that reason.
    if (output == 0)
        return;

    c.fra00 = new ctl::Frame(cellName("fra00", k), QString(), c.base);
    copyFrame(t.labelFrame, c.fra00);
    c.lbl00 = new ctl::Label(cellName("lbl00", k), QString(), c.fra00);
    copyLabel(t.channel, c.lbl00);
    c.lbl01 = new ctl::Label(cellName("lbl01", k), QString(), c.fra00);
    copyLabel(t.comment, c.lbl01);
    c.lbl01->setWordWrap(true);
    c.fra01 = new ctl::Frame(cellName("fra01", k), QString(), c.base);
    for (QWidget* part : {static_cast<QWidget*>(c.fra00), static_cast<QWidget*>(c.lbl00),
                          static_cast<QWidget*>(c.lbl01), static_cast<QWidget*>(c.fra01)})
        ctl::setEmptyAccessibleName(part, empty);
    if (!bar) {
        copyFrame(t.valueFrame, c.fra01);
        c.lbl02 = new ctl::Label(cellName("lbl02", k), QString(), c.fra01);
        copyLabel(t.value, c.lbl02);
        c.lbl03 = new ctl::Label(cellName("lbl03", k), QString(), c.fra01);
        copyLabel(t.unit, c.lbl03);
        ctl::setEmptyAccessibleName(c.lbl02, empty);
        ctl::setEmptyAccessibleName(c.lbl03, empty);
        return;
    }
    copyFrame(t.barFrame, c.fra01);
    const lnk::SystemImage& image = reads_.image();
    // The position-bar pictures are used only when online and the channel's type asks for them;
    // otherwise the log scale and bar are used.
    const bool displacement =
        image.gLngOnline != 0 && channelInList(image, output) && digital::typeFacts(image.ampTypeOf(output)).positionBar;
    ctl::ControlArray<ctl::ImageBox>& pictures = displacement ? t.scaleS : t.scaleC;
    c.img01 = new ctl::ImageBox(cellName("Img01", k), c.fra01);
    copyImage(pictures(0), c.img01);
    c.img02 = new ctl::ImageBox(cellName("Img02", k), c.fra01);
    copyImage(pictures(1), c.img02);
    // Taken from the log-bar template whatever pictures the cell uses, so 249 for large cells and
    // 146 for small ones; logBarFill scales against it.
    c.barWidth = t.scaleC(1)->width();
    c.lin00 = new ctl::LineControl(cellName("Lin00", k), c.fra01, ctl::ScaleUnit::Pixels);
    copyLine(t.marker, c.lin00);
    // The line fills the whole bar frame, so its points stay in the frame's coordinates as copied
    // from the template.
    c.lin00->setGeometry(0, 0, c.fra01->width(), c.fra01->height());
    // A position bar shows the track and the marker on top. Otherwise the marker is pushed under
    // and hidden, and updateCell never shows it.
    if (displacement) {
        c.img02->raise();
        c.lin00->raise();
    } else {
        c.lin00->lower();
        c.lin00->setVisible(false);
    }
}

void FrmDigMain::setCellTexts(int k, int output)
{
    DigCell& c = cells_[k];
    // Unlisted channels and empty cells (no lbl00) keep their blank texts.
    if (!channelInList(reads_.image(), output) || !c.lbl00)
        return;
    // Application string 2 followed by the channel number, e.g. output 3 gives that string plus
    // vbStr(3).
    c.lbl00->setCaption(fnkLoadAppString(2) + plat::vbStr(static_cast<int64_t>(output)));
    // The cell and its frames are spoken as the channel they show.
    for (QWidget* part : {static_cast<QWidget*>(c.base), static_cast<QWidget*>(c.fra00), static_cast<QWidget*>(c.fra01)})
        ctl::setEmptyAccessibleName(part, c.lbl00->caption());
    c.lbl01->setCaption(gAryDigLabel[k]);
    // Only number cells have a unit label.
    if (c.lbl03)
        c.lbl03->setCaption(unitText(reads_.image(), output));
}

void FrmDigMain::DigMainInit()
{
    try {
        clearCells();
        big.container->setVisible(false);
        small.container->setVisible(false);

        // The plan is worked out from copies of the global settings; mode 0 means large cells.
        digital::LayoutSettings settings;
        settings.mode = gIntDigMode;
        settings.arrange = gIntDigArrange;
        settings.check = gAryDigCheck;
        settings.out = gAryDigOut;
        settings.method = gAryDigMethod;
        const digital::LayoutPlan plan = digital::planLayout(settings);
        for (const digital::CellPlan& p : plan.cells) {
            buildCell(p.cell, p.output, p.kind == digital::CellKind::Bar, settings.mode == 0);
            cells_[p.cell].base->move(p.left, p.top);
            setCellTexts(p.cell, p.output);
        }
        // In the normal state the saved left and top are used; otherwise the current position is
        // kept, and the planned size is set either way.
        if (windowState() == ctl::kVbNormal)
            move(gLngDigLeft, gLngDigTop, plan.windowWidth, plan.windowHeight);
        else
            move(left(), top(), plan.windowWidth, plan.windowHeight);
        // The saved window state is restored before showing. fitToCells needs the shown window's
        // frame, so it runs after show().
        setWindowState(gLngDigWindowState);
        show();
        fitToCells(plan);
        updateCells();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmDigMain::fitToCells(const digital::LayoutPlan& plan)
{
    // The sizes above allow for the original caption and border; once the window is
    // shown its own frame is known, and the client area is made to hold the cells
    // exactly.
    if (windowState() != ctl::kVbNormal || plan.cells.empty())
        return;
    // The far edges of the placed cells. For three small cells in rows of two, right = 2 x 233 =
    // 466 and bottom = 2 x 53 = 106 pixels.
    int right = 0, bottom = 0;
    for (const digital::CellPlan& cell : plan.cells) {
        right = std::max(right, cell.left + cell.width);
        bottom = std::max(bottom, cell.top + cell.height);
    }
    // The frame size in twips is the outer size minus the client area converted from pixels. A
    // negative result means the sizes are not yet settled, and the window is left as it is.
    const int frameWidth = width() - scaleWidth() * ctl::kTwipsPerPixel;
    const int frameHeight = height() - scaleHeight() * ctl::kTwipsPerPixel;
    if (frameWidth < 0 || frameHeight < 0)
        return;
    move(left(), top(), right * ctl::kTwipsPerPixel + frameWidth, bottom * ctl::kTwipsPerPixel + frameHeight);
}

void FrmDigMain::subMainUpdt(const digital::MeasureTable& table)
{
    try {
        table_ = table;
        updateCells();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmDigMain::showNoData()
{
    try {
        // Every connected channel's cells, read before or not.
        table_ = digital::withoutData(table_, static_cast<size_t>(std::max(reads_.image().gDblChCount, 0.0)) + 1);
        updateCells();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmDigMain::setPollInterval(int interval)
{
    // Switching the polling on makes the first tick poll.
    if (pollInterval_ <= 0 && interval > 0)
        poller_.restart();
    pollInterval_ = interval;
    // Negative intervals stop the timer as 0 does.
    tmrDigData.setInterval(interval <= 0 ? 0 : interval);
}

void FrmDigMain::scheduleNextTick()
{
    // With polling off the timer is not re-armed after a tick.
    if (pollInterval_ <= 0)
        return;
    const int64_t wait = poller_.msUntilDue();
    // A due time ahead is waited for, capped at one minute; a poll already due retries after
    // kPollRetryMs. For example, 700 gives 700 and 0 gives 50.
    tmrDigData.setInterval(static_cast<int>(wait > 0 ? std::min<int64_t>(wait, 60000) : kPollRetryMs));
}

void FrmDigMain::updateCells()
{
    for (int k = 0; k < digital::kCellCount; ++k)
        updateCell(k);
}

void FrmDigMain::updateCell(int k)
{
    DigCell& c = cells_[k];
    const int output = gAryDigOut[k];
    // Skips cells never built, unchecked cells, channels outside 1..gDblChCount, and empty cells,
    // which have no fra01.
    if (!c.base || gAryDigCheck[k] == 0 || output < 1 || output > reads_.image().gDblChCount || !c.fra01)
        return;
    // A table shorter than the channel's index, e.g. one from before a channel was added, leaves
    // the cell as it was.
    if (output >= static_cast<int>(table_.size()))
        return;
    // gAryDigContents picks which value of the channel's row the cell shows.
    const digital::CellReading& reading = digital::readCell(table_[output], gAryDigContents[k]);
    const digital::TypeFacts& facts = digital::typeFacts(reads_.image().ampTypeOf(output));
    if (!c.bar) {
        const digital::NumberCell shown = digital::numberCell(
            reading, facts.particleCounts, gStrDecimal, fnkShowDigitDecimals(gTypAppConfig.lngShowDigit));
        // Caption and colour are set only when they differ from what is shown.
        if (c.lbl02->caption() != shown.text)
            c.lbl02->setCaption(shown.text);
        if (c.lbl02->foreColor() != static_cast<ctl::VbColor>(shown.colour))
            c.lbl02->setForeColor(static_cast<ctl::VbColor>(shown.colour));
        return;
    }
    if (!channelInList(reads_.image(), output))
        return;
    // A position bar moves the marker; a code reading (no value) hides it instead of placing it.
    if (facts.positionBar && reads_.image().gLngOnline != 0) {
        if (reading.isCode()) {
            c.lin00->setVisible(false);
            return;
        }
        const double x = digital::positionMarkerX(reading.value, c.img02->x(), c.img02->width());
        c.lin00->setX1(x);
        c.lin00->setX2(x);
        c.lin00->setVisible(true);
        c.lin00->raise();
        return;
    }
    // On a log bar a code reading shows only the scale and hides the bar.
    if (reading.isCode()) {
        c.img01->setVisible(true);
        c.img02->setVisible(false);
        return;
    }
    // The fill width comes from the value scaled against the template bar width; a fill marked not
    // visible hides the bar.
    const digital::BarFill fill = digital::logBarFill(reading.value, c.barWidth);
    c.img02->setVisible(fill.visible);
    c.img02->resize(static_cast<int>(fill.width), c.img02->height());
    c.img02->raise();
}

ctl::Form* mon::createDigitalDisplay(ctl::MdiMainForm* mainWindow, lnk::LiveReads& reads)
{
    return new FrmDigMain(mainWindow, reads);
}
