// The texts of the comparison and Setting List windows: one item text per row of each
// window, and every id these windows and the value texts use present in both language
// tables.
#include "settings_files/compare_rows.h"
#include "settings_files/list_rows.h"
#include "settings_files/narrow_text.h"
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

// Narrow characters: full-width letters, digits, signs, blanks and katakana with their
// voicing marks become half-width; what has no half-width form stays.
TEST(SettingsFileWindowTexts, NarrowTextTakesTheHalfWidthForms)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ホールド・トリガ", "ﾎｰﾙﾄﾞ･ﾄﾘｶﾞ"},
        {"パーティクル設定", "ﾊﾟｰﾃｨｸﾙ設定"},
        {"ＡＢＣ　ｘｙｚ０１９！（）～", "ABC xyz019!()~"},
        {"ヴァッ「ポ」。、", "ｳﾞｧｯ｢ﾎﾟ｣｡､"},
        {"ヰヶひらがな漢字→", "ヰヶひらがな漢字→"},
        {"Hold / Trigger", "Hold / Trigger"},
    };
    for (const auto& [full, half] : cases)
        EXPECT_EQ(narrowText(QString::fromUtf8(full)), QString::fromUtf8(half)) << full;
}

} // namespace
