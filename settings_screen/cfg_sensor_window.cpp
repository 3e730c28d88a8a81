#include "settings_screen/cfg_sensor_window.h"

#include "link/settings_access.h"

#include "frame/core/language_library.h"
#include "platform/clock.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/tab_strip.h"
#include "settings_screen/current_list.h"
#include "settings_screen/teach_panel.h"
#include "settings_screen/teach_window.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <exception>

using namespace cfgscr;

int32_t gLngBlinkStartTime = 0;

void resetSensorWindowGlobals()
{
    gLngBlinkStartTime = 0;
}

namespace {
constexpr int kRowsPrepared = 10;
// What the window, its tabs and its list have beyond the width of the other side panels
// (twips).
constexpr int kListWidening = 600;
// The threshold tab's teaching frame shows a teaching's status on two lines beside the
// Teach button, and its frames start their rows below their captions: the window is that
// much taller than its design.
constexpr int kTeachingRoom = 375;
constexpr int kBlinkRounds = 8;
// Room of a list row above and below its line, and the grid line between cells, in pixels.
constexpr int kRowPadding = 4;
constexpr int kGridLine = 1;
constexpr int kBlinkStepMs = 125;
// How far the list's font may shrink for its widest words: in steps of a quarter point,
// not below 6 points (or 8 pixels).
constexpr double kFontStepPoints = 0.25;
constexpr double kSmallestPoints = 6.0;
constexpr int kSmallestPixels = 8;
constexpr int kFontSteps = 40;
constexpr int kBlinkTotalMs = 1000;

// The lines a cell of the list shows a text on: it breaks at word boundaries, and a word
// longer than the cell anywhere.
int wrappedLines(const QFont& font, const QString& text, int widthPixels)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPixels);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// The widest part of a text a cell cannot break (pixels): a word, or where a text is
// written without blanks, the widest piece its line breaking allows.
int widestWord(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(widest));
}

// The font a step smaller; false when it is as small as the list may get.
bool smallerFont(QFont& font)
{
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - kFontStepPoints < kSmallestPoints)
            return false;
        font.setPointSizeF(font.pointSizeF() - kFontStepPoints);
        return true;
    }
    if (font.pixelSize() - 1 < kSmallestPixels)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

QString title(long id, const char* withoutLibrary)
{
    return core::designTextInLanguage(id, QString::fromLatin1(withoutLibrary));
}
} // namespace

