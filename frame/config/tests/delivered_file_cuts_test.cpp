// The configuration files delivered in the program folder, cut at every byte: a cut that
// loses what the readers need is refused with the file and the first section or key
// missing (or the section it stops in), and a cut that loses nothing reads exactly as the
// whole file does. The cuts are judged in memory; the cuts at line ends are also noted
// for the start's message from a file, and the start itself is run on a few.
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "frame/config/delivered_file_check.h"
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "test_support/app_config_fixture.h"
#include "frame/config/tests/delivered_dir.h"
#include "test_support/startup_test_support.h"
#include "lang/message_ids.h"
#include "platform/codec.h"

#include <QDir>
#include <QFileInfo>

using namespace cfgtest;

namespace {

// One line of a whole file: where it begins, where its text ends and where its line end
// ends; its section, and its key (empty for a header or a blank line).
struct Line {
    qsizetype begin = 0;
    qsizetype textEnd = 0;
    qsizetype end = 0;
    bool header = false;
    QString section;
    QString key;
};

std::vector<Line> linesOf(const QByteArray& bytes)
{
    std::vector<Line> lines;
    QString section;
    qsizetype i = 0;
    while (i < bytes.size()) {
        Line line;
        line.begin = i;
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        line.textEnd = i;
        if (i < bytes.size() && bytes[i] == '\r')
            ++i;
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
        line.end = i;
        const QByteArray text = bytes.mid(line.begin, line.textEnd - line.begin).trimmed();
        if (text.startsWith('[')) {
            line.header = true;
            section = QString::fromLatin1(text.mid(1, text.indexOf(']') - 1));
        } else if (text.contains('=')) {
            line.key = QString::fromLatin1(text.left(text.indexOf('='))).trimmed();
        }
        line.section = section;
        lines.push_back(line);
    }
    return lines;
}

struct FileCase {
    const char* name;
    cfg::DeliveredFile kind;
};

const FileCase kFiles[] = {
    {"AppConfigJPN.ini", cfg::DeliveredFile::AppConfig},
    {"AppConfigENG.ini", cfg::DeliveredFile::AppConfig},
    {"ParameterJPN.ini", cfg::DeliveredFile::Parameter},
    {"ParameterENG.ini", cfg::DeliveredFile::Parameter},
    {"SpecialCharacter.ini", cfg::DeliveredFile::SpecialCharacter},
};

// The keys every file of the kind holds: in a Parameter file the keys of [SYSTEM] and
// [CATEGORY] and the first and last key of each item section (COMMON and DESC); in the
// others every key.
bool everyFileHolds(cfg::DeliveredFile kind, const Line& line)
{
    if (line.key.isEmpty())
        return false;
    if (kind != cfg::DeliveredFile::Parameter)
        return true;
    return line.section == "SYSTEM" || line.section == "CATEGORY" || line.key == "COMMON" || line.key == "DESC";
}

// Whether a cut inside a line shows as one: in the maker's tables (Parameter) every cut
// inside a line does; in the files a user adapts, which may come without their last
// line end, a line without its "=", an empty value or a list that stops after its ",".
bool cutShows(cfg::DeliveredFile kind, const QByteArray& leftBytes)
{
    // A cut after the first byte of a double-byte character (CP932: its first byte lies
    // in 81-9F or E0-FC) shows in any file.
    bool lead = false;
    for (const char c : leftBytes) {
        const auto b = static_cast<unsigned char>(c);
        lead = !lead && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
    }
    const QString left = plat::fromAnsi(leftBytes);
    if (lead || kind == cfg::DeliveredFile::Parameter || !left.contains('='))
        return true;
    const QString value = left.mid(left.indexOf('=') + 1).trimmed();
    return value.isEmpty() || (value.size() > 1 && value.endsWith(','));
}

// What a cut at byte `cut` must give: the line it stops in when the cut shows there, or
// the first key every file holds that the cut loses whole; nothing when it loses no such
// key.
cfg::DeliveredFileLack expectedLack(cfg::DeliveredFile kind, const QByteArray& whole, qsizetype cut)
{
    cfg::DeliveredFileLack lack;
    if (whole.left(cut).trimmed().isEmpty()) {
        lack.kind = cfg::DeliveredFileLack::Empty;
        return lack;
    }
    const std::vector<Line> lines = linesOf(whole);
    size_t firstLost = lines.size();
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        if (cut < line.begin || cut >= line.end)
            continue;
        const QByteArray leftBytes = whole.mid(line.begin, cut - line.begin);
        const QString left = plat::fromAnsi(leftBytes).trimmed();
        if (cut > line.begin && cut <= line.textEnd && !line.header && cutShows(kind, leftBytes)) {
            lack.kind = cfg::DeliveredFileLack::Damage;
            lack.damage = {core::FileDamage::EndsInsideLine, left.left(40)};
            return lack;
        }
        // A header cut inside, or a line cut at its start, is lost; a line cut inside its
        // line end, or inside a value where the cut does not show, is there.
        firstLost = cut > line.textEnd || (cut > line.begin && !line.header) ? l + 1 : l;
        break;
    }
    for (size_t l = firstLost; l < lines.size(); ++l) {
        if (everyFileHolds(kind, lines[l])) {
            lack.kind = cfg::DeliveredFileLack::MissingKey;
            lack.section = lines[l].section;
            lack.key = lines[l].key;
            return lack;
        }
    }
    return lack;
}

