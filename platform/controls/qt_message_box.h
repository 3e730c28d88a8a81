#pragma once
// The message box service shown as real modal boxes.
#include "platform/message_box.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace ctl {

// The control in use when a box is shown takes the keyboard back when it closes, as after
// a dialog: also when the code that shows the box has disabled its window meanwhile (which
// takes the focus from it) and enables it again after the box.
class QtMessageBoxService : public plat::MessageBoxService {
public:
    QtMessageBoxService();
    ~QtMessageBoxService() override;
    QtMessageBoxService(const QtMessageBoxService&) = delete;
    QtMessageBoxService& operator=(const QtMessageBoxService&) = delete;
    int show(const plat::MessageBoxRequest& request) override;

private:
    int ask(const plat::MessageBoxRequest& request);
    QPointer<QWidget> inUse_;   // the last control that had the focus outside a box
    QMetaObject::Connection watch_;
};

} // namespace ctl
