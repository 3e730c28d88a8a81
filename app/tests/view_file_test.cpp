// The view file with the tables of every owner registered as the program does:
// defaults, round trip with its known losses, the display-range rule, bad values kept
// at their defaults, the writer's order and merge, and the bytes of a whole file.
#include "test_support/app_config_fixture.h"
#include "test_support/startup_test_support.h"
#include "test_support/written_file_cuts.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_fields.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "app/view_file_wiring.h"
#include "monitoring/digital/digital_view_globals.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/logging/log_view_globals.h"
#include "monitoring/shared/graph/graph_state.h"
#include "link/amplifier.h"
#include "link/system_image.h"
#include "test_support/plain_link.h"
#include "platform/atomic_write.h"
#include "lang/message_ids.h"
#include "test_support/program_graph_model.h"

#include <cerrno>
#include <tuple>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace cfgtest;

namespace {

// The settings of the graph's model the program's graph screen and view file keep.
mon::GraphSettings& viewGraph = testsupport::programGraphModel().settings;
// Its run state: the live settings a loaded wave held aside, the acquisition panel.
mon::GraphRunState& viewRun = testsupport::programGraphModel().run;

// Values unlike every default (the current channel's display range in the amplifier's
// state).
void setNonDefaults(lnk::SystemImage& image)
{
    gIntDigMode = 0;
    gIntDigArrange = 2;
    gAryDigCheck = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0};
    gAryDigOut = {4, 3, 2, 1, 0, 5, 6, 7, 8, 9};
    gAryDigContents = {1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
    gAryDigMethod = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    gAryDigLabel = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    viewGraph.gAryOffSet = {1.5, -2.25, 0, 0, 0, 0, 0, 0, 0, 100000.125};
    viewGraph.gAryScaleY = {3, 4, 5, -1, 0, 0, 0, 0, 0, 24};
    viewGraph.gLngScaleX = 2;
    viewGraph.gAryScaleYTop = {10.5, 0, 0, 0, 0, 0, 0, 0, 0, 1e20};   // written with an exponent
    viewGraph.gAryScaleYBot = {-10.5, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    viewGraph.gDblDpMin = -5;
    viewGraph.gDblDpMax = 12.5;
    // The writer stores the current channel's display range in device units.
    image.gTypParamImage.dblRangeMin = -0.5;
    image.gTypParamImage.dblRangeMax = 1.25;
    image.gTypParamImage.dblPointFactor = 10;
    image.displayRangeKnown = true;
    gIntGraphOption = 1;
    gIntWaveNumber = 3;
    viewGraph.gIntDisplayNumber = 2;
    viewGraph.gIntDrawMode = 1;
    viewGraph.gIntDrawTarget = 1;
    viewGraph.gIntGrpDraw = 1;
    viewGraph.gIntParticleType = 2;
    gIntGrpType = 1;
    viewGraph.gAryTargetOut = {2, 3, 4, -1, -1, -1, -1, -1, -1, -1};
    gAryGraphUnit = {1, 0, 3, -1, -1, -1, -1, -1, -1, -1};
    gIntLogSampling = 5;
    gAryLogOutPut = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    gAryLogSelect = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    gIntLogEndCond = 1;
    gLngLogEndTime = 3600;
    gIntLogTimeCond = 1;
    gIntLogGraphCH = 3;
    gIntLogParticle = 0;
    gIntLogUnit = 1;
    gLngLogScaleX = 120;
    gIntLogDailyFileOut = 0;
    gLngDigTop = 11, gLngDigLeft = 12, gLngDigWidth = 13, gLngDigHeight = 14, gLngDigWindowState = 2;
    gLngCfgTop = 21, gLngCfgLeft = 22, gLngCfgWidth = 23, gLngCfgHeight = 24, gLngCfgWindowState = 1;
    gLngLogTop = 31, gLngLogLeft = 32, gLngLogWidth = 33, gLngLogHeight = 34, gLngLogWindowState = 2;
    gLngIfuTop = 41, gLngIfuLeft = 42, gLngIfuWidth = 43, gLngIfuHeight = 44, gLngIfuWindowState = 1;
    gLngGrpScaleTop = 51, gLngGrpScaleLeft = 52, gLngGrpCursorTop = 53, gLngGrpCursorLeft = 54;
    for (int i = 0; i < kGrpArrayCount; ++i) {
        gAryGrpTop[i] = 100 + i;
        gAryGrpLeft[i] = 200 + i;
        gAryGrpWidth[i] = 300 + i;
        gAryGrpHeight[i] = 400 + i;
        gAryGrpWindowState[i] = i % 3;
    }
    gLngDigDisp = 1, gLngGrpDisp = 1, gLngCfgDisp = 0, gLngLogDisp = 1, gLngIfuDisp = 0;
    gLngLastMode = 4;
}

// Everything the view file holds, as one text, for comparing two states.
QString snapshot()
{
    QStringList s;
    auto add = [&](const auto& a) {
        for (const auto& v : a)
            s << QVariant(v).toString();
        s << "|";
    };
    add(std::array<int, 2>{gIntDigMode, gIntDigArrange});
    add(gAryDigCheck), add(gAryDigOut), add(gAryDigContents), add(gAryDigMethod), add(gAryDigLabel);
    add(viewGraph.gAryOffSet), add(viewGraph.gAryScaleY), add(viewGraph.gAryScaleYTop), add(viewGraph.gAryScaleYBot), add(viewGraph.gAryTargetOut), add(gAryGraphUnit);
    add(std::array<double, 2>{viewGraph.gDblDpMin, viewGraph.gDblDpMax});
    add(std::array<int, 11>{viewGraph.gLngScaleX, viewGraph.gLngScaleXLive, gIntGraphOption, gIntWaveNumber, viewGraph.gIntDisplayNumber,
                            gIntGrpWindowCount, viewGraph.gIntDrawMode, viewGraph.gIntDrawTarget, viewGraph.gIntGrpDraw, viewGraph.gIntParticleType,
                            gIntGrpType});
    add(gAryLogOutPut), add(gAryLogSelect);
    add(std::array<int, 9>{gIntLogSampling, gIntLogEndCond, gLngLogEndTime, gIntLogTimeCond, gIntLogGraphCH,
                           gIntLogParticle, gIntLogUnit, gLngLogScaleX, gIntLogDailyFileOut});
    add(std::array<int, 20>{gLngDigTop, gLngDigLeft, gLngDigWidth, gLngDigHeight, gLngDigWindowState, gLngCfgTop,
                            gLngCfgLeft, gLngCfgWidth, gLngCfgHeight, gLngCfgWindowState, gLngLogTop, gLngLogLeft,
                            gLngLogWidth, gLngLogHeight, gLngLogWindowState, gLngIfuTop, gLngIfuLeft, gLngIfuWidth,
                            gLngIfuHeight, gLngIfuWindowState});
    add(std::array<int, 10>{gLngGrpScaleTop, gLngGrpScaleLeft, gLngGrpCursorTop, gLngGrpCursorLeft, gLngDigDisp,
                            gLngGrpDisp, gLngCfgDisp, gLngLogDisp, gLngIfuDisp, gLngLastMode});
    add(gAryGrpTop), add(gAryGrpLeft), add(gAryGrpWidth), add(gAryGrpHeight), add(gAryGrpWindowState);
    return s.join(",");
}

class ViewFileTest : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        image() = lnk::SystemImage();
        startup::registerViewFileFields(testsupport::programGraphViewFields(image()));
    }
    void TearDown() override
    {
        viewRun.sensorPanel.piDrawFlag = 0;
        plat::setWriteFaultHook(nullptr);
        image() = lnk::SystemImage();
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        ProgramDirTest::TearDown();
    }
    // The program's amplifier, whose state holds the current channel's display range the
    // view file stores.
    testsupport::PlainLink link;
    lnk::SystemImage& image() { return link.amp().image(); }
};

} // namespace

