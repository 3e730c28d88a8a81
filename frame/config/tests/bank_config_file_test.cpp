// The bank configuration file: round trip with its known losses, required keys, bad
// values, protected files, the view-file name and the import's channel-count check.
#include "frame/config/bank_config_file.h"
#include "test_support/app_config_fixture.h"
#include "link/system_image.h"

#include <QRegularExpression>

using namespace cfgtest;

namespace {

// Tests of the bank configuration file on a temporary program folder from ProgramDirTest, where
// path, writeFile and readBytes work. fnkWriteBankConfig writes the working set as a [SYSTEM]
// section, a [COMMON] section, one [Bnn] section per bank in use and one [Bnn-Umm] section per
// unit, with CRLF line ends. fnkLoadBankConfig reads such a file into a set and refills its tables
// from the current bank. kHeader is a valid header whose count of 1 means two banks, and
// kBothBanks gives those banks with most keys left out. Both functions return -1 on success and 0
// on failure; header keys are required, while bank and unit keys may be missing.
const char* const kHeader =
    "[SYSTEM]\n"
    "AmpCount=2\nCalcNeighbor=1\nKeyLock=0\nShowDigit=5\nShowReverse=0\nBankChange=0\nCount=1\n"
    "MeasureCycle=25\n"
    "[COMMON]\n"
    "PositionMode=1\nPosFileName= view.ini \nName=Line A\nCurrent=0\n";
// The two banks of kHeader's count, as a file made by hand gives them (keys left out).
const char* const kBothBanks = "[B00]\nNumber=0\nTriggerMode=0\n[B01]\nNumber=1\nTriggerMode=0\n";

class BankFileTest : public ProgramDirTest {
protected:
    // Sets up the program folder first, then makes default bank 0 a marked copy of working bank 0.
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        gTypDefaultBank[0] = gTypBank[0];
        gTypDefaultBank[0].typUnit[6].lngPair[0][1] = 8;   // marks copies of the default bank
    }
    // Reads the named file from the program folder into the copy set, leaving the working set to
    // compare against.
    int loadIntoCopy(const QString& name)
    {
        return fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, name, true);
    }
};

} // namespace

TEST_F(BankFileTest, RoundTripKeepsEverythingButTheKnownLosses)
{
    gTypBank[1].strName = "Zweite";
    gTypBank[1].lngTriggerParam5 = 33;
    gTypBank[0].typUnit[7].strReplaceString = "rs";
    gTypBank[0].typUnit[20] = gTypBank[0].typUnit[8];   // outside the layout: not stored
    gTypBank[0].typUnit[20].lngUnit = 20;
    gTypAppConfig.strPosFileName = "mine.ini";
    gTypAppConfig.bytPositionMode = 3;
    gTypAppConfig.lngMeasureCycle = 17;
    gTypAppConfig.lngCurrentBank = 1;

    // A bare name is resolved into the program folder and written back into the argument, which is
    // why a QString variable is passed.
    QString name = "out.ini";
    ASSERT_EQ(fnkWriteBankConfig(name, true), -1);
    EXPECT_EQ(name, path("out.ini"));
    ASSERT_EQ(loadIntoCopy("out.ini"), -1);

    const typAppConfig& r = gTypAppConfigCopy;
    EXPECT_EQ(r.lngAmpCount, 2);
    EXPECT_EQ(r.lngBankBits, 1);
    EXPECT_EQ(r.lngMeasureCycle, 17);
    EXPECT_EQ(r.bytPositionMode, 3);
    EXPECT_EQ(r.strPosFileName, "mine.ini");
    EXPECT_EQ(r.strGroupName, "Group");
    EXPECT_EQ(r.lngCurrentBank, 1);
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        const typBank& in = gTypBank[b];
        const typBank& out = gTypBankCopy[b];
        EXPECT_EQ(out.lngNumber, in.lngNumber);
        EXPECT_EQ(out.strName, in.strName);
        EXPECT_EQ(out.lngTriggerMode, in.lngTriggerMode);
        EXPECT_EQ(out.lngTriggerCh, in.lngTriggerCh);
        EXPECT_EQ(out.lngTriggerParam5, -1);   // not stored
        for (int s = 0; s < 13; ++s) {
            SCOPED_TRACE(s);
            const typBankUnit& a = in.typUnit[s];
            const typBankUnit& c = out.typUnit[s];
            // A slot is expected back only if the layout places it in a category and it was in
            // use, or if it is the fixed slot; the fixed slot keeps its item and replace string
            // but not its pairs.
            if ((fnkFindCategory(0, b, s, 0) < 0 || a.lngUnit == ItemNone) && s != kFixedSlot) {
                EXPECT_EQ(c.lngItem, ItemNone);   // outside the layout, or never in use
                continue;
            }
            EXPECT_EQ(c.lngItem, a.lngItem);
            EXPECT_EQ(c.strReplaceString, a.strReplaceString);
            if (s == kFixedSlot)
                continue;
            // A pair count of 0 comes back as -1, the count of a unit with no pairs.
            EXPECT_EQ(c.lngPairCount, a.lngPairCount == 0 ? -1 : a.lngPairCount);
            for (int p = 0; p < a.usedPairs(); ++p)
                EXPECT_EQ(c.lngPair[p], a.lngPair[p]);
        }
        EXPECT_EQ(out.typUnit[20].lngItem, ItemNone);
    }
    // Bank 2 lies beyond the count, so it stays cleared.
    EXPECT_EQ(gTypBankCopy[2].lngNumber, -1);
    // The tables follow the current bank.
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatTrigger].typRow[0].lngPair[0][1], 1);
}

