#include "settings_files/window_support.h"

#include "frame/core/language_library.h"
#include "lang/message_ids.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace sfile {

void applyUiFont(QWidget* w, bool withSize)
{
    QFont f = w->font();
    if (!gStrFontName.isEmpty())
        f.setFamily(gStrFontName);
    if (withSize && gIntFontSize > 0)
        f.setPointSize(gIntFontSize);
    w->setFont(f);
}

ctl::VbColor backColorOf(CellColor color)
{
    switch (color) {
    case CellColor::Window: return ctl::kVbWindowBackground;
    case CellColor::Yellow: return 0xFFFFu;
    case CellColor::ButtonFace: return ctl::kVbButtonFace;
    case CellColor::White: return 0xFFFFFFu;
    case CellColor::Unreadable: return 0x80000000u;
    }
    return ctl::kVbWindowBackground;
}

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

void paintCell(ctl::Label* label, const CompareCell& cell)
{
    paintCell(label, cell.color);
    if (cell.ink == CellInk::Hidden)
        label->setForeColor(backColorOf(CellColor::Unreadable));
    else if (cell.ink == CellInk::Black)
        label->setForeColor(0);
}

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

ctl::Label* rowLabel(const QString& name, QWidget* parent, int x, int y, int width, int alignment)
{
    auto* label = new ctl::Label(name, QString(), parent);
    label->setBorderStyle(1);
    label->setBackColor(ctl::kVbWindowBackground);
    label->setAlignment(alignment);
    label->setGeometry(x, y, width, kRowPitch + 1);
    return label;
}

} // namespace sfile
