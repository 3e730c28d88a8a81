#pragma once
// Shared helpers of the graph control tests: a control with a back buffer of a given
// size, data arrays for Draw, and pixel access in 00BBGGRR form.
#include "graph_control/graph_control.h"

#include <QImage>
#include <QPainter>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace quillet::testing {

// Releases the control at the end of a test.
struct ControlHolder {
    GraphControl* control = GraphControl::create();
    ~ControlHolder() { control->Release(); }
    GraphControl* operator->() const { return control; }
};

// Answers one paint request of w x h at the origin, as the window would.
inline void paint(GraphControl* control, int w, int h)
{
    QImage target(w, h, QImage::Format_RGB32);
    QPainter painter(&target);
    control->paintControl(painter, BufferRect{0, 0, w, h});
}

// Samples of one Draw argument: (data, head) pairs from lower bound lower.
inline qcom::Variant samples(std::vector<std::pair<int32_t, int32_t>> points, int32_t lower = 0)
{
    auto array = std::make_shared<qcom::SafeArray>(
        std::vector<qcom::SafeArray::Bound>{{lower, static_cast<int32_t>(points.size())}, {0, 2}});
    for (size_t i = 0; i < points.size(); ++i) {
        const int32_t index = lower + static_cast<int32_t>(i);
        array->put({index, 0}, points[i].first);
        array->put({index, 1}, points[i].second);
    }
    return qcom::Variant::fromArray(array);
}

// A head word naming unit and channel, with optional chart bits.
constexpr int32_t head(uint32_t unit, uint32_t channel, uint32_t bits = 0)
{
    return static_cast<int32_t>((unit << 24) | ((channel & 0xF) << 16) | bits);
}
constexpr int32_t kResetHead = -16777216;   // top byte 0xFF

inline uint32_t pixelAt(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8)
         | (static_cast<uint32_t>(qBlue(c)) << 16);
}

inline uint32_t pixelAt(const GraphControl* control, int x, int y)
{
    return pixelAt(*control->backBuffer(), x, y);
}

// Rows (or columns) in [0, n) whose pixel differs from the background colour.
inline std::vector<int> paintedRows(const GraphControl* control, int x, uint32_t background)
{
    std::vector<int> rows;
    const QImage& image = *control->backBuffer();
    for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, x, y) != background) rows.push_back(y);
    return rows;
}

inline std::vector<int> paintedColumns(const GraphControl* control, int y, uint32_t background)
{
    std::vector<int> columns;
    const QImage& image = *control->backBuffer();
    for (int x = 0; x < image.width(); ++x)
        if (pixelAt(image, x, y) != background) columns.push_back(x);
    return columns;
}

} // namespace quillet::testing
