#include "test_support/text_fit.h"

#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/tab_strip.h"
#include "test_support/title_bar_room.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace textfit {

QString oneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

namespace {

// The lines of a caption as the control draws them (CR LF and LF both break a line).
QStringList captionLines(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
}

// The width a caption needs on one line each (the widest of its lines).
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : captionLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// One line of text as a label or a button lays it out: its height and ascent (the
// highest of the faces its characters take, a fallback face for characters the font
// lacks included; the layout rounds them up, so a line may be a pixel higher than the
// font's metrics say) and the ink of its characters about its baseline.
struct LaidLine {
    int height = 0;
    int ascent = 0;
    QRect ink;
};

LaidLine layLine(const QFont& font, const QString& text)
{
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QFontMetrics metrics(font);
    LaidLine laid;
    laid.ascent = std::max(metrics.ascent(), static_cast<int>(std::ceil(line.ascent())));
    laid.height = std::max(metrics.height(), static_cast<int>(std::ceil(line.height())));
    laid.ink = text.isEmpty() ? QRect() : metrics.tightBoundingRect(text);
    return laid;
}

// The height of a block of lines: each line's height, the font's leading between them.
int linesHeight(const QFont& font, const QStringList& lines)
{
    int height = 0;
    for (const QString& line : lines)
        height += layLine(font, line).height;
    return height + std::max(0, QFontMetrics(font).leading()) * std::max(0, static_cast<int>(lines.size()) - 1);
}

// The lines a word-wrapped text takes in a block of the given height.
int wrappedLines(const QFont& font, const QString& text, int blockHeight)
{
    const int line = layLine(font, text).height + std::max(0, QFontMetrics(font).leading());
    return std::max(1, (blockHeight + line / 2) / line);
}

// The rows the ink of a block of lines takes when the block stands in the room as the
// alignment puts it (top and bottom, relative to the control).
std::pair<int, int> inkRows(const QFont& font, const QStringList& lines, const QRect& room, Qt::Alignment alignment)
{
    const int block = linesHeight(font, lines);
    int top = room.top() + (room.height() - block) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top();
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    const int leading = std::max(0, QFontMetrics(font).leading());
    int inkTop = std::numeric_limits<int>::max();
    int inkBottom = std::numeric_limits<int>::min();
    int lineTop = top;
    for (const QString& text : lines) {
        const LaidLine line = layLine(font, text);
        const int baseline = lineTop + line.ascent;
        if (!line.ink.isEmpty()) {
            inkTop = std::min(inkTop, baseline + line.ink.top());
            inkBottom = std::max(inkBottom, baseline + line.ink.bottom() + 1);
        }
        lineTop += line.height + leading;
    }
    if (inkTop > inkBottom)
        return {top, top};
    return {inkTop, inkBottom};
}

// Whether the ink of a block of lines stays inside the control when the block stands in
// the room as the alignment puts it: the font's height holds blank room above and below
// the glyphs, which the control's edge may cut without cutting the text.
QString inkMisfit(const QFont& font, const QStringList& lines, const QRect& room, Qt::Alignment alignment,
                  int controlHeight)
{
    const auto [inkTop, inkBottom] = inkRows(font, lines, room, alignment);
    if (inkTop < 0 || inkBottom > controlHeight)
        return QStringLiteral("%1 line(s) need %2 px, the control is %3 px high")
            .arg(lines.size())
            .arg(linesHeight(font, lines))
            .arg(controlHeight);
    return {};
}

// A page of a tab strip: a frame inside a sibling strip's rectangle whose index has a
// tab; the strip shows it when its tab is chosen.
bool isTabPage(const QWidget* frame)
{
    const QWidget* parent = frame->parentWidget();
    if (!parent)
        return false;
    const QVariant index = frame->property("Index");
    for (const ctl::TabStrip* strip : parent->findChildren<const ctl::TabStrip*>(Qt::FindDirectChildrenOnly))
        if (strip->geometry().contains(frame->geometry()) && (!index.isValid() || index.toInt() < strip->count()))
            return true;
    return false;
}

// A control the user can never see: hidden itself, or inside a container that is hidden
// and is not a page that a tab brings up (the pages hidden at load count like the one
// shown).
bool hiddenForGood(const QWidget* control)
{
    for (const QWidget* w = control; w && !w->isWindow() && !qobject_cast<const ctl::Form*>(w); w = w->parentWidget())
        if (w->isHidden() && (w == control || !isTabPage(w)))
            return true;
    return control->isHidden();
}

// Why a label's caption does not fit, or an empty text.
QString labelMisfit(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    QStringList lines = captionLines(label->text());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        if (needed.width() > room.width())
            return QStringLiteral("a word wider than the label (%1 > %2 px)").arg(needed.width()).arg(room.width());
        const int wrapped = wrappedLines(label->font(), label->text(), needed.height());
        while (lines.size() < wrapped)
            lines << lines.constLast();
    } else {
        const int width = widestLine(metrics, label->text());
        if (width > room.width())
            return QStringLiteral("%1 > %2 px wide").arg(width).arg(room.width());
    }
    return inkMisfit(label->font(), lines, room, label->alignment(), label->height());
}

