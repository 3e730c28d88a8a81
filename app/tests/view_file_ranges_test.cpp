// Stored values outside what a screen can use are held to their range where the view
// file is read, for every owner's keys: a quantity to the nearer end of its range, a
// choice that names nothing to the key's default (or to "none" in a list). None of them
// is an error the user is told of.
#include "frame/config/app_config.h"
#include "test_support/app_config_fixture.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "app/view_file_wiring.h"
#include "monitoring/digital/digital_view_globals.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/logging/log_view_globals.h"
#include "test_support/program_graph_model.h"

#include <functional>

using namespace cfgtest;

namespace {

// The settings of the graph's model the program's graph screen and view file keep.
mon::GraphSettings& rangeGraph = testsupport::programGraphModel().settings;

class ViewFileRanges : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        startup::registerViewFileFields(testsupport::programGraphViewFields());
        // Eight channels at most; four units (mm, %, pcs, None).
        gTypAppConfig.lngAmpCountMax = 8;
        gTypAppConfig.strUnit = {QStringLiteral("mm"), QStringLiteral("%"), QStringLiteral("pcs"), QStringLiteral("None")};
    }
    void TearDown() override
    {
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        cfg::resetConfigLibrary();
        ProgramDirTest::TearDown();
    }
};

struct StoredCase {
    const char* section;
    const char* key;
    const char* stored;
    std::function<std::vector<int64_t>()> read;   // the values the screens get
    std::vector<int64_t> held;
};

template <typename T>
std::function<std::vector<int64_t>()> one(const T& global)
{
    return [&global] { return std::vector<int64_t>{static_cast<int64_t>(global)}; };
}

template <typename T, size_t N>
std::function<std::vector<int64_t>()> firstThree(const std::array<T, N>& list)
{
    return [&list] { return std::vector<int64_t>{list[0], list[1], list[2]}; };
}

} // namespace

