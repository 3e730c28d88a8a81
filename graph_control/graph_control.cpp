/*
 * A graph control with a COM-style interface. It keeps every property in state_, which callers
 * reach through IGraph get/put pairs, the indexed Set* methods, or Invoke by dispatch id, and
 * which Load and Save carry through one property map to a stream or a property bag. Drawing goes
 * to a back buffer image: paintControl creates or resizes it and draws the background, Draw adds
 * the five passed arrays over it, and showBuffer repaints the GraphWidget at once. The dirty_ flag
 * is shared: Draw and paintControl read it to decide whether to redraw the background, and IsDirty
 * and Save read it as unsaved state. Draw and Cls do nothing until a paint has created the buffer.
 */
#include "graph_control/graph_control.h"

#include "graph_control/graph_module.h"
#include "graph_control/graph_widget.h"
#include "platform/com/ole_color.h"

#include <QPainter>

namespace quillet {

using namespace qcom;

namespace {

// A put Boolean is kept sign-extended to 32 bits; its get gives the low 16 bits.
int32_t storeBool(VariantBool v) { return static_cast<int32_t>(v); }
// Worked example: VARIANT_TRUE (-1) is stored as 0xFFFFFFFF, and the mask gives 0xFFFF, the same
// 16 bits as -1. Bits above the low 16 are dropped on read.
VariantBool readBool(int32_t v) { return static_cast<VariantBool>(static_cast<uint16_t>(v & 0xFFFF)); }

// Rejects negative indexes and any index at or past the table's size. For a table of 5, only 0 to
// 4 pass. The Set* methods use it to ignore out-of-range numbers while still returning S_OK.
template <class T>
bool inTable(int32_t no, const T& table)
{
    return no >= 0 && no < static_cast<int32_t>(std::size(table));
}

} // namespace

// The object must live on the heap, because Release deletes it when its count reaches zero.
GraphControl* GraphControl::create() { return new GraphControl(); }

GraphControl::GraphControl()
{
    // Paired with moduleObjectDestroyed in the destructor, so each constructed control is counted
    // once.
    moduleObjectCreated();
    // Colours and tables are set through the control's own members, in this order.
    put_BackColor(0);
    put_LineColor(rgbColor(255, 255, 255));
    put_ForeColor(12566463);
    // Both history bands start with width 0.0 and a colour of their own.
    SetHisWidth(kBandHigh, 0.0);
    SetHisWidth(kBandLow, 0.0);
    SetHisColor(kBandHigh, rgbColor(255, 192, 255));
    SetHisColor(kBandLow, rgbColor(128, 255, 255));
    // Display slot i gets the i-th colour of this table.
    static const OleColor slotColors[kSlotCount] = {
        rgbColor(0, 0, 0), rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255),
        rgbColor(255, 255, 0), rgbColor(0, 255, 255), rgbColor(255, 0, 255), rgbColor(100, 100, 100),
        rgbColor(160, 0, 0), rgbColor(0, 160, 0)};
    for (int i = 0; i < kSlotCount; ++i) SetGraphColor(i, slotColors[i]);
    static const OleColor rowColors[kChartRowCount] = {
        rgbColor(255, 128, 255), rgbColor(255, 128, 0), rgbColor(0, 192, 0), rgbColor(192, 192, 0)};
    for (int i = 0; i < kChartRowCount; ++i) SetSubGraphColor(i, rowColors[i]);
    struct LineDefault {
        OleColor color;
        VariantBool shown;
        double value;
        int32_t penStyle;
    };
    static const LineDefault lines[5] = {
        {rgbColor(255, 0, 0), VARIANT_TRUE, 90.0, kPenDashDot},
        {rgbColor(0, 192, 0), VARIANT_FALSE, 45.0, kPenDashDot},
        {rgbColor(0, 0, 255), VARIANT_TRUE, 10.0, kPenDashDot},
        {rgbColor(0, 255, 255), VARIANT_FALSE, 100.0, kPenDot},
        {rgbColor(255, 0, 255), VARIANT_FALSE, 0.0, kPenDot}};
    for (int i = 0; i < 5; ++i) {
        SetXLineColor(i, lines[i].color);
        SetXLineOnOff(i, lines[i].shown);
        SetXLinePos(i, lines[i].value);
        SetXLinePenStyle(i, lines[i].penStyle);
    }
    SetYLineColor(0, rgbColor(0, 255, 255));
    SetYLineColor(1, rgbColor(255, 0, 255));
    SetYLineColor(2, rgbColor(255, 128, 0));
    // One display slot, and slot 0 is switched on.
    SetDispNum(1);
    SetDispOnOff(0, VARIANT_TRUE);
}

