#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/sheet.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"

#include <gtest/gtest.h>

using namespace ctl;

TEST(AccessibleNames, EveryControlHasItsNameAndACaptionOrItsControlName)
{
    QWidget form;
    OptionArray opt(QStringLiteral("optScale"));
    struct Case { QWidget* control; const char* objectName; const char* accessible; };
    const Case cases[] = {
        {new TextBox(QStringLiteral("txtTime"), &form), "txtTime", "txtTime"},
        {new MultiLineTextBox(QStringLiteral("txtComment"), &form), "txtComment", "txtComment"},
        {new Label(QStringLiteral("lblUnit"), QStringLiteral("mm"), &form), "lblUnit", "mm"},
        {new Label(QStringLiteral("lblEmpty"), QString(), &form), "lblEmpty", "lblEmpty"},
        {new Frame(QStringLiteral("Frame5"), QStringLiteral("2-Sensor Operation"), &form), "Frame5", "2-Sensor Operation"},
        {new CommandButton(QStringLiteral("cmdSet"), QStringLiteral("&Set"), &form), "cmdSet", "Set"},
        {new CheckBox(QStringLiteral("chkUrahyouji"), QStringLiteral("Back"), &form), "chkUrahyouji", "Back"},
        {opt.add(1, QStringLiteral("Reverse"), &form), "optScale(1)", "Reverse"},
        {new ComboBox(QStringLiteral("cmbResponce"), ComboBox::DropdownList, &form), "cmbResponce", "cmbResponce"},
        {new TabStrip(QStringLiteral("tabSettei"), &form), "tabSettei", "tabSettei"},
        {new Grid(QStringLiteral("grdSettei"), &form), "grdSettei", "grdSettei"},
        {new Sheet(QStringLiteral("spdAPS"), &form), "spdAPS", "spdAPS"},
        {new UpDownButton(QStringLiteral("updHisu"), UpDownButton::Vertical, &form), "updHisu", "updHisu"},
        {new PictureBox(QStringLiteral("picGrp1"), &form), "picGrp1", "picGrp1"},
        {new ImageBox(QStringLiteral("imgLogo"), &form), "imgLogo", "imgLogo"},
        {new ProgressBar(QStringLiteral("prgBar"), &form), "prgBar", "prgBar"},
        {new ScrollBar(QStringLiteral("scrollGrp"), Qt::Horizontal, &form), "scrollGrp", "scrollGrp"},
        {new LineControl(QStringLiteral("linBorder"), &form), "linBorder", "linBorder"},
        {new ShapeControl(QStringLiteral("shpComm"), &form), "shpComm", "shpComm"},
    };
    for (const auto& c : cases) {
        // Generic window code can recognise the controls (qobject_cast, class name).
        EXPECT_TRUE(QString::fromLatin1(c.control->metaObject()->className()).startsWith(QStringLiteral("ctl::")))
            << c.objectName;
        EXPECT_EQ(c.control->objectName(), QString::fromUtf8(c.objectName));
        EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.accessible)) << c.objectName;
    }
    Form frm(QStringLiteral("frmCfg"));
    frm.setCaption(QStringLiteral("Settings"));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(frm.objectName(), QStringLiteral("frmCfg"));
    EXPECT_EQ(qobject_cast<Form*>(static_cast<QWidget*>(&frm)), &frm);
}
