#pragma once
// Small things every updater window does: its title as its accessible name, each
// control's name as its accessible description, and fonts by name.
#include <QString>

class QWidget;
namespace ctl { class Form; }

namespace upd {

// Caption and accessible name of a window.
void setTitle(ctl::Form& form, const QString& title);
// Every named control below root gets its control name (with the index of an array
// element, as its object name carries it) as its accessible description.
void describeControls(QWidget* root);
// The font name of a control, its size and style kept.
void setFontName(QWidget* w, const QString& name);
// A fixed client area of the given size in twips.
void setClientSize(QWidget* window, int widthTwips, int heightTwips);

} // namespace upd
