// The initialize page's sequence: the operation by kind, the read-backs and layouts in
// order with their progress, the early ends, the two-channel calculation mode.
#include "link/param_image.h"
#include "settings_screen/initialize_sequence.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace {

using namespace cfgscr;

struct Recorder : InitializeSteps {
    QStringList log;
    QList<int> progressShown;
    QString response = QStringLiteral("0000");
    int failingPage = -1;
    std::function<void()> duringBlockRead;

    QString sendOperation(const QString& op) override
    {
        log << QStringLiteral("op") + op;
        return response;
    }
    bool readTypeBlock() override
    {
        log << QStringLiteral("block");
        if (duringBlockRead)
            duringBlockRead();
        return true;
    }
    bool readBackPage(int page) override
    {
        log << QStringLiteral("read%1").arg(page);
        return page != failingPage;
    }
    void layoutPage(int page) override { log << QStringLiteral("layout%1").arg(page); }
    void refreshList() override { log << QStringLiteral("list"); }
    void resetCalculationMode() override { log << QStringLiteral("calc0"); }
    void sendAfterChange() override { log << QStringLiteral("97"); }
    void progress(int p) override
    {
        if (progressShown.isEmpty() || progressShown.last() != p)
            progressShown << p;
    }
};

class InitializeSequence : public ::testing::Test {
protected:
    void TearDown() override { gDblChCount = 0; }
};

TEST_F(InitializeSequence, RunsEveryStepWithTheFixedProgress)
{
    struct Case { InitializeKind kind; double channels; const char* op; bool calc; };
    for (const Case& c : std::vector<Case>{{InitializeKind::AllSettings, 1, "op3A", false},
                                           {InitializeKind::ActiveBank, 2, "op56", true}}) {
        gDblChCount = c.channels;
        Recorder r;
        EXPECT_TRUE(runInitializeSequence(c.kind, r));
        QStringList expected{QString::fromLatin1(c.op), "block"};
        for (int page : {0, 1, 2, 3, 4, 5, 6, 8, 9})
            expected << QStringLiteral("read%1").arg(page);
        for (int page = 0; page <= 9; ++page)
            expected << QStringLiteral("layout%1").arg(page);
        expected << "list";
        if (c.calc)
            expected << "calc0";
        expected << "97";
        EXPECT_EQ(r.log, expected);
        EXPECT_EQ(r.progressShown, (QList<int>{10, 20, 30, 50, 54, 58, 62, 66, 70, 74, 78, 82, 85, 88, 91, 94, 97, 100}));
    }
    EXPECT_EQ(initializeQuestion(InitializeKind::AllSettings), 302);
    EXPECT_EQ(initializeQuestion(InitializeKind::ActiveBank), 337);
}

TEST_F(InitializeSequence, EndsEarlyWithoutLayoutOrAfterChange)
{
    for (const char* response : {"1103", "9999"}) {
        Recorder r;
        r.response = QString::fromLatin1(response);
        EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, r));
        EXPECT_EQ(r.log, QStringList{"op3A"}) << response;
    }
    // Another refusal lets the sequence go on.
    Recorder refused;
    refused.response = QStringLiteral("2203");
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, refused));
    // A failed read-back ends it at once.
    Recorder failed;
    failed.failingPage = 3;
    EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, failed));
    EXPECT_EQ(failed.log.last(), QStringLiteral("read3"));
    EXPECT_TRUE(failed.log.filter(QStringLiteral("layout")).isEmpty());
    EXPECT_FALSE(failed.log.contains(QStringLiteral("97")));
}

TEST_F(InitializeSequence, ASecondTickWhileRunningDoesNotStartAgain)
{
    Recorder inner;
    Recorder outer;
    bool nested = true;
    outer.duringBlockRead = [&] { nested = runInitializeSequence(InitializeKind::AllSettings, inner); };
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, outer));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(inner.log.isEmpty());
}

} // namespace
