/*
 * Builds the vertical-scale controls on a parent, each at the rectangle its layout gives. It makes
 * a caption label, a value label and an up/down button for the scale, then the same three for the
 * centre point, and last a command button for the centre input. It then links each button to its
 * caption for speech and to its value label, and names the input button by the centre caption.
 */
#include "monitoring/shared/vertical_scale_controls.h"

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/up_down_button.h"

namespace {

// A fixed caption label whose object name comes from name.
ctl::Label* makeLabel(const char* name, const QString& caption, QWidget* parent, const QRect& place)
{
    auto* label = new ctl::Label(QString::fromLatin1(name), caption, parent);
    label->setGeometry(place);
    return label;
}

// A value label starts empty. A negative alignment leaves the label's default, so only 0 and above
// are applied.
ctl::Label* makeValue(const char* name, QWidget* parent, const QRect& place, bool framed, int alignment)
{
    auto* label = new ctl::Label(QString::fromLatin1(name), QString(), parent);
    if (framed)
        label->setBorderStyle(1);
    if (alignment >= 0)
        label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

// Every up/down button here steps vertically.
ctl::UpDownButton* makeButton(const char* name, QWidget* parent, const QRect& place)
{
    auto* button = new ctl::UpDownButton(QString::fromLatin1(name), ctl::UpDownButton::Vertical, parent);
    button->setGeometry(place);
    return button;
}

} // namespace

void mon::makeVerticalScaleControls(VerticalScaleControls& c, QWidget* parent, const VerticalScaleLayout& layout)
{
    // Controls are created in the order the header declares, which it names as the tab order. Keep
    // that order when adding controls.
    c.lblHeightT = makeLabel("lblHeightT", QStringLiteral("Vertical Scale"), parent, layout.heightCaption);
    c.lblHeight = makeValue("lblHeight", parent, layout.height, layout.framedValues, layout.heightAlignment);
    c.updHeight = makeButton("updHeight", parent, layout.heightButton);
    c.lblOffsetT = makeLabel("lblOffsetT", QStringLiteral("Center Point"), parent, layout.centreCaption);
    c.lbl_Offset = makeValue("lbl_Offset", parent, layout.centre, layout.framedValues, layout.centreAlignment);
    c.updOffset = makeButton("updOffset", parent, layout.centreButton);
    c.updHeight->setSpokenBy(c.lblHeightT);
    c.updOffset->setSpokenBy(c.lblOffsetT);
    // Without these links the buttons would not report the values their labels show.
    c.updHeight->setValueShownBy(c.lblHeight);   // each says the value it sets
    c.updOffset->setValueShownBy(c.lbl_Offset);
    c.cmd_Offset = new ctl::CommandButton(QStringLiteral("cmd_Offset"), layout.inputCaption, parent);
    c.cmd_Offset->setGeometry(layout.input);
    // Its caption ("INPUT") is another button's too: it is spoken with the value it enters.
    ctl::nameByLabel(c.cmd_Offset, c.cmd_Offset, c.lblOffsetT);
}
