// Loading the configuration files: required keys, list limits, definitions, default
// and last banks, the special characters and the channel-count check.
#include "frame/core/reason_texts.h"
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "test_support/app_config_fixture.h"
#include "test_support/startup_test_support.h"
#include "link/system_image.h"
#include "platform/atomic_write.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace cfgtest;

namespace {

const char* const kAppConfig =
    "[COMMON]\n"
    "UserMode=2\nGroup=G1 , G2\nCategory=T,G,F,C,J,X\nAmpCountMax=4\nShowOnError=E!\nShowOnBlank=B!\n"
    "DefaultBankByTrigger=0,1,2\nNotConfigValue=99.6\nNotConfigSubst=none\nUnit=mm,%,pcs,-\n"
    "[TermInput]\nTermItem=In0,In1\nTermID=5,6\nTermReserve=0,1\n"
    "[TRIGGER]\nUnitTrigger=0\nUnitGraph=1\nUnitFeature=6\nUnitCalc=8\nUnitJudge=10\nUnitTerm=12\n"
    "RowsTrigger=1,1,1\nRowsGraph=2,2,0\nRowsFeature=2,2,2\nRowsCalc=2,2\nRowsJudge=2,2,2\nRowsTerm=1,1,1\n"
    "[TERM]\nJUDGE_CONDITION=HIGH,GO,LOW\n";

const char* const kParameter =
    "[SYSTEM]\n"
    "BankCount=0,Banks,0,0,-1,1,0,0,0,3,0,0,1@2@4@8,,0,,0,0,1\n"
    "CalcNeighbor=1,Calc,0,0,2,1,0,0,0,1,0,0,OFF@ON,,0,,0,0,1\n"
    "KeyLock=2,Lock,0,0,-1,1,0,0,0,1,0,0,OFF@ON,,0,,0,0,1\n"
    "ShowDigit=3,Digits,0,0,-1,0,0,0,2,6,0,0,,,0,,0,0,1\n"
    "ShowReverse=4,Rev,0,0,-1,1,0,0,0,1,0,0,OFF@ON,,0,,0,0,1\n"
    "BankChange=5,Method,0,0,-1,1,0,0,0,1,0,0,Soft@Ext,,0,,0,0,1\n"
    "MeasureCycle=6,Cycle,0,0,-1,0,0,0,1,1000,0,0,,ms,0,7,0,0,1\n"
    "[CATEGORY]\nTrigger=TRG\nGraph=GRP\nFeature=FTR\nCalc=CLC\nJudge=JDG\nTermConfig=TRM\n"
    "[TRG]\nCOMMON=1,Trig,Trig2,0,0,1\nKey00=0,Mode,0,0,-1,1,0,0,0,2,0,0,A@B@C,,0,,0,0,1\n"
    "Key01=1,Detect\nKey02=2,Level,0,0,-1,0,0,0,-9,9,0,0,,V,0,,0,0,10,extra,fields\nDESC=Trig\n"
    "[GRP]\nCOMMON=10,Wave\nKey00=0,Input,0,0,-1,3\nDESC=Wave\n"
    "[FTR]\nCOMMON=20,Peak\nKey00=0,Ch,0,0,-1,0\nDESC=Peak\n"
    "[CLC]\nCOMMON=30,Add\nKey00=0,A\nKey01=1,B\nKey02=2,C\nKey03=3,D\nKey04=4,E\nKey06=6,G\n"
    "Chk00= A and B differ , KEY00 , <> , KEY01 \nChk01=Positive,KEY00,>,0\nChk03=never read,0\n"
    "DESC=Adds A, and B\n"
    "[JDG]\nCOMMON=40,Judge\nKey00=0,Calc,0,0,-1,4\nKey01=1,HIGH,0,0,-1,0,0,0,-99,99,0,0,,,0,,0,0,10\nDESC=Judge\n"
    "[TRM]\nCOMMON=50,Term\nKey00=0,Func,0,0,-1,1,0,0,0,1,0,0,A@B,,0,,0,0,1\nDESC=Term\n";

const char* const kBanks =
    "[SYSTEM]\nAmpCount=1\nCalcNeighbor=0\nKeyLock=0\nShowDigit=5\nShowReverse=0\nBankChange=0\nCount=2\n"
    "MeasureCycle=25\n"
    "[COMMON]\nPositionMode=0\nPosFileName=ObjectInfoLast.ini\nName=Std\nCurrent=0\n"
    "[B00]\nNumber=0\nName=Zero\nTriggerMode=0\nTriggerDetect=0\nTriggerCh=1\nTriggerLevel=0\n"
    "[B00-U00]\nItem=1\nParamNumber=0,1,2\nParamValue=0,0,5\n"
    "[B00-U08]\nItem=30\nParamNumber=0,1\nParamValue=6,7\n"
    "[B01]\nNumber=1\nTriggerMode=1\n[B01-U00]\nItem=1\nParamNumber=0\nParamValue=1\n"
    "[B02]\nNumber=2\nTriggerMode=2\n[B02-U00]\nItem=1\nParamNumber=0\nParamValue=2\n";

class AppConfigFilesTest : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        gLngEnglish = 1;
        writeFile("AppConfigENG.ini", kAppConfig);
        writeFile("ParameterENG.ini", kParameter);
        writeFile("DefaultBankConfigENG.ini", kBanks);
        writeFile("SpecialCharacter.ini", "[REPLACE]\nDECIMAL=,\nDELIMIT=;\n");
    }
    void TearDown() override
    {
        gLngEnglish = 0;
        gStrDecimal = ".";
        gStrDelimit = ",";
        ProgramDirTest::TearDown();
    }
    // The file with one key's line replaced (an empty replacement removes the key).
    void editFile(const QString& name, const char* original, const QString& key, const QString& line)
    {
        QString text = original;
        text.replace(QRegularExpression("\n" + QRegularExpression::escape(key) + "=[^\n]*"),
                     line.isEmpty() ? QString() : "\n" + line);
        writeFile(name, text);
    }
};

} // namespace

