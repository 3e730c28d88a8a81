#pragma once
// The message box service: every box of the programs goes through it, so tests can
// record the boxes and answer them from a script.
#include <QString>
#include <QList>

namespace plat {

enum class MbIcon { None, Error, Warning, Information, Question };
enum class MbButtons { Ok, OkCancel, YesNo, RetryCancel };
enum MbAnswer : int { MbOk = 1, MbCancel = 2, MbRetry = 4, MbYes = 6, MbNo = 7 };

// What a box does with the command of the program's last exchange: a box a screen shows
// by itself notes that command beside its message id and forgets it (NotesLastCommand),
// or only forgets it where its message shows none (ForgetsLastCommand); a box that
// answers an exchange of its own, or none, leaves it (Nothing). The main program's own
// service keeps that command; any other service ignores the mark.
enum class MbLastCommand { Nothing, NotesLastCommand, ForgetsLastCommand };

struct MessageBoxRequest {
    QString title;
    QString text;
    MbIcon icon = MbIcon::None;
    MbButtons buttons = MbButtons::Ok;
    int defaultButton = 1;   // 1 first, 2 second button
    long messageId = 0;      // the message shown; 0: a text of the box's own
    MbLastCommand lastCommand = MbLastCommand::Nothing;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int show(const MessageBoxRequest& request) = 0;   // returns an MbAnswer
};

MessageBoxService& messageBoxService();
void setMessageBoxService(MessageBoxService* service);   // nullptr restores the default
void resetMessageBoxService();                           // the default again

// Records every box and answers from a script; with the script used up it answers the
// default button.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    int show(const MessageBoxRequest& request) override;
    void answer(int mbAnswer) { script_.append(mbAnswer); }
    const QList<MessageBoxRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); script_.clear(); }

private:
    QList<MessageBoxRequest> shown_;
    QList<int> script_;
};

} // namespace plat
