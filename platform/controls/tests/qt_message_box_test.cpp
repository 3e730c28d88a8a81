// The real message boxes: the focus comes back after them, and a box is wide enough
// for its title bar.
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/qt_message_box.h"
#include "test_support/title_bar_room.h"
#include "platform/controls/text_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

// Answers each box shown where its focus is: a question by Alt+Y, a notice by Enter.
class KeysForBoxes {
public:
    KeysForBoxes()
    {
        timer_.callOnTimeout([this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QWidget* focus = QApplication::focusWidget();
            if (!box || !focus || focus->window() != box || answered_.contains(box))
                return;
            answered_ << box;
            if (box->button(QMessageBox::Yes))
                QTest::keyClick(focus, Qt::Key_Y, Qt::AltModifier);
            else
                QTest::keyClick(focus, Qt::Key_Return);
        });
        timer_.start(20);
    }

private:
    QList<QPointer<QMessageBox>> answered_;
    QTimer timer_;
};

} // namespace

// The control in use takes the keyboard back after the boxes its code shows, also when
// that code disables the window while it asks (which leaves no control with the focus)
// and enables it after the last box.
TEST(QtMessageBoxService, TheControlInUseHasTheFocusAgainAfterTheBoxes)
{
    const struct {
        const char* name;
        bool lockWhileAsking;
        bool fromButton;
    } cases[] = {{"notice from a text box", false, false},
                 {"question and notice from a button", false, true},
                 {"question and notice with the window disabled", true, true}};
    for (const auto& c : cases) {
        QtMessageBoxService service;
        Form form{QStringLiteral("frmTest")};
        TextBox txt{QStringLiteral("txtValue"), &form};
        CommandButton ok{QStringLiteral("cmdOK"), QStringLiteral("&OK"), &form};
        CommandButton cancel{QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), &form};
        txt.setGeometry(0, 0, 80, 24);
        ok.setGeometry(0, 30, 80, 24);
        cancel.setGeometry(0, 60, 80, 24);
        form.resize(200, 120);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QWidget* inUse = c.fromButton ? static_cast<QWidget*>(&ok) : &txt;
        inUse->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), inUse);

        QList<int> answers;
        const auto act = [&] {
            if (c.lockWhileAsking)
                form.setEnabled(false);
            if (c.fromButton)
                answers << service.show({QStringLiteral("Title"), QStringLiteral("Write?"), plat::MbIcon::Question,
                                         plat::MbButtons::YesNo, 2});
            answers << service.show({QStringLiteral("Title"), QStringLiteral("Written."), plat::MbIcon::Information,
                                     plat::MbButtons::Ok, 1});
            form.setEnabled(true);
        };
        KeysForBoxes keys;
        QTimer::singleShot(0, &form, act);
        QTest::qWait(50);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), c.fromButton ? 2 : 1, 5000);
        // The window system activates the window again once the box is gone.
        if (QApplication::activeWindow() != &form) {
            form.activateWindow();
            QApplication::setActiveWindow(&form);
        }
        QTest::qWait(30);
        EXPECT_EQ(answers.first(), c.fromButton ? plat::MbYes : plat::MbOk) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), inUse) << c.name << ": on "
                                                      << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleDescription().toStdString() : "nothing");
    }
}

namespace {


// A short text under a longer title (the updater's "Succeed" under its title): the box
// leaves room for the whole title in a desktop's title bar, beside the window's icon and
// its buttons.
TEST(QtMessageBox, IsWideEnoughForItsTitle)
{
    const struct {
        const char* title;
        const char* text;
        plat::MbButtons buttons;
    } cases[] = {
        {"ソンドレル", "正常終了", plat::MbButtons::Ok},
        {"Sondrel", "Succeed", plat::MbButtons::OkCancel},
        {"Sondrel", "Succeed", plat::MbButtons::Ok},
        {"A rather long title of an updater window", "Succeed", plat::MbButtons::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        plat::MessageBoxRequest request;
        request.title = QString::fromUtf8(c.title);
        request.text = QString::fromUtf8(c.text);
        request.buttons = c.buttons;
        request.icon = plat::MbIcon::Information;
        int width = -1;
        const int needed = testsupport::desktopTitleBarWidth(request.title);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->frameGeometry().width();
            box->done(QMessageBox::Ok);
        });
        ctl::QtMessageBoxService service;
        EXPECT_EQ(service.show(request), plat::MbOk);
        EXPECT_GE(width, needed);
    }
}

} // namespace