// The room the style leaves a button's caption: beside the indicator of a check box or
// an option button, inside the bevel of a push button.
QRect buttonTextRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(frame, 0, -frame, 0);
}

// Where the style draws the indicator of a check box or an option button, in the
// button's own coordinates; empty for other buttons.
QRect indicatorRect(const QAbstractButton* button)
{
    const bool check = qobject_cast<const QCheckBox*>(button);
    if (!check && !qobject_cast<const QRadioButton*>(button))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                           &option, button);
}

QString buttonMisfit(const QAbstractButton* button)
{
    // The indicator is drawn whole inside the button.
    if (const QRect indicator = indicatorRect(button); !indicator.isEmpty() && !button->rect().contains(indicator))
        return QStringLiteral("its indicator (%1 px high) is cut in a button %2 px high")
            .arg(indicator.height())
            .arg(button->height());
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const QSize hint = tool->sizeHint();
        if (hint.width() > tool->width())
            return QStringLiteral("%1 > %2 px wide").arg(hint.width()).arg(tool->width());
        return {};
    }
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const QFontMetrics metrics(button->font());
    const QRect room = buttonTextRoom(button);
    const int width = widestLine(metrics, text);
    if (width > room.width())
        return QStringLiteral("%1 > %2 px wide").arg(width).arg(room.width());
    return inkMisfit(button->font(), captionLines(text), room, Qt::AlignVCenter, button->height());
}

// The name of the window a control shows in: the nearest form or window above it (the
// start-up window holds its connection dialog).
QString windowOf(const QWidget* control)
{
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const ctl::Form*>(w) || w->isWindow())
            return w->objectName();
    return QString();
}

// The container that cuts part of a control off (the control reaches past its edge),
// or an empty text.
QString cutBy(const QWidget* control)
{
    QRect rect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        const QRect area(w->mapTo(control->window(), QPoint(0, 0)), w->size());
        // A control wholly outside its container is never seen, like a hidden one.
        if (!area.intersects(rect))
            return {};
        if (!area.contains(rect))
            return QStringLiteral("cut by %1 (%2 px outside)").arg(w->objectName()).arg(
                std::max({area.left() - rect.left(), rect.right() - area.right(), area.top() - rect.top(),
                          rect.bottom() - area.bottom()}));
        if (w->isWindow())
            break;
    }
    return {};
}

// A block of text `width` wide placed in the room as the alignment puts it, its rows
// those of its ink, kept inside the control (what lies beyond is not shown).
QRect placedText(const QWidget* control, const QRect& room, int width, std::pair<int, int> rows, Qt::Alignment alignment)
{
    width = std::min(width, room.width());
    int left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    return QRect(left, rows.first, width, rows.second - rows.first).intersected(control->rect());
}

// The rectangle of a group box's caption, in the box's own coordinates; empty when it
// draws none.
QRect frameCaptionRect(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    if (const auto* frame = qobject_cast<const ctl::Frame*>(box); frame && frame->borderStyle() == 0)
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The ink of the caption inside the room the style gives it.
    const QFontMetrics metrics(box->font());
    const QString text = QString(box->title()).remove(QLatin1Char('&'));
    const auto [top, bottom] = inkRows(box->font(), {text}, room, Qt::AlignVCenter);
    return QRect(room.left(), top, metrics.horizontalAdvance(text), bottom - top);
}