TEST_F(ViewFileRanges, OutOfRangeValuesAreHeldWhereTheyAreRead)
{
    const StoredCase cases[] = {
        // The digital display.
        {"EDIT", "MODE", "3", one(gIntDigMode), {1}},
        {"EDIT", "MODE", "0", one(gIntDigMode), {0}},
        {"EDIT", "ARRANGE", "-1", one(gIntDigArrange), {0}},
        {"EDIT", "ARRANGE", "2", one(gIntDigArrange), {2}},
        {"EDIT", "CHECK", "2,-1,0", firstThree(gAryDigCheck), {1, 1, 0}},
        {"EDIT", "OUT", "9,-3,8", firstThree(gAryDigOut), {9, 0, 8}},
        // The graph screen.
        {"GRAPH", "ScaleX", "12", one(rangeGraph.gLngScaleX), {8}},
        {"GRAPH", "ScaleX", "-3", one(rangeGraph.gLngScaleX), {0}},
        {"GRAPH", "ScaleX", "2", one(rangeGraph.gLngScaleX), {2}},
        {"GRAPH", "ScaleY", "30,-5,12", firstThree(rangeGraph.gAryScaleY), {24, -1, 12}},
        {"GRAPH", "GraphOption", "7", one(gIntGraphOption), {0}},
        {"GRAPH", "WaveNumber", "0", one(gIntWaveNumber), {1}},
        {"GRAPH", "WaveNumber", "9", one(gIntWaveNumber), {5}},
        {"GRAPH", "DisplayNumber", "6", one(rangeGraph.gIntDisplayNumber), {5}},
        {"GRAPH", "DisplayNumber", "6", one(gIntGrpWindowCount), {5}},
        {"GRAPH", "DrawMode", "3", one(rangeGraph.gIntDrawMode), {0}},
        {"GRAPH", "DrawTarget", "-1", one(rangeGraph.gIntDrawTarget), {0}},
        {"GRAPH", "GrpDraw", "2", one(rangeGraph.gIntGrpDraw), {0}},
        {"GRAPH", "ParticleType", "3", one(rangeGraph.gIntParticleType), {0}},
        {"GRAPH", "GrpType", "2", one(gIntGrpType), {0}},
        {"GRAPH", "TargetOut", "-46,8,7", firstThree(rangeGraph.gAryTargetOut), {-1, -1, 7}},
        {"GRAPH", "GraphUnit", "4,-2,3", firstThree(gAryGraphUnit), {-1, -1, 3}},
        // The logging screen.
        {"LOGGING", "Sampling", "12", one(gIntLogSampling), {0}},
        {"LOGGING", "Sampling", "11", one(gIntLogSampling), {11}},
        {"LOGGING", "OutPut", "2,0,-1", firstThree(gAryLogOutPut), {1, 0, 1}},
        {"LOGGING", "LogSelect", "0,5,1", firstThree(gAryLogSelect), {0, 1, 1}},
        {"LOGGING", "EndCond", "2", one(gIntLogEndCond), {0}},
        {"LOGGING", "EndTime", "90000", one(gLngLogEndTime), {86400}},
        {"LOGGING", "EndTime", "-5", one(gLngLogEndTime), {0}},
        {"LOGGING", "TimeCond", "3", one(gIntLogTimeCond), {0}},
        {"LOGGING", "GraphCH", "8", one(gIntLogGraphCH), {0}},
        {"LOGGING", "GraphCH", "7", one(gIntLogGraphCH), {7}},
        {"LOGGING", "ParticleType", "5", one(gIntLogParticle), {1}},
        {"LOGGING", "LogUnit", "4", one(gIntLogUnit), {2}},
        {"LOGGING", "LogUnit", "3", one(gIntLogUnit), {3}},
        {"LOGGING", "ScaleX", "-60", one(gLngLogScaleX), {0}},
        {"LOGGING", "DailyFileOut", "2", one(gIntLogDailyFileOut), {1}},
        // The window places.
        {"POSITION", "Dig.Width", "-100", one(gLngDigWidth), {0}},
        {"POSITION", "G_frmGrp(2).Height", "-1", one(gAryGrpHeight[1]), {0}},
        {"POSITION", "Dig.top", "-300", one(gLngDigTop), {-300}},   // held on the screen where used
        {"POSITION", "Cfg.WindowState", "3", one(gLngCfgWindowState), {0}},
        {"POSITION", "G_frmGrp(5).WindowState", "2", one(gAryGrpWindowState[4]), {2}},
        {"POSITION", "GrpDisp", "2", one(gLngGrpDisp), {0}},
        {"POSITION", "pbyteMode", "0", one(gLngLastMode), {9999}},
        {"POSITION", "pbyteMode", "8", one(gLngLastMode), {9999}},
        {"POSITION", "pbyteMode", "4", one(gLngLastMode), {4}},
        {"POSITION", "pbyteMode", "9999", one(gLngLastMode), {9999}},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.stored);
        writeFile(QStringLiteral("v.ini"), QStringLiteral("[%1]\n%2=%3\n")
                                               .arg(QLatin1String(c.section), QLatin1String(c.key), QLatin1String(c.stored)));
        ASSERT_EQ(fnkLoadViewFile(path(QStringLiteral("v.ini"))), -1);
        EXPECT_EQ(c.read(), c.held);
    }
    EXPECT_EQ(reports(), 0);
}

// While the configuration names no channel count or unit list, outputs and units are
// only held below: "none" (-1) and above stay as stored.
TEST_F(ViewFileRanges, WithoutACountFromTheConfigurationOnlyTheLowerEndHolds)
{
    gTypAppConfig.lngAmpCountMax = 0;
    gTypAppConfig.strUnit.clear();
    writeFile(QStringLiteral("v.ini"), QStringLiteral("[GRAPH]\nTargetOut=-46,12,0\nGraphUnit=-3,9,1\n"));
    ASSERT_EQ(fnkLoadViewFile(path(QStringLiteral("v.ini"))), -1);
    EXPECT_EQ(rangeGraph.gAryTargetOut[0], -1);
    EXPECT_EQ(rangeGraph.gAryTargetOut[1], 12);
    EXPECT_EQ(gAryGraphUnit[0], -1);
    EXPECT_EQ(gAryGraphUnit[1], 9);
}
