// The checks of Load Settings per amplifier type, in their order, with their messages.
#include "settings_files/import_checks.h"
#include "settings_files/import_state.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/tests/settings_files_fixture.h"

namespace {

using namespace sfile;

struct CheckRun {
    bool passed = false;
    QList<long> messages;
    bool typeMatchSet = false;
};

// The checks with the message box answering `answer`.
CheckRun check(int type, const FileFacts& facts, const typParamImage& image, int channel, int channelType, bool online,
          long answer = 1)
{
    struct Boxes final : FileMessages {
        CheckRun& run;
        long answer;
        Boxes(CheckRun& r, long a) : run(r), answer(a) {}
        long messageBox(long id, long, const QString&) override
        {
            run.messages.append(id);
            return answer;
        }
        void reportError(const QString&) override {}
        void appEnd() override {}
    };
    CheckRun run;
    Boxes boxes(run, answer);
    gIntImportTypeMatch = 0;
    CheckContext c;
    c.channel = channel;
    c.channelAmpType = channelType;
    c.online = online;
    run.passed = runImportChecks(type, facts, image, c, boxes);
    run.typeMatchSet = gIntImportTypeMatch == -1;
    gIntImportTypeMatch = 0;
    return run;
}

FileFacts facts(double ampType, double calc = 0, double lo = 0, double lw = 0, double intensity = 0)
{
    FileFacts f;
    f.ampType = ampType;
    f.calculationFunction = calc;
    f.lo = lo;
    f.lw = lw;
    f.intensityMode = intensity;
    return f;
}

TEST(ImportChecks, EachTypeChecksInItsOrder)
{
    const typParamImage image{};
    struct Case {
        int type;
        FileFacts file;
        int channel;
        bool online;
        QList<long> messages;
        bool typeMatchSet;
    };
    const Case cases[] = {
        // Types 1 and 3 look at the calculation before the type: 524, not 527.
        {1, facts(0, 3), 1, false, {524}, false},
        {3, facts(0, 3), 1, false, {524}, false},
        {1, facts(0, 3), 2, false, {527}, false},
        // Type 0 checks the type first and sets the match only after it.
        {0, facts(2, 3), 1, false, {527}, false},
        {0, facts(0, 3), 1, false, {524}, true},
        // Types 2, 4, 5, 6 set the match first and refuse other LO/LW in both modes.
        {2, facts(2, 0, 5), 2, false, {472}, true},
        {4, facts(0), 2, false, {527}, true},
        {5, facts(5, 1), 1, false, {524}, true},
        {6, facts(6), 1, true, {}, true},
        // A missing AMP TYPE counts as type 0.
        {0, facts(0), 2, false, {}, true},
    };
    for (const Case& c : cases) {
        const CheckRun run = check(c.type, c.file, image, c.channel, c.type, c.online);
        EXPECT_EQ(run.messages, c.messages) << "type " << c.type;
        EXPECT_EQ(run.passed, c.messages.isEmpty()) << "type " << c.type;
        EXPECT_EQ(run.typeMatchSet, c.typeMatchSet) << "type " << c.type;
    }
}

TEST(ImportChecks, TypeZeroAsksOnlineAboutOtherLoLwAndRefusesAnIntensityModeTwoChange)
{
    typParamImage image{};
    image.lngLo = 40;
    image.lngLw = 10;
    // Offline the difference passes without a question.
    EXPECT_TRUE(check(0, facts(0, 0, 41, 10), image, 2, 0, false).passed);
    // Online it asks 474: OK goes on, Cancel ends the load.
    CheckRun ok = check(0, facts(0, 0, 41, 10), image, 2, 0, true, 1);
    EXPECT_TRUE(ok.passed);
    EXPECT_EQ(ok.messages, QList<long>{474});
    EXPECT_FALSE(check(0, facts(0, 0, 41, 10), image, 2, 0, true, 2).passed);
    // Exactly one side in intensity mode 2: 472.
    image.lngIntensityMode = 1;
    CheckRun two = check(0, facts(0, 0, 40, 10, 2), image, 2, 0, false);
    EXPECT_FALSE(two.passed);
    EXPECT_EQ(two.messages, QList<long>{472});
    image.lngIntensityMode = 2;
    EXPECT_TRUE(check(0, facts(0, 0, 40, 10, 2), image, 2, 0, false).passed);
}

// LO and LW are whole numbers in the amplifier: the file's values are rounded, halves to
// the even neighbour, before they are compared, so a value that rounds to the channel's
// passes and one that rounds away is refused.
TEST(ImportChecks, LoLwCompareTheFilesValuesRoundedToWholeNumbers)
{
    typParamImage image{};
    image.lngLo = 40;
    image.lngLw = 10;
    struct Case {
        const char* lo;
        const char* lw;
        bool passes;
    };
    const Case cases[] = {
        {"LO=40.4", "LW=10", true},   {"LO=40.5", "LW=9.5", true},  {"LO=39.5", "LW=10.49", true},
        {"LO=40.6", "LW=10", false},  {"LO=41.5", "LW=10", false},  {"LO=40", "LW=10.5", true},
        {"LO=40", "LW=10.51", false}, {"LO=-0.4", "LW=10", false},
    };
    for (const Case& c : cases) {
        const FileFacts f = scanFileFacts(sftest::linesOf({"AMP TYPE=2.4", c.lo, c.lw}));
        const CheckRun run = check(2, f, image, 2, 2, false);
        EXPECT_EQ(run.passed, c.passes) << c.lo << " " << c.lw;
        EXPECT_EQ(run.messages, c.passes ? QList<long>{} : QList<long>{472}) << c.lo << " " << c.lw;
    }
}

// The LO/LW check of the types without LO and LW (4 and 6) compares the file's with 0,
// whatever another type's read left in the image; the other types compare the image's.
TEST(ImportChecks, TypesWithoutLoLwCompareTheFilesWithZero)
{
    typParamImage image{};
    image.lngLo = 40;   // left by a type-0 channel read before
    image.lngLw = 10;
    struct Case {
        int type;
        double lo;
        double lw;
        bool passes;
    };
    const Case cases[] = {
        {6, 0, 0, true},   {6, 40, 10, false}, {6, 5, 0, false}, {6, 0, 5, false},
        {4, 0, 0, true},   {4, 40, 10, false},
        {2, 0, 0, false},  {2, 40, 10, true},  {5, 0, 0, false}, {5, 40, 10, true},
    };
    for (const Case& c : cases) {
        const CheckRun run = check(c.type, facts(c.type, 0, c.lo, c.lw), image, 2, c.type, true);
        EXPECT_EQ(run.passed, c.passes) << "type " << c.type << " LO " << c.lo << " LW " << c.lw;
        EXPECT_EQ(run.messages, c.passes ? QList<long>{} : QList<long>{472}) << "type " << c.type;
    }
}

TEST(ImportChecks, FactsComeFromTheLastMatchingLine)
{
    const FileFacts f = scanFileFacts(sftest::linesOf({"AMP TYPE=1", "LO=3", "AMP TYPE=2", "DECIMAL POINT=1"}));
    EXPECT_EQ(f.ampType, 2);
    EXPECT_EQ(f.lo, 3);
    EXPECT_EQ(f.lw, 0);
    EXPECT_EQ(f.decimalPoint, 1);
}

} // namespace
