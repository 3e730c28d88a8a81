// Damaged bank files: refused whole, before anything of the set changes, with the file
// and what shows the damage; files this program and the original system write are not
// taken for damaged; a write that would leave fewer keys than were read keeps the file
// as it was beside it and says where.
#include "frame/config/bank_config_file.h"
#include "frame/config/bank_file_check.h"
#include "frame/config/config_read_check.h"
#include "test_support/app_config_fixture.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace cfgtest;

namespace {

// The delivered files in the source tree: from the environment of the test run, else
// found from this file's place (frame/config/tests).
QString deliveredFile(const QString& name)
{
    QString source = qEnvironmentVariable("QEL_SOURCE_DIR");
    if (source.isEmpty()) {
        QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
        dir.cdUp();
        dir.cdUp();
        dir.cdUp();
        source = dir.absolutePath();
    }
    return source + QStringLiteral("/dist/files/") + name;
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
        {"cut inside a unit section", own.left(unit + 5), K::UnknownKeys, {}},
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