TEST_F(ViewFileTest, EmptyOrMissingFileGivesTheDefaults)
{
    setNonDefaults(image());
    writeFile("empty.ini", "");
    ASSERT_EQ(fnkLoadViewFile(path("empty.ini")), -1);
    EXPECT_EQ(gIntDigMode, 1);
    EXPECT_EQ(gAryDigCheck, (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(gAryDigOut, (std::array<int, 10>{1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(gAryDigLabel[9], fncFenwickLoadResString(711));
    EXPECT_EQ(viewGraph.gAryTargetOut, (std::array<int, 10>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(gAryGraphUnit[0], 2);
    EXPECT_EQ(gAryGraphUnit[1], -1);
    EXPECT_EQ(viewGraph.gAryOffSet[0], 1.5);   // missing scales stay as they were
    EXPECT_EQ(viewGraph.gDblDpMax, -1);
    EXPECT_EQ(viewGraph.gDblDpMin, 0);
    EXPECT_EQ(viewGraph.gLngScaleX, 4);
    EXPECT_EQ(viewGraph.gLngScaleXLive, 4);
    EXPECT_EQ(gIntLogParticle, 1);
    EXPECT_EQ(gIntLogUnit, 2);
    EXPECT_EQ(gLngLogScaleX, 60);
    EXPECT_EQ(gAryLogOutPut[10], 1);
    EXPECT_EQ(gAryGrpTop[9], 0);
    EXPECT_EQ(gLngDigWindowState, 0);
    EXPECT_EQ(gLngLastMode, 9999);
    const QString defaults = snapshot();

    setNonDefaults(image());
    ASSERT_EQ(fnkLoadViewFile(path("missing.ini")), -1);
    EXPECT_EQ(snapshot(), defaults);
}

TEST_F(ViewFileTest, RoundTripGivesEveryValueBack)
{
    setNonDefaults(image());
    gIntGrpWindowCount = viewGraph.gIntDisplayNumber;
    viewGraph.gLngScaleXLive = 4;
    const QString written = snapshot();
    ASSERT_EQ(fnkWriteViewFile(path("v.ini")), 0);
    writeFile("empty.ini", "");
    fnkLoadViewFile(path("empty.ini"));
    ASSERT_NE(snapshot(), written);
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(snapshot(), written);
    EXPECT_TRUE(reports() == 0);
}

TEST_F(ViewFileTest, WriterLossesAndSources)
{
    setNonDefaults(image());
    gAryDigOut[2] = -1;
    gAryDigMethod[0] = -1;
    gAryDigLabel[0] = "x,y";
    image().gTypParamImage.dblRangeMin = -1.2;
    image().gTypParamImage.dblRangeMax = 3.4;
    image().gTypParamImage.dblPointFactor = 10000;
    viewRun.sensorPanel.piDrawFlag = 1;   // a loaded wave drawn over the live one
    fnkWriteViewFile(path("v.ini"));
    EXPECT_EQ(gAryDigOut[2], 0);
    EXPECT_EQ(gIntWaveNumber, 1);
    EXPECT_EQ(viewGraph.gIntDrawTarget, 0);

    setNonDefaults(image());
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(gAryDigOut[2], 0);
    EXPECT_EQ(gAryDigMethod[0], 0);
    EXPECT_EQ(gAryDigLabel[0], QString::fromUtf8("x\uFF0Cy"));   // kept in its own cell
    EXPECT_EQ(gAryDigLabel[1], "b");
    EXPECT_EQ(viewGraph.gDblDpMin, -12000);
    EXPECT_EQ(viewGraph.gDblDpMax, 34000);
    EXPECT_EQ(gIntWaveNumber, 1);
    EXPECT_EQ(viewGraph.gIntDrawTarget, 0);
}

// While a loaded wave file holds the graph windows, the file keeps the live graph's own
// output choice held aside, never the loaded one (which may name no output at all).
TEST_F(ViewFileTest, ALoadedWaveNeverBecomesTheStoredOutputChoice)
{
    setNonDefaults(image());
    viewRun.gIntSavedWaveNumber = gIntWaveNumber;
    viewRun.gIntSavedDisplayNumber = viewGraph.gIntDisplayNumber;
    viewRun.gIntSavedDrawMode = viewGraph.gIntDrawMode;
    viewRun.gIntSavedDrawTarget = viewGraph.gIntDrawTarget;
    viewRun.gIntSavedGrpDraw = viewGraph.gIntGrpDraw;
    std::copy(viewGraph.gAryTargetOut.begin(), viewGraph.gAryTargetOut.end(), viewRun.gArySavedTargetOut.begin());
    const std::array<int, 10> live = viewGraph.gAryTargetOut;
    // What a load of one wave in one window put in place.
    viewRun.gIntLiveSettingsSaved = -1;
    viewGraph.gAryTargetOut = {-46, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    gIntWaveNumber = viewGraph.gIntDisplayNumber = 1;
    viewGraph.gIntDrawMode = viewGraph.gIntDrawTarget = viewGraph.gIntGrpDraw = 0;
    ASSERT_EQ(fnkWriteViewFile(path("v.ini")), 0);
    mon::resetGraphState(testsupport::programGraphModel());

    setNonDefaults(image());
    viewGraph.gAryTargetOut.fill(7);
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(viewGraph.gAryTargetOut, live);
    EXPECT_EQ(gIntWaveNumber, 3);
    EXPECT_EQ(viewGraph.gIntDisplayNumber, 2);
    EXPECT_EQ(viewGraph.gIntDrawMode, 1);
    EXPECT_EQ(viewGraph.gIntDrawTarget, 1);
    EXPECT_EQ(viewGraph.gIntGrpDraw, 1);
}

// A display range the image never read (the start-up's read failed, and the program was
// closed from its box) is not saved over the one the file holds.
TEST_F(ViewFileTest, ADisplayRangeNeverReadKeepsTheStoredOne)
{
    writeFile("v.ini", "[GRAPH]\nOffSet=0\nScaleY=1\nScaleYTop=1\nScaleYBot=0\nDPMIN=-50000\nDPMAX=50000\n");
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    image().gTypParamImage.dblPointFactor = 10000;   // the half-cleared image of a failed type block
    image().displayRangeKnown = false;
    fnkWriteViewFile(path("v.ini"));
    QByteArray bytes = readBytes("v.ini");
    EXPECT_TRUE(bytes.contains("DPMIN=-50000\r\nDPMAX=50000\r\n")) << bytes.constData();

    // Read, the channel's range is stored.
    image().gTypParamImage.dblRangeMin = -2.5;
    image().gTypParamImage.dblRangeMax = 0.75;
    image().displayRangeKnown = true;
    fnkWriteViewFile(path("v.ini"));
    bytes = readBytes("v.ini");
    EXPECT_TRUE(bytes.contains("DPMIN=-25000\r\nDPMAX=7500\r\n")) << bytes.constData();
}

TEST_F(ViewFileTest, DisplayRangeNeedsEveryScale)
{
    const QString full = "[GRAPH]\nOffSet=0\nScaleY=1\nScaleYTop=1\nScaleYBot=0\nDPMIN=5\nDPMAX=50\n";
    writeFile("v.ini", full);
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(viewGraph.gDblDpMin, 5);
    EXPECT_EQ(viewGraph.gDblDpMax, 50);
    for (const char* key : {"OffSet=0\n", "ScaleY=1\n", "ScaleYTop=1\n", "ScaleYBot=0\n"}) {
        QString text = full;
        writeFile("v.ini", text.remove(key));
        ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
        EXPECT_EQ(viewGraph.gDblDpMin, 0) << key;
        EXPECT_EQ(viewGraph.gDblDpMax, -1) << key;
    }
    QString longOffset = full;
    writeFile("v.ini", longOffset.replace("OffSet=0", "OffSet=-1234567.123456"));
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(viewGraph.gDblDpMax, -1);
    QString shortOffset = full;
    writeFile("v.ini", shortOffset.replace("OffSet=0", "OffSet=-1234567.1234"));
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(viewGraph.gDblDpMax, 50);
}

TEST_F(ViewFileTest, ShortListsFillFromTheStartAndKeysIgnoreCase)
{
    setNonDefaults(image());
    writeFile("v.ini", "[edit]\ncheck=0,0\nOut=7\n[POSITION]\ndig.TOP=77\ng_frmgrp(10).width=5\n[GRAPH]\nScaleX=6\n"
                       "TargetOut=4\n");
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(gAryDigCheck, (std::array<int, 10>{0, 0, 0, 1, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(gAryDigOut[0], 7);
    EXPECT_EQ(gAryDigOut[1], 3);
    EXPECT_EQ(gLngDigTop, 77);
    EXPECT_EQ(gAryGrpWidth[9], 5);
    EXPECT_EQ(viewGraph.gLngScaleXLive, 6);
    EXPECT_EQ(viewGraph.gAryTargetOut, (std::array<int, 10>{4, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ViewFileTest, BadValuesKeepTheirDefaultsAndAreReportedOnce)
{
    setNonDefaults(image());
    writeFile("v.ini", "[EDIT]\nMODE=x\nCHECK=0,0,0,0,0,0,0,0,0,0,0\nOUT=1,two\nARRANGE=2\n"
                       "[GRAPH]\nScaleX=4x\nWaveNumber=99999999999\nOffSet=1,2,3,4,5,6,7,8,9,10,11\n"
                       "ScaleY=1\nScaleYTop=1\nScaleYBot=1\nDPMIN=4\nDPMAX=5\n"
                       "[LOGGING]\nEndTime=12:00\nSampling=2\n");
    ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
    EXPECT_EQ(gIntDigMode, 1);
    EXPECT_EQ(gIntDigArrange, 2);   // good keys beside them are read
    EXPECT_EQ(gAryDigCheck[0], 1);
    EXPECT_EQ(gAryDigOut[0], 1);
    EXPECT_EQ(gAryDigOut[1], 0);
    EXPECT_EQ(gAryDigOut[2], 1);
    EXPECT_EQ(viewGraph.gLngScaleX, 4);
    EXPECT_EQ(gIntWaveNumber, 1);
    EXPECT_EQ(viewGraph.gAryOffSet[0], 1.5);   // unchanged, and the display range is dropped
    EXPECT_EQ(viewGraph.gDblDpMax, -1);
    EXPECT_EQ(gLngLogEndTime, 0);
    EXPECT_EQ(gIntLogSampling, 2);
    ASSERT_EQ(reports(), 1);
    const QString text = reportTexts()[0];
    for (const char* key : {"MODE", "CHECK", "OUT", "ScaleX", "WaveNumber", "OffSet", "EndTime"})
        EXPECT_TRUE(text.contains(key)) << key;
}

// The view file keeps its own four sections, with keys the writer does not know; lines
// before the first section and every other section go.
TEST_F(ViewFileTest, WriterOrderAndMerge)
{
    fnkLoadViewFile(path("none.ini"));   // every value at its default
    writeFile("v.ini", "junk before\n[OTHER]\nKeep=1\n[EDIT]\nMODE=9\nOwn=yes\n[MORE]\nx=1\n");
    fnkWriteViewFile(path("v.ini"));
    const QByteArray bytes = readBytes("v.ini");
    EXPECT_TRUE(bytes.startsWith("[EDIT]\r\n")) << bytes.constData();
    for (const char* gone : {"junk", "[OTHER]", "Keep=1", "[MORE]", "x=1"})
        EXPECT_FALSE(bytes.contains(gone)) << gone;
    EXPECT_TRUE(bytes.contains("Own=yes\r\n"));
    EXPECT_EQ(bytes.count("MODE="), 1);
    const QList<QByteArray> order = {"[EDIT]", "[GRAPH]", "[LOGGING]", "[POSITION]"};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(bytes.indexOf(order[i - 1]), bytes.indexOf(order[i]));
    EXPECT_TRUE(bytes.contains("Cfg.Height=0\r\nG_frmGrp(1).top=0\r\n"));
    EXPECT_TRUE(bytes.contains("G_frmGrp(10).Height=0\r\nLog.top=0\r\n"));
    EXPECT_TRUE(bytes.contains("pbyteMode=9999\r\nDig.WindowState=0\r\nCfg.WindowState=0\r\nG_frmGrp(1).WindowState"));
    EXPECT_TRUE(bytes.endsWith("Log.WindowState=0\r\nIFUSetting.WindowState=0\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A view file of megabytes, a device or a pipe in its place: the start reads none of
// it, says which file and why, and goes on with every default; the end writes the view
// file anew without reading the old one, so that nothing of it comes back.
TEST_F(ViewFileTest, AFileFarTooLargeOrNoFileIsNeitherReadNorMergedBack)
{
    QByteArray huge("[EDIT]\r\nMODE=3\r\n[JUNK]\r\n");
    huge += QByteArray(2 * 1024 * 1024, 'j');
    const QString pipe = path("pipe.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = path("zero.ini");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const struct {
        QString file;
        long id;
    } cases[] = {
        {path("huge.ini"), msg::kFileTooLargeNotRead},
        {pipe, msg::kFileNotRegularNotRead},
        {zero, msg::kFileNotRegularNotRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile::remove(path("huge.ini"));
        {
            QFile f(path("huge.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(huge);
        }
        clearReports();
        setNonDefaults(image());
        ASSERT_EQ(fnkLoadViewFile(c.file), -1);
        EXPECT_EQ(gIntDigMode, 1);
        EXPECT_EQ(gLngLastMode, 9999);
        ASSERT_EQ(reports(), 1);
        EXPECT_EQ(reportTexts().at(0), fncFenwickLoadResString(c.id) + "\n" + c.file);

        setNonDefaults(image());
        fnkWriteViewFile(c.file);
        EXPECT_EQ(reports(), 1);
        const QByteArray bytes = dir.readBytes(QFileInfo(c.file).fileName());
        EXPECT_TRUE(bytes.startsWith("[EDIT]\r\nMODE=0\r\n"));
        EXPECT_FALSE(bytes.contains("JUNK"));
        EXPECT_LT(bytes.size(), 8 * 1024);
        EXPECT_TRUE(QFileInfo(c.file).isFile() && !QFileInfo(c.file).isSymLink());
        ASSERT_EQ(fnkLoadViewFile(c.file), -1);
        EXPECT_EQ(gIntDigMode, 0);
    }
}

// A plainly damaged view file (a line of NULs, junk keys filling a section) is named
// with what shows the damage, put aside under its own name and not read; the end writes
// a whole file in its place, so that the junk is not kept at every Quit.
TEST_F(ViewFileTest, ADamagedViewFileIsPutAsideNotReadAndWrittenWhole)
{
    ASSERT_TRUE(startup_test::loadLanguage(true));
    QByteArray junk("[GRAPH]\r\n");
    for (int i = 0; junk.size() < 900 * 1024; ++i)
        junk += "Junk" + QByteArray::number(i) + "=" + QByteArray(20, 'x') + "\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"a line of NULs", "[EDIT]\r\nMODE=1\r\n[GRAPH]\r\n" + QByteArray(2000, '\0') + "\r\n",
         fncFenwickLoadResString(msg::kDamageNulCharacters)},
        {"junk keys in a section", junk, fncFenwickLoadResString(msg::kDamageUnknownKeys) + "[GRAPH] Junk0"},
        {"a line that is no key", "[EDIT]\r\nMODE=1\r\n\x81\x40garbage\r\n", fncFenwickLoadResString(msg::kDamageUnknownKeys)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& old : QDir(dir.path()).entryList({"v*.ini"}, QDir::Files))
            QFile::remove(path(old));
        {
            QFile f(path("v.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        clearReports();
        setNonDefaults(image());
        ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
        EXPECT_EQ(gLngLastMode, 9999);
        ASSERT_EQ(reports(), 1);
        const QString text = reportTexts().at(0);
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
        EXPECT_TRUE(text.contains(path("v.ini"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        const QStringList kept = QDir(dir.path()).entryList({"v_damaged_*.ini"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(text.contains(path(kept.first()))) << text.toStdString();
        EXPECT_EQ(readBytes(kept.first()), c.bytes);
        EXPECT_FALSE(QFile::exists(path("v.ini")));

        fnkWriteViewFile(path("v.ini"));
        const QByteArray written = readBytes("v.ini");
        EXPECT_FALSE(written.contains("Junk"));
        EXPECT_FALSE(written.contains('\0'));
        EXPECT_LT(written.size(), 8 * 1024);
        clearReports();
        ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
        EXPECT_EQ(reports(), 0);
    }
}

// A view file the writer wrote and that was cut short at a line end (or inside its last
// line) is refused and put aside like any damaged one: its keys stop where the writer
// goes on.
TEST_F(ViewFileTest, AViewFileCutShortIsRefusedAndPutAside)
{
    ASSERT_TRUE(startup_test::loadLanguage(false));
    setNonDefaults(image());
    fnkWriteViewFile(path("whole.ini"));
    const QByteArray whole = readBytes("whole.ini");
    ASSERT_TRUE(whole.endsWith("\r\n"));
    const auto before = [&whole](const char* text) {
        const qsizetype at = whole.indexOf(text);
        EXPECT_GT(at, 0) << text;
        return whole.left(at);
    };
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"after the header of [GRAPH]", before("[GRAPH]") + "[GRAPH]\r\n",
         fncFenwickLoadResString(msg::kDamageLacksSections) + "[GRAPH]"},
        {"before [LOGGING]", before("[LOGGING]"), fncFenwickLoadResString(msg::kDamageLacksSections) + "[LOGGING]"},
        {"before [POSITION]", before("[POSITION]"), fncFenwickLoadResString(msg::kDamageLacksSections) + "[POSITION]"},
        {"inside [POSITION]", before("Dig.WindowState="), fncFenwickLoadResString(msg::kDamageEndsInsideSection) + "[POSITION]"},
        {"inside the last line", whole.left(whole.size() - 3),
         fncFenwickLoadResString(msg::kDamageEndsInsideLine)
             + QString::fromLatin1(whole.left(whole.size() - 3).mid(whole.left(whole.size() - 3).lastIndexOf('\n') + 1))},
        {"inside a key's name", before("Dig.WindowState=") + "Dig.Win", fncFenwickLoadResString(msg::kDamageEndsInsideLine) + "Dig.Win"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& old : QDir(dir.path()).entryList({"v*.ini"}, QDir::Files))
            QFile::remove(path(old));
        {
            QFile f(path("v.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        clearReports();
        setNonDefaults(image());
        ASSERT_EQ(fnkLoadViewFile(path("v.ini")), -1);
        EXPECT_EQ(gLngLastMode, 9999);
        ASSERT_EQ(reports(), 1);
        const QString text = reportTexts().at(0);
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        const QStringList kept = QDir(dir.path()).entryList({"v_damaged_*.ini"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(readBytes(kept.first()), c.bytes);
    }
    // The whole file reads without a word.
    clearReports();
    ASSERT_EQ(fnkLoadViewFile(path("whole.ini")), -1);
    EXPECT_EQ(reports(), 0);
}

// The view file the end writes (values below 1, negative, the largest, an exponent),
// cut at every length: named as damaged and not read, or read as the whole file reads.
// Only a cut at a line end inside the first section reads otherwise: it cannot be told
// from a file made by hand that names a few keys (an empty one reads as no file).
TEST_F(ViewFileTest, AWrittenViewFileCutAtEveryByteIsNamedOrReadAsWritten)
{
    ASSERT_TRUE(startup_test::loadLanguage(false));
    setNonDefaults(image());
    fnkWriteViewFile(path("whole.ini"));
    const QByteArray whole = readBytes("whole.ini");
    const cuts::Reader read = [this](const QByteArray& bytes) {
        for (const QString& old : QDir(dir.path()).entryList({"v*.ini"}, QDir::Files))
            QFile::remove(path(old));
        {
            QFile f(path("v.ini"));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return cuts::Read{true, QStringLiteral("not written"), {}};
        }
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        clearReports();
        cuts::Read r;
        r.refused = fnkLoadViewFile(path("v.ini")) != -1 || reports() > 0;
        r.refusal = reportTexts().join(QLatin1Char('|'));
        r.model = snapshot().replace(QStringLiteral(",|,"), QStringLiteral("\n"));
        return r;
    };
    const cuts::Read asWritten = read(whole);
    ASSERT_FALSE(asWritten.refused) << asWritten.refusal.toStdString();
    ASSERT_EQ(gLngLastMode, 4);
    const qsizetype firstSectionEnd = whole.indexOf("\r\n[", 1);
    ASSERT_GT(firstSectionEnd, 0);
    const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten.model, QDir::toNativeSeparators(path("v.ini")),
                                                [&whole, firstSectionEnd](qsizetype at) {
                                                    const bool lineEnd = at == 0 || whole.at(at - 1) == '\n' || whole.at(at) == '\n';
                                                    return lineEnd && at <= firstSectionEnd + 2;
                                                });
    EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(s.refused, whole.size() * 9 / 10);
}

// The writer merges its keys into the file already there and keeps that file's order: a
// user's view file that began as a few keys of [POSITION] keeps [POSITION] first. Cut at
// every length, it too is named as damaged or read as the whole file reads; only a cut at
// a line end inside its first section reads otherwise, as a file made by hand.
TEST_F(ViewFileTest, AViewFileMergedIntoAnotherOrderCutAtEveryByteIsNamedOrReadAsWritten)
{
    ASSERT_TRUE(startup_test::loadLanguage(false));
    writeFile("whole.ini", QStringLiteral("[POSITION]\nIFUSetting.Width=9255\npbyteMode=4\n"));
    setNonDefaults(image());
    gLngIfuWidth = 9255;
    fnkWriteViewFile(path("whole.ini"));
    const QByteArray whole = readBytes("whole.ini");
    ASSERT_TRUE(whole.startsWith("[POSITION]\r\nIFUSetting.Width=9255\r\npbyteMode=4\r\n")) << whole.constData();
    ASSERT_LT(whole.indexOf("[EDIT]"), whole.indexOf("[LOGGING]"));
    const cuts::Reader read = [this](const QByteArray& bytes) {
        for (const QString& old : QDir(dir.path()).entryList({"v*.ini"}, QDir::Files))
            QFile::remove(path(old));
        {
            QFile f(path("v.ini"));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return cuts::Read{true, QStringLiteral("not written"), {}};
        }
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        clearReports();
        cuts::Read r;
        r.refused = fnkLoadViewFile(path("v.ini")) != -1 || reports() > 0;
        r.refusal = reportTexts().join(QLatin1Char('|'));
        r.model = snapshot().replace(QStringLiteral(",|,"), QStringLiteral("\n"));
        return r;
    };
    const cuts::Read asWritten = read(whole);
    ASSERT_FALSE(asWritten.refused) << asWritten.refusal.toStdString();
    ASSERT_EQ(gLngIfuWidth, 9255);
    ASSERT_EQ(gLngLogEndTime, 3600);
    const qsizetype firstSectionEnd = whole.indexOf("\r\n[", 1);
    ASSERT_GT(firstSectionEnd, 0);
    const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten.model, QDir::toNativeSeparators(path("v.ini")),
                                                [&whole, firstSectionEnd](qsizetype at) {
                                                    return cuts::atLineEnd(whole, at) && at <= firstSectionEnd + 2;
                                                });
    EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(s.refused, whole.size() * 9 / 10);
}

// A damaged view file delivered with the program is named, but never renamed, moved or
// written: the run takes the defaults and the next start finds the file where it was.
TEST_F(ViewFileTest, ADamagedDeliveredViewFileIsLeftWhereItIs)
{
    ASSERT_TRUE(startup_test::loadLanguage(true));
    QFile delivered(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/dist/files/ObjectInfoDefENG.ini"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    QByteArray bytes = delivered.readAll();
    bytes.replace(100, 400, QByteArray(400, '\0'));
    {
        QFile f(path("ObjectInfoDefENG.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    setNonDefaults(image());
    ASSERT_EQ(fnkLoadViewFile(path("ObjectInfoDefENG.ini")), -1);
    EXPECT_EQ(gLngLastMode, 9999);
    ASSERT_EQ(reports(), 1);
    const QString text = reportTexts().at(0);
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kDeliveredFileLeftAsIs))) << text.toStdString();
    EXPECT_EQ(readBytes("ObjectInfoDefENG.ini"), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ObjectInfoDefENG.ini")});
}

// A view file that cannot be written (a folder in its place) is named with the
// system's reason, never as a section and key.
TEST_F(ViewFileTest, AViewFileThatCannotBeWrittenIsNamedWithTheReason)
{
    ASSERT_TRUE(startup_test::loadLanguage(true));
    ASSERT_TRUE(QDir().mkpath(path("v.ini")));
    setNonDefaults(image());
    EXPECT_EQ(fnkWriteViewFile(path("v.ini")), 0);
    ASSERT_EQ(reports(), 1);
    const QString text = reportTexts().at(0);
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileNotWritten))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kFileLabel) + path("v.ini"))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kReasonLabel))) << text.toStdString();
    EXPECT_FALSE(text.contains(fncFenwickLoadResString(634))) << text.toStdString();
}

TEST_F(ViewFileTest, NumbersUseAPointWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setNonDefaults(image());
    fnkWriteViewFile(path("v.ini"));
    QLocale::setDefault(previous);
    const QByteArray bytes = readBytes("v.ini");
    EXPECT_TRUE(bytes.contains("OffSet=1.5,-2.25,0,0,0,0,0,0,0,100000.125\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("DPMAX=12.5\r\n"));
}

TEST_F(ViewFileTest, AFailedWriteIsReportedOnceAndKeepsTheOldFile)
{
    EXPECT_EQ(fnkWriteViewFile(path("no/folder/v.ini")), 0);
    ASSERT_EQ(reports(), 1);
    EXPECT_TRUE(reportTexts().at(0).contains(QStringLiteral("v.ini")));

    // A full disk at any step: one report, the old bytes stay, no temporary is left.
    for (plat::WriteStep failing : {plat::WriteStep::Write, plat::WriteStep::Sync, plat::WriteStep::Close}) {
        clearReports();
        writeFile("v.ini", QStringLiteral("[EDIT]\nMODE=2\n"));
        plat::setWriteFaultHook([failing](plat::WriteStep step) { return step == failing ? ENOSPC : 0; });
        setNonDefaults(image());
        EXPECT_EQ(fnkWriteViewFile(path("v.ini")), 0);
        plat::setWriteFaultHook(nullptr);
        ASSERT_EQ(reports(), 1);
    EXPECT_TRUE(reportTexts().at(0).contains(QStringLiteral("v.ini")));
        EXPECT_EQ(readBytes("v.ini"), QByteArray("[EDIT]\r\nMODE=2\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// Read-only is the file's own write bits, also for a privileged user.
TEST_F(ViewFileTest, AReadOnlyViewFileIsLeftAsItIs)
{
    writeFile("v.ini", QStringLiteral("[EDIT]\nMODE=2\n"));
    QFile::setPermissions(path("v.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    setNonDefaults(image());
    EXPECT_EQ(fnkWriteViewFile(path("v.ini")), 0);
    ASSERT_EQ(reports(), 1);
    EXPECT_TRUE(reportTexts().at(0).contains(QStringLiteral("v.ini")));
    EXPECT_EQ(readBytes("v.ini"), QByteArray("[EDIT]\r\nMODE=2\r\n"));
    EXPECT_FALSE(QFile::permissions(path("v.ini")) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

// Every key of every owner in the file's order, with values unlike every default: the
// writer gives the golden file's bytes, reading it gives every value back, and writing
// what was read gives the same bytes again.
TEST_F(ViewFileTest, AWholeFileIsWrittenAndReadByteForByte)
{
    QFile goldenFile(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/app/tests/data/view_file_golden.ini"));
    ASSERT_TRUE(goldenFile.open(QIODevice::ReadOnly));
    const QByteArray golden = goldenFile.readAll();

    setNonDefaults(image());
    gIntGrpWindowCount = viewGraph.gIntDisplayNumber;
    viewGraph.gLngScaleXLive = 4;
    const QString values = snapshot();
    fnkWriteViewFile(path("written.ini"));
    EXPECT_EQ(readBytes("written.ini"), golden);

    fnkLoadViewFile(path("none.ini"));
    ASSERT_NE(snapshot(), values);
    QFile::copy(goldenFile.fileName(), path("golden.ini"));
    ASSERT_EQ(fnkLoadViewFile(path("golden.ini")), -1);
    EXPECT_EQ(snapshot(), values);
    fnkWriteViewFile(path("golden.ini"));
    EXPECT_EQ(readBytes("golden.ini"), golden);
    EXPECT_EQ(reports(), 0);
}

// The tables as registered hold every key of the file once.
TEST_F(ViewFileTest, EveryKeyIsRegisteredOnce)
{
    QStringList keys;
    for (const cfg::ViewFieldTable* table : cfg::viewFieldTables())
        for (const cfg::ViewField& field : table->fields)
            keys << field.section + QLatin1Char('/') + field.key.toLower();
    EXPECT_EQ(keys.size(), 7 + 17 + 11 + 80);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

// The default view files delivered with the program read without a bad value; they open
// the Main screen alone.
TEST_F(ViewFileTest, DeliveredDefaultViewFilesReadCleanly)
{
    for (const char* language : {"JPN", "ENG"}) {
        const QString name = QStringLiteral("ObjectInfoDef") + QLatin1String(language) + QStringLiteral(".ini");
        SCOPED_TRACE(name.toStdString());
        clearReports();
        setNonDefaults(image());
        ASSERT_EQ(fnkLoadViewFile(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/dist/files/") + name), -1);
        EXPECT_EQ(reports(), 0);
        EXPECT_EQ(gLngLastMode, 1);
        EXPECT_EQ(std::make_tuple(gLngDigDisp, gLngGrpDisp, gLngCfgDisp, gLngLogDisp, gLngIfuDisp),
                  std::make_tuple(1, 0, 0, 0, 0));
        EXPECT_EQ(viewGraph.gIntDisplayNumber, 1);
        EXPECT_EQ(gAryGraphUnit[0], 2);
    }
}

