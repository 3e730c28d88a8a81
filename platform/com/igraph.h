#pragma once
// The interface of the graph control (class Graph of the library QUILLETLib) as its host
// sees it: identifiers, dispatch ids and the dual interface IGraph.
#include "platform/com/com_base.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

namespace qcom {

extern const Guid CLSID_Graph;
extern const Guid IID_IGraph;
extern const Guid LIBID_QUILLETLib;

inline constexpr const char* kGraphProgId = "Quillet.Graph.1";
inline constexpr const char* kGraphVersionIndependentProgId = "Quillet.Graph";

// Dispatch ids of the members.
enum GraphDispId : DispId {
    DISPID_BackColor = -501,
    DISPID_DrawMode = -507,
    DISPID_DrawStyle = -508,
    DISPID_DrawWidth = -509,
    DISPID_ForeColor = -513,
    DISPID_Enabled = -514,
    DISPID_GraphType = 1,
    DISPID_L_HisColor = 2,
    DISPID_H_HisColor = 3,
    DISPID_L_HisWidth = 4,
    DISPID_H_HisWidth = 5,
    DISPID_L2_Color = 6,
    DISPID_L1_Color = 7,
    DISPID_P_Color = 8,
    DISPID_L_Color = 9,
    DISPID_H_Color = 10,
    DISPID_L2_OnOff = 11,
    DISPID_L1_OnOff = 12,
    DISPID_P_OnOff = 13,
    DISPID_L_OnOff = 14,
    DISPID_H_OnOff = 15,
    DISPID_L2_line = 16,
    DISPID_L1_line = 17,
    DISPID_P_line = 18,
    DISPID_L_line = 19,
    DISPID_H_line = 20,
    DISPID_LowColor = 21,
    DISPID_PassColor = 22,
    DISPID_HighColor = 23,
    DISPID_TimColor = 24,
    DISPID_OnOff_LOW = 25,
    DISPID_OnOff_PASS = 26,
    DISPID_OnOff_HIGH = 27,
    DISPID_OnOff_TIM = 28,
    DISPID_pintHoldGraphFlag = 29,
    DISPID_pdblKeisu = 30,
    DISPID_pdblScaleYBot = 31,
    DISPID_pdblScaleYTop = 32,
    DISPID_pdblOffSet = 33,
    DISPID_LineColor = 34,
    DISPID_Draw = 100,
    DISPID_Cls = 101,
    DISPID_SetYLinePos = 102,
    DISPID_SetYLineColor = 103,
    DISPID_SetYLineOnOff = 104,
    DISPID_SetYLinePenStyle = 105,
    DISPID_SetXLinePos = 106,
    DISPID_SetXLineColor = 107,
    DISPID_SetXLineOnOff = 108,
    DISPID_SetXLinePenStyle = 109,
    DISPID_SetGraphColor = 110,
    DISPID_SetSubGraphColor = 111,
    DISPID_SetHisColor = 112,
    DISPID_SetHisWidth = 113,
    DISPID_SetDispNum = 114,
    DISPID_SetDispUnitNo = 115,
    DISPID_SetDispChNo = 116,
    DISPID_SetDispOnOff = 117,
    DISPID_SetGraphOffset = 118,
};

// The properties with dispatch ids 1 to 34, in order: X(dispid, name, value type).
#define QCOM_IGRAPH_PROPERTIES(X) \
    X(1, GraphType, int32_t) \
    X(2, L_HisColor, OleColor) \
    X(3, H_HisColor, OleColor) \
    X(4, L_HisWidth, double) \
    X(5, H_HisWidth, double) \
    X(6, L2_Color, OleColor) \
    X(7, L1_Color, OleColor) \
    X(8, P_Color, OleColor) \
    X(9, L_Color, OleColor) \
    X(10, H_Color, OleColor) \
    X(11, L2_OnOff, VariantBool) \
    X(12, L1_OnOff, VariantBool) \
    X(13, P_OnOff, VariantBool) \
    X(14, L_OnOff, VariantBool) \
    X(15, H_OnOff, VariantBool) \
    X(16, L2_line, double) \
    X(17, L1_line, double) \
    X(18, P_line, double) \
    X(19, L_line, double) \
    X(20, H_line, double) \
    X(21, LowColor, OleColor) \
    X(22, PassColor, OleColor) \
    X(23, HighColor, OleColor) \
    X(24, TimColor, OleColor) \
    X(25, OnOff_LOW, VariantBool) \
    X(26, OnOff_PASS, VariantBool) \
    X(27, OnOff_HIGH, VariantBool) \
    X(28, OnOff_TIM, VariantBool) \
    X(29, pintHoldGraphFlag, VariantBool) \
    X(30, pdblKeisu, double) \
    X(31, pdblScaleYBot, double) \
    X(32, pdblScaleYTop, double) \
    X(33, pdblOffSet, double) \
    X(34, LineColor, OleColor)

// The dual interface: after the seven slots of IDispatch, the six stock properties (put
// before get), the properties 1 to 34 (get before put) and the methods 100 to 118.
class IGraph : public IDispatch {
public:
    virtual HResult put_BackColor(OleColor clr) = 0;
    virtual HResult get_BackColor(OleColor* pclr) = 0;
    virtual HResult put_DrawMode(int32_t mode) = 0;
    virtual HResult get_DrawMode(int32_t* pmode) = 0;
    virtual HResult put_DrawStyle(int32_t style) = 0;
    virtual HResult get_DrawStyle(int32_t* pstyle) = 0;
    virtual HResult put_DrawWidth(int32_t width) = 0;
    virtual HResult get_DrawWidth(int32_t* pwidth) = 0;
    virtual HResult put_ForeColor(OleColor clr) = 0;
    virtual HResult get_ForeColor(OleColor* pclr) = 0;
    virtual HResult put_Enabled(VariantBool vbool) = 0;
    virtual HResult get_Enabled(VariantBool* pbool) = 0;

#define QCOM_IGRAPH_DECLARE(id, name, type) \
    virtual HResult get_##name(type* pVal) = 0; \
    virtual HResult put_##name(type newVal) = 0;
    QCOM_IGRAPH_PROPERTIES(QCOM_IGRAPH_DECLARE)
#undef QCOM_IGRAPH_DECLARE

