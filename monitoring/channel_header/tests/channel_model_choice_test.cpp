// The offline model choice: distinct labels, whole-label matching and the label of a
// type code.
#include "monitoring/channel_header/channel_model_choice.h"

#include <gtest/gtest.h>

using namespace channelheader;

namespace {

const QStringList kList = {
    QStringLiteral("KQ-MV1 ,0"), QStringLiteral("KQ-MV1-R,2"), QStringLiteral("KQ-MV2,1"),
    QStringLiteral("KQ-MV1,0"),  QStringLiteral("KS-MV6, 6"),
};

} // namespace

TEST(ModelChoice, DistinctLabelsInListOrder)
{
    EXPECT_EQ(distinctLabels(kList), (QStringList{QStringLiteral("KQ-MV1"), QStringLiteral("KQ-MV1-R"),
                                                  QStringLiteral("KQ-MV2"), QStringLiteral("KS-MV6")}));
}

TEST(ModelChoice, MatchesTheWholeLabel)
{
    // "KQ-MV1" is part of "KQ-MV1-R" but only its own entry matches.
    EXPECT_EQ(findEntryByLabel(kList, QStringLiteral("KQ-MV1")), 0);
    EXPECT_EQ(findEntryByLabel(kList, QStringLiteral("KQ-MV1-R")), 1);
    EXPECT_EQ(findEntryByLabel(kList, QStringLiteral("MV2")), -1);
    EXPECT_EQ(entryTypeCode(kList[1]), 2);
    EXPECT_EQ(entryTypeCode(kList[4]), 6);
    EXPECT_EQ(entryTypeCode(QStringLiteral("nolabel")), -1);
}

TEST(ModelChoice, LabelOfATypeCode)
{
    // The type code is not the list position: type 1 is the third label.
    EXPECT_EQ(labelIndexForType(kList, 1), 2);
    EXPECT_EQ(labelIndexForType(kList, 2), 1);
    EXPECT_EQ(labelIndexForType(kList, 6), 3);
    EXPECT_EQ(labelIndexForType(kList, 4), -1);
}