FrmCfgSensor::FrmCfgSensor(lnk::SettingsAccess& settings, ctl::MdiMainForm* mainWindow)
    : ctl::Form(QStringLiteral("frmCfgSensor"), mainWindow), settings_(settings)
{
    setBorderStyle(ctl::kVbFixedToolWindow);
    setCaption(title(msg::kTeaching, "Teaching"));
    // A two-point or automatic teaching waiting for its second step ends only by its
    // Teach button here: closed by its title bar meanwhile, the panel stays.
    onQueryUnload = [this](int& cancel, int unloadMode) {
        const cfgscr::TeachPanel* teaching = cfgscr::teachPanelOf(*this);
        if (unloadMode == ctl::kVbFormControlMenu && teaching && teaching->state() == cfgscr::TeachState::WaitingSecond)
            cancel = 1;
    };
    // 40 pixels wider than the other side panels: the Current Settings list shows its
    // longest English words side by side at the interface font.
    move(0, 0, 2625 + kListWidening, 5715 + kTeachingRoom);
    tabSensor = new ctl::TabStrip(QStringLiteral("tabSensor"), this);
    tabSensor->addTab(QString());
    tabSensor->addTab(QString());
    ctl::setGeometryTwips(tabSensor, 30, 30, 2460 + kListWidening, 5280 + kTeachingRoom);
    // Both tabs stay whole in the narrow window: a long caption takes two lines.
    tabSensor->setUsesScrollButtons(false);
    tabSensor->setElideMode(Qt::ElideRight);
    tabSensor->setWrapsCaptions(true);
    fraSensor0 = new ctl::Frame(QStringLiteral("fraSensor"), QString(), this);
    fraSensor0->setProperty("Index", 0);
    fraSensor0->setBorderStyle(0);
    tabSensor->placeOnClientArea(fraSensor0);
    fraSensor1 = new ctl::Frame(QStringLiteral("fraSensor"), QString(), this);
    fraSensor1->setProperty("Index", 1);
    fraSensor1->setBorderStyle(0);
    tabSensor->placeOnClientArea(fraSensor1);
    fraSensor1->hide();
    lblSettei = new ctl::Label(QStringLiteral("lblSettei"), QString(), fraSensor0);
    ctl::setGeometryTwips(lblSettei, 30, 30, 1700, 255);
    // The unit of the direct input; the threshold tab places it beside its value.
    lblUnit = new ctl::Label(QStringLiteral("lblUnit"), QString(), fraSensor1);
    grdSettei = new ctl::Grid(QStringLiteral("grdSettei"), fraSensor0);
    grdSettei->setFixedRows(0);
    grdSettei->setFixedCols(0);
    grdSettei->setCols(2);
    grdSettei->setRows(kRowsPrepared);
    ctl::setGeometryTwips(grdSettei, 30, 300, 2340 + kListWidening, 3000);
    // The list is sized to its rows; long texts wrap into a double-height row.
    grdSettei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSettei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSettei->setWordWrap(true);
    ctl::nameByLabel(grdSettei, lblSettei);   // spoken by its heading, "Current Settings"
    grdSettei->setTextElideMode(Qt::ElideNone);
    cmdIchiran = new ctl::CommandButton(QStringLiteral("cmdIchiran"), QString(), fraSensor0);
    // At the foot of the page, below the longest list.
    ctl::setGeometryTwips(cmdIchiran, 30, 4110, 1600, 360);
    // Nothing is listed until the first rebuild.
    grdSettei->hide();
    lblSettei->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{tabSensor, lblSettei, lblUnit, grdSettei, cmdIchiran})
        w->setAccessibleDescription(w->objectName());
    fraSensor0->setAccessibleDescription(QStringLiteral("fraSensor(0)"));
    fraSensor1->setAccessibleDescription(QStringLiteral("fraSensor(1)"));
    tabSensor->onClick = [this] {
        fraSensor0->setVisible(tabSensor->selectedIndex() == 1);
        fraSensor1->setVisible(tabSensor->selectedIndex() == 2);
    };
    tmrWink.onTimer = [this] { winkTick(plat::tickMs()); };
    onLoad = [this] {
        subSetFormTexts(QStringLiteral("frmCfgSensor"), settings_.image());
        // The captions set the height of the tabs: the pages go below them.
        tabSensor->placeOnClientArea(fraSensor0);
        tabSensor->placeOnClientArea(fraSensor1);
    };
}

void FrmCfgSensor::takeListSizes()
{
    const int half = static_cast<int>(std::lround(ctl::widthTwips(grdSettei) / 2.0));
    grdSettei->setColWidthTwips(0, half);
    grdSettei->setColWidthTwips(1, half);
    // A row holds one line of the list's font (the text routine gave it its font after the
    // grid was made); a text wider than a cell leaves for its text wraps onto a second
    // line, so the limit is the cell less the margins the cell draws its text inside.
    const QFontMetrics metrics(grdSettei->font());
    if (rowHeight_ == 0)
        rowHeight_ = std::max(grdSettei->rowHeightTwips(0), ctl::twipsFromPixels(metrics.height() + kRowPadding));
    const int margin = grdSettei->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdSettei) + 1;
    textWidth_ = half - ctl::twipsFromPixels(2 * margin + kGridLine);
}

