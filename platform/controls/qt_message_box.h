#pragma once
// The message box service shown as real modal boxes.
#include "platform/message_box.h"

namespace ctl {

class QtMessageBoxService : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override;
};

} // namespace ctl