// The rectangle of a group box's border line, in the box's own coordinates; empty when it
// draws none.
QRect frameBorderRect(const QGroupBox* box)
{
    if (box->isFlat())
        return {};
    if (const auto* frame = qobject_cast<const ctl::Frame*>(box); frame && frame->borderStyle() == 0)
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
}

// Where the text of a control shows, in its own coordinates: the ink of a label's lines,
// a check box's or option button's caption beside its indicator, a push button's bevel,
// a frame's caption, the whole of a box the user types or picks in. Empty for a control
// that shows no text.
QRect textArea(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText)
            return {};
        const QFontMetrics metrics(label->font());
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        QStringList lines = captionLines(label->text());
        int width = widestLine(metrics, label->text());
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                      Qt::TextWordWrap | int(label->alignment()), label->text());
            width = needed.width();
            const int wrapped = wrappedLines(label->font(), label->text(), needed.height());
            while (lines.size() < wrapped)
                lines << lines.constLast();
        }
        return placedText(label, room, width, inkRows(label->font(), lines, room, label->alignment()), label->alignment());
    }
    if (qobject_cast<const QToolButton*>(control))
        return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // A push button draws its bevel over whatever lies under it.
        if (const auto* push = qobject_cast<const QPushButton*>(button); push && !push->isFlat())
            return button->rect();
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const QRect indicator = indicatorRect(button);
        if (text.isEmpty())
            return indicator;
        const QFontMetrics metrics(button->font());
        const QRect room = buttonTextRoom(button);
        const QStringList lines = captionLines(text);
        // A push button centres its caption in its bevel.
        const bool beside = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
        return placedText(button, room, widestLine(metrics, text), inkRows(button->font(), lines, room, Qt::AlignVCenter),
                          beside ? Qt::AlignLeft : Qt::AlignHCenter)
            .united(indicator);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return frameCaptionRect(box);
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
        qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QAbstractItemView*>(control) ||
        qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control))
        return control->rect();
    return {};
}

// Controls whose texts run into each other: for every container, each pair of its
// shown children whose text areas overlap, and each child that covers the container's
// own caption.
void findOverlaps(QWidget* window, const std::function<void(const QWidget*, const QString&)>& note)
{
    QList<QWidget*> containers = window->findChildren<QWidget*>();
    containers.prepend(window);
    // The windows inside a main window are measured on their own, where they are laid out.
    const auto ownForm = [window](const QWidget* w) {
        for (; w && w != window; w = w->parentWidget())
            if (qobject_cast<const ctl::Form*>(w) || w->isWindow())
                return false;
        return true;
    };
    for (QWidget* container : containers) {
        if (container != window && (hiddenForGood(container) || !ownForm(container)))
            continue;
        // The cells of a grid are the grid's to place.
        if (qobject_cast<QAbstractItemView*>(container) || qobject_cast<QAbstractItemView*>(container->parentWidget()))
            continue;
        std::vector<std::pair<const QWidget*, QRect>> areas;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Pages of a tab strip show one at a time: a page not chosen meets no sibling.
            if (child->isWindow() || qobject_cast<ctl::Form*>(child) || hiddenForGood(child) || child->isHidden())
                continue;
            const QRect area = textArea(child);
            if (!area.isEmpty())
                areas.emplace_back(child, area.translated(child->pos()));
        }
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const QRect common = areas[i].second.intersected(areas[j].second);
                if (common.isEmpty())
                    continue;
                note(areas[i].first, QStringLiteral("runs into %1 (%2 x %3 px at %4,%5)")
                                         .arg(areas[j].first->objectName())
                                         .arg(common.width())
                                         .arg(common.height())
                                         .arg(common.x())
                                         .arg(common.y()));
            }
        if (const auto* box = qobject_cast<const QGroupBox*>(container)) {
            // The border line is drawn over whatever crosses it: every control stands
            // inside it, clear of the line.
            if (const QRect border = frameBorderRect(box); !border.isEmpty()) {
                const QRect inside = border.adjusted(1, 1, -1, -1);
                for (const auto& [child, area] : areas) {
                    if (!area.intersects(border) || inside.contains(area))
                        continue;
                    QStringList sides;
                    if (area.top() < inside.top())
                        sides << QStringLiteral("top");
                    if (area.bottom() > inside.bottom())
                        sides << QStringLiteral("bottom");
                    if (area.left() < inside.left())
                        sides << QStringLiteral("left");
                    if (area.right() > inside.right())
                        sides << QStringLiteral("right");
                    note(child, QStringLiteral("the %1 border of %2 runs through it (its %3 x %4 px at %5,%6, the "
                                               "frame's inside %7 x %8 px at %9,%10)")
                                    .arg(sides.join(QLatin1Char('/')), box->objectName())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(inside.width())
                                    .arg(inside.height())
                                    .arg(inside.x())
                                    .arg(inside.y()));
                }
            }
            const QRect caption = frameCaptionRect(box);
            if (caption.isEmpty())
                continue;
            if (!box->rect().contains(caption))
                note(box, QStringLiteral("the caption is %1 px wide in a frame %2 px wide")
                              .arg(caption.width())
                              .arg(box->width()));
            for (const auto& [child, area] : areas)
                if (area.intersects(caption)) {
                    const QRect common = area.intersected(caption);
                    note(child, QStringLiteral("covers the caption of %1 (%2 x %3 px at %4,%5)")
                                    .arg(box->objectName())
                                    .arg(common.width())
                                    .arg(common.height())
                                    .arg(common.x())
                                    .arg(common.y()));
                }
        }
    }
}

