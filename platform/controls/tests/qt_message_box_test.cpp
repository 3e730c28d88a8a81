// The real message boxes: a box is wide enough for its title bar.
#include "platform/controls/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A short text under a longer title (the updater's "Succeed" under its title): the box
// leaves room for the whole title in bold beside the window's icon and its three title
// bar buttons.
TEST(QtMessageBox, IsWideEnoughForItsTitle)
{
    const struct {
        const char* title;
        const char* text;
        plat::MbButtons buttons;
    } cases[] = {
        {"ソンドレル", "正常終了", plat::MbButtons::Ok},
        {"Sondrel", "Succeed", plat::MbButtons::OkCancel},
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
        int needed = -1;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QFont font = QApplication::font("QMdiSubWindowTitleBar");
            font.setBold(true);
            const QFontMetrics metrics(font);
            const int button = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            needed = metrics.horizontalAdvance(request.title) + 4 * std::max(button, metrics.height() + 8);
            width = box->width();
            box->done(QMessageBox::Ok);
        });
        ctl::QtMessageBoxService service;
        EXPECT_EQ(service.show(request), plat::MbOk);
        EXPECT_GE(width, needed);
    }
}

} // namespace
