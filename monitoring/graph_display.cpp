/*
 * Keeps the graph's start time and time-base label, and sends the time-base operation to the unit,
 * ending the application on three result codes. Resetting the display resends the time base and
 * clears the start time only when asked; a separate reset clears both globals.
 */
#include "monitoring/graph_display.h"

#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "link/command_builders.h"

#include <exception>

GraphStartTime gTypGrpStart;
QString gStrTimeBaseLabel;

QString fnkTimeBaseLabelText(int32_t scaleX)
{
    // A scaleX outside 4..8 gives an empty label; inside, 4..8 load resource texts 850..854, so
    // scaleX 6 loads 852.
    if (scaleX < 4 || scaleX > 8)
        return {};
    return fncFenwickLoadResString(850 + (scaleX - 4));
}

QString subSendTimeBase()
{
    try {
        // An index below 4 is replaced by gLngScaleXLive before the label is built, so the label
        // and the stored index agree.
        if (gLngScaleX < 4)
            gLngScaleX = gLngScaleXLive;
        gStrTimeBaseLabel = fnkTimeBaseLabelText(gLngScaleX);
        ByteArray reply;
        const QString result = fnkSendUnitOperation(QStringLiteral("80"), QStringLiteral("35"), reply);
        if (result == QLatin1String("1103") || result == QLatin1String("2204") || result == QLatin1String("9999"))
            subAppEnd();
        return result;
    } catch (const std::exception& error) {
        subReportError(error);
        return {};
    }
}

void subReSetGrpDisplay(int flag)
{
    try {
        subSendTimeBase();
        // Only -1 clears the start time; windowPlaced passes 0, which resends the time base but
        // keeps the start.
        if (flag == -1)
            gTypGrpStart = GraphStartTime{};
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void mon::resetGraphDisplayGlobals()
{
    gTypGrpStart = GraphStartTime{};
    gStrTimeBaseLabel = QString{};
}
