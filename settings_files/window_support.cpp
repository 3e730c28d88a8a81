/*
 * Shared drawing helpers for the settings-file windows. They apply the UI font, turn CellColor
 * values into back and text colours, measure caption columns, size a form to its design and its
 * contents, and create bordered row labels. layOutGroupBoxes takes the RowGroup lists of
 * window_layout and stacks them per column, one box for each group that has rows. It returns where
 * each row, box and caption landed, so the caller can place its row labels at those y positions.
 */
#include "settings_files/window_support.h"

#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "lang/message_ids.h"
#include "platform/controls/control_util.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace sfile {

void applyUiFont(QWidget* w, bool withSize)
{
    core::setControlFont(w, gStrFontName, withSize ? gIntFontSize : 0);
}

ctl::VbColor backColorOf(CellColor color)
{
    // The final return covers any value that none of the cases names.
    switch (color) {
    case CellColor::Window: return ctl::kVbWindowBackground;
    case CellColor::Yellow: return 0xFFFFu;
    case CellColor::ButtonFace: return ctl::kVbButtonFace;
    case CellColor::White: return 0xFFFFFFu;
    case CellColor::Unreadable: return 0x80000000u;
    }
    return ctl::kVbWindowBackground;
}

// An Unreadable cell gets the same value for its text as for its back colour, so its text does not
// show. White cells get black text, and all other colours get 0x80000012u.
void paintCell(ctl::Label* label, CellColor color)
{
    label->setBackColor(backColorOf(color));
    if (color == CellColor::Unreadable)
        label->setForeColor(0x80000000u);
    else if (color == CellColor::White)
        label->setForeColor(0);
    else
        label->setForeColor(0x80000012u);
}

// The base colours are painted first so that the ink test below can override only the text colour.
// Ink values other than Hidden and Black keep the text colour the base call chose.
void paintCell(ctl::Label* label, const CompareCell& cell)
{
    paintCell(label, cell.color);
    if (cell.ink == CellInk::Hidden)
        label->setForeColor(backColorOf(CellColor::Unreadable));
    else if (cell.ink == CellInk::Black)
        label->setForeColor(0);
}

// Never returns less than least, and an empty list gives least. For example, a caption 80 pixels
// wide needs 86 pixels.
int captionColumnWidth(const QList<const ctl::Label*>& labels, int least)
{
    int needed = least;
    for (const ctl::Label* label : labels) {
        if (label->isHidden() || label->caption().isEmpty())
            continue;
        // The border takes a pixel on each side; a little room keeps the text off it.
        needed = std::max(needed, QFontMetrics(label->font()).horizontalAdvance(label->caption()) + 6);
    }
    return needed;
}

// The design size is set through the Form setters first, and the widget's pixel size is read back
// afterwards. Only when the content is larger in some direction is the size fixed, to the larger
// of the two in each dimension. For example, a 400x300 window with 420x250 of content becomes
// fixed at 420x300.
void sizeToDesign(ctl::Form* form, DesignSize design, QSize content)
{
    form->setWidth(design.width);
    form->setHeight(design.height);
    QWidget* w = form;
    if (w->width() < content.width() || w->height() < content.height())
        w->setFixedSize(std::max(w->width(), content.width()), std::max(w->height(), content.height()));
}

void setHeaderRowCaptions(ctl::Label* item, ctl::Label* setting)
{
    item->setCaption(core::designTextInLanguage(msg::kItem, QStringLiteral("Item")));
    setting->setCaption(core::designTextInLanguage(msg::kSetting, QStringLiteral("Setting")));
}

// Labels are kRowPitch + 1 = 20 pixels tall while rows advance 19, so the borders of neighbouring
// rows overlap by one pixel.
ctl::Label* rowLabel(const QString& name, QWidget* parent, int x, int y, int width, int alignment)
{
    auto* label = new ctl::Label(name, QString(), parent);
    // A row cell without a value says nothing on the accessibility bus either.
    ctl::setEmptyAccessibleName(label, QString());
    label->setBorderStyle(1);
    label->setBackColor(ctl::kVbWindowBackground);
    label->setAlignment(alignment);
    label->setGeometry(x, y, width, kRowPitch + 1);
    return label;
}

// Keeps one running top for each column, each starting at kFirstRowTop. A columns value below 1
// still gives one column, and every g.column must be less than that count. For example, a four-row
// group starting at 30 gets a box 77 pixels tall and rows at 30, 49, 68 and 87, which leaves the
// column's top at 106.
GroupBoxLayout layOutGroupBoxes(QWidget* window, int ampType, bool list, const std::vector<RowGroup>& groups,
                                int columns, ctl::ControlArray<ctl::Label>& boxArray,
                                ctl::ControlArray<ctl::Label>& captionArray)
{
    GroupBoxLayout laid;
    std::vector<int> y(static_cast<size_t>(std::max(columns, 1)), kFirstRowTop);
    for (const RowGroup& g : groups) {
        if (g.rows.isEmpty())
            continue;
        // A reference, so the rows advanced below push down the next group in the same column.
        int& top = y[static_cast<size_t>(g.column)];
        const QString boxName = fixedDesign(ampType) ? QStringLiteral("lbl001") : QStringLiteral("lblDisp1");
        auto* box = boxArray.add(g.box, new ctl::Label(boxName, QString(), window));
        // The coloured box behind a group's rows shows no text and says none.
        ctl::setEmptyAccessibleName(box, QString());
        box->setBorderStyle(1);
        box->setBackColor(isThresholdBox(ampType, g.box, list) ? 0xFF00u : 0xFFFF00u);
        box->setGeometry(0, top, kBoxWidth, static_cast<int>(g.rows.size()) * kRowPitch + 1);
        // Puts the box at the bottom of its siblings so the row labels, whenever they were
        // created, draw on top of it.
        box->lower();
        laid.boxes.push_back({box, g.column});
        for (int r : g.rows) {
            laid.rows.push_back({r, g.column, top});
            top += kRowPitch;
        }
        // The maximum over all columns, so the caller gets the lowest point of the tallest column.
        laid.rowsBottom = std::max(laid.rowsBottom, top);
        ctl::Label* label = nullptr;
        // The fixed design uses its own named labels, which stay out of captionArray. The other
        // types add a numbered lblDisp at the caption index.
        if (fixedDesign(ampType)) {
            const QString name = typeZeroCaptionName(g.box, list);
            if (!name.isEmpty())
                label = new ctl::Label(name, QString(), window);
        } else if (const int caption = groupCaptionIndex(ampType, g.box, list); caption >= 0) {
            label = captionArray.add(caption, new ctl::Label(QStringLiteral("lblDisp"), QString(), window));
        }
        if (!label)
            continue;
        // A group without a caption (its caption shows elsewhere or not at all) is silent.
        ctl::setEmptyAccessibleName(label, QString());
        label->setBackStyle(0);
        label->setWordWrap(true);
        // Starts one pixel below the box's top edge and is 104 pixels wide. Its height is at least
        // one row pitch, so a one-row box of height 20 still gets a 19-pixel caption, and taller
        // boxes let a long caption wrap.
        label->setGeometry(0, box->y() + 1, kBoxWidth - 6, std::max(kRowPitch, box->height() - 2));
        laid.captions.push_back({label, g.column});
    }
    return laid;
}

} // namespace sfile