GraphControl::~GraphControl()
{
    // The widget is detached from the control before it is deleted.
    if (window_) {
        static_cast<GraphWidget*>(window_.data())->detach();
        delete window_.data();
    }
    moduleObjectDestroyed();
}

// ---- IUnknown ---------------------------------------------------------------------

HResult GraphControl::QueryInterface(const Guid& iid, void** object)
{
    // The out pointer is cleared first, so a caller that gets E_NOINTERFACE holds null.
    if (!object) return E_POINTER;
    *object = nullptr;
    // IUnknown and IDispatch give the same IGraph pointer, so every query for them yields one
    // identity.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IGraph)
        *object = static_cast<IGraph*>(this);
    else if (iid == IID_IPersistStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IPersistPropertyBag)
        *object = static_cast<IPersistPropertyBag*>(this);
    else if (iid == IID_IControlWindow)
        *object = static_cast<IControlWindow*>(this);
    else
        return E_NOINTERFACE;
    // A count is added only when an interface was handed out.
    AddRef();
    return S_OK;
}

uint32_t GraphControl::AddRef() { return refs_.add(); }

uint32_t GraphControl::Release()
{
    // The count is read into n before delete, so the return never touches the freed object.
    const uint32_t n = refs_.release();
    if (n == 0) delete this;
    return n;
}

// ---- IDispatch --------------------------------------------------------------------

