// Feeds arbitrary bytes to the graph control as a saved stream, then paints it and
// draws arrays made of the same bytes, as a flow graph and as a chart.
#include "graph_control/graph_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

qcom::Variant arrayFrom(const uint8_t* data, size_t size, int32_t lower)
{
    const auto pairs = static_cast<int32_t>(std::min<size_t>(size / 8, 64));
    auto array = std::make_shared<qcom::SafeArray>(std::vector<qcom::SafeArray::Bound>{{lower, pairs}, {0, 2}});
    for (int32_t i = 0; i < pairs; ++i) {
        int32_t v[2];
        std::memcpy(v, data + 8 * i, 8);
        array->put({lower + i, 0}, v[0]);
        array->put({lower + i, 1}, v[1]);
    }
    return qcom::Variant::fromArray(array);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quillet::GraphControl* control = quillet::GraphControl::create();
    qcom::MemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    (void)control->Load(&stream);
    // Keep the buffer small whatever the stream said.
    control->SetExtent(1 + (size % 3000), 1 + ((size * 7) % 3000));
    for (int graphType = 0; graphType < 2; ++graphType) {
        control->put_GraphType(graphType);
        control->put_DrawWidth(static_cast<int32_t>(size % 9) - 1);
        QImage target(97, 61, QImage::Format_RGB32);
        {
            QPainter painter(&target);
            control->paintControl(painter, quillet::BufferRect{0, 0, 97, 61});
        }
        control->SetDispUnitNo(0, size > 0 ? data[0] : 0);
        control->SetDispChNo(0, size > 1 ? data[1] & 0xF : 0);
        control->Draw(arrayFrom(data, size, -3), arrayFrom(data + size / 2, size - size / 2, 7), {}, {}, {});
        control->Cls(qcom::VARIANT_TRUE);
    }
    control->Release();
    return 0;
}
