/*
 * The window of a Graph control. It paints by asking the control to copy its back buffer over the
 * widget's rectangle, and it reports resizes so the extent follows. Both events skip the control
 * when control_ is null.
 */
#include "graph_control/graph_widget.h"

#include "graph_control/graph_control.h"

#include <QPainter>
#include <QResizeEvent>

namespace quillet {

GraphWidget::GraphWidget(GraphControl* control, QWidget* parent) : QWidget(parent), control_(control)
{
    setObjectName(QStringLiteral("Graph"));
    setAccessibleName(QStringLiteral("Graph"));
    // The buffer covers the whole window: nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    if (!control_) return;
    QPainter painter(this);
    const QRect r = rect();
    // Right and bottom are exclusive: left plus width, top plus height.
    control_->paintControl(painter, BufferRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

void GraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (control_) control_->windowResized(event->size().width(), event->size().height());
}

} // namespace quillet
