// The initialize page's sequence: the operation by kind, the read-backs and layouts in
// order with their progress, the early ends, the two-channel calculation mode.
#include "frame/config/app_config.h"
#include "settings_screen/initialize_sequence.h"
#include "link/system_image.h"
#include "test_support/refusing_settings.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace {

using namespace cfgscr;

// The settings window and the amplifier's settings, recorded: the operation goes to the
// current channel with its messages, the block of the current channel's type is read
// with a failure ending the program, the after-change operation has no messages.
struct Recorder : InitializeSteps, testsupport::RefusingSettings {
public:
    // Online, on channel 2 of a unit whose second amplifier is of type 4.
    Recorder()
    {
        systemImage.gLngOnline = 1;
        systemImage.gAryAmpType = {0, 1, 4};
        systemImage.gIntCurCh = 2;
    }
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

    QStringList log;
    QList<int> progressShown;
    QString response = QStringLiteral("0000");
    int failingPage = -1;
    std::function<void()> duringBlockRead;

    QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh);
        EXPECT_EQ(info, QStringLiteral("0000"));
        EXPECT_EQ(noDialog, 0);
        log << QStringLiteral("op") + op;
        return response;
    }
    bool readTypeBlock(int type, int16_t endFlag) override
    {
        EXPECT_EQ(type, systemImage.ampTypeOf(systemImage.gIntCurCh));
        EXPECT_EQ(endFlag, -1);
        log << QStringLiteral("block");
        if (duringBlockRead)
            duringBlockRead();
        return true;
    }
    QString sendAfterChange() override
    {
        log << QStringLiteral("97");
        return QStringLiteral("0000");
    }
    // The page reads are the window's (readBackPage); nothing else goes to the amplifier
    // (the refusing base fails the test).
    bool setCalculationMode(long mode) override
    {
        log << QStringLiteral("calc%1").arg(mode);
        return true;
    }
    bool readBackPage(int page) override
    {
        log << QStringLiteral("read%1").arg(page);
        return page != failingPage;
    }
    void layoutPage(int page) override { log << QStringLiteral("layout%1").arg(page); }
    void refreshList() override { log << QStringLiteral("list"); }
    void progress(int p) override
    {
        if (progressShown.isEmpty() || progressShown.last() != p)
            progressShown << p;
    }
};

class InitializeSequence : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (typAppConfig* set : {&gTypAppConfig, &gTypAppConfigCopy, &gTypAppConfigBackup})
            set->lngCalcNeighbor = 0;
    }
};

TEST_F(InitializeSequence, RunsEveryStepWithTheFixedProgress)
{
    struct Case { InitializeKind kind; double channels; const char* op; bool calc; };
    for (const Case& c : std::vector<Case>{{InitializeKind::AllSettings, 1, "op3A", false},
                                           {InitializeKind::ActiveBank, 2, "op56", true}}) {
        for (typAppConfig* set : {&gTypAppConfig, &gTypAppConfigCopy, &gTypAppConfigBackup})
            set->lngCalcNeighbor = 1;
        Recorder r;
        r.systemImage.gDblChCount = c.channels;
        EXPECT_TRUE(runInitializeSequence(c.kind, r, r));
        // A two-channel unit calculates with its neighbour in no configuration set after it.
        for (const typAppConfig* set : {&gTypAppConfig, &gTypAppConfigCopy, &gTypAppConfigBackup})
            EXPECT_EQ(set->lngCalcNeighbor, c.calc ? 0 : 1);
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
        EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, r, r));
        EXPECT_EQ(r.log, QStringList{"op3A"}) << response;
    }
    // Another refusal lets the sequence go on.
    Recorder refused;
    refused.response = QStringLiteral("2203");
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, refused, refused));
    // A failed read-back ends it at once.
    Recorder failed;
    failed.failingPage = 3;
    EXPECT_FALSE(runInitializeSequence(InitializeKind::AllSettings, failed, failed));
    EXPECT_EQ(failed.log.last(), QStringLiteral("read3"));
    EXPECT_TRUE(failed.log.filter(QStringLiteral("layout")).isEmpty());
    EXPECT_FALSE(failed.log.contains(QStringLiteral("97")));
}

// Offline nothing answers a block read: the image keeps what the defaults or a loaded file
// put there.
TEST_F(InitializeSequence, OfflineTheTypeBlockIsNotRead)
{
    Recorder r;
    r.systemImage.gLngOnline = 0;
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, r, r));
    ASSERT_GE(r.log.size(), 2);
    EXPECT_EQ(r.log[0], QStringLiteral("op3A"));
    EXPECT_EQ(r.log[1], QStringLiteral("read0"));
    EXPECT_FALSE(r.log.contains(QStringLiteral("block")));
}

TEST_F(InitializeSequence, ASecondTickWhileRunningDoesNotStartAgain)
{
    Recorder inner;
    Recorder outer;
    bool nested = true;
    outer.duringBlockRead = [&] { nested = runInitializeSequence(InitializeKind::AllSettings, inner, inner); };
    EXPECT_TRUE(runInitializeSequence(InitializeKind::AllSettings, outer, outer));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(inner.log.isEmpty());
}

} // namespace
