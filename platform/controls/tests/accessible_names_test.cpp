#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/control_util.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/sheet.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"

#include <QAccessible>
#include <QDialog>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <memory>
#include <vector>
#include <functional>
#include <gtest/gtest.h>

using namespace ctl;

TEST(AccessibleNames, EveryControlIsDescribedByItsControlNameAndNamedByItsCaptionOnly)
{
    QWidget form;
    OptionArray opt(QStringLiteral("optScale"));
    struct Case { QWidget* control; const char* objectName; const char* accessible; };
    // The description is the control name with the index of an array member (the object name).
    const Case cases[] = {
        {new TextBox(QStringLiteral("txtTime"), &form), "txtTime", ""},
        {new MultiLineTextBox(QStringLiteral("txtComment"), &form), "txtComment", ""},
        {new Label(QStringLiteral("lblUnit"), QStringLiteral("mm"), &form), "lblUnit", "mm"},
        {new Label(QStringLiteral("lblEmpty"), QString(), &form), "lblEmpty", ""},
        {new Frame(QStringLiteral("Frame5"), QStringLiteral("2-Sensor Operation"), &form), "Frame5", "2-Sensor Operation"},
        {new CommandButton(QStringLiteral("cmdSet"), QStringLiteral("&Set"), &form), "cmdSet", "Set"},
        {new CheckBox(QStringLiteral("chkUrahyouji"), QStringLiteral("Back"), &form), "chkUrahyouji", "Back"},
        {opt.add(1, QStringLiteral("Reverse"), &form), "optScale(1)", "Reverse"},
        {new ComboBox(QStringLiteral("cmbResponce"), ComboBox::DropdownList, &form), "cmbResponce", ""},
        {new TabStrip(QStringLiteral("tabSettei"), &form), "tabSettei", ""},
        {new Grid(QStringLiteral("grdSettei"), &form), "grdSettei", ""},
        {new Sheet(QStringLiteral("spdAPS"), &form), "spdAPS", ""},
        {new UpDownButton(QStringLiteral("updHisu"), UpDownButton::Vertical, &form), "updHisu", ""},
        {new PictureBox(QStringLiteral("picGrp1"), &form), "picGrp1", ""},
        {new ImageBox(QStringLiteral("imgLogo"), &form), "imgLogo", ""},
        {new ProgressBar(QStringLiteral("prgBar"), &form), "prgBar", ""},
        {new ScrollBar(QStringLiteral("scrollGrp"), Qt::Horizontal, &form), "scrollGrp", ""},
        {new LineControl(QStringLiteral("linBorder"), &form), "linBorder", ""},
        {new ShapeControl(QStringLiteral("shpComm"), &form), "shpComm", ""},
    };
    for (const auto& c : cases) {
        // Generic window code can recognise the controls (qobject_cast, class name).
        EXPECT_TRUE(QString::fromLatin1(c.control->metaObject()->className()).startsWith(QStringLiteral("ctl::")))
            << c.objectName;
        EXPECT_EQ(c.control->objectName(), QString::fromUtf8(c.objectName));
        EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.accessible)) << c.objectName;
        EXPECT_EQ(c.control->accessibleDescription(), QString::fromUtf8(c.objectName)) << c.objectName;
    }
    Form frm(QStringLiteral("frmCfg"));
    frm.setCaption(QStringLiteral("Settings"));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(frm.objectName(), QStringLiteral("frmCfg"));
    EXPECT_EQ(qobject_cast<Form*>(static_cast<QWidget*>(&frm)), &frm);
}

