// Damaged bank files: refused whole, before anything of the set changes, with the file
// and what shows the damage, a file cut between two sections among them; files this
// program writes and the delivered ones are not taken for damaged; a write that would
// leave fewer keys than were read keeps the file as it was beside it and says where.
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/bank_file_check.h"
#include "frame/config/config_read_check.h"
#include "frame/config/tests/delivered_dir.h"
#include "frame/core/startup_globals.h"
#include "test_support/app_config_fixture.h"
#include "test_support/bank_set_text.h"
#include "test_support/written_file_cuts.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

using namespace cfgtest;

namespace {

QString deliveredFile(const QString& name)
{
    return cfgtest::deliveredDir() + QLatin1Char('/') + name;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BankFileDamageTest : public ProgramDirTest {
protected:
    // The bank file this program writes from the small model.
    QByteArray written()
    {
        QString name = path("written.ini");
        EXPECT_EQ(fnkWriteBankConfig(name, false), -1);
        return readBytes("written.ini");
    }
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};

} // namespace

TEST_F(BankFileDamageTest, FilesThisProgramAndTheOriginalSystemWriteAreWhole)
{
    const QByteArray own = written();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_FALSE(cfg::checkBankFileBytes(own).damage);
    EXPECT_GT(cfg::checkBankFileBytes(own).entries, 20);
    for (const char* name : {"DefaultBankConfigENG.ini", "DefaultBankConfigJPN.ini"}) {
        SCOPED_TRACE(name);
        const QByteArray delivered = bytesOf(deliveredFile(QLatin1String(name)));
        ASSERT_FALSE(delivered.isEmpty());
        EXPECT_FALSE(cfg::checkBankFileBytes(delivered).damage);
    }
    // Written by hand: keys left out, comments, no blank lines; it ends with its line end.
    EXPECT_FALSE(cfg::checkBankFileBytes("; mine\r\n[SYSTEM]\r\nAmpCount=1\r\n[B01]\r\nName=x\r\n").damage);
}

TEST_F(BankFileDamageTest, ADamagedFileIsRefusedWholeWithWhatShowsTheDamage)
{
    const QByteArray own = written();
    const qsizetype unit = own.lastIndexOf("ParamNumber=");
    ASSERT_GT(unit, 0);
    QByteArray withNuls = own.left(own.size() * 2 / 3);
    withNuls.append(QByteArray(own.size() - withNuls.size(), '\0'));
    QByteArray junkKey = own;
    junkKey.insert(unit, "Junk=1\r\n");
    QByteArray junkLine = own;
    junkLine.insert(unit, "\x81\x40 garbage without equals\r\n");
    QByteArray strayKey = own;
    strayKey.append("[GRAPH]\r\nScale=1\r\n");
    using K = core::FileDamage::Kind;
    const struct {
        const char* what;
        QByteArray bytes;
        K kind;
        QString where;
    } cases[] = {
        {"cut and filled with NULs", withNuls, K::NulCharacters, QString::number(own.size() * 2 / 3 + 1)},
        {"cut inside a key's name", own.left(unit + 5), K::EndsInsideLine, QStringLiteral("Param")},
        {"cut after a key of a unit section", own.left(own.indexOf("\r\n", unit)), K::EndsInsideSection, {}},
        {"a key the writer never writes", junkKey, K::UnknownKeys, {}},
        {"a line without =", junkLine, K::UnknownKeys, {}},
        {"a section of another file", strayKey, K::UnknownKeys, QStringLiteral("[GRAPH] Scale")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const core::FileDamage damage = cfg::checkBankFileBytes(c.bytes).damage;
        EXPECT_EQ(damage.kind, c.kind);
        if (!c.where.isEmpty()) {
            EXPECT_EQ(damage.where, c.where);
        }

        put("bank.ini", c.bytes);
        cfg::clearReadFailure();
        gTypAppConfigCopy.lngAmpCount = 77;
        gTypBankCopy[0].strName = QStringLiteral("untouched");
        EXPECT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), 0);
        EXPECT_EQ(gTypAppConfigCopy.lngAmpCount, 77);
        EXPECT_EQ(gTypBankCopy[0].strName, QStringLiteral("untouched"));
        EXPECT_TRUE(cfg::readFailureIsDamage());
        const QString failure = cfg::readFailure();
        EXPECT_TRUE(failure.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path("bank.ini")))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(damage.where)) << failure.toStdString();
        EXPECT_EQ(reports(), 0);
    }
}

