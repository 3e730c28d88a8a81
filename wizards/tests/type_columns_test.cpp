// The wizards' per-type columns against the scaling and analogue-output tables.
#include "wizards/type_columns.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Appends the type number of each catalogue row the test holds for, in row order, as one digit:
// types 0, 2, 4 and 5 give "0245"; a type above 9 would give a non-digit character.
template <typename Holds>
std::string typesWhere(Holds holds)
{
    std::string s;
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows())
        if (holds(row))
            s += char('0' + row.type);
    return s;
}

// Each expected string is a column of type_columns.h read as digits, so changing a column or the
// catalogue's row order fails here.
TEST(WizardTypeColumns, FollowTheScalingTables)
{
    const struct {
        const char* what;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"kilovolt unit", typesWhere([](const lnk::AmpTypeRow& r) { return wiz::kKilovoltUnit[r.type]; }), "4"},
        {"own block re-read", typesWhere([](const lnk::AmpTypeRow& r) { return wiz::kOwnScalingBlock[r.type]; }),
         "0245"},
        {"sensing-mode row", typesWhere([](const lnk::AmpTypeRow& r) { return wiz::kSensingModeRow[r.type]; }), "0"},
        {"inverse point 1 to C044",
         typesWhere([](const lnk::AmpTypeRow& r) { return std::string(wiz::kInverseDisplayCode[r.type]) == "C044"; }),
         "0"},
        {"inverse point 1 to C02E",
         typesWhere([](const lnk::AmpTypeRow& r) { return std::string(wiz::kInverseDisplayCode[r.type]) == "C02E"; }),
         "123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

} // namespace