TEST(AccessibleNames, DescriptionIsTheControlNameWithTheIndexOfAnArrayMember)
{
    struct Case { const char* name; int index; const char* description; };
    const Case cases[] = {
        {"cmdOK", -1, "cmdOK"},
        {"optEnzan", 3, "optEnzan(3)"},
        {"optEnzan(3)", 3, "optEnzan(3)"},   // an option button's name carries its index
        {"lblValue", 0, "lblValue(0)"},
        {"txtLimit(1)", 10, "txtLimit(1)(10)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controlDescription(QString::fromUtf8(c.name), c.index), QString::fromUtf8(c.description)) << c.name;
    EXPECT_EQ(windowAccessibleName(QStringLiteral("Settings"), QStringLiteral("frmCfg")), QStringLiteral("Settings"));
    EXPECT_EQ(windowAccessibleName(QString(), QStringLiteral("frmCfg")), QStringLiteral("frmCfg"));
}

TEST(AccessibleNames, ArrayMembersAreDescribedByNameAndIndexWhateverTheirCaption)
{
    QWidget form;
    ControlArray<CommandButton> cmdSettei(QStringLiteral("cmdSettei"));
    OptionArray optEnzan(QStringLiteral("optEnzan"));
    for (int i : {0, 2}) {
        cmdSettei.add(i, new CommandButton(QStringLiteral("cmdSettei"), QStringLiteral("&Set"), &form));
        optEnzan.add(i + 1, QStringLiteral("+"), &form);
    }
    EXPECT_EQ(cmdSettei(2)->accessibleDescription(), QStringLiteral("cmdSettei(2)"));
    EXPECT_EQ(cmdSettei(2)->property("Index").toInt(), 2);
    EXPECT_EQ(optEnzan.item(3)->accessibleDescription(), QStringLiteral("optEnzan(3)"));
    // Another language changes what they show, never how automation finds them.
    cmdSettei(0)->setCaption(QStringLiteral("設定"));
    optEnzan.item(1)->setCaption(QStringLiteral("加算"));
    EXPECT_EQ(cmdSettei(0)->accessibleName(), QStringLiteral("設定"));
    EXPECT_EQ(cmdSettei(0)->accessibleDescription(), QStringLiteral("cmdSettei(0)"));
    EXPECT_EQ(optEnzan.item(1)->accessibleName(), QStringLiteral("加算"));
    EXPECT_EQ(optEnzan.item(1)->accessibleDescription(), QStringLiteral("optEnzan(1)"));
}

TEST(AccessibleNames, WindowIsNamedByItsTitleAndDescribedByItsName)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    Form top(QStringLiteral("frmCfg"));
    Form child(QStringLiteral("frmGrp_A"), &main);
    struct Case { QWidget* window; const char* name; std::function<void(const QString&)> setCaption; };
    const Case cases[] = {
        {&main, "frmMAIN", [&](const QString& c) { main.setCaption(c); }},
        {&top, "frmCfg", [&](const QString& c) { top.setCaption(c); }},
        {&child, "frmGrp_A", [&](const QString& c) { child.setCaption(c); }},
        // Texts of another language set the title directly.
        {&top, "frmCfg", [&](const QString& c) { top.setWindowTitle(c); }},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(c.window->accessibleDescription(), name);
        c.setCaption(QStringLiteral("Sensor Monitor"));
        EXPECT_EQ(c.window->accessibleName(), QStringLiteral("Sensor Monitor")) << c.name;
        c.setCaption(QStringLiteral("センサモニタ - a.txt"));
        EXPECT_EQ(c.window->accessibleName(), QStringLiteral("センサモニタ - a.txt")) << c.name;
        EXPECT_EQ(c.window->accessibleDescription(), name);
        c.setCaption(QString());
        EXPECT_EQ(c.window->accessibleName(), name) << c.name;
    }
    ASSERT_NE(child.subWindow(), nullptr);
    EXPECT_EQ(child.subWindow()->accessibleDescription(), QStringLiteral("frmGrp_A"));
}

// The frame around an MDI child is spoken by the child's title; a docked panel without a
// title by the name its code gave it, and by nothing rather than by its control name.
TEST(AccessibleNames, FrameOfAChildWindowIsSpokenByItsTitleElseItsGivenName)
{
    MdiMainForm main(QStringLiteral("frmMAIN"));
    Form panel(QStringLiteral("frmCfgBank"), &main);
    ASSERT_NE(panel.subWindow(), nullptr);
    const auto frameName = [&] {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel.subWindow());
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    const struct {
        const char* title;
        const char* given;   // nullptr: none
        const char* spoken;
    } cases[] = {
        {"Graph_1", nullptr, "Graph_1"},
        {"Graph_1", "Bank panel", "Graph_1"},
        {"", "Bank panel", "Bank panel"},
        {"", "\u30d0\u30f3\u30af\u30d1\u30cd\u30eb", "\u30d0\u30f3\u30af\u30d1\u30cd\u30eb"},
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        panel.setCaption(QString::fromUtf8(c.title));
        if (c.given)
            panel.setAccessibleName(QString::fromUtf8(c.given));
        EXPECT_EQ(frameName(), QString::fromUtf8(c.spoken)) << c.title << " / " << (c.given ? c.given : "-");
    }
}

TEST(AccessibleNames, PlainQtWindowsAndTheirControlsAreDescribedWhenPolished)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmStartUpDialog"));
    dialog.setWindowTitle(QStringLiteral("Sensor Monitor"));
    auto* retry = new QPushButton(QStringLiteral("&Retry"), &dialog);
    retry->setObjectName(QStringLiteral("cmdRetry"));
    auto* value = new QLabel(QStringLiteral("12.5"), &dialog);
    value->setObjectName(QStringLiteral("lblValue"));
    value->setProperty("Index", 4);
    auto* own = new QLabel(&dialog);
    own->setObjectName(QStringLiteral("lblKept"));
    own->setAccessibleDescription(QStringLiteral("kept"));
    auto* unnamed = new QLabel(&dialog);
    dialog.ensurePolished();
    for (QWidget* w : dialog.findChildren<QWidget*>())
        w->ensurePolished();
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Sensor Monitor"));
    EXPECT_EQ(dialog.accessibleDescription(), QStringLiteral("frmStartUpDialog"));
    EXPECT_EQ(retry->accessibleDescription(), QStringLiteral("cmdRetry"));
    EXPECT_EQ(value->accessibleDescription(), QStringLiteral("lblValue(4)"));
    EXPECT_EQ(own->accessibleDescription(), QStringLiteral("kept"));
    EXPECT_TRUE(unnamed->accessibleDescription().isEmpty());
    dialog.setWindowTitle(QStringLiteral("Data Folder"));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Data Folder"));
}