std::string describe(const cfg::DeliveredFileLack& lack)
{
    const QString where = lack.kind == cfg::DeliveredFileLack::MissingKey ? lack.section + "] " + lack.key
                                                                          : lack.damage.where;
    return std::to_string(int(lack.kind)) + " " + std::to_string(int(lack.damage.kind)) + " " + where.toStdString();
}

// What the file's reader filled, as text.
QString readerResult(cfg::DeliveredFile kind, const QString& name)
{
    cfg::resetConfigLibrary();
    cfg::sizeConfigModel();
    QStringList s;
    const typAppConfig& r = gTypAppConfig;
    switch (kind) {
    case cfg::DeliveredFile::AppConfig:
        s << QString::number(fnkReadAppConfigIni(name)) << QString::number(r.lngUserMode)
          << QString::number(r.lngAmpCountMax) << r.strShowOnError << r.strShowOnBlank
          << QString::number(r.lngNotConfigValue) << r.strNotConfigSubst << r.strUnit.join("|")
          << QString::number(r.lngTermCount) << QString::number(r.lngJudgeCondCount);
        for (const QString& t : r.strGroup)
            s << t;
        for (const QString& t : r.strCategory)
            s << t;
        for (int32_t v : r.lngDefaultBank)
            s << QString::number(v);
        for (const typTermItem& t : r.typTerm)
            s << t.strTermItem << QString::number(t.lngTermID) << QString::number(t.lngTermReserve);
        for (int32_t v : r.lngUnitLayout)
            s << QString::number(v);
        for (const QString& t : r.strJudgeCond)
            s << t;
        break;
    case cfg::DeliveredFile::Parameter: {
        s << QString::number(fnkReadParameterIni(name));
        const auto def = [&s](const typParamDef& d) {
            s << QString::number(d.lngNumber) << d.strName << QString::number(d.lngDef2) << QString::number(d.lngDef3)
              << QString::number(d.lngDef4) << QString::number(d.lngDef5) << QString::number(d.lngDef8)
              << QString::number(d.lngDef9) << QString::number(d.lngChoiceCount) << d.strUnit
              << QString::number(d.lngDef15) << QString::number(d.lngDivisor);
            for (int c = 0; c < d.lngChoiceCount; ++c)
                s << d.strChoice[c];
        };
        for (const typParamDef& d : r.typSysDef)
            def(d);
        def(r.typMeasureCycleDef);
        for (const typCategoryTable& c : gTypCfgTable[0].typCategory) {
            s << "cat" << QString::number(c.lngItemCount);
            for (int i = 0; i < c.lngItemCount; ++i) {
                const typItemDef& item = c.typItem[i];
                s << QString::number(item.lngId) << item.strName << item.strName2 << item.strSection
                  << QString::number(item.lngOffTrig2) << item.strDesc << QString::number(item.lngKeyCount)
                  << QString::number(item.lngCheckCount);
                for (int k = 0; k < item.lngKeyCount; ++k)
                    def(item.typKey[k]);
                for (int k = 0; k < item.lngCheckCount; ++k)
                    s << item.typCheck[k].strMessage << QString::number(item.typCheck[k].lngTokenCount);
            }
        }
        break;
    }
    case cfg::DeliveredFile::SpecialCharacter:
        s << QString::number(fnkReadSpecialChar(name)) << gStrDecimal << gStrDelimit;
        break;
    }
    return s.join(",");
}

