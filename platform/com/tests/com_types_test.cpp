// Identifiers, variants, arrays and colour translation of the component-object layer.
#include "platform/com/com_host.h"
#include "platform/com/control_window.h"
#include "platform/com/ole_color.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>

using namespace qcom;

TEST(Guid, TextFormRoundTripsAndBadTextIsRefused)
{
    // The first three fields print as 8, 4 and 4 hex digits and the eight bytes as 4 and 12
    // digits, upper case and inside braces.
    const Guid g = {0x0123ABCD, 0x4567, 0x89EF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    EXPECT_EQ(g.toString(), "{0123ABCD-4567-89EF-0123-456789ABCDEF}");
    // Parsing accepts lower-case digits and text without braces.
    EXPECT_EQ(Guid::fromString("0123abcd-4567-89ef-0123-456789abcdef"), g);
    EXPECT_EQ(Guid::fromString(g.toString()), g);
    // Refused in turn: empty text, a missing closing brace, a missing hyphen between the byte
    // groups, a non-hex digit, and a last group one digit short.
    for (const char* bad : {"", "{0123ABCD-4567-89EF-0123-456789ABCDEF", "{0123ABCD-4567-89EF-0123456789ABCDEF}",
                            "{0123ABCG-4567-89EF-0123-456789ABCDEF}", "{0123ABCD-4567-89EF-0123-456789ABCDE}"})
        EXPECT_FALSE(Guid::fromString(bad).has_value()) << bad;
}

TEST(Variant, ConversionsFollowAutomationCoercion)
{
    struct Case {
        const char* what;
        Variant value;
        HResult i4;
        int32_t i4Value;
    };
    const Case cases[] = {
        {"I4", Variant::fromI4(-5), S_OK, -5},
        {"R8 half to even down", Variant::fromR8(2.5), S_OK, 2},
        {"R8 half to even up", Variant::fromR8(3.5), S_OK, 4},
        {"R8 negative half", Variant::fromR8(-2.5), S_OK, -2},
        {"R8 too big", Variant::fromR8(3e9), DISP_E_OVERFLOW, 0},
        {"Bool true", Variant::fromBool(true), S_OK, -1},
        {"text", Variant::fromString(" 42 "), S_OK, 42},
        {"bad text", Variant::fromString("4x"), DISP_E_TYPEMISMATCH, 0},
        {"UI4 above Long", Variant::fromUI4(0x80000000u), DISP_E_OVERFLOW, 0},
        {"empty", Variant(), S_OK, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int32_t out = 12345;
        EXPECT_EQ(k.value.toI4(&out), k.i4);
        if (k.i4 == S_OK) {
            EXPECT_EQ(out, k.i4Value);
        }
    }
    uint32_t colour = 0;
    // -1 comes back as 0xFFFFFFFF: an unsigned conversion keeps the bits of a negative Long.
    EXPECT_EQ(Variant::fromI4(-1).toUI4(&colour), S_OK);
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    VariantBool b = 0;
    // Any non-zero number, 0.5 included, is True.
    EXPECT_EQ(Variant::fromR8(0.5).toBool(&b), S_OK);
    EXPECT_EQ(b, VARIANT_TRUE);
    EXPECT_EQ(Variant::fromString("False").toBool(&b), S_OK);
    EXPECT_EQ(b, VARIANT_FALSE);
    int16_t i2 = 0;
    EXPECT_EQ(Variant::fromI4(40000).toI2(&i2), DISP_E_OVERFLOW);
    Variant arr = Variant::fromArray(std::make_shared<SafeArray>(std::vector<SafeArray::Bound>{{0, 1}}));
    EXPECT_TRUE(arr.isArray());
    int32_t i4 = 0;
    EXPECT_EQ(arr.toI4(&i4), DISP_E_TYPEMISMATCH);
}

TEST(SafeArray, BoundsAndElementsAreCheckedPerDimension)
{
    // Dimension 1 runs from -3 over 4 elements, so its upper bound is -3 + 4 - 1 = 0; dimension 2
    // runs from 0 to 1.
    SafeArray a({{-3, 4}, {0, 2}});
    int32_t lo = 0, hi = 0;
    ASSERT_EQ(a.lbound(1, &lo), S_OK);
    ASSERT_EQ(a.ubound(1, &hi), S_OK);
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(a.lbound(3, &lo), DISP_E_BADINDEX);
    ASSERT_EQ(a.put({-3, 1}, 7), S_OK);
    ASSERT_EQ(a.put({0, 0}, 9), S_OK);
    int32_t v = 0;
    ASSERT_EQ(a.get({-3, 1}, &v), S_OK);
    EXPECT_EQ(v, 7);
    ASSERT_EQ(a.get({0, 0}, &v), S_OK);
    EXPECT_EQ(v, 9);
    // Refused: 1 above dimension 1, -4 below it, 2 past dimension 2, and one or three indices for
    // a two-dimensional array.
    for (std::vector<int32_t> bad : {std::vector<int32_t>{1, 0}, {-4, 0}, {0, 2}, {0}, {0, 0, 0}})
        EXPECT_EQ(a.get(bad, &v), DISP_E_BADINDEX);
    // A zero count gives an upper bound one below the lower bound: 5 + 0 - 1 = 4.
    SafeArray empty({{5, 0}, {0, 2}});
    ASSERT_EQ(empty.ubound(1, &hi), S_OK);
    EXPECT_EQ(hi, 4);
}

TEST(OleColor, TranslatesRgbAndSystemColoursAndLeavesTheResultAloneOtherwise)
{
    struct Case {
        uint32_t ole;
        HResult result;
        uint32_t rgb;
    };
    // High bytes 0 and 2 keep the low three bytes as RGB; 0x80000005 and 0x80000008 are translated
    // system colours, while 0x8000001F, high byte 1 and high byte 0xFF are refused.
    const Case cases[] = {
        {0x00123456, S_OK, 0x123456},
        {0x02123456, S_OK, 0x123456},
        {0x80000005, S_OK, 0xFFFFFF},   // window background
        {0x80000008, S_OK, 0x000000},   // window text
        {0x8000001F, E_INVALIDARG, 0xABCDEF},
        {0x01000003, E_INVALIDARG, 0xABCDEF},
        {0xFF000000, E_INVALIDARG, 0xABCDEF},
    };
    for (const Case& k : cases) {
        // The output is preset to 0xABCDEF to show that a refused colour leaves it unchanged.
        uint32_t rgb = 0xABCDEF;
        EXPECT_EQ(translateOleColor(k.ole, &rgb), k.result) << std::hex << k.ole;
        EXPECT_EQ(rgb, k.rgb) << std::hex << k.ole;
    }
}

TEST(Extent, HimetricAndPixelsConvertAtNinetySixDotsPerInch)
{
    // At 96 dots per inch an inch is 2540 himetric: 13229 * 96 / 2540 = 499.99, which rounds to
    // 500 pixels.
    EXPECT_EQ(himetricToPixels(13229), 500);
    EXPECT_EQ(himetricToPixels(7937), 300);
    EXPECT_EQ(himetricToPixels(2646), 100);
    // Back again, 500 * 2540 / 96 = 13229.17 rounds to 13229; negative pixels give 0.
    EXPECT_EQ(pixelsToHimetric(500), 13229u);
    EXPECT_EQ(pixelsToHimetric(100), 2646u);
    EXPECT_EQ(pixelsToHimetric(-3), 0u);
}

TEST(ComHost, ProgIdsResolveDirectlyOrThroughTheirCurrentVersion)
{
    RegistryFile reg;
    reg.setValue("HKEY_CLASSES_ROOT\\Thing.1\\CLSID", {}, "{0123ABCD-4567-89EF-0123-456789ABCDEF}");
    reg.setValue("HKEY_CLASSES_ROOT\\Thing\\CurVer", {}, "Thing.1");
    reg.setValue("HKEY_CLASSES_ROOT\\Loop\\CurVer", {}, "Loop");
    reg.setValue("HKEY_CLASSES_ROOT\\Bad.1\\CLSID", {}, "not a guid");
    Guid g;
    EXPECT_EQ(clsidFromProgId(reg, "Thing.1", &g), S_OK);
    EXPECT_EQ(g.data1, 0x0123ABCDu);
    // The lower-case name finds Thing, whose CurVer Thing.1 then gives the class.
    EXPECT_EQ(clsidFromProgId(reg, "thing", &g), S_OK);
    // Expected as not registered: a CurVer naming itself, a CLSID value that is no identifier, a
    // name containing a backslash, and the empty name.
    EXPECT_EQ(clsidFromProgId(reg, "Loop", &g), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(clsidFromProgId(reg, "Bad.1", &g), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(clsidFromProgId(reg, "Thing.1\\CLSID", &g), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(clsidFromProgId(reg, "", &g), REGDB_E_CLASSNOTREG);
    QString path;
    // The registry has no server entry for the class just resolved.
    EXPECT_EQ(serverPathOfClass(reg, g, &path), REGDB_E_CLASSNOTREG);
}