// A file cut at a line end ends with its line end like a whole one, but stops inside
// the section the cut fell into: a section without keys, or a unit section that stops in
// the writer's order of keys. It is refused the same way.
TEST_F(BankFileDamageTest, AFileCutAtALineEndInsideASectionIsRefusedWhole)
{
    const QByteArray own = written();
    const auto through = [&own](const char* text) {
        const qsizetype at = own.indexOf(text);
        EXPECT_GT(at, 0) << text;
        return own.left(at + qstrlen(text));
    };
    const qsizetype lastItem = own.lastIndexOf("Item=");
    const struct {
        const char* what;
        QByteArray bytes;
        QString where;
    } cases[] = {
        {"after a bank's header", through("[B01]\r\n"), QStringLiteral("[B01]")},
        {"after a bank's Number", through("[B01]\r\nNumber=1\r\n"), QStringLiteral("[B01]")},
        {"after a unit's header", through("[B01-U00]\r\n"), QStringLiteral("[B01-U00]")},
        {"after a unit's Category", through("[B01-U00]\r\nCategory=0\r\n"), QStringLiteral("[B01-U00]")},
        {"after the last unit's Item", own.left(own.indexOf("\r\n", lastItem) + 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const core::FileDamage damage = cfg::checkBankFileBytes(c.bytes).damage;
        EXPECT_EQ(damage.kind, core::FileDamage::EndsInsideSection);
        if (!c.where.isEmpty()) {
            EXPECT_EQ(damage.where, c.where);
        }
        put("bank.ini", c.bytes);
        cfg::clearReadFailure();
        EXPECT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), 0);
        EXPECT_TRUE(cfg::readFailureIsDamage());
        EXPECT_TRUE(cfg::readFailure().contains(QDir::toNativeSeparators(path("bank.ini"))));
    }
}

TEST_F(BankFileDamageTest, AWriteWithFewerKeysThanWereReadKeepsTheFileAsItWas)
{
    const QByteArray own = written();
    put("LastBankConfigENG.ini", own);
    ASSERT_EQ(fnkLoadBankConfig(gTypAppConfig, gTypBank, gTypCfgTable, QStringLiteral("LastBankConfigENG.ini"), true), -1);

    // The same set again: nothing to tell.
    QString name = QStringLiteral("LastBankConfigENG.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, true), -1);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(readBytes("LastBankConfigENG.ini"), own);

    // One bank fewer: the file as it was read is kept beside it, and the user told where.
    gTypAppConfig.lngBankBits = 0;
    name = QStringLiteral("LastBankConfigENG.ini");
    ASSERT_EQ(fnkWriteBankConfig(name, true), -1);
    ASSERT_EQ(reports(), 1);
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("LastBankConfigENG_before_*.ini")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(kept.first()), own);
    EXPECT_LT(readBytes("LastBankConfigENG.ini").size(), own.size());
    const QString text = reportTexts().first();
    EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kBankFileKeptBeforeSmallerWrite))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path(kept.first())))) << text.toStdString();

    // Written once smaller, the next write of the same set tells nothing more.
    ASSERT_EQ(fnkWriteBankConfig(name, true), -1);
    EXPECT_EQ(reports(), 1);
}

namespace {

// Four banks, each with units in the current bank's layout: bank 0 is the current one
// (trigger mode 0), banks 2 and 3 copies of banks 0 and 1.
void useFourBanks()
{
    gTypAppConfig.lngBankBits = 2;
    for (int b = 2; b < 4; ++b) {
        gTypBank[b] = gTypBank[b - 2];
        gTypBank[b].lngNumber = b;
        gTypBank[b].strName = QStringLiteral("Bank%1").arg(b);
    }
    gTypDefaultBank[0] = gTypBank[0];
}

// What the message on a file that lacks sections its writer always writes says of it.
void expectLacksSections(const QString& failure, const QString& file, const QString& first)
{
    EXPECT_TRUE(failure.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(file))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(fncFenwickLoadResString(msg::kDamageLacksSections) + first)) << failure.toStdString();
}

} // namespace