class DeliveredFileCutsTest : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(true));
    }
    void TearDown() override
    {
        gLngEnglish = 0;
        gStrDecimal = ".";
        gStrDelimit = ",";
        cfg::clearReadFailure();
        ProgramDirTest::TearDown();
    }
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void copyDelivered()
    {
        QDir source(deliveredDir());
        for (const QString& name : source.entryList(QDir::Files))
            put(name, deliveredBytes(name));
    }
};

} // namespace

TEST_F(DeliveredFileCutsTest, EveryCutIsRefusedByWhatItLosesOrReadsAsTheWholeFile)
{
    for (const FileCase& file : kFiles) {
        SCOPED_TRACE(file.name);
        const QByteArray whole = deliveredBytes(file.name);
        ASSERT_GT(whole.size(), 20);
        EXPECT_FALSE(cfg::deliveredFileLack(file.kind, whole));
        put(file.name, whole);
        const QString wholeResult = readerResult(file.kind, file.name);
        ASSERT_TRUE(wholeResult.startsWith("-1,")) << wholeResult.toStdString();
        int refused = 0;
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            const QByteArray bytes = whole.left(cut);
            const cfg::DeliveredFileLack expected = expectedLack(file.kind, whole, cut);
            const cfg::DeliveredFileLack lack = cfg::deliveredFileLack(file.kind, bytes);
            ASSERT_EQ(describe(lack), describe(expected)) << "cut at " << cut;
            if (lack) {
                ++refused;
                continue;
            }
            // What is left holds every line the reader takes, but for a cut inside the
            // last value that does not show: it reads as that value (a whole file may come
            // without its last line end).
            const qsizetype lastValue = whole.lastIndexOf('=') + 1;
            const bool insideLastValue = cut > lastValue && cut < whole.size() - 2;
            if (insideLastValue)
                continue;
            put(file.name, bytes);
            EXPECT_EQ(readerResult(file.kind, file.name), wholeResult) << "cut at " << cut;
        }
        // Every cut is refused but those inside the last line end and, in a file a user
        // adapts, inside its last value.
        const qsizetype lastValueSize = whole.size() - 2 - (whole.lastIndexOf('=') + 1);
        EXPECT_GE(refused, whole.size() - 3 - (file.kind == cfg::DeliveredFile::Parameter ? 0 : lastValueSize));
    }
}

// At each line end the start's note names the file and the first key missing.
TEST_F(DeliveredFileCutsTest, ACutAtALineEndIsNamedWithTheFirstKeyMissing)
{
    for (const FileCase& file : kFiles) {
        SCOPED_TRACE(file.name);
        const QByteArray whole = deliveredBytes(file.name);
        for (const Line& line : linesOf(whole)) {
            const cfg::DeliveredFileLack expected = expectedLack(file.kind, whole, line.begin);
            if (expected.kind != cfg::DeliveredFileLack::MissingKey)
                continue;
            put(file.name, whole.left(line.begin));
            cfg::clearReadFailure();
            EXPECT_FALSE(cfg::checkDeliveredFile(file.kind, path(file.name)));
            EXPECT_EQ(cfg::readFailure(), fncFenwickLoadResString(msg::kFileLacksKey) + "\n"
                                              + QDir::toNativeSeparators(path(file.name)) + " [" + expected.section
                                              + "] " + expected.key)
                << "cut at " << line.begin;
        }
    }
}