// Why the title of a window is cut, or an empty text: a window of its own shows it in the
// desktop's title bar, a window inside the main window's area in the bar the style draws.
QString titleMisfit(const QWidget* window)
{
    const auto* form = qobject_cast<const ctl::Form*>(window);
    if (form && form->isMdiChild()) {
        const QMdiSubWindow* sub = form->subWindow();
        if (!sub || sub->isHidden() || sub->isMaximized() || sub->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            form->windowTitle().isEmpty())
            return {};
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.text = form->windowTitle();
        option.titleBarFlags = sub->windowFlags();
        option.subControls = QStyle::SC_All;
        const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
        option.rect = QRect(0, 0, sub->width(), height);
        const QRect room = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, sub);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const int width = QFontMetrics(font).horizontalAdvance(form->windowTitle());
        // A window collapsed to its frame (a digital display without outputs) has no
        // title bar room at all: there is no title to cut.
        if (room.width() > 0 && width > room.width())
            return QStringLiteral("the title is %1 px wide in a title bar with %2 px for it").arg(width).arg(room.width());
        return {};
    }
    if (!window->isWindow() || window->windowTitle().isEmpty())
        return {};
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || (flags & Qt::WindowType_Mask) == Qt::Popup ||
        (flags & Qt::WindowType_Mask) == Qt::ToolTip || (flags & Qt::WindowType_Mask) == Qt::SplashScreen)
        return {};
    const int needed = testsupport::desktopTitleBarWidth(window->windowTitle());
    const int width = window->frameGeometry().width();
    if (needed > width)
        return QStringLiteral("the desktop's title bar needs %1 px for the title, the window is %2 px wide")
            .arg(needed)
            .arg(width);
    return {};
}

// The text a control shows, for a report.
QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

} // namespace

