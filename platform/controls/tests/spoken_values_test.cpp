// What a screen reader finds as the value of a control that sets one without showing it
// itself: an up/down button says the value its label or field shows, a drop-down list the
// entry chosen, each as its value, as its text and (a list) as the selected item of its
// view, each again once it changed. (The events that tell a reader of the change reach
// no reader here: the offscreen platform has no accessibility bus.)
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "test_support/qt_print.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

QString textOf(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// The entries of a list's view that stand selected.
QStringList selectedItems(QAccessibleInterface* list)
{
    QStringList out;
    QAccessibleInterface* view = list->child(0);
    for (int i = 0; view && i < view->childCount(); ++i)
        if (QAccessibleInterface* item = view->child(i); item && item->state().selected)
            out << item->text(QAccessible::Name);
    return out;
}

} // namespace

// Each kind of value an up/down button sets: a label beside it (the graph's time base,
// a scale, a centre below 1 and negative) or the field it steps. The button takes the
// keyboard, is named by its caption, says the value, and says it again after a step.
TEST(SpokenValues, AnUpDownButtonSaysTheValueItSetsAgainAfterAStep)
{
    struct Case {
        const char* what;
        bool field;            // the value stands in the field it steps, else in a label
        const char* before;
        const char* after;
        QVariant number;       // the number the value begins with, after the step
    };
    const Case cases[] = {
        {"time base", false, "10sec", "20sec", 20.0},
        {"centre below 1, negative", false, "0.5", "-0.25", -0.25},
        {"largest", false, "9999999", "-9999999", -9999999.0},
        {"a value without a number", false, "MAX", "OFF", QVariant()},
        {"field", true, "12", "13", 13.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form(QStringLiteral("frmGrpSensor"));
        auto* caption = new Label(QStringLiteral("lblWidthT"), QStringLiteral("Time Base"), &form);
        auto* shown = new Label(QStringLiteral("lblWidth"), QString::fromLatin1(c.before), &form);
        auto* field = new TextBox(QStringLiteral("txtSpan"), &form);
        field->setText(QString::fromLatin1(c.before));
        auto* button = new UpDownButton(QStringLiteral("updWidth"), UpDownButton::Horizontal, &form);
        button->setGeometry(0, 40, 40, 20);
        if (c.field) {
            nameByLabel(field, caption);
            button->setSpokenBy(field);
        } else {
            button->setSpokenBy(caption);
            button->setValueShownBy(shown);
        }
        // A step rewrites the value where the screen shows it, as the screens' steps do.
        button->onStep = [&](SpinDirection) {
            if (c.field)
                field->setText(QString::fromLatin1(c.after));
            else
                shown->setCaption(QString::fromLatin1(c.after));
        };
        form.QWidget::show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::SpinBox);
        EXPECT_TRUE(iface->state().focusable);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Time Base"));
        EXPECT_EQ(iface->text(QAccessible::Value), QString::fromLatin1(c.before));
        EXPECT_EQ(textOf(iface), QString::fromLatin1(c.before));
        ASSERT_NE(iface->valueInterface(), nullptr);

        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(35, 10));
        EXPECT_EQ(iface->text(QAccessible::Value), QString::fromLatin1(c.after));
        EXPECT_EQ(textOf(iface), QString::fromLatin1(c.after));
        EXPECT_EQ(iface->valueInterface()->currentValue(), c.number);
    }
}

// A drop-down list, filled anew as the channel list is (emptied, filled, an entry chosen
// by the code) or once as a plain toolkit list: it is named by its label and says its
// entry as its value, as its text and as the one selected item of its view, again after
// another entry is chosen.
TEST(SpokenValues, AListSaysItsEntryAsValueTextAndSelectedItem)
{
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "toolkit list" : "control layer's list");
        Form form(QStringLiteral("frmCommon"));
        auto* label = new Label(QStringLiteral("Label2"), QStringLiteral("Current CH"), &form);
        QComboBox* list = nullptr;
        if (plain) {
            list = new QComboBox(&form);
            list->setObjectName(QStringLiteral("cmbPlain"));
            list->addItems({QStringLiteral("1CH"), QStringLiteral("2CH")});
            list->setCurrentIndex(1);
            nameByLabel(list, label);
        } else {
            auto* channels = new ComboBox(QStringLiteral("cmbCurCH"), ComboBox::DropdownList, &form);
            nameByLabel(channels, label);
            channels->addItem(QStringLiteral("9CH"));
            channels->setListIndex(0);
            channels->clear();
            channels->addItem(QStringLiteral("1CH"));
            channels->addItem(QStringLiteral("2CH"));
            channels->setListIndex(1);
            list = channels;
        }
        form.QWidget::show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Current CH"));
        EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("2CH"));
        EXPECT_EQ(textOf(iface), QStringLiteral("2CH"));
        EXPECT_EQ(selectedItems(iface), QStringList{QStringLiteral("2CH")});

        list->setCurrentIndex(0);
        EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("1CH"));
        EXPECT_EQ(textOf(iface), QStringLiteral("1CH"));
        EXPECT_EQ(selectedItems(iface), QStringList{QStringLiteral("1CH")});
        list->clear();
        EXPECT_TRUE(selectedItems(iface).isEmpty());
        EXPECT_EQ(textOf(iface), QString());
    }
}
