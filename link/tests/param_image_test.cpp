/*
 * Checks the point-factor helpers and the table that maps typParamImage members by name. It covers
 * the factor for each decimal code, division that passes a zero factor through, and the order and
 * uniqueness of field names. It also covers set and get through indexes with their range checks,
 * and the settings key a field gets for each amplifier type.
 */
#include "link/param_record.h"
#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(PointFactor, CodesZeroToFourAndOutside)
{
    // Codes 0 to 4 give 10^(4 − code), and any other code gives 0.
    const struct {
        int code;
        double factor;
    } cases[] = {{0, 10000}, {1, 1000}, {2, 100}, {3, 10}, {4, 1}, {5, 0}, {-1, 0}, {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fnkPointFactor(c.code), c.factor) << "code " << c.code;
}

TEST(PointFactor, ZeroFactorNeverDivides)
{
    EXPECT_EQ(lnk::divideByFactor(12345, 100), 123.45);
    EXPECT_EQ(lnk::divideByFactor(12345, 0), 12345);
    // Code 9 gives factor 0, so -7 comes back unchanged.
    EXPECT_EQ(lnk::divideByFactor(-7, fnkPointFactor(9)), -7);
}

TEST(ParamImageFields, TableFollowsTheRecord)
{
    const auto& fields = lnk::paramImageFields();
    ASSERT_FALSE(fields.empty());
    EXPECT_STREQ(fields.front().name, "intSensorType");
    EXPECT_STREQ(fields.back().name, "lngCutters");
    std::set<std::string> names;
    // insert reports false on a repeated name, which flags it.
    for (const auto& f : fields)
        EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;

    // Writing each field through the table lands in the member of that name.
    typParamImage image;
    const int hold = lnk::paramImageFieldIndex("lngHold");
    const int span = lnk::paramImageFieldIndex("dblSpan");
    const int wind = lnk::paramImageFieldIndex("intHighPowerWind");
    ASSERT_GE(hold, 0);
    EXPECT_TRUE(lnk::paramImageSet(image, hold, 6.5));      // halves go to the even neighbour
    EXPECT_TRUE(lnk::paramImageSet(image, span, -1.25));
    EXPECT_TRUE(lnk::paramImageSet(image, wind, 3));
    EXPECT_EQ(image.lngHold, 6);
    EXPECT_EQ(image.dblSpan, -1.25);
    EXPECT_EQ(image.intHighPowerWind, 3);
    double v = 0;
    EXPECT_TRUE(lnk::paramImageGet(image, span, v));
    EXPECT_EQ(v, -1.25);
}

TEST(ParamImageFields, OutOfRangeAndUnknown)
{
    typParamImage image;
    const int wind = lnk::paramImageFieldIndex("intHighPowerWind");
    // 40000 does not fit in 16 bits, so the set fails and leaves the member at 0.
    EXPECT_FALSE(lnk::paramImageSet(image, wind, 40000));   // beyond 16 bits
    EXPECT_EQ(image.intHighPowerWind, 0);
    // An unknown name gives index -1, which both get and set reject.
    EXPECT_EQ(lnk::paramImageFieldIndex("noSuchField"), -1);
    double v = 0;
    EXPECT_FALSE(lnk::paramImageGet(image, -1, v));
    EXPECT_FALSE(lnk::paramImageSet(image, 100000, 1));
}

TEST(ParamImageFields, SettingsKeyDependsOnType)
{
    // An empty key means no settings key. For example, intSensorType has a key for type 1 but not
    // for type 5, where lngSensorForm takes "SENSOR TYPE=".
    const struct {
        const char* field;
        int type;
        const char* key;
    } cases[] = {
        {"intSensorType", 1, "SENSOR TYPE="},
        {"intSensorType", 5, ""},
        {"lngSensorForm", 5, "SENSOR TYPE="},
        {"lngDifferentialFunction", 0, "DIFFERENTIAL FUNCTION="},
        {"lngDifferentialFunction", 1, "COMPRISON="},
        {"lngDifferentialFunction", 3, ""},
        {"lngClampLevel", 2, "CLAMP LEVEL= "},
        {"dblIntensityHysteresis", 2, "HYSTERESIS="},
        {"dblPointFactor", 0, ""},
        {"lngPoint", 6, "DECIMAL POINT="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lnk::paramImageKey(lnk::paramImageFieldIndex(c.field), c.type), QString::fromLatin1(c.key))
            << c.field << " type " << c.type;
}