namespace {
QString spokenName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

// What a control shows is what a screen reader says, however its code set the text: the
// caption setter, the control's setText, or Qt's own setter through a base pointer (a
// value written into a label that was made empty). A label that shows nothing says
// nothing (never its control name), a picture the name its code gave it.
TEST(AccessibleNames, ShownTextIsTheNameHoweverItWasSet)
{
    QWidget form;
    auto* scale = new Label(QStringLiteral("lblScaleY"), QString(), &form);
    EXPECT_EQ(spokenName(scale), QString());
    struct Step {
        std::function<void()> set;
        const char* spoken;
    };
    const Step steps[] = {
        {[scale] { scale->setText(QStringLiteral("0.04")); }, "0.04"},
        {[scale] { static_cast<QLabel*>(scale)->setText(QStringLiteral("0.002 /div")); }, "0.002 /div"},
        {[scale] { scale->setCaption(QStringLiteral("mm")); }, "mm"},
        {[scale] { static_cast<QLabel*>(scale)->setText(QString()); }, ""},
        {[scale] { static_cast<QLabel*>(scale)->setText(QStringLiteral("0")); }, "0"},
    };
    for (const Step& step : steps) {
        step.set();
        EXPECT_EQ(spokenName(scale), QString::fromLatin1(step.spoken));
    }
    scale->setText(QStringLiteral("1.5"));
    EXPECT_EQ(scale->accessibleName(), QStringLiteral("1.5"));   // the widget's own name too

    // A plain label of a window's own code (it has a control name) too: given its caption
    // by the text routine, then a longer text by its window.
    auto* plain = new QLabel(QStringLiteral("Could not connect."), &form);
    plain->setObjectName(QStringLiteral("Label1"));
    setCaptionAccessibleName(plain, QStringLiteral("Could not connect."));
    plain->setText(QStringLiteral("Could not connect.\n\nPort tried: COM1"));
    EXPECT_EQ(spokenName(plain), QStringLiteral("Could not connect.\n\nPort tried: COM1"));

    auto* picture = new ImageBox(QStringLiteral("imgStart"), &form);
    picture->setAccessibleName(QStringLiteral("Start"));
    EXPECT_EQ(spokenName(picture), QStringLiteral("Start"));

    // Buttons and frames keep the name with the text through their own setters.
    auto* button = new CommandButton(QStringLiteral("cmdRun"), QString(), &form);
    button->setText(QStringLiteral("&Run"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Run"));
    EXPECT_EQ(spokenName(button), QStringLiteral("Run"));
    auto* check = new CheckBox(QStringLiteral("chkBack"), QString(), &form);
    check->setText(QStringLiteral("Back"));
    EXPECT_EQ(spokenName(check), QStringLiteral("Back"));
    OptionArray opt(QStringLiteral("optUnit"));
    OptionButton* unit = opt.add(0, QString(), &form);
    static_cast<QAbstractButton*>(unit)->setText(QStringLiteral("um"));
    EXPECT_EQ(spokenName(unit), QStringLiteral("um"));
    auto* frame = new Frame(QStringLiteral("fraLog"), QString(), &form);
    frame->setTitle(QStringLiteral("Logging"));
    EXPECT_EQ(frame->accessibleName(), QStringLiteral("Logging"));
}

// A control that shows no text is spoken by the name its code gave for that case (an
// empty display cell: "empty"), whatever its caption did before; the description stays
// its control name.
TEST(AccessibleNames, EmptyControlsAreSpokenByTheirEmptyName)
{
    QWidget form;
    auto* value = new Label(QStringLiteral("lbl021"), QString(), &form);
    auto* cell = new Frame(QStringLiteral("fraMultiBase1"), QString(), &form);
    setEmptyAccessibleName(value, QStringLiteral("empty"));
    setEmptyAccessibleName(cell, QStringLiteral("empty"));
    EXPECT_EQ(spokenName(value), QStringLiteral("empty"));
    EXPECT_EQ(spokenName(cell), QStringLiteral("empty"));
    value->setCaption(QStringLiteral("0.512"));
    EXPECT_EQ(spokenName(value), QStringLiteral("0.512"));
    value->setCaption(QString());
    EXPECT_EQ(spokenName(value), QStringLiteral("empty"));
    static_cast<QLabel*>(value)->setText(QString());
    EXPECT_EQ(spokenName(value), QStringLiteral("empty"));
    setEmptyAccessibleName(cell, QStringLiteral("CH1"));
    EXPECT_EQ(spokenName(cell), QStringLiteral("CH1"));
    EXPECT_EQ(value->accessibleDescription(), QStringLiteral("lbl021"));
    EXPECT_EQ(cell->accessibleDescription(), QStringLiteral("fraMultiBase1"));
}

// Decorations are left out of their container's children, in a frame, a toolbar and a
// window alike; the container keeps its role and its other children.
TEST(AccessibleNames, DecorationsAreNotAmongTheChildren)
{
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> makeContainer;
    };
    QWidget top;
    const std::vector<Case> cases = {
        {"frame", [](QWidget* p) { return new Frame(QStringLiteral("fraGenericBase1"), QString(), p); }},
        {"toolbar", [](QWidget* p) { return new QToolBar(p); }},
        {"window", [](QWidget*) { return new QWidget; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* container = c.makeContainer(&top);
        std::unique_ptr<QWidget> owned(container->parentWidget() ? nullptr : container);
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(container);
        ASSERT_NE(before, nullptr);
        const QAccessible::Role role = before->role();
        auto* background = new ImageBox(QStringLiteral("Img001"), container);
        auto* channel = new Label(QStringLiteral("lbl001"), QStringLiteral("CH1"), container);
        const int childrenBefore = QAccessible::queryAccessibleInterface(container)->childCount();
        setDecorative(background);
        EXPECT_TRUE(isDecorative(background));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(container);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), role);
        EXPECT_EQ(iface->childCount(), childrenBefore - 1);
        bool channelListed = false;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_NE(child->object(), background);
            channelListed = channelListed || child->object() == channel;
            EXPECT_EQ(iface->indexOfChild(child), i);
        }
        EXPECT_TRUE(channelListed);
        EXPECT_EQ(iface->indexOfChild(QAccessible::queryAccessibleInterface(background)), -1);
    }
}

// A field, list or table is spoken by the label linked to it, and where its window has
// another control of the same label by that label and, in brackets, the caption that
// tells them apart; both follow the texts the window is given later. A drop-down list
// says its entry as its value, never as its name. A window without a title is spoken by
// the label linked to it.
TEST(AccessibleNames, ControlsAreSpokenByTheLabelBesideThem)
{
    Form form(QStringLiteral("frmMonitor"));
    auto* point = new Frame(QStringLiteral("Frame1"), QString(), &form);
    auto* caption = new Label(QStringLiteral("lblHyouji"), QString(), point);
    auto* box = new TextBox(QStringLiteral("txtHyouji"), point);
    auto* heading = new Label(QStringLiteral("lblBankSel"), QString(), &form);
    auto* list = new ComboBox(QStringLiteral("cmbBankSel"), ComboBox::DropdownList, &form);
    list->addItem(QStringLiteral("BANK0"));
    list->setListIndex(0);
    auto* start = new CommandButton(QStringLiteral("cmdJikko"), QStringLiteral("Start"), &form);
    auto* line = new Label(QStringLiteral("Label9"), QStringLiteral("Initialize all settings"), &form);
    nameByLabel(box, caption, point);
    nameByLabel(list, heading);
    nameByLabel(start, start, line);
    // The texts come after the links, as a window's load gives them.
    caption->setCaption(QStringLiteral("Display Value"));
    point->setCaption(QStringLiteral("Point 1"));
    heading->setCaption(QStringLiteral("Bank Select"));
    EXPECT_EQ(spokenName(box), QStringLiteral("Display Value (Point 1)"));
    EXPECT_EQ(spokenName(list), QStringLiteral("Bank Select"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value), QStringLiteral("BANK0"));
    EXPECT_EQ(spokenName(start), QStringLiteral("Start (Initialize all settings)"));
    start->setCaption(QStringLiteral("\u5b9f\u884c"));
    line->setCaption(QStringLiteral("\u4f7f\u7528\u4e2d\u306e\u30d0\u30f3\u30af"));
    EXPECT_EQ(spokenName(start), QStringLiteral("\u5b9f\u884c (\u4f7f\u7528\u4e2d\u306e\u30d0\u30f3\u30af)"));
    // The label is the list's buddy, so readers also find the "labelled by" relation.
    EXPECT_EQ(heading->buddy(), list);
    EXPECT_EQ(box->accessibleDescription(), QStringLiteral("txtHyouji"));

    // A list nobody named keeps saying its entry; one a label is the buddy of says the label.
    auto* plain = new ComboBox(QStringLiteral("cmbPlain"), ComboBox::DropdownList, &form);
    plain->addItem(QStringLiteral("CH1"));
    plain->setListIndex(0);
    auto* unit = new QLabel(QStringLiteral("Unit"), &form);
    auto* units = new ComboBox(QStringLiteral("CmbUnit"), ComboBox::DropdownList, &form);
    units->addItem(QStringLiteral("mm"));
    unit->setBuddy(units);
    form.QWidget::show();
    EXPECT_EQ(spokenName(units), QStringLiteral("Unit"));
    EXPECT_EQ(spokenName(plain), QStringLiteral("CH1"));
    EXPECT_EQ(spokenName(box), QStringLiteral("Display Value (Point 1)"));

    Form wait(QStringLiteral("frmConfirmation2"));
    wait.setCaption(QString());
    auto* message = new Label(QStringLiteral("lblMsg"), QString(), &wait);
    nameByLabel(&wait, message);
    message->setCaption(QStringLiteral("Switching the channel. Please wait..."));
    EXPECT_EQ(spokenName(&wait), QStringLiteral("Switching the channel. Please wait..."));
    EXPECT_EQ(wait.accessibleDescription(), QStringLiteral("frmConfirmation2"));
}
