// The texts of the comparison and Setting List windows: one item text per row of each
// window, and every id these windows and the value texts use present in both language
// tables.
#include "settings_files/compare_rows.h"
#include "settings_files/list_rows.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_texts.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace sfile;

QSet<long> tableIds(const QString& lang)
{
    QSet<long> ids;
    QFile f(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/frame/lang/FWRES%1.txt").arg(lang));
    if (!f.open(QIODevice::ReadOnly))
        return ids;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        bool ok = false;
        const long id = line.left(tab).toLong(&ok);
        if (ok && tab > 0 && line.size() > tab + 1)
            ids.insert(id);
    }
    return ids;
}

TEST(SettingsFileWindowTexts, ItemTextsCoverEveryRowOfTheirWindow)
{
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(static_cast<int>(compareItemIds(t).size()), compareRowCount(t) + 1) << t;
        EXPECT_EQ(static_cast<int>(listItemIds(t).size()), listRowCount(t) + 1) << t;
    }
    EXPECT_EQ(compareItemIds(2)[17], 690);
    EXPECT_EQ(listItemIds(2)[17], 682);
    EXPECT_EQ(compareItemIds(4)[23], 614);
    EXPECT_EQ(listItemIds(4)[23], 613);
    EXPECT_EQ(compareItemIds(6)[10], 0);
}

TEST(SettingsFileWindowTexts, EveryIdHasItsTextInBothLanguages)
{
    const QSet<long> japanese = tableIds(QStringLiteral("JPN"));
    const QSet<long> english = tableIds(QStringLiteral("ENG"));
    ASSERT_FALSE(japanese.isEmpty());
    QList<long> ids = valueTextIds();
    ids += windowTextIds();
    for (long id : ids) {
        EXPECT_TRUE(japanese.contains(id)) << "Japanese " << id;
        EXPECT_TRUE(english.contains(id)) << "English " << id;
    }
}

} // namespace