// The start on a delivered file cut short, zeroed or empty ends with the file and what it
// lacks, and nothing in the program folder is written: the user's last bank
// configuration keeps its bytes.
TEST_F(DeliveredFileCutsTest, TheStartOnACutDeliveredFileEndsNamingItAndWritesNothing)
{
    const QByteArray appConfig = deliveredBytes("AppConfigENG.ini");
    const QByteArray parameter = deliveredBytes("ParameterENG.ini");
    const QByteArray special = deliveredBytes("SpecialCharacter.ini");
    const QByteArray banks = deliveredBytes("DefaultBankConfigENG.ini");
    const qsizetype afterUnitTerm = appConfig.indexOf("UnitTerm=38\r\n") + 13;
    const qsizetype afterBankCount = parameter.indexOf("\r\nCalcNeighbor=") + 2;
    ASSERT_GT(afterUnitTerm, 13);
    ASSERT_GT(afterBankCount, 2);
    QByteArray zeroed = special;
    zeroed.fill('\0');
    const struct {
        const char* what;
        const char* file;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"AppConfig cut after UnitTerm", "AppConfigENG.ini", appConfig.left(afterUnitTerm),
         fncFenwickLoadResString(msg::kFileLacksKey) + "\n" + "%1 [TRIGGER] RowsTrigger"},
        {"AppConfig cut inside its last key", "AppConfigENG.ini", appConfig.left(appConfig.indexOf("CONDITION=")),
         fncFenwickLoadResString(msg::kDamageEndsInsideLine) + "JUDGE_"},
        {"Parameter cut inside its last line", "ParameterENG.ini", parameter.left(parameter.size() - 5),
         fncFenwickLoadResString(msg::kDamageEndsInsideLine) + "DESC=Terminal out"},
        {"Parameter cut early", "ParameterENG.ini", parameter.left(afterBankCount),
         fncFenwickLoadResString(msg::kFileLacksKey) + "\n" + "%1 [SYSTEM] CalcNeighbor"},
        {"Parameter cut before its last section", "ParameterENG.ini",
         parameter.left(parameter.indexOf("[TRM_OUTPUT]")),
         fncFenwickLoadResString(msg::kFileLacksKey) + "\n" + "%1 [TRM_OUTPUT] COMMON"},
        {"DefaultBankConfig cut before the bank of trigger mode 2", "DefaultBankConfigENG.ini",
         banks.left(banks.indexOf("[B02]")), fncFenwickLoadResString(msg::kFileLacksKey) + "\n" + "%1 [B02] Number"},
        {"SpecialCharacter zeroed", "SpecialCharacter.ini", zeroed,
         fncFenwickLoadResString(msg::kDamageNulCharacters) + "1"},
        {"SpecialCharacter empty", "SpecialCharacter.ini", QByteArray(),
         fncFenwickLoadResString(msg::kReasonFileEmpty)},
        {"SpecialCharacter without DELIMIT", "SpecialCharacter.ini", special.left(special.indexOf("DELIMIT")),
         fncFenwickLoadResString(msg::kFileLacksKey) + "\n" + "%1 [REPLACE] DELIMIT"},
    };
    gLngEnglish = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        copyDelivered();
        const QByteArray last = deliveredBytes("DefaultBankConfigENG.ini").replace("Name=Default", "Name=Mine");
        put("LastBankConfigENG.ini", last);
        put(c.file, c.bytes);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        cfg::clearReadFailure();
        EXPECT_EQ(fnkLoadAppConfig(), 0);
        const QString failure = cfg::readFailure();
        EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path(c.file)))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QString(c.reason).replace("%1", QDir::toNativeSeparators(path(c.file)))))
            << failure.toStdString();
        EXPECT_EQ(reports(), 0);
        EXPECT_EQ(readBytes("LastBankConfigENG.ini"), last);
        EXPECT_EQ(readBytes(c.file), c.bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
    // Whole again, every file loads.
    copyDelivered();
    cfg::clearReadFailure();
    EXPECT_EQ(fnkLoadAppConfig(), -1);
    EXPECT_TRUE(cfg::readFailure().isEmpty());
}