TEST_F(AppConfigFilesTest, LoadsEveryFileIntoAllThreeSets)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const typAppConfig& r = gTypAppConfig;
    EXPECT_EQ(r.lngUserMode, 2);
    EXPECT_EQ(r.strGroup[1], "G2");
    EXPECT_EQ(r.strCategory[4], "J");
    EXPECT_EQ(r.lngNotConfigValue, 100);   // leading number, rounded
    EXPECT_EQ(r.strUnit, QStringList({"mm", "%", "pcs", "-"}));
    EXPECT_EQ(gStrShowOnError, "E!");
    EXPECT_EQ(gStrShowOnBlank, "B!");
    EXPECT_EQ(r.lngTermCount, 2);
    EXPECT_EQ(r.typTerm[1].lngTermID, 6);
    EXPECT_EQ(r.lngJudgeCondCount, 3);
    EXPECT_EQ(r.firstSlot(CatJudge), 10);
    EXPECT_EQ(r.rowsInMode(CatGraph, 2), 0);
    EXPECT_EQ(r.rowsInMode(CatCalc, 2), 0);   // only two numbers: the third stays
    EXPECT_EQ(r.typSysDef[5].strChoice[1], "Ext");
    EXPECT_EQ(r.typMeasureCycleDef.lngNumber, 6);
    EXPECT_EQ(r.typMeasureCycleDef.lngDef15, 7);
    EXPECT_EQ(r.typSysDef[0].lngDef15, -1);   // empty field
    EXPECT_EQ(gStrDecimal, ",");
    EXPECT_EQ(gStrDelimit, ";");

    // Every bank starts as the first default bank, numbered and named by its index.
    EXPECT_EQ(r.lngBankBits, 2);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(gTypBank[b].lngNumber, b);
        EXPECT_EQ(gTypBank[b].strName, QString("Bank%1").arg(b));
        EXPECT_EQ(gTypBank[b].lngTriggerMode, 0);
        EXPECT_EQ(gTypBank[b].typUnit[8].lngItem, 30);
    }
    EXPECT_EQ(gTypBank[4].lngNumber, -1);
    EXPECT_EQ(gTypDefaultBank[2].lngTriggerMode, 2);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatCalc].typRow[0].lngPair[1][1], 7);

    EXPECT_EQ(fnkCompareConfig01(), 0);
    EXPECT_EQ(fnkCompareConfig02(), 0);
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatCalc].typItem[0].strName, "Add");
    EXPECT_TRUE(reports() == 0);
}