    virtual HResult Draw(const Variant& varG1, const Variant& varG2, const Variant& varG3,
                         const Variant& varG4, const Variant& varG5) = 0;
    virtual HResult Cls(VariantBool erase = VARIANT_FALSE) = 0;
    virtual HResult SetYLinePos(int32_t lNo, int32_t lPos) = 0;
    virtual HResult SetYLineColor(int32_t lNo, OleColor oleColor) = 0;
    virtual HResult SetYLineOnOff(int32_t lNo, VariantBool fOnOff) = 0;
    virtual HResult SetYLinePenStyle(int32_t lNo, int32_t nPenStyle) = 0;
    virtual HResult SetXLinePos(int32_t lNo, double lPos) = 0;
    virtual HResult SetXLineColor(int32_t lNo, OleColor oleColor) = 0;
    virtual HResult SetXLineOnOff(int32_t lNo, VariantBool fOnOff) = 0;
    virtual HResult SetXLinePenStyle(int32_t lNo, int32_t nPenStyle) = 0;
    virtual HResult SetGraphColor(int32_t lNo, OleColor oleColor) = 0;
    virtual HResult SetSubGraphColor(int32_t lNo, OleColor oleColor) = 0;
    virtual HResult SetHisColor(int32_t lNo, OleColor oleColor) = 0;
    virtual HResult SetHisWidth(int32_t lNo, double dWidth) = 0;
    virtual HResult SetDispNum(int32_t lNum) = 0;
    virtual HResult SetDispUnitNo(int32_t lNo, int32_t lDispUnitNo) = 0;
    virtual HResult SetDispChNo(int32_t lNo, int32_t lDispChNo) = 0;
    virtual HResult SetDispOnOff(int32_t lNo, VariantBool fOnOff) = 0;
    virtual HResult SetGraphOffset(int32_t lNo, double dOffset) = 0;

protected:
    ~IGraph() = default;
};

// The dispatch entry of IGraph: runs the member of dispatch id id through the
// interface, converting the arguments as automation does. Properties answer
// DISPATCH_PROPERTYGET and DISPATCH_PROPERTYPUT (a get may also come as a method call
// without arguments); methods answer DISPATCH_METHOD.
HResult invokeIGraph(IGraph* graph, DispId id, uint16_t flags, const std::vector<Variant>& args, Variant* result);
// The dispatch id of a member name, without regard to case.
HResult igraphIdOfName(const QString& name, DispId* id);
// The member name of a dispatch id, or an empty text.
QString igraphNameOfId(DispId id);

} // namespace qcom
