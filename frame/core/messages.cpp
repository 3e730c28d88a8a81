// The message box of the program, the literal box, the error reporter and the small
// text helpers.
#include "frame/core/messages.h"

#include "frame/core/error_texts.h"
#include "frame/core/language_library.h"
#include "frame/core/message_compose.h"
#include "frame/core/message_styles.h"
#include "frame/core/own_strings.h"
#include "link/comm_log.h"
#include "link/link_close.h"
#include "link/amplifier.h"
#include "platform/message_box.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QList>
#include <utility>

QString gStrCheckContext;
QString gStrFirmAmpLine;
QString gStrFirmIfuLine;

namespace {

plat::MessageBoxRequest requestFor(const QString& title, const QString& text, long style)
{
    plat::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    switch (style & 0x7) {
    case vbOKCancel: request.buttons = plat::MbButtons::OkCancel; break;
    case vbYesNo: request.buttons = plat::MbButtons::YesNo; break;
    case vbRetryCancel: request.buttons = plat::MbButtons::RetryCancel; break;
    default: request.buttons = plat::MbButtons::Ok; break;
    }
    switch (style & 0x70) {
    case vbCritical: request.icon = plat::MbIcon::Error; break;
    case vbQuestion: request.icon = plat::MbIcon::Question; break;
    case vbExclamation: request.icon = plat::MbIcon::Warning; break;
    case vbInformation: request.icon = plat::MbIcon::Information; break;
    default: request.icon = plat::MbIcon::None; break;
    }
    request.defaultButton = (style & vbDefaultButton2) ? 2 : 1;
    return request;
}

void showErrorBox(const QString& title, const std::exception& error,
                  plat::MbLastCommand lastCommand = plat::MbLastCommand::Nothing)
{
    const auto* vb = dynamic_cast<const plat::VbError*>(&error);
    const QString number = plat::vbStr(static_cast<int64_t>(vb ? vb->number() : 0));
    const QString description = vb ? vb->description() : QString::fromUtf8(error.what());
    plat::MessageBoxRequest request =
        requestFor(title, QStringLiteral("Error: ") + number + QStringLiteral(". ") + description, vbOKOnly);
    request.lastCommand = lastCommand;
    plat::messageBoxService().show(request);
}

// The language library's texts, the program's own, and the globals a message names.
class ProgramTexts final : public MessageTexts {
public:
    ProgramTexts()
    {
        checkContext = gStrCheckContext;
        firmAmpLine = gStrFirmAmpLine;
        firmIfuLine = gStrFirmIfuLine;
    }
    QString language(long id) const override { return fncFenwickLoadResString(id); }
    QString own(int id) const override { return fnkLoadAppString(id); }
};

QString variantText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return plat::vbStr(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
        return plat::vbStr(static_cast<int64_t>(value.toLongLong()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.isValid() ? value.toString() : QString();
    }
}

// The boxes of these messages show no command: the one under way is dropped before them.
bool dropsCommand(long id)
{
    switch (id) {
    case 525: case 2656: case 2657: case 2703: case 2704: case 2705: case 2706:
        return true;
    default:
        return false;
    }
}

// A box; one that answers an exchange of amp (not null) notes the command it answers,
// one a screen shows by itself asks the program's box service to note the program's last
// command.
long showMessageBox(lnk::Amplifier* amp, long id, long style, const QString& insert1, const QString& insert2,
                    const QString& insert3)
{
    try {
        const long shownStyle = core::effectiveMessageStyle(id, style);
        const ComposedMessage message = core::composeMessage(id, insert1, insert2, insert3, ProgramTexts());
        if (!message.show)
            return 0;
        if (id == 419 && amp)
            amp->image().gLngCommLog = 0;   // the communication log stays off for the rest of the run
        // The command the box answers belongs in the communication log, beside its
        // exchange; the user's box shows the message alone.
        plat::MessageBoxRequest request = requestFor(message.title, message.text, shownStyle);
        request.messageId = id;
        if (amp)
            lnk::noteBoxAnswer(*amp, id, dropsCommand(id));
        else
            request.lastCommand = dropsCommand(id) ? plat::MbLastCommand::ForgetsLastCommand
                                                   : plat::MbLastCommand::NotesLastCommand;
        const long answer = plat::messageBoxService().show(request);
        if (amp)
            lnk::forgetAnsweredCommand(*amp);
        QCoreApplication::processEvents();
        return answer;
    } catch (const std::exception& error) {
        showErrorBox(QStringLiteral("fnkMessageBox"), error,
                     amp ? plat::MbLastCommand::Nothing : plat::MbLastCommand::ForgetsLastCommand);
        if (amp)
            lnk::forgetAnsweredCommand(*amp);
        return 0;
    }
}

} // namespace


namespace {

// The reports the hold in force keeps: each with the amplifier whose exchange it answers.
struct HeldReport {
    lnk::Amplifier* amp;
    QString description;
};
bool holdStands = false;
QList<HeldReport> heldReports;

// The fault after which the program cannot go on (text 431): its report ends it.
bool endsTheProgram(const QString& description)
{
    QString fatal;
    return core::resTextExists(431, &fatal) && !fatal.isEmpty() && description == fatal;
}

void showReport(lnk::Amplifier* amp, const QString& description)
{
    showMessageBox(amp, 432, vbCritical, core::errorDescriptionText(description), {}, {});
    if (endsTheProgram(description))
        subFreeResourceEnd();
}

void reportErrorAnswering(lnk::Amplifier* amp, const QString& description)
{
    // A failed exchange whose fault the link has already told (the lost line, the close
    // asked for from a response box) is not reported a second time by its caller.
    if (lnk::takeFailureAlreadyTold())
        return;
    if (holdStands && !endsTheProgram(description)) {
        heldReports.append(HeldReport{amp, description});
        return;
    }
    showReport(amp, description);
}

} // namespace

core::ReportHold::ReportHold()
{
    if (holdStands)
        return;
    holdStands = true;
    active_ = true;
    heldReports.clear();
}

core::ReportHold::~ReportHold()
{
    release();
}

void core::ReportHold::release()
{
    if (!active_)
        return;
    active_ = false;
    holdStands = false;
    const QList<HeldReport> reports = std::exchange(heldReports, {});
    for (const HeldReport& report : reports) {
        if (core::programEnding())
            return;
        showReport(report.amp, report.description);
    }
}

QStringList core::takeHeldReports()
{
    QStringList descriptions;
    for (const HeldReport& report : std::exchange(heldReports, {}))
        descriptions.append(report.description);
    return descriptions;
}

long fnkMessageBox(long id, long style, const QString& insert1, const QString& insert2, const QString& insert3)
{
    return showMessageBox(nullptr, id, style, insert1, insert2, insert3);
}

long fnkMessageBox(lnk::Amplifier& amp, long id, long style, const QString& insert1, const QString& insert2,
                   const QString& insert3)
{
    return showMessageBox(&amp, id, style, insert1, insert2, insert3);
}

long fnkMessageBoxText(QString& prompt, long style)
{
    try {
        prompt.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        const long answer = plat::messageBoxService().show(requestFor(fnkLoadAppString(1), prompt, style));
        QCoreApplication::processEvents();
        return answer;
    } catch (const std::exception& error) {
        showErrorBox(QStringLiteral("fnkMessageBox"), error);
        return 0;
    }
}

void subReportError(const QString& description)
{
    reportErrorAnswering(nullptr, description);
}

void subReportError(lnk::Amplifier& amp, const QString& description)
{
    reportErrorAnswering(&amp, description);
}

void subReportError(const std::exception& error)
{
    const auto* vb = dynamic_cast<const plat::VbError*>(&error);
    subReportError(vb ? vb->description() : QString::fromUtf8(error.what()));
}

QString fnkRangeText(const QVariant& minimum, const QVariant& maximum, const QString& unit)
{
    return fncFenwickLoadResString(439) + variantText(minimum) + unit + fncFenwickLoadResString(440) + unit +
           variantText(maximum) + fncFenwickLoadResString(441);
}

QString fnkJoinVariantArray(const QVariantList& values, const QString& delimiter)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const QVariant& value : values)
        texts.append(variantText(value));
    return texts.join(delimiter);
}

void core::resetMessageGlobals()
{
    holdStands = false;
    heldReports.clear();
    gStrCheckContext = QString{};
    gStrFirmAmpLine = QString{};
    gStrFirmIfuLine = QString{};
}
