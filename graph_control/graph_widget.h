#pragma once
// The window of a Graph control: it only shows the control's back buffer.
#include <QWidget>

namespace quillet {

class GraphControl;

class GraphWidget : public QWidget {
    Q_OBJECT
public:
    GraphWidget(GraphControl* control, QWidget* parent);
    // The control is going away: the window paints nothing from now on.
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GraphControl* control_;
};

} // namespace quillet