// The writer writes every bank section and then the unit sections bank by bank: a file
// cut exactly before a unit section ends whole and reads, but the banks after the cut
// are numbered and have no unit. Once an earlier bank holds units, that is a cut: it is
// refused like the others, naming the first unit section of the first bank left without
// one, and nothing of the set changes. (A cut among the last bank's units leaves it some
// and cannot be told.)
TEST_F(BankFileDamageTest, AFileCutBetweenSectionsIsRefusedByTheFirstBankItLeavesWithoutUnits)
{
    useFourBanks();
    const QByteArray own = written();
    ASSERT_TRUE(own.contains("[B03-U10]"));
    const QRegularExpression unitHeader(QStringLiteral("\\[B0([0-3])-U(\\d\\d)\\]"));
    struct Cut {
        QString before;   // the unit section the file stops before
        QByteArray bytes;
        QString firstMissing;
    };
    std::vector<Cut> cuts;
    int previousBank = -1;
    for (auto it = unitHeader.globalMatch(QString::fromLatin1(own)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int bank = m.captured(1).toInt();
        const bool firstOfBank = bank != previousBank;
        previousBank = bank;
        if (bank == 0 || (bank == 3 && !firstOfBank))
            continue;
        const int leftWithout = firstOfBank ? bank : bank + 1;
        cuts.push_back({m.captured(0), own.left(m.capturedStart()), QStringLiteral("[B0%1-U00]").arg(leftWithout)});
    }
    ASSERT_EQ(cuts.size(), 3u * 6 - 5);   // six unit sections a bank: banks 1 and 2 whole, bank 3's first
    for (const Cut& cut : cuts) {
        SCOPED_TRACE("cut before " + cut.before.toStdString());
        ASSERT_TRUE(cut.bytes.endsWith("\r\n"));
        EXPECT_FALSE(cfg::checkBankFileBytes(cut.bytes).damage);   // every section whole
        put("bank.ini", cut.bytes);
        cfg::clearReadFailure();
        gTypAppConfigCopy.lngAmpCount = 77;
        gTypBankCopy[0].strName = QStringLiteral("untouched");
        gTypCfgTableCopy[0].typCategory[CatCalc].typRow[0].lngItem = 31;
        EXPECT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), 0);
        EXPECT_EQ(gTypAppConfigCopy.lngAmpCount, 77);
        EXPECT_EQ(gTypBankCopy[0].strName, QStringLiteral("untouched"));
        EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatCalc].typRow[0].lngItem, 31);
        EXPECT_TRUE(cfg::readFailureIsDamage());
        expectLacksSections(cfg::readFailure(), path("bank.ini"), cut.firstMissing);
        EXPECT_EQ(reports(), 0);
        // The reader of a single bank takes what the file holds of it.
        typBank bank;
        EXPECT_EQ(fnkReadDefaultBank(QStringLiteral("bank.ini"), 0, bank, true), -1);
        EXPECT_EQ(bank.typUnit[10].lngItem, 40);
    }

    put("bank.ini", own);
    cfg::clearReadFailure();
    ASSERT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), -1);
    EXPECT_EQ(gTypBankCopy[3].lngNumber, 3);
    EXPECT_EQ(gTypBankCopy[3].typUnit[10].lngItem, 40);
    EXPECT_TRUE(cfg::readFailure().isEmpty());
}

namespace {

QString handMade(int count, int current, const char* banks)
{
    return QStringLiteral("[SYSTEM]\nAmpCount=2\nCalcNeighbor=0\nKeyLock=0\nShowDigit=5\nShowReverse=0\nBankChange=0\n"
                          "Count=%1\nMeasureCycle=25\n[COMMON]\nPositionMode=0\nPosFileName=v.ini\nName=G\nCurrent=%2\n")
               .arg(count)
               .arg(current)
        + QLatin1String(banks);
}

} // namespace

