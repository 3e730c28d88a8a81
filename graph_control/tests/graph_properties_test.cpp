// Properties and methods of the graph control: defaults, put and get through the
// interface and by dispatch id, the members that share state, and the dirty flag.
#include "graph_control/tests/graph_test_support.h"

#include <gtest/gtest.h>

using namespace qcom;
using quillet::testing::ControlHolder;

namespace {

// One row per property: its dispatch id, the variant type a get returns, the default, a second
// value for a put and get round trip, and whether that put marks the control dirty.
struct PropertyDefault {
    const char* name;
    DispId id;
    VarType type;
    double value;      // the default as a number (Booleans -1 / 0)
    double other;      // another valid value for the put/get round trip
    bool setsDirty;
};

// Defaults as the control documents them; colours are 00BBGGRR.
const PropertyDefault kProperties[] = {
    {"BackColor", -501, VT_UI4, 0, 0x80000005, true},
    {"DrawMode", -507, VT_I4, 13, 7, false},
    {"DrawStyle", -508, VT_I4, 0, 2, false},
    {"DrawWidth", -509, VT_I4, 1, 3, false},
    {"ForeColor", -513, VT_UI4, 12566463, 0x123456, false},
    {"Enabled", -514, VT_BOOL, -1, 0, true},
    {"GraphType", 1, VT_I4, 0, 1, false},
    {"L_HisColor", 2, VT_UI4, 16777088, 0x80000008, false},
    {"H_HisColor", 3, VT_UI4, 16761087, 0x00FF00, false},
    {"L_HisWidth", 4, VT_R8, 0, 2.5, false},
    {"H_HisWidth", 5, VT_R8, 0, 7.25, false},
    {"L2_Color", 6, VT_UI4, 16711935, 0x80000001, false},
    {"L1_Color", 7, VT_UI4, 16776960, 1, false},
    {"P_Color", 8, VT_UI4, 49152, 2, false},
    {"L_Color", 9, VT_UI4, 16711680, 3, false},
    {"H_Color", 10, VT_UI4, 255, 4, false},
    {"L2_OnOff", 11, VT_BOOL, 0, -1, true},
    {"L1_OnOff", 12, VT_BOOL, 0, -1, true},
    {"P_OnOff", 13, VT_BOOL, 0, -1, true},
    {"L_OnOff", 14, VT_BOOL, -1, 0, true},
    {"H_OnOff", 15, VT_BOOL, -1, 0, true},
    {"L2_line", 16, VT_R8, 0, -3.5, true},
    {"L1_line", 17, VT_R8, 100, 1e9, true},
    {"P_line", 18, VT_R8, 45, 46, true},
    {"L_line", 19, VT_R8, 10, 11, true},
    {"H_line", 20, VT_R8, 90, 75, true},
    {"LowColor", 21, VT_UI4, 49344, 5, false},
    {"PassColor", 22, VT_UI4, 49152, 6, false},
    {"HighColor", 23, VT_UI4, 33023, 7, false},
    {"TimColor", 24, VT_UI4, 16744703, 8, false},
    {"OnOff_LOW", 25, VT_BOOL, -1, 0, false},
    {"OnOff_PASS", 26, VT_BOOL, -1, 0, false},
    {"OnOff_HIGH", 27, VT_BOOL, -1, 0, false},
    {"OnOff_TIM", 28, VT_BOOL, -1, 0, false},
    {"pintHoldGraphFlag", 29, VT_BOOL, 0, -1, false},
    {"pdblKeisu", 30, VT_R8, 1, 10000, false},
    {"pdblScaleYBot", 31, VT_R8, 0, -50, false},
    {"pdblScaleYTop", 32, VT_R8, 100, 400, false},
    {"pdblOffSet", 33, VT_R8, 50, 0.125, false},
    {"LineColor", 34, VT_UI4, 16777215, 0x808080, true},
};

// Turns a table number into a variant of the row's type. VT_R8 and any other type take the double
// unchanged, so a colour such as 0x80000005 goes in as an unsigned 32-bit value and a Boolean as
// -1 or 0.
Variant variantOf(VarType type, double value)
{
    switch (type) {
    case VT_UI4: return Variant::fromUI4(static_cast<uint32_t>(value));
    case VT_I4: return Variant::fromI4(static_cast<int32_t>(value));
    case VT_BOOL: return Variant::fromVariantBool(static_cast<VariantBool>(value));
    default: return Variant::fromR8(value);
    }
}

double numberOf(const Variant& v)
{
    double d = 0;
    // Integer kinds, Booleans included, are read through integer(); every other kind goes through
    // toR8.
    if (v.vt() == VT_UI4 || v.vt() == VT_I4 || v.vt() == VT_BOOL) return static_cast<double>(v.integer());
    v.toR8(&d);
    return d;
}

} // namespace

