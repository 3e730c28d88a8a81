#pragma once
// Progress bar with Min, Max and Value; a value outside Min..Max raises error 380
// (invalid property value), as the original control did.
#include <QProgressBar>

namespace ctl {

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    ProgressBar(const QString& name, QWidget* parent);

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    void setValue(double v);

private:
    void refresh();

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

} // namespace ctl