TEST_F(AppConfigFilesTest, ParameterDefinitions)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    const typConfigGroup& g = gTypCfgTable[0];
    const typItemDef& trig = g.typCategory[CatTrigger].typItem[0];
    EXPECT_EQ(trig.lngId, 1);
    EXPECT_EQ(trig.strName2, "Trig2");
    EXPECT_EQ(trig.lngOffTrig2, 1);
    EXPECT_EQ(trig.strSection, "TRG");
    EXPECT_EQ(trig.lngKeyCount, 3);
    EXPECT_EQ(trig.typKey[0].lngChoiceCount, 3);
    EXPECT_EQ(trig.typKey[1].strName, "Detect");   // short line: the rest keeps its values
    EXPECT_EQ(trig.typKey[2].lngDef8, -9);
    EXPECT_EQ(trig.typKey[2].strUnit, "V");
    EXPECT_EQ(trig.typKey[2].lngDivisor, 10);      // fields beyond 19 ignored

    const typItemDef& calc = g.typCategory[CatCalc].typItem[0];
    EXPECT_EQ(calc.lngKeyCount, 5);                // Key05 missing: Key06 never read
    EXPECT_EQ(calc.lngCheckCount, 2);              // Chk02 missing: Chk03 never read
    EXPECT_EQ(calc.typCheck[0].strMessage, "A and B differ");
    EXPECT_EQ(calc.typCheck[0].lngTokenCount, 3);
    EXPECT_EQ(calc.typCheck[0].strToken[2], "KEY01");
    EXPECT_EQ(calc.strDesc, "Adds A, and B");
    EXPECT_EQ(g.typCategory[CatTermConfig].lngItemCount, 1);
    EXPECT_EQ(g.typCategory[CatCalc].lngItemCount, 1);

    // The reader itself takes a category key that is not there as no items and an item
    // section without DESC as an empty description; the load refuses such a file, as
    // every delivered one holds them (cut short otherwise).
    QString text = kParameter;
    text.replace("TermConfig=TRM\n", "").replace("DESC=Judge\n", "");
    writeFile("ParameterENG.ini", text);
    cfg::sizeConfigModel();
    ASSERT_EQ(fnkReadParameterIni("ParameterENG.ini"), -1);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatTermConfig].lngItemCount, -1);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typItem[0].strDesc, "");
    cfg::clearReadFailure();
    EXPECT_EQ(fnkLoadAppConfig(), 0);
    EXPECT_TRUE(cfg::readFailure().endsWith("[CATEGORY] TermConfig")) << cfg::readFailure().toStdString();
    text.replace("Judge=JDG\n", "Judge=JDG\nTermConfig=TRM\n");
    writeFile("ParameterENG.ini", text);
    cfg::clearReadFailure();
    EXPECT_EQ(fnkLoadAppConfig(), 0);
    EXPECT_TRUE(cfg::readFailure().endsWith("[JDG] DESC")) << cfg::readFailure().toStdString();
}

