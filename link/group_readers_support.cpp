/*
 * Reads single parameters and variable areas of an amplifier channel, turns the replies into
 * numbers, and applies a group reader's choice of what happens when a read fails. Each read goes
 * through fnkReadParam or fnkReadArea, on the channel given or else the amplifier's gIntCurCh, and
 * succeeds only on the response code "0000". On any other code, readParam leaves raw at 0 while
 * the area readers leave their out value untouched. The caller then picks, through failed, whether
 * the program ends, message 432 is shown, or only false is returned. endProgram passes an end on
 * only when no end or close is already under way.
 */
#include "link/group_readers_support.h"

#include "lang/message_ids.h"
#include "link/command_builders.h"
#include "link/link_close.h"
#include "link/link_hooks.h"
#include "link/amplifier.h"
#include "link/system_image.h"
#include "link/link_texts.h"
#include "link/reply_decoding.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

namespace lnk::readers {

QString readParam(lnk::Amplifier& amp, const char* code, double& raw, int channel)
{
    // raw is cleared first, so a failed read never leaves a caller's earlier value in it.
    raw = 0;
    const QString c = QString::fromLatin1(code);
    // The first character of the code picks the reply format: an "8…" code is read as one byte,
    // any other as sign and magnitude.
    const int format = c.startsWith(QLatin1Char('8')) ? FormatByte : FormatSigned;
    double value = 0;
    const QString r = fnkReadParam(amp, c, channel < 0 ? amp.image().gIntCurCh : channel, value, format);
    if (r == QLatin1String("0000"))
        raw = value;
    return r;
}

bool areaNumber(lnk::Amplifier& amp, const char* area, int64_t& number)
{
    const lnk::Answer answer = fnkReadArea(amp, QString::fromLatin1(area), amp.image().gIntCurCh, 1);
    if (answer.code != QLatin1String("0000"))
        return false;
    const lnk::ByteArray& reply = answer.reply;
    // At most 7 bytes after offset 6 are taken, so the number stays below 2^56 and fits in int64_t
    // without wrapping.
    if (reply.size() > 6 + 7)
        throw plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"));
    int64_t n = 0;
    // Bytes from offset 6 on, most significant first: bytes 1, 2, 3 give (1*256+2)*256+3 = 66051.
    for (size_t i = 6; i < reply.size(); ++i)
        n = n * 256 + reply[i];
    number = n;
    return true;
}

bool areaLevel(lnk::Amplifier& amp, const char* area, double& value)
{
    const lnk::Answer answer = fnkReadArea(amp, QString::fromLatin1(area), amp.image().gIntCurCh, 1);
    if (answer.code != QLatin1String("0000"))
        return false;
    double v = 0;
    // Offline, nothing is decoded and the read still succeeds with value 0.
    if (amp.image().gLngOnline != 0 && !fnkDecodeBlockValue(answer.reply, v))
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    value = v;
    return true;
}

void endProgram(lnk::Amplifier& amp)
{
    // A read that failed while the program already closes (a lost line, a response box's
    // Cancel) leaves the end to that close, which saves the settings.
    if (!amp.image().endRequested && !amp.image().closePending)
        lnk::linkAppEnd(amp);
}

void reportFailedRead(lnk::Amplifier& amp, const char* what)
{
    // The inserts are the name of what failed and the current channel number.
    lnk::linkReportError(amp, lnk::linkDescription(amp, msg::kChannelValueNotRead,
                                              {QString::fromLatin1(what), plat::vbStr(int64_t{amp.image().gIntCurCh})}));
}

bool failed(lnk::Amplifier& amp, OnFail how, const char* what)
{
    if (how == OnFail::End)
        endProgram(amp);
    else if (how == OnFail::Report)
        reportFailedRead(amp, what);
    // Always false, so a reader can end with `return failed(...)`; OnFail::False does nothing
    // else.
    return false;
}

int32_t directCode(int64_t number)
{
    // Example: 2 gives 2, while 7 and -1 both give 4.
    return number >= 0 && number <= 3 ? static_cast<int32_t>(number) : 4;
}

int32_t toLong(double value)
{
    return plat::vbCLngOrThrow(value);
}

int16_t toInt(double value)
{
    return plat::vbCIntOrThrow(value);
}

} // namespace lnk::readers