void FrmCfgSensor::showRows(const std::function<std::vector<ListRow>()>& build)
{
    grdSettei->hide();
    lblSettei->hide();
    grdSettei->setColAlignment(0, 0);
    grdSettei->setColAlignment(1, 0);
    grdSettei->setRows(kRowsPrepared);
    grdSettei->clearTexts();
    // A failure while the rows are built passes on to the caller's report; the grid and
    // its caption stay hidden until the next rebuild.
    const std::vector<ListRow> rows = build();
    // The list starts from the font the window's texts gave it, however far an earlier
    // list shrank it.
    if (!listFontTaken_ || grdSettei->font() != shownFont_)
        listFont_ = grdSettei->font();
    listFontTaken_ = true;
    const int standard = rowHeight_ > 0 ? rowHeight_ : 255;
    const int count = std::min(static_cast<int>(rows.size()), kRowsPrepared);
    const int margin = grdSettei->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdSettei) + 1;
    // Room of a cell beside its text: the margins the cell draws its text inside and the grid line.
    const int pad = 2 * margin + kGridLine;
    // The columns share the grid's inside width (less a scroll bar's): each takes the widest
    // word of its texts, so that no word is broken, and the rest is shared. Where the two
    // widest words do not fit side by side the list takes the largest smaller font in which
    // they do. A text wider than its column wraps at its words into as many standard rows
    // as hold its lines.
    const auto layOut = [&](int bar) {
        ListLayout l;
        const int inside = grdSettei->width() - 2 * grdSettei->frameWidth() - bar;
        const auto widestWords = [&](const QFont& font) {
            std::pair<int, int> widest{0, 0};
            for (int r = 0; r < count; ++r) {
                widest.first = std::max(widest.first, widestWord(font, rows[static_cast<size_t>(r)].name));
                widest.second = std::max(widest.second, widestWord(font, rows[static_cast<size_t>(r)].value));
            }
            return widest;
        };
        l.font = listFont_;
        std::pair<int, int> words = widestWords(l.font);
        for (int step = 0; step < kFontSteps && words.first + words.second + 2 * pad > inside; ++step) {
            if (!smallerFont(l.font))
                break;
            words = widestWords(l.font);
        }
        const int spare = std::max(0, inside - words.first - words.second - 2 * pad);
        l.nameWidth = std::min(inside, words.first + pad + spare / 2);
        l.valueWidth = std::max(0, inside - l.nameWidth);
        const QFontMetrics metrics(l.font);
        const int nameText = l.nameWidth - pad;
        const int valueText = l.valueWidth - pad;
        l.total = 0;
        for (int r = 0; r < count; ++r) {
            const ListRow& row = rows[static_cast<size_t>(r)];
            const int lines = std::max(wrappedLines(l.font, row.name, nameText), wrappedLines(l.font, row.value, valueText));
            const int needed = ctl::twipsFromPixels(lines * metrics.lineSpacing() + kRowPadding);
            const int wholeRows = (needed + standard - 1) / standard;
            const int byRule =
                std::max(currentRowHeight(ctl::textWidthTwips(l.font, row.name), 0, ctl::twipsFromPixels(nameText), standard),
                         currentRowHeight(0, ctl::textWidthTwips(l.font, row.value), ctl::twipsFromPixels(valueText), standard));
            l.heights.push_back(std::max(byRule, wholeRows * standard));
            l.total += l.heights.back();
        }
        return l;
    };
    // A list taller than the room above the Setting List button scrolls; its columns
    // then leave room for the scroll bar.
    const int room = ctl::topTwips(cmdIchiran) - ctl::topTwips(grdSettei) - 60;
    ListLayout list = layOut(0);
    const bool scrolls = currentListHeight(list.total, standard) + 30 > room;
    if (scrolls)
        list = layOut(grdSettei->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    grdSettei->setFont(list.font);
    shownFont_ = list.font;
    grdSettei->setColumnWidth(0, list.nameWidth);
    grdSettei->setColumnWidth(1, list.valueWidth);
    grdSettei->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const std::vector<int>& heights = list.heights;
    int height = 0;
    for (int r = 0; r < count; ++r) {
        const ListRow& row = rows[static_cast<size_t>(r)];
        grdSettei->setTextMatrix(r, 0, row.name);
        grdSettei->setTextMatrix(r, 1, row.value);
        grdSettei->setRowHeightTwips(r, heights[static_cast<size_t>(r)]);
        height += grdSettei->rowHeightTwips(r);
        const long colour = row.unchanged ? kColorButtonFace : kColorChanged;
        grdSettei->setCellBackColorAt(r, 0, static_cast<ctl::VbColor>(colour));
        grdSettei->setCellBackColorAt(r, 1, static_cast<ctl::VbColor>(colour));
    }
    if (count > 0) {
        grdSettei->show();
        lblSettei->show();
        grdSettei->setRows(count);
        const int listHeight = currentListHeight(height, standard) + 30;
        ctl::setHeightTwips(grdSettei, scrolls ? room : listHeight);
    }
}

