#include "platform/controls/qt_message_box.h"

#include "platform/controls/focus_kept.h"
#include "platform/controls/title_bar_room.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace ctl {

namespace {

// A box is at least as wide as its title bar needs: a short text under a longer title
// would otherwise cut the title.
void widenForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int room = desktopTitleBarWidth(title) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(std::max(room, 0), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

} // namespace

QtMessageBoxService::QtMessageBoxService()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        watch_ = QObject::connect(app, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            if (now && !qobject_cast<QMessageBox*>(now->window()))
                inUse_ = now;
        });
}

QtMessageBoxService::~QtMessageBoxService() { QObject::disconnect(watch_); }

int QtMessageBoxService::show(const plat::MessageBoxRequest& r)
{
    // The control that has the focus, or had it last when the caller's window was
    // disabled before the box (which leaves no control with the focus).
    const QPointer<QWidget> inUse = QApplication::focusWidget() ? QApplication::focusWidget() : inUse_.data();
    const int answer = ask(r);
    if (inUse && !qobject_cast<QMessageBox*>(inUse->window()))
        returnFocusTo(inUse);
    return answer;
}

int QtMessageBoxService::ask(const plat::MessageBoxRequest& r)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
    case plat::MbIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case plat::MbIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case plat::MbIcon::Information: box.setIcon(QMessageBox::Information); break;
    case plat::MbIcon::Question: box.setIcon(QMessageBox::Question); break;
    case plat::MbIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { QMessageBox::StandardButton button; int answer; };
    QList<Choice> choices;
    switch (r.buttons) {
    case plat::MbButtons::Ok: choices = {{QMessageBox::Ok, plat::MbOk}}; break;
    case plat::MbButtons::OkCancel:
        choices = {{QMessageBox::Ok, plat::MbOk}, {QMessageBox::Cancel, plat::MbCancel}};
        break;
    case plat::MbButtons::YesNo:
        choices = {{QMessageBox::Yes, plat::MbYes}, {QMessageBox::No, plat::MbNo}};
        break;
    case plat::MbButtons::RetryCancel:
        choices = {{QMessageBox::Retry, plat::MbRetry}, {QMessageBox::Cancel, plat::MbCancel}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    const int def = qBound(1, r.defaultButton, int(choices.size())) - 1;
    box.setDefaultButton(choices[def].button);
    // Escape answers Cancel/No where the box has one, else the only button.
    box.setEscapeButton(choices.size() > 1 ? choices[1].button : choices[0].button);
    widenForTitle(box, r.title);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == pressed)
            return c.answer;
    return choices.size() > 1 ? choices[1].answer : choices[0].answer;
}

} // namespace ctl
