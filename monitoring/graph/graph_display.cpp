#include "monitoring/graph/graph_display.h"

#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/shell/main_window_globals.h"
#include "link/graph_reads.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "platform/controls/label.h"

#include <exception>


namespace {
// The time-base labels of the scale indexes 4..8.
constexpr int32_t kFirstLabelledScaleX = 4;
constexpr long kTimeBaseLabelTextFirst = 850;
constexpr int kTimeBaseLabelTextCount = 5;
} // namespace

QString mon::timeBaseLabelText(int32_t scaleX)
{
    const int32_t index = scaleX - kFirstLabelledScaleX;
    if (index < 0 || index >= kTimeBaseLabelTextCount)
        return {};
    return fncFenwickLoadResString(kTimeBaseLabelTextFirst + index);
}

QString subSendTimeBase(mon::GraphModel& model, lnk::GraphReads& reads)
{
    try {
        if (model.settings.gLngScaleX < 4)
            model.settings.gLngScaleX = model.settings.gLngScaleXLive;
        model.axes.timeBaseLabel = mon::timeBaseLabelText(model.settings.gLngScaleX);
        // A panel made later shows the label at its load.
        if (FrmGrpSensor* panel = mon::grpSensor())
            panel->lblWidth->setCaption(model.axes.timeBaseLabel);
        const QString result = reads.sendTimeBase().code;
        // No reply at all is reported and the program goes on (the main window's load
        // sends it too, before any screen could stop a lost link); the amplifier's own
        // refusals end the program.
        if (result == QLatin1String("9999"))
            subReportError(QStringLiteral("80: 9999"));
        else if (result == QLatin1String("1103") || result == QLatin1String("2204"))
            subAppEnd();
        return result;
    } catch (const std::exception& error) {
        subReportError(error);
        return {};
    }
}
