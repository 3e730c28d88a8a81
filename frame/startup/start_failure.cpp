/*
 * Tracks the amplifier of the start under way and ends that start when the amplifier fails:
 * StartUnderWay scopes set and restore the pointer, and the failure path builds its reason from
 * the held reports, else from the last answer.
 */
#include "frame/startup/start_failure.h"

#include "frame/core/error_texts.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "lang/message_ids.h"
#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_types.h"

namespace {

lnk::Amplifier* amplifierOfStart = nullptr;

} // namespace

// Saves the outer scope's amplifier for the destructor to restore, so nested scopes unwind back to
// what was set before the outermost one.
startup::StartUnderWay::StartUnderWay(lnk::Amplifier& amp) : previous_(amplifierOfStart)
{
    amplifierOfStart = &amp;
}

startup::StartUnderWay::~StartUnderWay()
{
    amplifierOfStart = previous_;
}

lnk::Amplifier* startup::startAmplifier()
{
    return amplifierOfStart;
}

QString startup::amplifierFailureReason(const lnk::Amplifier& amp)
{
    QStringList lines;
    for (const QString& description : core::takeHeldReports())
        lines.append(core::errorDescriptionText(description));
    if (!lines.isEmpty())
        return lines.join(QLatin1Char('\n'));
    const QString& code = amp.lastAnswerCode();
    // An empty or normal answer gives an empty reason.
    if (code.isEmpty() || code == enmResponseCode::Normal)
        return {};
    return fncFenwickLoadResString(msg::kAnswerToCommand).arg(amp.lastAnsweredCommand(), code);
}

void startup::endStartOnAmplifierFailure(lnk::Amplifier& amp)
{
    // The user's own close (Cancel in a response box) runs as the user chose it.
    if (core::programEnding() || amp.image().closePending)
        return;
    core::setExitStatus(core::ExitStatus::AmplifierSystem);
    fnkMessageBox(msg::kStartCannotGoOn, vbCritical | vbOKOnly, amplifierFailureReason(amp));
    subAppEnd();
}