// Every caption of the window that does not fit: "window.control "text": why".
QStringList misfits(QWidget* window)
{
    QStringList out;
    if (const QString why = titleMisfit(window); !why.isEmpty())
        out << window->objectName() + QStringLiteral(" \"") + oneLine(window->windowTitle()) + QStringLiteral("\": ") + why;
    auto note = [&](const QWidget* control, const QString& text, const QString& why) {
        if (!why.isEmpty())
            out << windowOf(control) + QLatin1Char('.') + control->objectName() + QStringLiteral(" \"") + oneLine(text) + QStringLiteral("\": ") + why;
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (hiddenForGood(label) || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QString why = labelMisfit(label);
        note(label, label->text(), why.isEmpty() ? cutBy(label) : why);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (hiddenForGood(button) || button->text().isEmpty())
            continue;
        const QString why = buttonMisfit(button);
        note(button, button->text(), why.isEmpty() ? cutBy(button) : why);
    }
    // Grid cells wrap their text inside the cell's margins; every line must show.
    for (QTableWidget* grid : window->findChildren<QTableWidget*>()) {
        if (hiddenForGood(grid))
            continue;
        // A grid sized to its rows must not run over a button beside it.
        for (QAbstractButton* button : grid->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (!hiddenForGood(button) && button->geometry().intersects(grid->geometry()))
                note(grid, button->text(), QStringLiteral("the grid runs over %1").arg(button->objectName()));
        // A grid without a scroll bar shows every row whole.
        if (grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            int rowsHeight = 0;
            for (int r = 0; r < grid->rowCount(); ++r)
                rowsHeight += grid->isRowHidden(r) ? 0 : grid->rowHeight(r);
            // The grid's own rectangle less its frame (the viewport follows it only once
            // the grid is shown).
            const int shown = grid->contentsRect().height();
            if (rowsHeight > shown)
                note(grid, QString(), QStringLiteral("rows %1 px high in %2 px").arg(rowsHeight).arg(shown));
        }
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* item = grid->item(r, c);
                if (!item || item->text().isEmpty() || grid->isRowHidden(r) || grid->isColumnHidden(c))
                    continue;
                // A cell without a font of its own shows the grid's; the grid line takes
                // the cell's last pixel column and row.
                const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
                const QFontMetrics metrics(font);
                const int line = grid->showGrid() ? 1 : 0;
                const QRect cell(0, 0, grid->columnWidth(c) - line, grid->rowHeight(r) - line);
                const QRect room = cell.adjusted(margin, 0, -margin, 0);
                // The cell breaks lines at word boundaries, a word too long for the cell
                // anywhere, as the grid's delegate does.
                QTextLayout layout(item->text(), font);
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                QStringList lines;
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(room.width());
                    lines << item->text().mid(line.textStart(), line.textLength());
                }
                layout.endLayout();
                const QString why = inkMisfit(font, lines, room, Qt::AlignVCenter, cell.height());
                if (!why.isEmpty())
                    note(grid, item->text(), QStringLiteral("cell %1,%2: ").arg(r).arg(c) + why);
            }
        }
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (hiddenForGood(bar))
            continue;
        // The pages of a strip stand below its tabs (the captions set the tabs' height).
        if (auto* strip = qobject_cast<ctl::TabStrip*>(bar)) {
            int tabsBottom = 0;
            for (int i = 0; i < bar->count(); ++i)
                tabsBottom = std::max(tabsBottom, bar->tabRect(i).bottom() + 1);
            for (QWidget* page : bar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (page != bar && isTabPage(page) && page->y() < bar->y() + tabsBottom)
                    note(page, QString(), QStringLiteral("the page covers the tabs of %1 (%2 px)")
                                              .arg(strip->objectName())
                                              .arg(bar->y() + tabsBottom - page->y()));
        }
        const QFontMetrics metrics(bar->font());
        auto* strip = qobject_cast<ctl::TabStrip*>(bar);
        // A strip that breaks captions draws every caption itself, centred in the whole
        // tab; it shows that it wraps by a broken caption.
        bool wrapping = false;
        for (int i = 0; strip && i < bar->count(); ++i)
            wrapping = wrapping || strip->shownCaption(i + 1) != bar->tabText(i);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            // A tab strip may break a caption onto two lines; it draws it centred in the
            // whole tab. A plain tab bar draws one line inside the style's padding.
            const QString shown = QString(strip ? strip->shownCaption(i + 1) : bar->tabText(i)).remove(QLatin1Char('&'));
            const QRect tab = bar->tabRect(i);
            // Where the style draws a one-line caption (and elides what does not fit).
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = tab;
            option.text = shown;
            option.shape = bar->shape();
            const int room = wrapping ? tab.width()
                                      : bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
            const int width = widestLine(metrics, shown);
            QString why;
            if (width > room)
                why = QStringLiteral("%1 > %2 px wide").arg(width).arg(room);
            else
                why = inkMisfit(bar->font(), captionLines(shown), QRect(0, 0, tab.width(), tab.height()), Qt::AlignVCenter,
                                tab.height());
            if (!why.isEmpty())
                note(bar, shown, QStringLiteral("tab %1: ").arg(i) + why);
        }
    }
    return out;
}

QStringList overlaps(QWidget* window)
{
    QStringList out;
    findOverlaps(window, [&](const QWidget* control, const QString& why) {
        out << windowOf(control) + QLatin1Char('.') + control->objectName() + QStringLiteral(" \"") +
                   oneLine(shownText(control)) + QStringLiteral("\": ") + why;
    });
    return out;
}

} // namespace textfit
