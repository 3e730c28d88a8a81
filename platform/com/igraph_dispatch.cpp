/*
 * Gives late-bound access to IGraph. A table built once lists each property with two lambdas that
 * convert between Variant and the property's type and call the matching get_ or put_ member.
 * Methods are listed by name only and dispatched by a switch. invokeIGraph searches the table
 * first and falls through to the methods, while igraphIdOfName and igraphNameOfId search the same
 * two lists to map names and ids both ways.
 */
#include "platform/com/igraph.h"

#include <functional>

namespace qcom {

const Guid CLSID_Graph = {0xD07EAD6B, 0xE9D4, 0x434A, {0xBC, 0x63, 0x59, 0x52, 0x69, 0xAE, 0xB7, 0xB7}};
const Guid IID_IGraph = {0xACDDF3DD, 0xF66F, 0x402C, {0xA9, 0x39, 0x63, 0xB0, 0xB1, 0x90, 0x73, 0xF1}};
const Guid LIBID_QUILLETLib = {0x5ADC9CFC, 0xD055, 0x43E1, {0x9A, 0xFA, 0xD0, 0x5B, 0x9D, 0xBB, 0x39, 0x5C}};

namespace {

// Each property type has one Variant form: int32_t as I4, OleColor as UI4, VariantBool as a
// boolean variant and double as R8; the fromVariant overloads return the conversion's failure
// unchanged.
Variant toVariant(int32_t v) { return Variant::fromI4(v); }
Variant toVariant(OleColor v) { return Variant::fromUI4(v); }
Variant toVariant(VariantBool v) { return Variant::fromVariantBool(v); }
Variant toVariant(double v) { return Variant::fromR8(v); }

HResult fromVariant(const Variant& v, int32_t* out) { return v.toI4(out); }
HResult fromVariant(const Variant& v, OleColor* out) { return v.toUI4(out); }
HResult fromVariant(const Variant& v, VariantBool* out) { return v.toBool(out); }
HResult fromVariant(const Variant& v, double* out) { return v.toR8(out); }

// One table row: get fills the Variant only on success, and put converts its argument first and
// never calls the setter when that conversion fails.
struct PropertyEntry {
    DispId id;
    const char* name;
    std::function<HResult(IGraph*, Variant*)> get;
    std::function<HResult(IGraph*, const Variant&)> put;
};

#define QCOM_PROPERTY_ENTRY(id, name, type) \
    PropertyEntry{id, #name, \
        [](IGraph* g, Variant* v) { type x{}; HResult r = g->get_##name(&x); if (succeeded(r)) *v = toVariant(x); return r; }, \
        [](IGraph* g, const Variant& v) { type x{}; HResult r = fromVariant(v, &x); return failed(r) ? r : g->put_##name(x); }},

const std::vector<PropertyEntry>& properties()
{
    // The table is built on first use; the six stock properties come before the 34 of
    // QCOM_IGRAPH_PROPERTIES, 40 rows in all.
    static const std::vector<PropertyEntry> table = {
        QCOM_PROPERTY_ENTRY(DISPID_BackColor, BackColor, OleColor)
        QCOM_PROPERTY_ENTRY(DISPID_DrawMode, DrawMode, int32_t)
        QCOM_PROPERTY_ENTRY(DISPID_DrawStyle, DrawStyle, int32_t)
        QCOM_PROPERTY_ENTRY(DISPID_DrawWidth, DrawWidth, int32_t)
        QCOM_PROPERTY_ENTRY(DISPID_ForeColor, ForeColor, OleColor)
        QCOM_PROPERTY_ENTRY(DISPID_Enabled, Enabled, VariantBool)
        QCOM_IGRAPH_PROPERTIES(QCOM_PROPERTY_ENTRY)
    };
    return table;
}
#undef QCOM_PROPERTY_ENTRY

struct MethodName {
    DispId id;
    const char* name;
};

// Only names live here; the arguments of each method are handled in invokeMethod.
constexpr MethodName kMethods[] = {
    {DISPID_Draw, "Draw"},
    {DISPID_Cls, "Cls"},
    {DISPID_SetYLinePos, "SetYLinePos"},
    {DISPID_SetYLineColor, "SetYLineColor"},
    {DISPID_SetYLineOnOff, "SetYLineOnOff"},
    {DISPID_SetYLinePenStyle, "SetYLinePenStyle"},
    {DISPID_SetXLinePos, "SetXLinePos"},
    {DISPID_SetXLineColor, "SetXLineColor"},
    {DISPID_SetXLineOnOff, "SetXLineOnOff"},
    {DISPID_SetXLinePenStyle, "SetXLinePenStyle"},
    {DISPID_SetGraphColor, "SetGraphColor"},
    {DISPID_SetSubGraphColor, "SetSubGraphColor"},
    {DISPID_SetHisColor, "SetHisColor"},
    {DISPID_SetHisWidth, "SetHisWidth"},
    {DISPID_SetDispNum, "SetDispNum"},
    {DISPID_SetDispUnitNo, "SetDispUnitNo"},
    {DISPID_SetDispChNo, "SetDispChNo"},
    {DISPID_SetDispOnOff, "SetDispOnOff"},
    {DISPID_SetGraphOffset, "SetGraphOffset"},
};

// Methods taking (long lNo, T value).
template <class T>
HResult callIndexed(IGraph* g, HResult (IGraph::*member)(int32_t, T), const std::vector<Variant>& args)
{
    // Both arguments are required. The index converts as I4 and the value through fromVariant, and
    // either failing stops the call before the member runs.
    if (args.size() != 2) return DISP_E_BADPARAMCOUNT;
    int32_t no = 0;
    T value{};
    HResult r = args[0].toI4(&no);
    if (failed(r)) return r;
    r = fromVariant(args[1], &value);
    if (failed(r)) return r;
    return (g->*member)(no, value);
}

HResult invokeMethod(IGraph* g, DispId id, const std::vector<Variant>& args)
{
    switch (id) {
    case DISPID_Draw: {
        // Draw takes up to five arguments; those not given are passed as default-constructed
        // Variants, e.g. two arguments leave a[2] to a[4] empty.
        if (args.size() > 5) return DISP_E_BADPARAMCOUNT;
        Variant a[5];
        for (size_t i = 0; i < args.size(); ++i) a[i] = args[i];
        return g->Draw(a[0], a[1], a[2], a[3], a[4]);
    }
    case DISPID_Cls: {
        if (args.size() > 1) return DISP_E_BADPARAMCOUNT;
        VariantBool erase = VARIANT_FALSE;
        // erase stays VARIANT_FALSE when no argument is given or it is marked missing.
        if (!args.empty() && !args[0].isMissing()) {
            HResult r = args[0].toBool(&erase);
            if (failed(r)) return r;
        }
        return g->Cls(erase);
    }
    case DISPID_SetYLinePos: return callIndexed<int32_t>(g, &IGraph::SetYLinePos, args);
    case DISPID_SetYLineColor: return callIndexed<OleColor>(g, &IGraph::SetYLineColor, args);
    case DISPID_SetYLineOnOff: return callIndexed<VariantBool>(g, &IGraph::SetYLineOnOff, args);
    case DISPID_SetYLinePenStyle: return callIndexed<int32_t>(g, &IGraph::SetYLinePenStyle, args);
    case DISPID_SetXLinePos: return callIndexed<double>(g, &IGraph::SetXLinePos, args);
    case DISPID_SetXLineColor: return callIndexed<OleColor>(g, &IGraph::SetXLineColor, args);
    case DISPID_SetXLineOnOff: return callIndexed<VariantBool>(g, &IGraph::SetXLineOnOff, args);
    case DISPID_SetXLinePenStyle: return callIndexed<int32_t>(g, &IGraph::SetXLinePenStyle, args);
    case DISPID_SetGraphColor: return callIndexed<OleColor>(g, &IGraph::SetGraphColor, args);
    case DISPID_SetSubGraphColor: return callIndexed<OleColor>(g, &IGraph::SetSubGraphColor, args);
    case DISPID_SetHisColor: return callIndexed<OleColor>(g, &IGraph::SetHisColor, args);
    case DISPID_SetHisWidth: return callIndexed<double>(g, &IGraph::SetHisWidth, args);
    // SetDispNum has no index and takes exactly one argument.
    case DISPID_SetDispNum: {
        if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
        int32_t n = 0;
        HResult r = args[0].toI4(&n);
        return failed(r) ? r : g->SetDispNum(n);
    }
    case DISPID_SetDispUnitNo: return callIndexed<int32_t>(g, &IGraph::SetDispUnitNo, args);
    case DISPID_SetDispChNo: return callIndexed<int32_t>(g, &IGraph::SetDispChNo, args);
    case DISPID_SetDispOnOff: return callIndexed<VariantBool>(g, &IGraph::SetDispOnOff, args);
    case DISPID_SetGraphOffset: return callIndexed<double>(g, &IGraph::SetGraphOffset, args);
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace

HResult invokeIGraph(IGraph* graph, DispId id, uint16_t flags, const std::vector<Variant>& args, Variant* result)
{
    if (!graph) return E_POINTER;
    // Property ids are searched first, one row at a time. When flags hold DISPATCH_PROPERTYPUT it
    // wins over any other bit; e.g. flags 6 is treated as a put.
    for (const PropertyEntry& p : properties()) {
        if (p.id != id) continue;
        if (flags & DISPATCH_PROPERTYPUT) {
            if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
            return p.put(graph, args[0]);
        }
        // A method-style call with no arguments reads the property; result stays untouched on
        // failure or when it is null.
        if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
            if (!args.empty()) return DISP_E_BADPARAMCOUNT;
            Variant value;
            HResult r = p.get(graph, &value);
            if (succeeded(r) && result) *result = value;
            return r;
        }
        // Reached when flags hold none of the three kinds of call.
        return DISP_E_MEMBERNOTFOUND;
    }
    // An id that is not a property can only be called as a method, so a get or put of a method id
    // is refused.
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    HResult r = invokeMethod(graph, id, args);
    // Methods give no value, so a given result is cleared to an empty Variant.
    if (succeeded(r) && result) *result = Variant();
    return r;
}

HResult igraphIdOfName(const QString& name, DispId* id)
{
    if (!id) return E_POINTER;
    // Properties are searched before methods, and the first case-insensitive match wins.
    for (const PropertyEntry& p : properties()) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) { *id = p.id; return S_OK; }
    }
    for (const MethodName& m : kMethods) {
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) { *id = m.id; return S_OK; }
    }
    return DISP_E_UNKNOWNNAME;
}

QString igraphNameOfId(DispId id)
{
    for (const PropertyEntry& p : properties())
        if (p.id == id) return QLatin1String(p.name);
    for (const MethodName& m : kMethods)
        if (m.id == id) return QLatin1String(m.name);
    return {};
}

} // namespace qcom
