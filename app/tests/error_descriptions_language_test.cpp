// The description after message 432 in a Japanese run: a failed read of the link, a fault
// the link finds in its own data and a run-time error raised in the runtime's words are
// all told in Japanese, with the program's own message boxes and link hooks.
#include "app/tests/detection_test_support.h"

#include "link/defaults.h"
#include "link/group_readers.h"
#include "platform/vb_error.h"

#include <QRegularExpression>

using detecttest::DetectionFixture;

namespace {

class JapaneseErrorDescriptionsTest : public DetectionFixture {
protected:
    void SetUp() override
    {
        DetectionFixture::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(false));
        gLngEnglish = 0;
    }
    void TearDown() override
    {
        DetectionFixture::TearDown();
        ASSERT_TRUE(startup_test::loadLanguage(true));
    }
    // The text of the last box, from the description label on ("エラー内容: ...").
    QString lastDescription() const
    {
        if (boxes.shown().isEmpty())
            return QStringLiteral("<no box>");
        const QString text = boxes.shown().last().text;
        const qsizetype at = text.indexOf(QStringLiteral("エラー内容"));
        return at < 0 ? QStringLiteral("<no description in: %1>").arg(text) : text.mid(at);
    }
    // An English word: three Latin letters in a row.
    static bool holdsEnglish(const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        return text.contains(word);
    }
};

TEST_F(JapaneseErrorDescriptionsTest, AReadRefusedByTheAmplifierIsDescribedInJapanese)
{
    sim = std::make_unique<testsupport::EmulatorOnPort>(unitOf({0}));
    ASSERT_TRUE(sim->started()) << sim->error();
    ASSERT_TRUE(fnkOpenPort(1, QStringLiteral("38400,n,8,1")));
    gIntStartupConnecting = 0;
    gAryAmpType.assign(2, 0);
    gAryAmpSubType.assign(2, 0);
    gIntCurCh = 1;
    // The timer function (8000) of the displacement amplifier is refused: the read is
    // reported and the program goes on.
    sim->addFault({"02018000", ampsim::FaultKind::Response, "230F"});
    EXPECT_FALSE(fnkReadTimerGroup());
    const QString description = lastDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("8000"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("チャンネル1"))) << description.toStdString();
    EXPECT_FALSE(holdsEnglish(description)) << description.toStdString();
}

TEST_F(JapaneseErrorDescriptionsTest, FaultsOfTheLinkAndOfTheRuntimeAreDescribedInJapanese)
{
    const struct {
        const char* what;
        std::function<void()> raise;
        const char* japaneseWord;
    } cases[] = {
        {"a decimal-point code without a factor", [] { subRescaleOnPointChange(0, 2, 9); }, "小数点"},
        {"the runtime's overflow",
         [] { subReportError(plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"))); }, "オーバーフロー"},
        {"the runtime's type mismatch", [] { subReportError(QStringLiteral("Type mismatch")); }, "型"},
        {"a missing control array element",
         [] { subReportError(QStringLiteral("Control array element '7' doesn't exist")); }, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        c.raise();
        const QString description = lastDescription();
        EXPECT_TRUE(description.contains(QString::fromUtf8(c.japaneseWord))) << description.toStdString();
        EXPECT_FALSE(holdsEnglish(description)) << description.toStdString();
    }
}

} // namespace