TEST(GraphProperties, EveryPropertyHasItsDefaultAndTypeByDispatch)
{
    ControlHolder c;
    for (const auto& p : kProperties) {
        SCOPED_TRACE(p.name);
        Variant v;
        // getProperty goes through dispatch by id, not through the typed get methods, so both the
        // id and the variant type a get returns are checked.
        ASSERT_EQ(getProperty(c.control, p.id, &v), S_OK);
        EXPECT_EQ(v.vt(), p.type);
        EXPECT_EQ(numberOf(v), p.value);
        DispId id = 0;
        // The name is upper-cased before the lookup, so a match also shows that names are found
        // regardless of case.
        ASSERT_EQ(c->GetIDsOfNames(QString::fromLatin1(p.name).toUpper(), &id), S_OK);
        EXPECT_EQ(id, p.id);
    }
}

TEST(GraphProperties, PutThenGetReturnsTheValueAsPassedAndMarksDirtyWhereDocumented)
{
    for (const auto& p : kProperties) {
        SCOPED_TRACE(p.name);
        // Each row uses a fresh control, so one row's put cannot leave the next row dirty.
        ControlHolder c;
        MemoryStream sink;
        // Saving with true clears the dirty flag, so IsDirty can report S_OK below only because of
        // the put.
        ASSERT_EQ(c->Save(&sink, true), S_OK);
        ASSERT_EQ(c->IsDirty(), S_FALSE);
        ASSERT_EQ(putProperty(c.control, p.id, variantOf(p.type, p.other)), S_OK);
        Variant v;
        ASSERT_EQ(getProperty(c.control, p.id, &v), S_OK);
        // The get returns the value as it was put; system colours such as 0x80000008 come back
        // untranslated.
        EXPECT_EQ(numberOf(v), p.other);
        // Only rows with setsDirty true may turn IsDirty to S_OK. Puts of the other properties
        // must leave it at S_FALSE.
        EXPECT_EQ(c->IsDirty() == S_OK, p.setsDirty);
    }
}

TEST(GraphProperties, BooleansAreStoredSignExtendedAndReadBackAsSixteenBits)
{
    ControlHolder c;
    // A Boolean other than -1 or 0 is stored as given: 1 stays 1 in the P line's intOnOff, while
    // VARIANT_TRUE is kept as -1.
    ASSERT_EQ(c->put_P_OnOff(static_cast<VariantBool>(1)), S_OK);
    EXPECT_EQ(c->state().xLines[quillet::kLinePass].intOnOff, 1);
    ASSERT_EQ(c->put_P_OnOff(VARIANT_TRUE), S_OK);
    EXPECT_EQ(c->state().xLines[quillet::kLinePass].intOnOff, -1);
    VariantBool b = 0;
    // After the -1 store, the P line reads back as VARIANT_TRUE.
    c->get_P_OnOff(&b);
    EXPECT_EQ(b, VARIANT_TRUE);
}

TEST(GraphProperties, ColourPutsStoreTheTranslatedFormExceptTheThresholdLineColours)
{
    ControlHolder c;
    // A system colour: the get returns it as passed, the drawing uses its RGB value.
    ASSERT_EQ(c->put_BackColor(0x80000005), S_OK);
    OleColor back = 0;
    c->get_BackColor(&back);
    EXPECT_EQ(back, 0x80000005u);
    // backColor keeps two forms: passed, which the get returns, and rgb, in which 0x80000005 has
    // become white.
    EXPECT_EQ(c->state().backColor.rgb, 0x00FFFFFFu);

    // The HIGH line keeps the colour SetXLineColor stored; the get shows the put.
    ASSERT_EQ(c->SetXLineColor(0, 0x00112233), S_OK);
    // put_H_Color changes what get_H_Color returns but not xLines[0].lngColor, which stays at
    // 0x00112233 from SetXLineColor.
    ASSERT_EQ(c->put_H_Color(0x00445566), S_OK);
    OleColor h = 0;
    c->get_H_Color(&h);
    EXPECT_EQ(h, 0x00445566u);
    EXPECT_EQ(c->state().xLines[0].lngColor.rgb, 0x00112233u);

    // An untranslatable colour is kept as passed and leaves the RGB form alone.
    ASSERT_EQ(c->put_LineColor(0x05000001), S_OK);
    OleColor line = 0;
    c->get_LineColor(&line);
    EXPECT_EQ(line, 0x05000001u);
    // 0x00FFFFFF is LineColor's default, 16777215, left as it was by the untranslatable put.
    EXPECT_EQ(c->state().lineColor.rgb, 0x00FFFFFFu);
}

