#include "settings_files/window_support.h"

#include "frame/core/language_library.h"

#include <QFont>
#include <QWidget>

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