TEST_F(BankFileTest, WriteKeepsTheFileFormat)
{
    gTypAppConfig.strPosFileName = "p.ini";
    QString name = path("f.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
    const QByteArray bytes = readBytes("f.ini");
    // Key order and CRLF ends are fixed. The fixed slot's unit (U05) and banks beyond the count
    // are left out, and every bank section comes before the first unit section.
    EXPECT_TRUE(bytes.startsWith("[SYSTEM]\r\nAmpCount=2\r\nCalcNeighbor=0\r\n"));
    EXPECT_TRUE(bytes.contains("[COMMON]\r\nPositionMode=0\r\nPosFileName=p.ini\r\nName=Group\r\nCurrent=0\r\n"));
    EXPECT_TRUE(bytes.contains("[B01]\r\nNumber=1\r\nName=Bank1\r\nTriggerMode=1\r\n"));
    EXPECT_TRUE(bytes.contains("[B00-U10]\r\nCategory=4\r\nItem=40\r\nParamNumber=0,1,2,7\r\nParamValue=8,1200,300,266\r\n"
                               "ReplaceString=\r\n"));
    EXPECT_FALSE(bytes.contains("[B00-U05]"));
    EXPECT_FALSE(bytes.contains("[B02]"));
    EXPECT_LT(bytes.indexOf("[B01]"), bytes.indexOf("[B00-U00]"));   // bank sections first
    // Nothing but f.ini is left in the folder, hidden files included, so the temporary file used
    // for writing is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);   // no temporary left
}

TEST_F(BankFileTest, EmptyItemIsWrittenWithoutPairs)
{
    // An empty unit is written with Item 255 and empty pair lists.
    gTypBank[0].typUnit[9].lngUnit = 9;   // an empty slot of the calculation category
    QString name = path("f.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
    EXPECT_TRUE(readBytes("f.ini").contains("[B00-U09]\r\nCategory=3\r\nItem=255\r\nParamNumber=\r\nParamValue=\r\n"));
}

// A bank in use keeps no unit when every slot is empty, outside the layout or holds an
// Item below 0 (written empty, read as none): it is written with the slots of the layout
// as empty units, as its tables hold them, so that a file never shows a bank in use
// without units (what a file cut before a bank's units shows).
TEST_F(BankFileTest, ABankInUseThatKeepsNoUnitIsWrittenWithItsLayoutEmpty)
{
    typBank& bank = gTypBank[1];
    for (int s = 0; s < kSlotCount; ++s)
        if (s != kFixedSlot)
            bank.typUnit[s].lngUnit = ItemNone;
    bank.typUnit[6] = gTypBank[0].typUnit[6];
    bank.typUnit[6].lngItem = -2;
    bank.typUnit[20] = gTypBank[0].typUnit[8];   // outside the layout
    bank.typUnit[20].lngUnit = 20;
    QString name = path("f.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
    const QByteArray bytes = readBytes("f.ini");
    const QByteArray empty = "Item=255\r\nParamNumber=\r\nParamValue=\r\nReplaceString=\r\n";
    // Every slot of the layout except the fixed one appears as an empty unit; slots 3 and 4 lie
    // outside the layout.
    for (const char* slot : {"00", "01", "02", "06", "07", "08", "09", "10", "11", "12"}) {
        SCOPED_TRACE(slot);
        const qsizetype at = bytes.indexOf(QByteArray("[B01-U") + slot + "]\r\nCategory=");
        ASSERT_GT(at, 0);
        EXPECT_EQ(bytes.mid(bytes.indexOf("Item=", at), empty.size()), empty);
    }
    EXPECT_FALSE(bytes.contains("[B01-U05]"));
    EXPECT_FALSE(bytes.contains("[B01-U20]"));
    EXPECT_FALSE(bytes.contains("[B00-U02]"));   // a bank that keeps units: only its own

    // Read back, slot 6 is a unit of the layout with no item and no pairs, and slot 20 stays out.
    ASSERT_EQ(loadIntoCopy("f.ini"), -1);
    EXPECT_EQ(gTypBankCopy[1].typUnit[6].lngUnit, 6);
    EXPECT_EQ(gTypBankCopy[1].typUnit[6].lngItem, ItemNone);
    EXPECT_EQ(gTypBankCopy[1].typUnit[6].lngPairCount, -1);
    EXPECT_EQ(gTypBankCopy[1].typUnit[20].lngUnit, ItemNone);
}

TEST_F(BankFileTest, AnExistingFileIsReplacedWhole)
{
    // The old section and the stale key must not survive, so the file is written from scratch
    // instead of being updated in place.
    writeFile("f.ini", "[OLD]\nKey=1\n[SYSTEM]\nStale=1\n");
    QString name = path("f.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
    const QByteArray bytes = readBytes("f.ini");
    EXPECT_FALSE(bytes.contains("OLD"));
    EXPECT_FALSE(bytes.contains("Stale"));
}

TEST_F(BankFileTest, ProtectedFilesAreRefusedSilently)
{
    writeFile("ro.ini", "[X]\nA=1\n");
    // A read-only file, a folder and a hidden file are each refused with 0 and no report, and the
    // read-only file keeps its content.
    QFile::setPermissions(path("ro.ini"), QFile::ReadOwner | QFile::ReadUser);
    QString name = path("ro.ini");
    EXPECT_EQ(fnkWriteBankConfig(name, false), 0);
    EXPECT_EQ(readBytes("ro.ini"), QByteArray("[X]\r\nA=1\r\n"));
    QDir(dir.path()).mkdir("folder.ini");
    name = path("folder.ini");
    EXPECT_EQ(fnkWriteBankConfig(name, false), 0);
    writeFile(".hidden.ini", "");
    name = path(".hidden.ini");
    EXPECT_EQ(fnkWriteBankConfig(name, false), 0);
    EXPECT_TRUE(reports() == 0);
}

TEST_F(BankFileTest, WriteIntoAMissingFolderFails)
{
    QString name = path("no/such/folder.ini");
    EXPECT_EQ(fnkWriteBankConfig(name, false), 0);
}

TEST_F(BankFileTest, CountOneReadsTwoBanksOnly)
{
    // Count 1 means banks 0 and 1. B02 in the file is ignored, and every later bank keeps number
    // -1.
    writeFile("f.ini", QString(kHeader) + "[B00]\nNumber=0\nName=A\nTriggerMode=0\n[B01]\nNumber=1\n"
                                          "[B02]\nNumber=2\nName=C\n");
    ASSERT_EQ(loadIntoCopy("f.ini"), -1);
    EXPECT_EQ(gTypBankCopy[0].strName, "A");
    EXPECT_EQ(gTypBankCopy[1].lngNumber, 1);
    EXPECT_EQ(gTypBankCopy[1].strName, "");
    EXPECT_EQ(gTypBankCopy[1].lngTriggerMode, -1);   // missing keys stay cleared
    for (int b = 2; b < kBankCount; ++b)
        EXPECT_EQ(gTypBankCopy[b].lngNumber, -1);
    EXPECT_EQ(gTypAppConfigCopy.strPosFileName, "view.ini");   // blanks trimmed
}

TEST_F(BankFileTest, BankWithoutNumberBecomesTheDefaultBank)
{
    // B01 has no Number key, so bank 1 becomes default bank 0 with its own number and the name
    // Bank1. The file's Name and its B01-U06 section are passed over, as item 20 and the marker
    // value 8 show.
    writeFile("f.ini", QString(kHeader) + "[B00]\nNumber=0\nTriggerMode=0\n[B01]\nName=ignored\n"
                                          "[B01-U06]\nItem=21\nParamNumber=0\nParamValue=4\n");
    ASSERT_EQ(loadIntoCopy("f.ini"), -1);
    const typBank& bank = gTypBankCopy[1];
    EXPECT_EQ(bank.lngNumber, 1);
    EXPECT_EQ(bank.strName, "Bank1");
    EXPECT_EQ(bank.lngTriggerMode, gTypDefaultBank[0].lngTriggerMode);
    EXPECT_EQ(bank.typUnit[6].lngItem, 20);
    EXPECT_EQ(bank.typUnit[6].lngPair[0][1], 8);
    EXPECT_EQ(bank.typUnit[6].lngUnit, 6);
    EXPECT_EQ(bank.typUnit[30].lngUnit, 30);
}

TEST_F(BankFileTest, UnitSectionsAndTheirPairs)
{
    // Blanks around parameter numbers are allowed. A value list shorter than the number list
    // leaves -1 in the missing values, and a section may name the fixed slot.
    writeFile("f.ini", QString(kHeader) +
                           "[B00]\nNumber=0\nTriggerMode=0\n"
                           "[B00-U08]\nItem=30\nParamNumber=0, 1 ,2\nParamValue=9\nReplaceString=abc\n"
                           "[B00-U09]\nParamNumber=1\n"
                           "[B00-U10]\nItem=40\n"
                           "[B00-U05]\nItem=7\n");
    ASSERT_EQ(loadIntoCopy("f.ini"), -1);
    const typBank& bank = gTypBankCopy[0];
    EXPECT_EQ(bank.typUnit[8].lngPairCount, 3);
    EXPECT_EQ(bank.typUnit[8].lngPair[0], (std::array<int32_t, 2>{0, 9}));
    EXPECT_EQ(bank.typUnit[8].lngPair[2], (std::array<int32_t, 2>{2, -1}));   // no value in the file
    EXPECT_EQ(bank.typUnit[8].strReplaceString, "abc");
    EXPECT_EQ(bank.typUnit[9].lngItem, ItemNone);   // no Item: the slot stays empty
    EXPECT_EQ(bank.typUnit[9].lngUnit, ItemNone);
    // A unit with an item but no ParamNumber reads a pair count of -1.
    EXPECT_EQ(bank.typUnit[10].lngPairCount, -1);
    EXPECT_EQ(bank.typUnit[5].lngItem, 7);          // the file may name the fixed slot
}

TEST_F(BankFileTest, EveryHeaderKeyIsRequired)
{
    // Each header key in turn is made empty, or given a value that starts with NUL. The load must
    // then fail with 0 and, unlike a bad value, raise no report.
    const QStringList keys = {"AmpCount", "CalcNeighbor", "KeyLock", "ShowDigit", "ShowReverse", "BankChange",
                              "Count", "MeasureCycle", "PositionMode", "PosFileName", "Name", "Current"};
    // Empty, or empty up to a NUL character (what is read stops there).
    const QString emptyValues[] = {QString(), QString(QChar(0)) + "Line"};
    for (const QString& key : keys) {
        for (const QString& empty : emptyValues) {
            SCOPED_TRACE(key.toStdString() + (empty.isEmpty() ? "" : " (NUL first)"));
            QString text = kHeader;
            text.replace(QRegularExpression("\n" + key + "=[^\n]*"), "\n" + key + "=" + empty);
            writeFile("f.ini", text);
            EXPECT_EQ(loadIntoCopy("f.ini"), 0);
        }
    }
    EXPECT_TRUE(reports() == 0);
    // A file that does not exist also fails.
    EXPECT_EQ(loadIntoCopy("missing.ini"), 0);
}

TEST_F(BankFileTest, BadHeaderValuesAreReported)
{
    // Each case is an out-of-range or unreadable value: a position mode above a byte, not a number
    // or below 0, a count of 4 or -1, and a channel count beyond 32 bits. Each one fails the load
    // with one report.
    const std::pair<const char*, const char*> cases[] = {
        {"PositionMode=1", "PositionMode=256"}, {"PositionMode=1", "PositionMode=x"},
        {"PositionMode=1", "PositionMode=-1"},  {"Count=1", "Count=4"},
        {"Count=1", "Count=-1"},                 {"AmpCount=2", "AmpCount=9999999999"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        clearReports();
        QString text = kHeader;
        text.replace(from, to);
        writeFile("f.ini", text + kBothBanks);
        EXPECT_EQ(loadIntoCopy("f.ini"), 0);
        EXPECT_EQ(reports(), 1);
    }
}

TEST_F(BankFileTest, TooManyParametersAreReported)
{
    // 41 parameter numbers are more than a unit takes, so the load fails with one report.
    QStringList numbers;
    for (int i = 0; i < 41; ++i)
        numbers << QString::number(i);
    writeFile("f.ini", QString(kHeader) + "[B00]\nNumber=0\nTriggerMode=0\n[B00-U08]\nItem=30\nParamNumber="
                           + numbers.join(",") + "\n");
    EXPECT_EQ(loadIntoCopy("f.ini"), 0);
    EXPECT_EQ(reports(), 1);
}

TEST_F(BankFileTest, OnlyPlainViewFileNamesAreAccepted)
{
    // Names are trimmed. A name is kept only if it ends in .ini, has no folder part or "..", and
    // is not one of the program folder's own file names in any case; anything else becomes
    // kDefaultPosFileName.
    const std::pair<QString, QString> cases[] = {
        {"view.ini", "view.ini"},
        {" My View.INI ", "My View.INI"},
        {"ObjectInfoLast.ini", "ObjectInfoLast.ini"},
        {"MyLabels.ini", "MyLabels.ini"},
        // Not an ini file, or one of the program folder's own files.
        {"My View.pos", kDefaultPosFileName},
        {"QelMonitor", kDefaultPosFileName},
        {"Sondrel", kDefaultPosFileName},
        {"libQuillet.so", kDefaultPosFileName},
        {"libFWRESENG.so", kDefaultPosFileName},
        {".ini", kDefaultPosFileName},
        {"TYPE.INI", kDefaultPosFileName},
        {"type.ini", kDefaultPosFileName},
        {"Setting.INI", kDefaultPosFileName},
        {"SpecialCharacter.ini", kDefaultPosFileName},
        {"AppConfigENG.ini", kDefaultPosFileName},
        {"ParameterJPN.ini", kDefaultPosFileName},
        {"LabelENG.ini", kDefaultPosFileName},
        {"DefaultBankConfigJPN.ini", kDefaultPosFileName},
        {"LastBankConfigENG.ini", kDefaultPosFileName},
        {"ObjectInfoDefENG.ini", kDefaultPosFileName},
        {"../escape.ini", kDefaultPosFileName},
        {"..", kDefaultPosFileName},
        {"sub/v.ini", kDefaultPosFileName},
        {"C:\\data\\v.ini", kDefaultPosFileName},
        {"/etc/passwd", kDefaultPosFileName},
        {"a..b.ini", kDefaultPosFileName},
        {"", kDefaultPosFileName},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(cfg::safePosFileName(name), expected) << name.toStdString();

    // A file naming a path or a program file is read with the default name, and the
    // user hears of it once, naming what the file held.
    for (const QString& named : {QStringLiteral("..\\..\\x.ini"), QStringLiteral("TYPE.INI"),
                                 QStringLiteral("QelMonitor")}) {
        clearReports();
        QString text = kHeader;
        text.replace(" view.ini ", named);
        writeFile("f.ini", text + kBothBanks);
        ASSERT_EQ(loadIntoCopy("f.ini"), -1);
        EXPECT_EQ(gTypAppConfigCopy.strPosFileName, kDefaultPosFileName);
        ASSERT_EQ(reports(), 1) << named.toStdString();
        EXPECT_TRUE(reportTexts().first().endsWith(named)) << reportTexts().first().toStdString();
    }
    clearReports();
    writeFile("f.ini", QString(kHeader) + kBothBanks);
    ASSERT_EQ(loadIntoCopy("f.ini"), -1);
    EXPECT_EQ(gTypAppConfigCopy.strPosFileName, "view.ini");
    EXPECT_EQ(reports(), 0);

    gTypAppConfig.strPosFileName = "../../outside.ini";   // set by code: still not written
    QString name = path("w.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, false), -1);
    EXPECT_TRUE(readBytes("w.ini").contains("PosFileName=ObjectInfoLast.ini\r\n"));
}

TEST_F(BankFileTest, ReadDefaultBankTakesEveryKeyAsOptional)
{
    // Missing keys stay -1, the fixed slot gets ItemNoParams and slots the file does not name get
    // ItemNone.
    writeFile("d.ini", "[B02]\nName=Two\nTriggerMode=2\n[B02-U06]\nItem=20\nParamNumber=0\nParamValue=3\n");
    typBank bank;
    // Reads section B02 of d.ini into the bank; no key is required here, and the bank gets no
    // number.
    ASSERT_EQ(fnkReadDefaultBank("d.ini", 2, bank, true), -1);
    EXPECT_EQ(bank.lngNumber, -1);
    EXPECT_EQ(bank.strName, "Two");
    EXPECT_EQ(bank.lngTriggerMode, 2);
    EXPECT_EQ(bank.lngTriggerCh, -1);
    EXPECT_EQ(bank.typUnit[6].lngPair[0][1], 3);
    EXPECT_EQ(bank.typUnit[5].lngItem, ItemNoParams);
    EXPECT_EQ(bank.typUnit[7].lngItem, ItemNone);
}

TEST_F(BankFileTest, ImportChannelCountCheck)
{
    writeFile("same.ini", "[SYSTEM]\nAmpCount=2\n");
    writeFile("other.ini", "[SYSTEM]\nAmpCount=3\n");
    writeFile("none.ini", "[SYSTEM]\nCount=1\n");

    // The file's AmpCount is checked against the channel count in use only while gLngOnline is
    // set, so when offline even a file with 3 channels passes. A mismatch raises message 30005,
    // and a file without AmpCount raises 30003.
    lnk::SystemImage image;
    image.gLngOnline = 0;
    EXPECT_EQ(fnkCheckImportAmpCount(image, path("other.ini")), -1);
    image.gLngOnline = 1;
    EXPECT_EQ(fnkCheckImportAmpCount(image, path("same.ini")), -1);
    EXPECT_TRUE(reports() == 0);
    EXPECT_EQ(fnkCheckImportAmpCount(image, path("other.ini")), 0);
    EXPECT_TRUE(sawOnlyMessage(30005));
    clearReports();
    EXPECT_EQ(fnkCheckImportAmpCount(image, path("none.ini")), 0);
    EXPECT_TRUE(sawOnlyMessage(30003));
}
