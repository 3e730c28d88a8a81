#include "settings_files/window_support.h"

#include "frame/core/language_library.h"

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

void widenItemColumn(QWidget* form, const ctl::ControlArray<ctl::Label>& items, int boxWidth, int columnWidth)
{
    const QList<int> rows = items.indexes();
    if (rows.isEmpty())
        return;
    const int itemWidth = items(rows.first())->width();
    int needed = 0;
    for (int r : rows)
        needed = std::max(needed, QFontMetrics(items(r)->font()).horizontalAdvance(items(r)->caption()) + 6);
    const int grow = needed - itemWidth;
    if (grow <= 0)
        return;
    int columns = 1;
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->x() < 8)
            continue;   // a row the window does not show
        const int column = (w->x() - 8) / columnWidth;
        const int inColumn = w->x() - 8 - column * columnWidth;
        columns = std::max(columns, column + 1);
        int shift = column * grow;
        if (inColumn >= boxWidth + itemWidth)
            shift += grow;
        else if (inColumn == boxWidth && w->width() == itemWidth)
            w->resize(itemWidth + grow, w->height());
        w->move(w->x() + shift, w->y());
    }
    form->setFixedSize(form->width() + columns * grow, form->height());
}

void setHeaderRowCaptions(ctl::Label* item, ctl::Label* setting)
{
    constexpr long kItemHeaderText = 2506;
    constexpr long kSettingHeaderText = 1909;
    item->setCaption(core::designTextInLanguage(kItemHeaderText, QStringLiteral("Item")));
    setting->setCaption(core::designTextInLanguage(kSettingHeaderText, QStringLiteral("Setting")));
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