HResult GraphControl::GetTypeInfoCount(uint32_t* count)
{
    // Zero type infos: the names and ids come only from GetIDsOfNames, so GetTypeInfo has nothing
    // to give.
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HResult GraphControl::GetTypeInfo(uint32_t, void** typeInfo)
{
    if (typeInfo) *typeInfo = nullptr;
    return E_NOTIMPL;
}

// Names are resolved by igraphIdOfName, and Invoke passes the id to invokeIGraph together with
// this object.
HResult GraphControl::GetIDsOfNames(const QString& name, DispId* id) { return igraphIdOfName(name, id); }

HResult GraphControl::Invoke(DispId id, uint16_t flags, const std::vector<Variant>& args, Variant* result)
{
    return invokeIGraph(this, id, flags, args, result);
}

// ---- stock properties -------------------------------------------------------------

HResult GraphControl::put_BackColor(OleColor clr) { storeColor(state_.backColor, clr); setDirty(); return S_OK; }
// The colour getters return the value as it was passed, not what storeColor derives from it.
HResult GraphControl::get_BackColor(OleColor* p) { if (!p) return E_POINTER; *p = state_.backColor.passed; return S_OK; }
// DrawMode becomes the canvas raster op during Draw.
HResult GraphControl::put_DrawMode(int32_t v) { state_.drawMode = v; return S_OK; }
HResult GraphControl::get_DrawMode(int32_t* p) { if (!p) return E_POINTER; *p = state_.drawMode; return S_OK; }
HResult GraphControl::put_DrawStyle(int32_t v) { state_.drawStyle = v; return S_OK; }
HResult GraphControl::get_DrawStyle(int32_t* p) { if (!p) return E_POINTER; *p = state_.drawStyle; return S_OK; }
HResult GraphControl::put_DrawWidth(int32_t v) { state_.drawWidth = v; return S_OK; }
HResult GraphControl::get_DrawWidth(int32_t* p) { if (!p) return E_POINTER; *p = state_.drawWidth; return S_OK; }
// ForeColor, DrawMode, DrawStyle and DrawWidth set no dirty state, unlike BackColor, LineColor and
// Enabled.
HResult GraphControl::put_ForeColor(OleColor clr) { storeColor(state_.foreColor, clr); return S_OK; }
HResult GraphControl::get_ForeColor(OleColor* p) { if (!p) return E_POINTER; *p = state_.foreColor.passed; return S_OK; }

HResult GraphControl::put_Enabled(VariantBool v)
{
    state_.enabled = storeBool(v);
    setDirty();
    // The container repaints the control; the drawing itself does not read the flag.
    if (window_) window_->update();
    return S_OK;
}

HResult GraphControl::get_Enabled(VariantBool* p) { if (!p) return E_POINTER; *p = readBool(state_.enabled); return S_OK; }

// ---- properties 1 to 34 -----------------------------------------------------------

HResult GraphControl::get_GraphType(int32_t* p) { if (!p) return E_POINTER; *p = state_.graphType; return S_OK; }
// In Draw, 0 selects the flow drawing and any other value the chart rows.
HResult GraphControl::put_GraphType(int32_t v) { state_.graphType = v; return S_OK; }

// The L_ and H_ history properties reach bands[kBandLow] and bands[kBandHigh]; none of them calls
// setDirty.
HResult GraphControl::get_L_HisColor(OleColor* p) { if (!p) return E_POINTER; *p = state_.bands[kBandLow].lngColor.passed; return S_OK; }
HResult GraphControl::put_L_HisColor(OleColor v) { storeColor(state_.bands[kBandLow].lngColor, v); return S_OK; }
HResult GraphControl::get_H_HisColor(OleColor* p) { if (!p) return E_POINTER; *p = state_.bands[kBandHigh].lngColor.passed; return S_OK; }
HResult GraphControl::put_H_HisColor(OleColor v) { storeColor(state_.bands[kBandHigh].lngColor, v); return S_OK; }
HResult GraphControl::get_L_HisWidth(double* p) { if (!p) return E_POINTER; *p = state_.bands[kBandLow].dblWidth; return S_OK; }
HResult GraphControl::put_L_HisWidth(double v) { state_.bands[kBandLow].dblWidth = v; return S_OK; }
HResult GraphControl::get_H_HisWidth(double* p) { if (!p) return E_POINTER; *p = state_.bands[kBandHigh].dblWidth; return S_OK; }
HResult GraphControl::put_H_HisWidth(double v) { state_.bands[kBandHigh].dblWidth = v; return S_OK; }

// The threshold-line colour properties keep only the colour as passed: the line is
// drawn in the colour SetXLineColor stored last.
#define QUILLET_LINE_PROPERTIES(prefix, line) \
    HResult GraphControl::get_##prefix##_Color(OleColor* p) { if (!p) return E_POINTER; *p = state_.xLines[line].lngColor.passed; return S_OK; } \
    HResult GraphControl::put_##prefix##_Color(OleColor v) { state_.xLines[line].lngColor.passed = v; return S_OK; } \
    HResult GraphControl::get_##prefix##_OnOff(VariantBool* p) { if (!p) return E_POINTER; *p = readBool(state_.xLines[line].intOnOff); return S_OK; } \
    HResult GraphControl::put_##prefix##_OnOff(VariantBool v) { state_.xLines[line].intOnOff = storeBool(v); setDirty(); return S_OK; } \
    HResult GraphControl::get_##prefix##_line(double* p) { if (!p) return E_POINTER; *p = state_.xLines[line].dblPos; return S_OK; } \
    HResult GraphControl::put_##prefix##_line(double v) { state_.xLines[line].dblPos = v; setDirty(); return S_OK; }

// Each expansion defines six members for one threshold line. The OnOff and line setters call
// setDirty; the colour setter does not.
QUILLET_LINE_PROPERTIES(H, kLineHigh)
QUILLET_LINE_PROPERTIES(P, kLinePass)
QUILLET_LINE_PROPERTIES(L, kLineLow)
QUILLET_LINE_PROPERTIES(L1, kLineOffset1)
QUILLET_LINE_PROPERTIES(L2, kLineOffset2)
#undef QUILLET_LINE_PROPERTIES

#define QUILLET_ROW_PROPERTIES(colorName, onOffName, row) \
    HResult GraphControl::get_##colorName(OleColor* p) { if (!p) return E_POINTER; *p = state_.rows[row].lngColor.passed; return S_OK; } \
    HResult GraphControl::put_##colorName(OleColor v) { storeColor(state_.rows[row].lngColor, v); return S_OK; } \
    HResult GraphControl::get_##onOffName(VariantBool* p) { if (!p) return E_POINTER; *p = readBool(state_.rows[row].intOnOff); return S_OK; } \
    HResult GraphControl::put_##onOffName(VariantBool v) { state_.rows[row].intOnOff = storeBool(v); return S_OK; }

QUILLET_ROW_PROPERTIES(TimColor, OnOff_TIM, 0)
QUILLET_ROW_PROPERTIES(HighColor, OnOff_HIGH, 1)
QUILLET_ROW_PROPERTIES(PassColor, OnOff_PASS, 2)
QUILLET_ROW_PROPERTIES(LowColor, OnOff_LOW, 3)
#undef QUILLET_ROW_PROPERTIES

HResult GraphControl::get_pintHoldGraphFlag(VariantBool* p) { if (!p) return E_POINTER; *p = readBool(state_.pintHoldGraphFlag); return S_OK; }
// The hold flag, pdblKeisu, the Y scale and the offset are only stored and returned here; none of
// them calls setDirty.
HResult GraphControl::put_pintHoldGraphFlag(VariantBool v) { state_.pintHoldGraphFlag = storeBool(v); return S_OK; }
HResult GraphControl::get_pdblKeisu(double* p) { if (!p) return E_POINTER; *p = state_.pdblKeisu; return S_OK; }
HResult GraphControl::put_pdblKeisu(double v) { state_.pdblKeisu = v; return S_OK; }
HResult GraphControl::get_pdblScaleYBot(double* p) { if (!p) return E_POINTER; *p = state_.pdblScaleYBot; return S_OK; }
HResult GraphControl::put_pdblScaleYBot(double v) { state_.pdblScaleYBot = v; return S_OK; }
HResult GraphControl::get_pdblScaleYTop(double* p) { if (!p) return E_POINTER; *p = state_.pdblScaleYTop; return S_OK; }
HResult GraphControl::put_pdblScaleYTop(double v) { state_.pdblScaleYTop = v; return S_OK; }
HResult GraphControl::get_pdblOffSet(double* p) { if (!p) return E_POINTER; *p = state_.pdblOffSet; return S_OK; }
HResult GraphControl::put_pdblOffSet(double v) { state_.pdblOffSet = v; return S_OK; }
HResult GraphControl::get_LineColor(OleColor* p) { if (!p) return E_POINTER; *p = state_.lineColor.passed; return S_OK; }
HResult GraphControl::put_LineColor(OleColor v) { storeColor(state_.lineColor, v); setDirty(); return S_OK; }

// ---- methods ----------------------------------------------------------------------

HResult GraphControl::Draw(const Variant& varG1, const Variant& varG2, const Variant& varG3, const Variant& varG4,
                           const Variant& varG5)
{
    // There is no buffer before the first paintControl, so earlier calls are dropped and still
    // return S_OK.
    if (!buffer_) return S_OK;
    RasterCanvas canvas(*buffer_);
    // The background is redrawn only when dirty; otherwise the arrays draw over what the buffer
    // already holds.
    if (dirty_) {
        drawBackground(state_, canvas, bufferRect_);
        dirty_ = false;
    }
    // The raster op comes from DrawMode, and the previous op is put back before the buffer is
    // shown.
    const int32_t savedRop = canvas.setRasterOp(state_.drawMode);
    const Variant* arrays[5] = {&varG1, &varG2, &varG3, &varG4, &varG5};
    // For the flow type, the traces are reset first and then argument k is drawn as array k, for k
    // from 0 to 4. Any other type lays out the chart rows first.
    if (state_.graphType == 0) {
        resetTraces(state_);
        for (int k = 0; k < 5; ++k) drawFlowArray(state_, canvas, bufferRect_, k, *arrays[k]);
    } else {
        prepareChartRows(state_, bufferRect_);
        for (int k = 0; k < 5; ++k) drawChartArray(state_, canvas, bufferRect_, k, *arrays[k]);
    }
    canvas.setRasterOp(savedRop);
    // The window is repainted at once, not through the event queue.
    showBuffer();
    return S_OK;
}

HResult GraphControl::Cls(VariantBool erase)
{
    // This guard is needed because repaintBackground dereferences buffer_.
    if (!buffer_) return S_OK;
    repaintBackground();
    // Any nonzero value shows the result now. With zero, only the buffer is redrawn, and the
    // window shows it at its next paint.
    if (erase != 0) showBuffer();
    return S_OK;
}

HResult GraphControl::SetYLinePos(int32_t no, int32_t pos)
{
    // Each indexed setter ignores an out-of-range number and still returns S_OK, so a bad index
    // fails silently.
    if (inTable(no, state_.yLines)) state_.yLines[no].lngPos = pos;
    return S_OK;
}

HResult GraphControl::SetYLineColor(int32_t no, OleColor color)
{
    if (inTable(no, state_.yLines)) storeColor(state_.yLines[no].lngColor, color);
    return S_OK;
}

HResult GraphControl::SetYLineOnOff(int32_t no, VariantBool on)
{
    if (inTable(no, state_.yLines)) state_.yLines[no].intOnOff = storeBool(on);
    return S_OK;
}

HResult GraphControl::SetYLinePenStyle(int32_t no, int32_t style)
{
    if (inTable(no, state_.yLines)) state_.yLines[no].lngPenStyle = style;
    return S_OK;
}

HResult GraphControl::SetXLinePos(int32_t no, double pos)
{
    if (inTable(no, state_.xLines)) state_.xLines[no].dblPos = pos;
    return S_OK;
}

HResult GraphControl::SetXLineColor(int32_t no, OleColor color)
{
    if (inTable(no, state_.xLines)) storeColor(state_.xLines[no].lngColor, color);
    return S_OK;
}

HResult GraphControl::SetXLineOnOff(int32_t no, VariantBool on)
{
    if (inTable(no, state_.xLines)) state_.xLines[no].intOnOff = storeBool(on);
    return S_OK;
}

HResult GraphControl::SetXLinePenStyle(int32_t no, int32_t style)
{
    if (inTable(no, state_.xLines)) state_.xLines[no].lngPenStyle = style;
    return S_OK;
}

HResult GraphControl::SetGraphColor(int32_t no, OleColor color)
{
    if (inTable(no, state_.dispSlots)) storeColor(state_.dispSlots[no].lngColor, color);
    return S_OK;
}

HResult GraphControl::SetSubGraphColor(int32_t no, OleColor color)
{
    if (inTable(no, state_.rows)) storeColor(state_.rows[no].lngColor, color);
    return S_OK;
}

HResult GraphControl::SetHisColor(int32_t no, OleColor color)
{
    if (inTable(no, state_.bands)) storeColor(state_.bands[no].lngColor, color);
    return S_OK;
}

HResult GraphControl::SetHisWidth(int32_t no, double width)
{
    if (inTable(no, state_.bands)) state_.bands[no].dblWidth = width;
    return S_OK;
}

// Unlike the slot setters, the count is stored without any range check.
HResult GraphControl::SetDispNum(int32_t num)
{
    state_.dispNum = num;
    return S_OK;
}

HResult GraphControl::SetDispUnitNo(int32_t no, int32_t unit)
{
    if (inTable(no, state_.dispSlots)) state_.dispSlots[no].lngUnitNo = unit;
    return S_OK;
}

HResult GraphControl::SetDispChNo(int32_t no, int32_t channel)
{
    if (inTable(no, state_.dispSlots)) state_.dispSlots[no].lngChNo = channel;
    return S_OK;
}

HResult GraphControl::SetDispOnOff(int32_t no, VariantBool on)
{
    if (inTable(no, state_.dispSlots)) state_.dispSlots[no].intOnOff = storeBool(on);
    return S_OK;
}

HResult GraphControl::SetGraphOffset(int32_t no, double offset)
{
    if (inTable(no, state_.dispSlots)) state_.dispSlots[no].dblOffset = offset;
    return S_OK;
}

// ---- persistence ------------------------------------------------------------------

const std::vector<PropertyMapEntry>& GraphControl::propertyMap()
{
    // Each string is the name passed to loadPropertyMap and savePropertyMap for its dispatch id.
    // The TimColor property is saved under "TimeColor".
    static const std::vector<PropertyMapEntry> map = {
        {"BackColor", DISPID_BackColor},   {"DrawMode", DISPID_DrawMode},
        {"DrawStyle", DISPID_DrawStyle},   {"DrawWidth", DISPID_DrawWidth},
        {"Enabled", DISPID_Enabled},       {"ForeColor", DISPID_ForeColor},
        {"GraphType", DISPID_GraphType},   {"L_HisColor", DISPID_L_HisColor},
        {"H_HisColor", DISPID_H_HisColor}, {"L_HisWidth", DISPID_L_HisWidth},
        {"H_HisWidth", DISPID_H_HisWidth}, {"L2_Color", DISPID_L2_Color},
        {"L1_Color", DISPID_L1_Color},     {"P_Color", DISPID_P_Color},
        {"L_Color", DISPID_L_Color},       {"H_Color", DISPID_H_Color},
        {"L2_OnOff", DISPID_L2_OnOff},     {"L1_OnOff", DISPID_L1_OnOff},
        {"P_OnOff", DISPID_P_OnOff},       {"L_OnOff", DISPID_L_OnOff},
        {"H_OnOff", DISPID_H_OnOff},       {"L2_line", DISPID_L2_line},
        {"L1_line", DISPID_L1_line},       {"P_line", DISPID_P_line},
        {"L_line", DISPID_L_line},         {"H_line", DISPID_H_line},
        {"LowColor", DISPID_LowColor},     {"PassColor", DISPID_PassColor},
        {"HighColor", DISPID_HighColor},   {"TimeColor", DISPID_TimColor},
        {"OnOff_LOW", DISPID_OnOff_LOW},   {"OnOff_PASS", DISPID_OnOff_PASS},
        {"OnOff_HIGH", DISPID_OnOff_HIGH}, {"OnOff_TIM", DISPID_OnOff_TIM},
        {"pintHoldGraphFlag", DISPID_pintHoldGraphFlag},
        {"pdblKeisu", DISPID_pdblKeisu},   {"pdblScaleYBot", DISPID_pdblScaleYBot},
        {"pdblScaleYTop", DISPID_pdblScaleYTop},
        {"pdblOffSet", DISPID_pdblOffSet}, {"LineColor", DISPID_LineColor},
    };
    return map;
}

// S_OK means there are unsaved changes and S_FALSE means none; this is the same flag that forces a
// background redraw.
HResult GraphControl::IsDirty() { return dirty_ ? S_OK : S_FALSE; }

HResult GraphControl::Load(IStream* stream)
{
    // The extent starts from the current one, so it stays as it is unless the loader changes it.
    // SetExtent then resizes any window, even when loading failed.
    Extent extent = extent_;
    const HResult r = loadPropertyMap(static_cast<IGraph*>(this), propertyMap(), &extent, stream);
    SetExtent(extent.cx, extent.cy);
    return r;
}

HResult GraphControl::Save(IStream* stream, bool clearDirty)
{
    const HResult r = savePropertyMap(static_cast<IGraph*>(this), propertyMap(), extent_, stream);
    // Clearing dirty_ here also means the next Draw does not redraw the background.
    if (succeeded(r) && clearDirty) dirty_ = false;
    return r;
}

// The size is computed from the same property map that Save writes.
HResult GraphControl::GetSizeMax(uint64_t* size) { return propertyMapSize(static_cast<IGraph*>(this), propertyMap(), size); }

// Nothing to do: the constructor has already set every default.
HResult GraphControl::InitNew() { return S_OK; }

HResult GraphControl::Load(IPropertyBag* bag)
{
    Extent extent = extent_;
    const HResult r = loadPropertyMap(static_cast<IGraph*>(this), propertyMap(), &extent, bag);
    SetExtent(extent.cx, extent.cy);
    return r;
}

HResult GraphControl::Save(IPropertyBag* bag, bool clearDirty, bool)
{
    const HResult r = savePropertyMap(static_cast<IGraph*>(this), propertyMap(), extent_, bag);
    if (succeeded(r) && clearDirty) dirty_ = false;
    return r;
}

// ---- window and back buffer -------------------------------------------------------

HResult GraphControl::CreateControlWindow(QWidget* parent, QWidget** window)
{
    // The widget is created only once, hidden and sized from the HIMETRIC extent; later calls
    // return it and ignore parent.
    if (!window_) {
        auto* widget = new GraphWidget(this, parent);
        widget->hide();
        widget->resize(himetricToPixels(extent_.cx), himetricToPixels(extent_.cy));
        window_ = widget;
    }
    // The out pointer is optional here, unlike in GetControlWindow.
    if (window) *window = window_.data();
    return S_OK;
}

HResult GraphControl::GetControlWindow(QWidget** window)
{
    // Gives null until CreateControlWindow has run.
    if (!window) return E_POINTER;
    *window = window_.data();
    return S_OK;
}

HResult GraphControl::GetExtent(uint32_t* cx, uint32_t* cy)
{
    // Both pointers are checked before either is written.
    if (!cx || !cy) return E_POINTER;
    *cx = extent_.cx;
    *cy = extent_.cy;
    return S_OK;
}

HResult GraphControl::SetExtent(uint32_t cx, uint32_t cy)
{
    // The extent is kept even without a window; CreateControlWindow sizes a new window from it
    // later.
    extent_ = Extent{cx, cy};
    if (window_) window_->resize(himetricToPixels(cx), himetricToPixels(cy));
    return S_OK;
}

void GraphControl::windowResized(int width, int height)
{
    // The extent follows the window only when the window no longer has the size that
    // the extent gives (so a loaded extent survives its own round trip).
    if (himetricToPixels(extent_.cx) != width) extent_.cx = pixelsToHimetric(width);
    // Each axis is compared and updated on its own, so a change of width alone leaves cy as it is.
    if (himetricToPixels(extent_.cy) != height) extent_.cy = pixelsToHimetric(height);
}

void GraphControl::paintControl(QPainter& target, const BufferRect& bounds)
{
    // Any change of bounds makes the buffer stale, so the slow path below runs.
    if (!(bounds == bufferRect_)) dirty_ = true;
    // Fast path: the matching region of the buffer is copied to the target without drawing
    // anything.
    if (buffer_ && !dirty_) {
        target.drawImage(QPoint(bounds.left, bounds.top), *buffer_,
                         QRect(bounds.left, bounds.top, static_cast<int>(bounds.width()), static_cast<int>(bounds.height())));
        return;
    }
    // Negative widths or heights are clamped to 0 before the image is made.
    const int w = static_cast<int>(std::max<int64_t>(0, bounds.width()));
    const int h = static_cast<int>(std::max<int64_t>(0, bounds.height()));
    // The buffer is made again only when there is none or the bounds changed; otherwise it is
    // reused.
    if (!buffer_ || !(bounds == bufferRect_)) {
        // A new size loses what was drawn.
        buffer_.emplace(w, h, QImage::Format_RGB32);
        buffer_->fill(Qt::black);
    }
    // bufferRect_ is set before drawing, because drawBackground and Draw lay out against it.
    bufferRect_ = bounds;
    RasterCanvas canvas(*buffer_);
    drawBackground(state_, canvas, bufferRect_);
    // The copy uses the clamped w and h, not the raw width and height of bounds.
    target.drawImage(QPoint(bounds.left, bounds.top), *buffer_, QRect(bounds.left, bounds.top, w, h));
    // After a paint, the buffer matches state_ until the next setDirty or change of bounds.
    dirty_ = false;
}

void GraphControl::repaintBackground()
{
    // A buffer must already exist; Cls checks for this before calling.
    RasterCanvas canvas(*buffer_);
    drawBackground(state_, canvas, bufferRect_);
    dirty_ = false;
}

void GraphControl::showBuffer()
{
    // Paints the window now (not later through the event queue); a hidden window is
    // not painted at all.
    if (window_ && window_->isVisible()) window_->repaint();
}

} // namespace quillet
