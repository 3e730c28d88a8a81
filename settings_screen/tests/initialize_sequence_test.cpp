// The initialize page's sequence: the operation by kind, the read-backs and layouts in
// order with their progress, the early ends, the two-channel calculation mode.
#include "link/param_image.h"
#include "settings_screen/initialize_sequence.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace cfgscr;

struct Recorder {
    QStringList log;
    QList<int> progress;
    QString response = QStringLiteral("0000");
    int failingPage = -1;

    InitializeOps ops()
    {
        InitializeOps o;
        o.sendOperation = [this](const QString& op) {
            log << QStringLiteral("op") + op;
            return response;
        };
        o.readTypeBlock = [this] {
            log << QStringLiteral("block");
            return true;
        };
        o.readBackPage = [this](int page) {
            log << QStringLiteral("read%1").arg(page);
            return page != failingPage;
        };
        o.layoutPage = [this](int page) { log << QStringLiteral("layout%1").arg(page); };
        o.refreshList = [this] { log << QStringLiteral("list"); };
        o.resetCalculationMode = [this] { log << QStringLiteral("calc0"); };
        o.sendAfterChange = [this] { log << QStringLiteral("97"); };
        o.progress = [this](int p) {
            if (progress.isEmpty() || progress.last() != p)
                progress << p;
        };
        return o;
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
        EXPECT_TRUE(runInitializeSequence(c.kind, r.ops()));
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
        EXPECT_EQ(r.progress, (QList<int>{10, 20, 30, 50, 54, 58, 62, 66, 70, 74, 78, 82, 85, 88, 91, 94, 97, 100}));
    }
    EXPECT_EQ(initializeQuestion(InitializeKind::AllSettings), 302);
    EXPECT_EQ(initializeQuestion(InitializeKind::ActiveBank), 337);
}

TEST_F(InitializeSequence, EndsEarlyWithoutLayoutOrAfterChange)
{
    for (const char* response : {"1103", "9999"}) {
        Recorder r;
        r.response = QString::fromLatin1(response);
        EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, r.ops()));
        EXPECT_EQ(r.log, QStringList{"op3A"}) << response;
    }
    // Another refusal lets the sequence go on.
    Recorder refused;
    refused.response = QStringLiteral("2203");
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, refused.ops()));
    // A failed read-back ends it at once.
    Recorder failed;
    failed.failingPage = 3;
    EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, failed.ops()));
    EXPECT_EQ(failed.log.last(), QStringLiteral("read3"));
    EXPECT_TRUE(failed.log.filter(QStringLiteral("layout")).isEmpty());
    EXPECT_FALSE(failed.log.contains(QStringLiteral("97")));
}

TEST_F(InitializeSequence, ASecondTickWhileRunningDoesNotStartAgain)
{
    Recorder inner;
    Recorder outer;
    InitializeOps ops = outer.ops();
    bool nested = true;
    ops.readTypeBlock = [&] {
        nested = runInitializeSequence(InitializeKind::AllSettings, inner.ops());
        return true;
    };
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, ops));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(inner.log.isEmpty());
}

} // namespace