TEST_F(AppConfigFilesTest, RequiredKeysFailTheLoadSilently)
{
    const char* const appKeys[] = {"UserMode", "AmpCountMax", "ShowOnError", "ShowOnBlank", "NotConfigValue",
                                   "NotConfigSubst", "Unit", "UnitTrigger", "UnitJudge", "UnitTerm"};
    for (const char* key : appKeys) {
        SCOPED_TRACE(key);
        editFile("AppConfigENG.ini", kAppConfig, key, QString(key) + "=");
        EXPECT_EQ(fnkLoadAppConfig(), 0);
    }
    writeFile("AppConfigENG.ini", kAppConfig);
    for (const char* key : {"BankCount", "ShowReverse", "MeasureCycle"}) {
        SCOPED_TRACE(key);
        editFile("ParameterENG.ini", kParameter, key, "");
        EXPECT_EQ(fnkLoadAppConfig(), 0);
    }
    EXPECT_TRUE(reports() == 0);
}

// The reader goes on without its optional keys; the load refuses a file without them,
// naming the first one missing: every delivered file holds them all, and one cut short
// would start the run without terminal inputs, judgement conditions or unit rows.
TEST_F(AppConfigFilesTest, OptionalKeysMayBeMissingForTheReaderButNotForTheLoad)
{
    QString text = kAppConfig;
    for (const char* key : {"Group", "Category", "DefaultBankByTrigger", "TermItem", "TermID", "RowsJudge",
                            "JUDGE_CONDITION"})
        text.replace(QRegularExpression(QString("\n") + key + "=[^\n]*"), QString());
    writeFile("AppConfigENG.ini", text);
    cfg::sizeConfigModel();
    ASSERT_EQ(fnkReadAppConfigIni("AppConfigENG.ini"), -1);
    EXPECT_EQ(gTypAppConfig.lngTermCount, -1);
    EXPECT_EQ(gTypAppConfig.lngJudgeCondCount, -1);
    EXPECT_EQ(gTypAppConfig.rowsInMode(CatJudge, 0), 0);
    cfg::clearReadFailure();
    EXPECT_EQ(fnkLoadAppConfig(), 0);
    EXPECT_TRUE(cfg::readFailure().endsWith(path("AppConfigENG.ini") + " [COMMON] Group"))
        << cfg::readFailure().toStdString();
    EXPECT_TRUE(reports() == 0);
}

TEST_F(AppConfigFilesTest, MissingFilesFailTheLoad)
{
    for (const char* name : {"AppConfigENG.ini", "DefaultBankConfigENG.ini", "ParameterENG.ini"}) {
        SCOPED_TRACE(name);
        const QByteArray keep = readBytes(name);
        QFile::remove(path(name));
        EXPECT_EQ(fnkLoadAppConfig(), 0);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(keep);
    }
    QFile::remove(path("SpecialCharacter.ini"));
    EXPECT_EQ(fnkLoadAppConfig(), -1);   // the special characters have defaults
    EXPECT_EQ(gStrDecimal, fncFenwickLoadResString(218));
}

TEST_F(AppConfigFilesTest, TooLongListsAndBadTermNumbersAreReported)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Group", "Group=a,b,c"},
        {"Category", "Category=1,2,3,4,5,6,7"},
        {"DefaultBankByTrigger", "DefaultBankByTrigger=0,1,2,3"},
        {"TermItem", "TermItem=1,2,3,4,5,6,7,8,9,10,11"},
        {"TermID", "TermID=5,x"},
        {"TermReserve", "TermReserve=1.5e3"},
        {"RowsCalc", "RowsCalc=1,2,3,4"},
        {"JUDGE_CONDITION", "JUDGE_CONDITION=1,2,3,4,5,6,7,8,9,10,11"},
        {"UserMode", "UserMode=99999999999"},
    };
    for (const auto& [key, line] : cases) {
        SCOPED_TRACE(line);
        clearReports();
        editFile("AppConfigENG.ini", kAppConfig, key, line);
        EXPECT_EQ(fnkLoadAppConfig(), 0);
        EXPECT_EQ(reports(), 1);
    }
}

