#pragma once
// The page writes as the emulator tests see them: the parameter writes among the
// commands an emulator received, as "code=value" (byte form for 8xxx codes, sign and
// magnitude for Cxxx); the expected entries in the same form; a page's plan run on the
// current channel; and the edits the cases make on a page model.
#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/system_image.h"
#include "test_support/param_write_token.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace cfgtest {

inline QStringList paramWrites(const std::vector<std::string>& commands)
{
    QStringList out;
    for (const std::string& c : commands) {
        const QString token = linktest::paramWriteToken(QString::fromStdString(c));
        if (!token.isEmpty())
            out.append(token);
    }
    return out;
}

// One expected write, "code=value" with the value cut to a whole number.
inline QString paramWrite(const char* code, double value)
{
    return QString::fromLatin1(code) + QLatin1Char('=') + QString::number(static_cast<long>(value));
}
// The short name the case tables use.
inline constexpr auto w = paramWrite;

// The plan's parameter writes on the current channel of the amplifier, as the pages send
// them.
inline cfgscr::PlanOutcome runOnCurrentChannel(lnk::Amplifier& amp, const cfgscr::WritePlan& plan)
{
    return cfgscr::runWritePlan(plan, [&amp](const QString& code, double value, int byteFlag) {
        return fnkWriteParam(amp, code, amp.image().gIntCurCh, value, byteFlag);
    });
}

// A click on an option button and a typed text, on either page model.
template <class Model>
void pick(Model& m, const char* group, int index)
{
    m.o(QString::fromLatin1(group)).select(index);
}
template <class Model>
void setText(Model& m, const char* box, const char* text)
{
    m.t(QString::fromLatin1(box)).text = QString::fromLatin1(text);
}

} // namespace cfgtest
