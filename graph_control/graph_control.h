#pragma once
// The Graph control: the object behind IGraph. It keeps the state of the properties and
// methods, saves and loads it, owns the back buffer that all drawing goes into and the
// window that shows the buffer.
#include "graph_control/graph_painter.h"
#include "graph_control/graph_state.h"
#include "platform/com/control_window.h"
#include "platform/com/igraph.h"
#include "platform/com/persist.h"
#include "platform/com/property_map.h"

#include <QImage>
#include <QPointer>
#include <optional>

class QPainter;
class QWidget;

namespace quillet {

class GraphControl final : public qcom::IGraph,
                           public qcom::IPersistStreamInit,
                           public qcom::IPersistPropertyBag,
                           public qcom::IControlWindow {
public:
    // A new control with one reference.
    static GraphControl* create();

    // IUnknown
    qcom::HResult QueryInterface(const qcom::Guid& iid, void** object) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    // IDispatch
    qcom::HResult GetTypeInfoCount(uint32_t* count) override;
    qcom::HResult GetTypeInfo(uint32_t index, void** typeInfo) override;
    qcom::HResult GetIDsOfNames(const QString& name, qcom::DispId* id) override;
    qcom::HResult Invoke(qcom::DispId id, uint16_t flags, const std::vector<qcom::Variant>& args,
                         qcom::Variant* result) override;

    // IGraph: stock properties
    qcom::HResult put_BackColor(OleColor clr) override;
    qcom::HResult get_BackColor(OleColor* pclr) override;
    qcom::HResult put_DrawMode(int32_t mode) override;
    qcom::HResult get_DrawMode(int32_t* pmode) override;
    qcom::HResult put_DrawStyle(int32_t style) override;
    qcom::HResult get_DrawStyle(int32_t* pstyle) override;
    qcom::HResult put_DrawWidth(int32_t width) override;
    qcom::HResult get_DrawWidth(int32_t* pwidth) override;
    qcom::HResult put_ForeColor(OleColor clr) override;
    qcom::HResult get_ForeColor(OleColor* pclr) override;
    qcom::HResult put_Enabled(qcom::VariantBool vbool) override;
    qcom::HResult get_Enabled(qcom::VariantBool* pbool) override;

    // IGraph: properties 1 to 34
#define QUILLET_DECLARE_PROPERTY(id, name, type) \
    qcom::HResult get_##name(type* pVal) override; \
    qcom::HResult put_##name(type newVal) override;
    QCOM_IGRAPH_PROPERTIES(QUILLET_DECLARE_PROPERTY)
#undef QUILLET_DECLARE_PROPERTY

    // IGraph: methods
    qcom::HResult Draw(const qcom::Variant& varG1, const qcom::Variant& varG2, const qcom::Variant& varG3,
                       const qcom::Variant& varG4, const qcom::Variant& varG5) override;
    qcom::HResult Cls(qcom::VariantBool erase = qcom::VARIANT_FALSE) override;
    qcom::HResult SetYLinePos(int32_t lNo, int32_t lPos) override;
    qcom::HResult SetYLineColor(int32_t lNo, OleColor oleColor) override;
    qcom::HResult SetYLineOnOff(int32_t lNo, qcom::VariantBool fOnOff) override;
    qcom::HResult SetYLinePenStyle(int32_t lNo, int32_t nPenStyle) override;
    qcom::HResult SetXLinePos(int32_t lNo, double lPos) override;
    qcom::HResult SetXLineColor(int32_t lNo, OleColor oleColor) override;
    qcom::HResult SetXLineOnOff(int32_t lNo, qcom::VariantBool fOnOff) override;
    qcom::HResult SetXLinePenStyle(int32_t lNo, int32_t nPenStyle) override;
    qcom::HResult SetGraphColor(int32_t lNo, OleColor oleColor) override;
    qcom::HResult SetSubGraphColor(int32_t lNo, OleColor oleColor) override;
    qcom::HResult SetHisColor(int32_t lNo, OleColor oleColor) override;
    qcom::HResult SetHisWidth(int32_t lNo, double dWidth) override;
    qcom::HResult SetDispNum(int32_t lNum) override;
    qcom::HResult SetDispUnitNo(int32_t lNo, int32_t lDispUnitNo) override;
    qcom::HResult SetDispChNo(int32_t lNo, int32_t lDispChNo) override;
    qcom::HResult SetDispOnOff(int32_t lNo, qcom::VariantBool fOnOff) override;
    qcom::HResult SetGraphOffset(int32_t lNo, double dOffset) override;

    // IPersistStreamInit and IPersistPropertyBag
    qcom::HResult IsDirty() override;
    qcom::HResult Load(qcom::IStream* stream) override;
    qcom::HResult Save(qcom::IStream* stream, bool clearDirty) override;
    qcom::HResult GetSizeMax(uint64_t* size) override;
    qcom::HResult InitNew() override;
    qcom::HResult Load(qcom::IPropertyBag* bag) override;
    qcom::HResult Save(qcom::IPropertyBag* bag, bool clearDirty, bool saveAllProperties) override;

    // IControlWindow
    qcom::HResult CreateControlWindow(QWidget* parent, QWidget** window) override;
    qcom::HResult GetControlWindow(QWidget** window) override;
    qcom::HResult GetExtent(uint32_t* cx, uint32_t* cy) override;
    qcom::HResult SetExtent(uint32_t cx, uint32_t cy) override;

    // The answer to a paint request of the window: makes or remakes the back buffer
    // when needed and copies it to target over bounds.
    void paintControl(QPainter& target, const BufferRect& bounds);
    // The window changed size: keeps the extent in step.
    void windowResized(int width, int height);

    // For the tests: the state, the buffer (nullptr before the first paint) and the
    // flag that says the background must be repainted (and the state saved).
    const GraphState& state() const { return state_; }
    const QImage* backBuffer() const { return buffer_ ? &*buffer_ : nullptr; }
    const BufferRect& bufferRect() const { return bufferRect_; }
    bool dirty() const { return dirty_; }

    // The properties saved, in order, under their saved names.
    static const std::vector<qcom::PropertyMapEntry>& propertyMap();

private:
    GraphControl();
    ~GraphControl();
    void setDirty() { dirty_ = true; }
    void repaintBackground();
    void showBuffer();

    qcom::RefCount refs_;
    GraphState state_;
    bool dirty_ = false;
    std::optional<QImage> buffer_;
    BufferRect bufferRect_;
    qcom::Extent extent_{13229, 7937};
    QPointer<QWidget> window_;
};

} // namespace quillet