// Files made by hand: a bank with a Number of its own (not -1) that holds no unit
// section with an Item (the fixed slot aside) after such a bank that holds one is
// refused; a bank without Number (a copy of the default bank) or numbered -1 (not in use)
// counts for neither. Every file that reads is written back, through the import's copy
// into the current set (which gives the current bank the rows of its tables), to a file
// that reads again.
TEST_F(BankFileDamageTest, ABankLeftWithoutUnitsAfterOneWithUnitsIsRefusedAndWhatReadsIsWrittenBackReadable)
{
    gTypDefaultBank[0] = gTypBank[0];   // trigger mode 0, units in slots 0, 1, 6, 7, 8, 10
    const char* const bank0 = "[B00]\nNumber=0\nTriggerMode=0\n[B00-U00]\nItem=1\nParamNumber=0\nParamValue=0\n";
    const struct {
        const char* what;
        QString text;
        QString firstMissing;   // empty: the file reads
    } cases[] = {
        {"a later bank without units", handMade(1, 0, "[B01]\nNumber=1\nTriggerMode=1\n") + bank0, "[B01-U00]"},
        {"a later bank with the fixed slot only", handMade(1, 0, "[B01]\nNumber=1\n[B01-U05]\nItem=7\n") + bank0,
         "[B01-U00]"},
        {"a later bank without units, no current bank found",
         handMade(2, 9, "[B02]\nNumber=2\n[B03]\nNumber=3\n[B03-U08]\nItem=30\n") + bank0, "[B02-U00]"},
        {"a later bank without units behind banks out of use or without Number",
         handMade(2, 1, "[B00]\nNumber=5\nTriggerMode=1\n[B00-U00]\nItem=1\n[B01]\nNumber=-1\n"
                        "[B03]\nNumber=3\nTriggerMode=0\n"),
         "[B03-U00]"},
        {"an earlier bank without units", handMade(1, 0, "[B00]\nNumber=0\nTriggerMode=0\n[B01]\nNumber=1\n[B01-U08]\nItem=30\n"), {}},
        {"no bank with units", handMade(1, 0, "[B00]\nNumber=0\nTriggerMode=0\n[B01]\nNumber=1\nTriggerMode=1\n"), {}},
        {"a later bank without Number", handMade(1, 0, "") + bank0, {}},
        {"a later bank numbered -1", handMade(1, 0, "[B01]\nNumber=-1\n") + bank0, {}},
        {"a bank numbered -1 before a bank without units", handMade(1, 1, "[B00]\nNumber=-1\n[B01]\nNumber=1\nTriggerMode=0\n"), {}},
        {"a later bank with units outside the layout only", handMade(1, 0, "[B01]\nNumber=1\n[B01-U20]\nItem=20\n") + bank0, {}},
        {"a later bank with an Item below 0 only", handMade(1, 0, "[B01]\nNumber=1\n[B01-U06]\nItem=-3\n") + bank0, {}},
        {"a later bank with units in rows of another trigger mode only",
         handMade(1, 0, "[B00]\nNumber=0\nTriggerMode=2\n[B00-U00]\nItem=1\n[B01]\nNumber=1\n[B01-U01]\nItem=10\n"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("f.ini", c.text);
        if (!c.firstMissing.isEmpty()) {
            for (int set = 0; set < 3; ++set) {
                cfg::clearReadFailure();
                EXPECT_EQ(fnkLoadBankConfigSet(set, QStringLiteral("f.ini"), true), 0) << set;
                expectLacksSections(cfg::readFailure(), path("f.ini"), c.firstMissing);
            }
            continue;
        }
        cfg::clearReadFailure();
        ASSERT_EQ(fnkLoadBankConfigSet(1, QStringLiteral("f.ini"), true), -1);
        subCopyConfig10();
        cfg::resetBankFileReads();   // each case's file on its own, not a smaller write over the last
        QString back = path("back.ini");
        ASSERT_EQ(fnkWriteBankConfig(back, false), -1);
        EXPECT_EQ(fnkLoadBankConfigSet(2, back, false), -1) << cfg::readFailure().toStdString();
        EXPECT_EQ(gTypAppConfigBackup.lngBankBits, gTypAppConfigCopy.lngBankBits);
    }
    EXPECT_EQ(reports(), 0) << reportTexts().join("|").toStdString();
}

// The start with the delivered files: a last bank configuration that the end wrote and
// that was then cut before the units of bank 2 is put aside under its own name and named
// with the first section it lacks; the run starts from the delivered banks, and the end
// writes a whole file.
TEST_F(BankFileDamageTest, ALastBankConfigurationCutBetweenSectionsIsPutAsideAtTheStart)
{
    for (const char* name : {"AppConfigENG.ini", "ParameterENG.ini", "DefaultBankConfigENG.ini", "SpecialCharacter.ini"})
        ASSERT_TRUE(QFile::copy(deliveredFile(QLatin1String(name)), path(QLatin1String(name)))) << name;
    struct English {
        English() { gLngEnglish = 1; }
        ~English() { gLngEnglish = 0; }
    } english;
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    ASSERT_EQ(gTypAppConfig.lngBankBits, 2);
    QString last = QStringLiteral("LastBankConfigENG.ini");
    ASSERT_EQ(fnkWriteBankConfig(last, true), -1);
    const QByteArray whole = readBytes("LastBankConfigENG.ini");
    ASSERT_TRUE(whole.contains("\r\n[B03-U00]\r\n"));
    const QByteArray cut = whole.left(whole.indexOf("[B02-U"));
    put("LastBankConfigENG.ini", cut);
    cfg::resetBankFileReads();

    ASSERT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_FALSE(QFile::exists(path("LastBankConfigENG.ini")));
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("LastBankConfigENG_damaged_*.ini")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(kept.first()), cut);
    ASSERT_EQ(reports(), 1);
    expectLacksSections(reportTexts().first(), path("LastBankConfigENG.ini"), QStringLiteral("[B02-U00]"));
    EXPECT_TRUE(reportTexts().first().contains(QDir::toNativeSeparators(path(kept.first()))));

    ASSERT_EQ(fnkWriteBankConfig(last, true), -1);
    EXPECT_EQ(readBytes("LastBankConfigENG.ini"), whole);
}

using banktext::setText;

// The last bank configuration the end writes from the delivered banks, cut at every line
// end, between CR and LF, before a line end and inside every line: each cut is refused
// and named, or reads as the whole file does. Only the cuts that cannot be told from a
// file the format lets a user write read otherwise: right after the bank sections (the
// last bank's last value perhaps cut short), and among the last bank's units once it
// keeps one.
TEST_F(BankFileDamageTest, ALastBankConfigurationCutAnywhereIsRefusedOrReadAsWritten)
{
    for (const char* name : {"AppConfigENG.ini", "ParameterENG.ini", "DefaultBankConfigENG.ini", "SpecialCharacter.ini"})
        ASSERT_TRUE(QFile::copy(deliveredFile(QLatin1String(name)), path(QLatin1String(name)))) << name;
    struct English {
        English() { gLngEnglish = 1; }
        ~English() { gLngEnglish = 0; }
    } english;
    ASSERT_EQ(fnkLoadAppConfig(), -1);
    QString last = QStringLiteral("LastBankConfigENG.ini");
    ASSERT_EQ(fnkWriteBankConfig(last, true), -1);
    const QByteArray whole = readBytes("LastBankConfigENG.ini");
    ASSERT_EQ(gTypAppConfig.lngBankBits, 2);
    put("bank.ini", whole);
    ASSERT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), -1);
    const QString asWritten = setText(gTypAppConfigCopy, gTypBankCopy);

    // Where the cuts that cannot be told lie.
    const qsizetype lastLevel = whole.indexOf("TriggerLevel=", whole.indexOf("[B03]")) + qstrlen("TriggerLevel=");
    const qsizetype firstUnit = whole.indexOf("[B00-U");
    const qsizetype lastBankFirstUnitEnd
        = whole.indexOf("ReplaceString=", whole.indexOf("[B03-U")) + qstrlen("ReplaceString=");
    ASSERT_GT(lastLevel, 0);
    ASSERT_GT(firstUnit, lastLevel);
    ASSERT_GT(lastBankFirstUnitEnd, firstUnit);

    std::vector<qsizetype> cuts;
    for (qsizetype start = 0; start < whole.size();) {
        const qsizetype cr = whole.indexOf("\r\n", start);
        ASSERT_GE(cr, 0);
        if (cr > start + 1)
            cuts.push_back(start + (cr - start) / 2);
        cuts.insert(cuts.end(), {cr, cr + 1, cr + 2});
        start = cr + 2;
    }
    int refused = 0;
    for (const qsizetype at : cuts) {
        const QByteArray cut = whole.left(at);
        SCOPED_TRACE("cut after " + std::to_string(at) + " bytes, ending " + cut.right(24).toStdString());
        put("bank.ini", cut);
        cfg::clearReadFailure();
        const int result = fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true);
        if (result == 0) {
            ++refused;
            EXPECT_TRUE(cfg::readFailure().contains(QDir::toNativeSeparators(path("bank.ini")))) << cfg::readFailure().toStdString();
            continue;
        }
        if ((at >= lastLevel && at <= firstUnit) || at >= lastBankFirstUnitEnd)
            continue;
        EXPECT_EQ(setText(gTypAppConfigCopy, gTypBankCopy), asWritten);
    }
    EXPECT_GT(refused, int(cuts.size()) / 2);
    EXPECT_EQ(reports(), 0) << reportTexts().join("|").toStdString();
}