TEST(GraphProperties, MethodsAndPropertiesShareTheirState)
{
    ControlHolder c;
    // Index 0 of SetXLinePos is the H line, so H_line reads 75.
    ASSERT_EQ(callMethod(c.control, DISPID_SetXLinePos, {Variant::fromI4(0), Variant::fromI4(75)}), S_OK);
    double h = 0;
    c->get_H_line(&h);
    EXPECT_EQ(h, 75.0);

    // Index 0 of SetSubGraphColor is TimColor.
    ASSERT_EQ(callMethod(c.control, DISPID_SetSubGraphColor, {Variant::fromI4(0), Variant::fromUI4(0x0000FF)}), S_OK);
    OleColor tim = 0;
    c->get_TimColor(&tim);
    EXPECT_EQ(tim, 0x0000FFu);

    // Index 1 of SetHisColor is the L band colour, and index 0 of SetHisWidth is the H band width.
    ASSERT_EQ(c->SetHisColor(1, 0x00ABCDEF), S_OK);
    ASSERT_EQ(c->SetHisWidth(0, 12.5), S_OK);
    OleColor band = 0;
    double width = 0;
    c->get_L_HisColor(&band);
    c->get_H_HisWidth(&width);
    EXPECT_EQ(band, 0x00ABCDEFu);
    EXPECT_EQ(width, 12.5);

    // Index 2 of SetXLineOnOff is the L line.
    ASSERT_EQ(c->SetXLineOnOff(2, VARIANT_FALSE), S_OK);
    VariantBool low = -1;
    c->get_L_OnOff(&low);
    EXPECT_EQ(low, VARIANT_FALSE);
}

TEST(GraphProperties, MethodsChangeTheirTablesAndIgnoreIndicesOutside)
{
    ControlHolder c;
    const auto before = c->state();
    // -1 lies below every table, 10 just past the ten Y lines and the ten display slots, 13 just
    // past the thirteen X lines, and 100 past all of them. Each of these calls still returns S_OK.
    const int32_t outside[] = {-1, 10, 13, 100};
    for (int32_t no : outside) {
        EXPECT_EQ(c->SetYLinePos(no, 5), S_OK);
        EXPECT_EQ(c->SetXLinePos(no, 5), S_OK);
        EXPECT_EQ(c->SetGraphColor(no, 5), S_OK);
        EXPECT_EQ(c->SetSubGraphColor(no, 5), S_OK);
        EXPECT_EQ(c->SetHisWidth(no, 5), S_OK);
        EXPECT_EQ(c->SetDispUnitNo(no, 5), S_OK);
        EXPECT_EQ(c->SetGraphOffset(no, 5), S_OK);
    }
    // Line 12 and slot 9 are the last of their tables.
    c->SetXLinePos(12, 33);
    c->SetYLinePos(9, 125);
    c->SetDispUnitNo(9, 3);
    c->SetDispChNo(9, 4);
    c->SetDispOnOff(9, VARIANT_TRUE);
    c->SetGraphOffset(9, 20);
    const auto& s = c->state();
    EXPECT_EQ(s.xLines[12].dblPos, 33);
    EXPECT_EQ(s.yLines[9].lngPos, 125);
    EXPECT_EQ(s.dispSlots[9].lngUnitNo, 3);
    EXPECT_EQ(s.dispSlots[9].lngChNo, 4);
    EXPECT_EQ(s.dispSlots[9].intOnOff, -1);
    EXPECT_EQ(s.dispSlots[9].dblOffset, 20);
    // Rows and slots are compared by their passed colour with the copy taken before the
    // out-of-range calls, so those colour calls wrote into neither table.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.rows[i].lngColor.passed, before.rows[i].lngColor.passed);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.dispSlots[i].lngColor.passed, before.dispSlots[i].lngColor.passed);
}