TEST_F(AppConfigFilesTest, TooManyChoicesItemsOrTokensAreReported)
{
    QStringList many;
    for (int i = 0; i < 31; ++i)
        many << "t";
    const std::pair<const char*, QString> cases[] = {
        {"KeyLock", "KeyLock=2,Lock,0,0,-1,1,0,0,0,1,0,0," + QStringList(many.mid(0, 21)).join("@")},
        {"Feature", "Feature=" + many.mid(0, 26).join(",")},
        {"Chk01", "Chk01=msg," + many.join(",")},
    };
    for (const auto& [key, line] : cases) {
        SCOPED_TRACE(key);
        clearReports();
        editFile("ParameterENG.ini", kParameter, key, line);
        EXPECT_EQ(fnkLoadAppConfig(), 0);
        EXPECT_EQ(reports(), 1);
    }
}

TEST_F(AppConfigFilesTest, LastBankConfigOverridesTheDefaults)
{
    QString last = kBanks;
    last.replace("Name=Std", "Name=Saved").replace("Count=2", "Count=1");
    writeFile("LastBankConfigENG.ini", last);
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_EQ(gTypAppConfig.strGroupName, "Saved");
    EXPECT_EQ(gTypBank[0].strName, "Zero");
    EXPECT_EQ(gTypBank[1].lngTriggerMode, 1);
    EXPECT_EQ(gTypBank[2].lngNumber, -1);
    EXPECT_EQ(gTypAppConfigCopy.strGroupName, "Saved");

    writeFile("LastBankConfigENG.ini", "[SYSTEM]\nAmpCount=1\n");
    EXPECT_EQ(fnkLoadAppConfig(), 0);
}