// A bank file this program writes, with four banks of values below 1, negative and the
// largest, names in CP932 and a replace string, cut at every length: refused with a
// message naming the file, or read as the whole file reads. Only the cuts that cannot be
// told from a file the format lets a user write read otherwise: at the line end after
// the bank sections (no bank keeps a unit), and at a line end among the last bank's
// units once it keeps one.
TEST_F(BankFileDamageTest, AWrittenBankFileCutAtEveryByteIsRefusedByNameOrReadAsWritten)
{
    useFourBanks();
    gTypAppConfig.strGroupName = QStringLiteral("グループ 一");
    gTypAppConfig.lngMeasureCycle = 2147483647;
    gTypBank[1].strName = QStringLiteral("第二バンク");
    gTypBank[2].lngTriggerLevel = -2147483647;
    gTypBank[3].typUnit[8].strReplaceString = QStringLiteral("a=b ｱ");
    setSlot(gTypBank[3].typUnit[10], 10, 40, {{0, -1}, {1, 2147483647}, {2, -2147483647}, {7, 0}});
    const QByteArray whole = written();
    put("bank.ini", whole);
    ASSERT_EQ(fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true), -1);
    const QString asWritten = setText(gTypAppConfigCopy, gTypBankCopy);
    ASSERT_TRUE(asWritten.contains(QStringLiteral("2147483647")));
    ASSERT_TRUE(asWritten.contains(QStringLiteral("[a=b ｱ]")));

    const qsizetype banksEnd = whole.indexOf("\r\n", whole.indexOf("TriggerLevel=", whole.indexOf("[B03]")));
    const qsizetype firstUnit = whole.indexOf("[B00-U");
    const qsizetype lastBankFirstUnitEnd
        = whole.indexOf("\r\n", whole.indexOf("ReplaceString=", whole.indexOf("[B03-U")));
    ASSERT_GT(banksEnd, 0);
    ASSERT_GT(firstUnit, banksEnd);
    ASSERT_GT(lastBankFirstUnitEnd, firstUnit);
    const cuts::Reader read = [this](const QByteArray& bytes) {
        put("bank.ini", bytes);
        cfg::clearReadFailure();
        cuts::Read r;
        r.refused = fnkLoadBankConfig(gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, QStringLiteral("bank.ini"), true) != -1;
        r.refusal = cfg::readFailure();
        r.model = setText(gTypAppConfigCopy, gTypBankCopy);
        return r;
    };
    const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten, QDir::toNativeSeparators(path("bank.ini")),
                                                [&](qsizetype at) {
                                                    const bool lineEnd = at > 0 && (whole.at(at - 1) == '\n' || whole.at(at) == '\n');
                                                    return lineEnd && ((at >= banksEnd && at <= firstUnit) || at >= lastBankFirstUnitEnd);
                                                });
    EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(s.refused, whole.size() * 9 / 10);
    EXPECT_EQ(reports(), 0) << reportTexts().join("|").toStdString();
}
