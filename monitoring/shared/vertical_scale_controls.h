#pragma once
// The vertical-scale controls that the graph's settings panel, the logging screen and the
// one-shot viewer show alike: the scale of one division and the centre point, each a
// caption, a value and an up/down button spoken by the caption, and the button that opens
// the centre input. A window holding them derives from VerticalScaleControls and makes
// them with makeVerticalScaleControls, placed by its own layout.
#include <QRect>
#include <QString>

class QWidget;

namespace ctl {
class CommandButton;
class Label;
class UpDownButton;
}

namespace mon {

struct VerticalScaleControls {
    ctl::Label* lblHeightT = nullptr;     // "Vertical Scale"
    ctl::Label* lblHeight = nullptr;      // the scale of one division
    ctl::UpDownButton* updHeight = nullptr;
    ctl::Label* lblOffsetT = nullptr;     // "Center Point"
    ctl::Label* lbl_Offset = nullptr;     // the centre point
    ctl::UpDownButton* updOffset = nullptr;
    ctl::CommandButton* cmd_Offset = nullptr;   // opens the centre input
};

// Where a window places the controls (pixels of their parent) and how it shows the two
// values: framed (border style 1) or plain, and their alignments (0 left, 1 right,
// 2 centre; -1 keeps the label's own).
struct VerticalScaleLayout {
    QRect heightCaption;
    QRect height;
    QRect heightButton;
    QRect centreCaption;
    QRect centre;
    QRect centreButton;
    QRect input;
    QString inputCaption;
    bool framedValues = false;
    int heightAlignment = -1;
    int centreAlignment = -1;
};

// Makes the controls on parent in the order above (the tab order: the scale's button,
// the centre's button, the input button) and fills controls with them.
void makeVerticalScaleControls(VerticalScaleControls& controls, QWidget* parent, const VerticalScaleLayout& layout);

} // namespace mon