// A damaged last bank configuration (cut short and filled with NULs by a disk error)
// is not taken: it is kept beside under its own name, the user is told which file,
// why and where it is, and the run starts from the delivered banks, so that the exit
// writes a whole file again.
TEST_F(AppConfigFilesTest, ADamagedLastBankConfigurationIsPutAsideAndTheDefaultsAreUsed)
{
    QString last = kBanks;
    last.replace("Name=Std", "Name=Saved");
    writeFile("LastBankConfigENG.ini", last);
    QByteArray damaged = readBytes("LastBankConfigENG.ini");
    damaged = damaged.left(damaged.size() / 2) + QByteArray(damaged.size() - damaged.size() / 2, '\0');
    {
        QFile f(path("LastBankConfigENG.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_EQ(gTypAppConfig.strGroupName, "Std");
    EXPECT_FALSE(QFile::exists(path("LastBankConfigENG.ini")));
    const QStringList kept = QDir(dir.path()).entryList({"LastBankConfigENG_damaged_*.ini"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(kept.first()), damaged);
    ASSERT_EQ(reports(), 1);
    const QString text = reportTexts().first();
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
    EXPECT_TRUE(text.contains(path("LastBankConfigENG.ini"))) << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kDamageNulCharacters))) << text.toStdString();
    EXPECT_TRUE(text.contains(path(kept.first()))) << text.toStdString();
    EXPECT_TRUE(cfg::readFailure().isEmpty());
}

// A configuration file that cannot be read fails the load with the file and the reason
// noted for the start's message, at once: a file of megabytes is not parsed, a pipe is
// not waited on, a device is not read without end.
TEST_F(AppConfigFilesTest, AFileThatCannotBeReadIsNamedWithTheReason)
{
    const QString last = path("LastBankConfigENG.ini");
    const auto remake = [](const QString& file) { QFile::remove(file); };
    const struct {
        const char* what;
        QString file;
        std::function<void(const QString&)> make;
        long id;
        QString detail;
    } cases[] = {
        {"a bank file of 30 MB", last,
         [](const QString& f) {
             QFile out(f);
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(kBanks);
             ASSERT_TRUE(out.resize(30 * 1024 * 1024));
         },
         msg::kFileTooLargeNotRead, {}},
        {"a pipe", last, [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
         msg::kFileNotRegularNotRead, {}},
        {"a link to a device", last, [](const QString& f) { ASSERT_TRUE(QFile::link("/dev/zero", f)); },
         msg::kFileNotRegularNotRead, {}},
        {"a required key missing", last,
         [this](const QString&) { writeFile("LastBankConfigENG.ini", "[SYSTEM]\nAmpCount=1\nCalcNeighbor=\n"); },
         msg::kFileLacksKey, "[SYSTEM] CalcNeighbor"},
        {"the AppConfig file missing", path("AppConfigENG.ini"), [](const QString&) {}, msg::kFileMissing, {}},
        {"the Parameter file a folder", path("ParameterENG.ini"),
         [](const QString& f) { ASSERT_TRUE(QDir().mkpath(f)); }, msg::kFileCouldNotBeRead, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray keep = readBytes(QFileInfo(c.file).fileName());
        remake(c.file);
        c.make(c.file);
        EXPECT_EQ(fnkLoadAppConfig(), 0);
        const QString failure = cfg::readFailure();
        EXPECT_TRUE(failure.startsWith(fncFenwickLoadResString(c.id) + "\n" + c.file)) << failure.toStdString();
        EXPECT_TRUE(failure.endsWith(c.detail)) << failure.toStdString();
        EXPECT_TRUE(reports() == 0);
        QDir(c.file).removeRecursively();
        remake(c.file);
        if (!keep.isEmpty()) {
            QFile f(c.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(keep);
        }
    }
    // Read again as it should be, nothing is left noted.
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_TRUE(cfg::readFailure().isEmpty());
}

// A configuration file zeroed, in another encoding, empty or full of junk is named
// with what shows it, never with a bare "could not be read".
TEST_F(AppConfigFilesTest, AConfigurationFileItsReaderCannotUseIsNamedWithWhatShowsIt)
{
    ASSERT_TRUE(startup_test::loadLanguage(true));
    QByteArray junk;
    for (int i = 0; i < 773; ++i)
        junk += "abcdefghij=;, \r\n%&#"[(i * 7919 + 13) % 19];
    for (const char* name : {"AppConfigENG.ini", "ParameterENG.ini"}) {
        const QByteArray keep = readBytes(name);
        QByteArray zeroed = keep;
        zeroed.replace(8, 64, QByteArray(64, '\0'));
        QByteArray utf16;
        for (const char c : keep)
            utf16 += QByteArray(1, c) + QByteArray(1, '\0');
        const struct {
            const char* what;
            QByteArray bytes;
            long reason;
        } cases[] = {
            {"zeroed", zeroed, msg::kDamageNulCharacters},
            {"UTF-16", utf16, msg::kDamageNulCharacters},
            {"empty", QByteArray(), msg::kReasonFileEmpty},
            {"junk", junk, msg::kReasonNoKnownKeys},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            {
                QFile f(path(name));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(c.bytes);
            }
            cfg::clearReadFailure();
            EXPECT_EQ(fnkLoadAppConfig(), 0);
            const QString failure = cfg::readFailure();
            EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path(name)))) << failure.toStdString();
            ASSERT_FALSE(fncFenwickLoadResString(c.reason).isEmpty());
            EXPECT_TRUE(failure.contains(fncFenwickLoadResString(c.reason))) << failure.toStdString();
            clearReports();
        }
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(keep);
    }
    core::freeResLibrary();
}

// Without read permission a bank file would read as one without keys; the system's
// reason is named instead. (A privileged user reads every file.)
TEST_F(AppConfigFilesTest, ABankFileWithoutReadPermissionIsNamedWithTheSystemsReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file is readable for a privileged user";
    writeFile("LastBankConfigENG.ini", kBanks);
    QFile::setPermissions(path("LastBankConfigENG.ini"), QFile::WriteOwner);
    EXPECT_EQ(fnkLoadAppConfig(), 0);
    EXPECT_EQ(cfg::readFailure(), fncFenwickLoadResString(msg::kFileCouldNotBeRead) + "\n" +
                                      path("LastBankConfigENG.ini") + " (" + core::systemReasonText(EACCES) + ")");
}

TEST_F(AppConfigFilesTest, LanguageChoosesTheFiles)
{
    gLngEnglish = 0;
    EXPECT_EQ(cfg::appConfigFileName(), "AppConfigJPN.ini");
    EXPECT_EQ(cfg::lastBankConfigFileName(), "LastBankConfigJPN.ini");
    EXPECT_EQ(fnkLoadAppConfig(), 0);   // no Japanese files here
    gLngEnglish = 1;
    EXPECT_EQ(cfg::parameterFileName(), "ParameterENG.ini");
    EXPECT_EQ(cfg::defaultBankConfigFileName(), "DefaultBankConfigENG.ini");
}

TEST_F(AppConfigFilesTest, SpecialCharacterDefaultsPerKey)
{
    writeFile("SpecialCharacter.ini", "[REPLACE]\nDECIMAL=\nDELIMIT=\t\n");
    gStrDelimit = "x";
    EXPECT_EQ(fnkReadSpecialChar(kSpecialCharFileName), -1);
    EXPECT_EQ(gStrDecimal, fncFenwickLoadResString(218));
    EXPECT_EQ(gStrDelimit, fncFenwickLoadResString(219));
    writeFile("SpecialCharacter.ini", "[REPLACE]\nDELIMIT=|\n");
    EXPECT_EQ(fnkReadSpecialChar(kSpecialCharFileName), -1);
    EXPECT_EQ(gStrDelimit, "|");
}

TEST_F(AppConfigFilesTest, WriteSpecialCharacters)
{
    gStrDecimal = ",";
    gStrDelimit = "\t";
    QString name = kSpecialCharFileName;
    ASSERT_EQ(fnkWriteSpecialChar(name, true), -1);
    EXPECT_EQ(name, path(kSpecialCharFileName));
    EXPECT_EQ(readBytes(kSpecialCharFileName), QByteArray("[REPLACE]\r\nDECIMAL=,\r\nDELIMIT=\t\r\n"));

    QFile::setPermissions(path(kSpecialCharFileName), QFile::ReadOwner);
    gStrDecimal = ".";
    name = kSpecialCharFileName;
    EXPECT_EQ(fnkWriteSpecialChar(name, true), 0);
    EXPECT_TRUE(readBytes(kSpecialCharFileName).contains("DECIMAL=,"));
    EXPECT_TRUE(reports() == 0);

    // A full disk: the write fails and the file keeps its bytes.
    QFile::setPermissions(path(kSpecialCharFileName), QFile::ReadOwner | QFile::WriteOwner);
    plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Sync ? ENOSPC : 0; });
    name = kSpecialCharFileName;
    EXPECT_EQ(fnkWriteSpecialChar(name, true), 0);
    plat::setWriteFaultHook(nullptr);
    EXPECT_EQ(readBytes(kSpecialCharFileName), QByteArray("[REPLACE]\r\nDECIMAL=,\r\nDELIMIT=\t\r\n"));
}

TEST_F(AppConfigFilesTest, AmpCountMaxCheck)
{
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    gTypAppConfig.lngAmpCount = 5;
    lnk::SystemImage image;
    image.gLngOnline = 0;
    EXPECT_EQ(fnkCheckAmpCountMax(image), -1);
    image.gLngOnline = 1;
    EXPECT_EQ(fnkCheckAmpCountMax(image), 0);
    EXPECT_TRUE(sawOnlyMessage(30002));
    clearReports();
    gTypAppConfig.lngAmpCount = 4;
    EXPECT_EQ(fnkCheckAmpCountMax(image), -1);
    EXPECT_TRUE(reports() == 0);
    editFile("AppConfigENG.ini", kAppConfig, "AmpCountMax", "AmpCountMax=");
    EXPECT_EQ(fnkCheckAmpCountMax(image), 0);
    EXPECT_TRUE(sawOnlyMessage(30000));
}