int FrmCfgSensor::rowCount() const
{
    return grdSettei->isHidden() ? 0 : grdSettei->rows();
}

void FrmCfgSensor::paintRow(int row, bool changed)
{
    if (row < 0 || row >= grdSettei->rows())
        return;
    const auto colour = static_cast<ctl::VbColor>(changed ? kColorChanged : kColorButtonFace);
    grdSettei->setCellBackColorAt(row, 0, colour);
    grdSettei->setCellBackColorAt(row, 1, colour);
    grdSettei->setRow(row);
    grdSettei->setCol(1);
}

bool FrmCfgSensor::rowChanged(int row) const
{
    return row >= 0 && row < grdSettei->rows() && grdSettei->cellBackColorAt(row, 1) == kColorChanged;
}

void FrmCfgSensor::paintAllUnchanged()
{
    for (int row = grdSettei->rows(); row >= 0; --row)
        paintRow(row, false);
}

void FrmCfgSensor::blink()
{
    const int rows = grdSettei->rows();
    auto paintAll = [&](bool changed) {
        for (int r = 0; r < rows; ++r)
            paintRow(r, changed);
    };
    for (int round = 0; round < kBlinkRounds; ++round) {
        paintAll(blinkRoundColor(grdSettei->cellBackColor() == kColorChanged));
        grdSettei->repaint();
        QThread::msleep(kBlinkStepMs);
    }
    if (grdSettei->cellBackColor() == kColorChanged)
        paintAll(false);
}

void FrmCfgSensor::winkTick(int64_t nowMs)
{
    const bool currentChanged = grdSettei->cellBackColor() == kColorChanged;
    const int last = grdSettei->row();
    auto paintUpToCurrent = [&](bool changed) {
        const auto colour = static_cast<ctl::VbColor>(changed ? kColorChanged : kColorButtonFace);
        for (int r = 0; r <= last; ++r) {
            grdSettei->setCellBackColorAt(r, 0, colour);
            grdSettei->setCellBackColorAt(r, 1, colour);
        }
    };
    // The start is kept in 32 bits: the difference is taken modulo 2^32.
    const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(gLngBlinkStartTime));
    if (elapsed < kBlinkTotalMs) {
        paintUpToCurrent(blinkRoundColor(currentChanged));
        return;
    }
    tmrWink.setInterval(0);
    tmrWink.setEnabled(false);
    if (currentChanged)
        paintUpToCurrent(false);
}

FrmCfgSub::FrmCfgSub(ctl::MdiMainForm* mainWindow) : ctl::Form(QStringLiteral("frmCfgSub"), mainWindow)
{
    setBorderStyle(ctl::kVbFixedToolWindow);
    setCaption(title(msg::kSaveLoadSettings, "Save/Load Settings"));
    // Tall enough for the buttons under the tool window's caption.
    move(0, 0, 2625, 825);
    cmdImport = new ctl::CommandButton(QStringLiteral("cmdImport"), QString(), this);
    ctl::setGeometryTwips(cmdImport, 60, 45, 1170, 345);
    cmdExport = new ctl::CommandButton(QStringLiteral("cmdExport"), QString(), this);
    ctl::setGeometryTwips(cmdExport, 1290, 45, 1170, 345);
    cmdImport->setAccessibleDescription(QStringLiteral("cmdImport"));
    cmdExport->setAccessibleDescription(QStringLiteral("cmdExport"));
    onLoad = [this] { subSetFormTexts(QStringLiteral("frmCfgSub")); };
}
