#include "platform/message_box.h"

namespace plat {
namespace {

// Without a window layer installed (command-line tools, tests that forgot to script the
// boxes) every box is answered with its default button.
class DefaultAnswerBoxes : public MessageBoxService {
public:
    int show(const MessageBoxRequest& request) override
    {
        return defaultAnswer(request);
    }
    static int defaultAnswer(const MessageBoxRequest& r)
    {
        const bool second = r.defaultButton == 2;
        switch (r.buttons) {
        case MbButtons::Ok: return MbOk;
        case MbButtons::OkCancel: return second ? MbCancel : MbOk;
        case MbButtons::YesNo: return second ? MbNo : MbYes;
        case MbButtons::RetryCancel: return second ? MbCancel : MbRetry;
        }
        return MbOk;
    }
};

DefaultAnswerBoxes defaultBoxes;
MessageBoxService* currentService = &defaultBoxes;

} // namespace

MessageBoxService& messageBoxService() { return *currentService; }

void setMessageBoxService(MessageBoxService* service)
{
    currentService = service ? service : &defaultBoxes;
}

void resetMessageBoxService() { currentService = &defaultBoxes; }

int ScriptedMessageBoxes::show(const MessageBoxRequest& request)
{
    shown_.append(request);
    if (!script_.isEmpty())
        return script_.takeFirst();
    return DefaultAnswerBoxes::defaultAnswer(request);
}

} // namespace plat