TEST(GraphProperties, TablesStartWithTheirDefaults)
{
    ControlHolder c;
    const auto& s = c->state();
    const uint32_t slotColors[] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                   0xFFFF00, 0xFF00FF, 0x646464, 0x0000A0, 0x00A000};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.dispSlots[i].lngColor.rgb, slotColors[i]);
        EXPECT_EQ(s.dispSlots[i].lngUnitNo, -1);
        EXPECT_EQ(s.dispSlots[i].lngChNo, -1);
        // Only slot 0 starts switched on, which agrees with dispNum 1 below.
        EXPECT_EQ(s.dispSlots[i].intOnOff != 0, i == 0);
    }
    const int penStyles[] = {3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(s.xLines[i].lngPenStyle, penStyles[i]);
        if (i >= 5) {
            EXPECT_EQ(s.xLines[i].intOnOff, 0);
        }
    }
    // Only the first three Y lines have a colour of their own. All ten start off, with pen style
    // 2.
    const uint32_t yColors[] = {0xFFFF00, 0xFF00FF, 0x0080FF, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(s.yLines[i].lngColor.rgb, yColors[i]);
        EXPECT_EQ(s.yLines[i].intOnOff, 0);
        EXPECT_EQ(s.yLines[i].lngPenStyle, 2);
    }
    EXPECT_EQ(s.dispNum, 1);
}

TEST(GraphProperties, DispatchConvertsArgumentsAndRejectsWrongCalls)
{
    ControlHolder c;
    // Cls without its argument counts as Cls(False).
    EXPECT_EQ(callMethod(c.control, DISPID_Cls, {}), S_OK);
    EXPECT_EQ(callMethod(c.control, DISPID_Cls, {Variant::missing()}), S_OK);
    // A colour passed as a negative Long keeps its bits.
    EXPECT_EQ(putProperty(c.control, DISPID_ForeColor, Variant::fromI4(-2147483643)), S_OK);
    OleColor fore = 0;
    c->get_ForeColor(&fore);
    EXPECT_EQ(fore, 0x80000005u);
    // A double put into a Long rounds half to even.
    EXPECT_EQ(putProperty(c.control, DISPID_DrawWidth, Variant::fromR8(2.5)), S_OK);
    int32_t width = 0;
    c->get_DrawWidth(&width);
    EXPECT_EQ(width, 2);

    // An unknown id, a wrong count of arguments, a string that is not a number, and a double
    // beyond the Long range each give their own error code.
    EXPECT_EQ(c->Invoke(999, DISPATCH_METHOD, {}, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(callMethod(c.control, DISPID_SetXLinePos, {Variant::fromI4(0)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(callMethod(c.control, DISPID_SetXLinePos, {Variant::fromI4(0), Variant::fromString("x")}),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(putProperty(c.control, DISPID_DrawMode, Variant::fromR8(1e12)), DISP_E_OVERFLOW);
    DispId id = 0;
    // TimeColor is only the property-bag name; dispatch knows the property as TimColor.
    EXPECT_EQ(c->GetIDsOfNames("TimeColor", &id), DISP_E_UNKNOWNNAME);
}

TEST(GraphProperties, InterfaceQueryGivesEachInterfaceOfTheOneObject)
{
    ControlHolder c;
    const Guid* supported[] = {&IID_IUnknown, &IID_IDispatch, &IID_IGraph, &IID_IPersistStreamInit,
                               &IID_IPersistPropertyBag, &IID_IControlWindow};
    // Each interface pointer is released at once, which keeps the object's reference count
    // balanced.
    for (const Guid* iid : supported) {
        void* p = nullptr;
        ASSERT_EQ(c->QueryInterface(*iid, &p), S_OK) << iid->toString().toStdString();
        ASSERT_NE(p, nullptr);
        static_cast<IUnknown*>(p)->Release();
    }
    // Identity: the dispatch and the graph interface are the same object.
    ComPtr<IDispatch> disp;
    ComPtr<IGraph> graph;
    ASSERT_EQ(c->QueryInterface(IID_IDispatch, disp.put()), S_OK);
    ASSERT_EQ(c->QueryInterface(IID_IGraph, graph.put()), S_OK);
    // The IGraph pointer, seen as IDispatch, has the same address as the IDispatch pointer, so a
    // single object serves both.
    EXPECT_EQ(static_cast<IDispatch*>(graph.get()), disp.get());
    // The out pointer is preset to 1 so that the test can see it set to null on failure.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(c->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
}
