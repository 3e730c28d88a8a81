// Files cut inside a key's name, inside a value or short of their keys: each refusal
// names what is really wrong (a cut as a cut, the first section or key missing), and a
// whole file that an editor saved without its last line end is read as it stands where
// its reader needs nothing more.
#include "frame/config/bank_file_check.h"
#include "frame/config/delivered_file_check.h"
#include "frame/config/label_file_check.h"
#include "frame/config/setting_ini_check.h"
#include "frame/config/tests/delivered_dir.h"
#include "frame/config/view_file.h"
#include "frame/core/file_damage.h"
#include "link/type_table_check.h"
#include "test_support/written_file_cuts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using cfgtest::deliveredBytes;
using Damage = core::FileDamage;

// The bytes of a file up to and with the first place of a text, cut after `keep` of
// its characters.
QByteArray upTo(const QByteArray& whole, const char* text, qsizetype keep)
{
    const qsizetype at = whole.indexOf(text);
    EXPECT_GE(at, 0) << text;
    return whole.left(at + keep);
}

QByteArray withoutLastLineEnd(QByteArray bytes)
{
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

// A Setting.INI as the program writes a new one.
const QByteArray kSettingIni = "[IFU]\r\nBPS=38400\r\nCOM=1\r\n[FOLDER]\r\nLogingData=/d/Log_Data\r\n"
                               "SettingData=/d/Setting_Data\r\nGraphData=/d/Graph_Data\r\nIFUData=/d/IFU_Data\r\n"
                               "OneShotData=\r\nBankData=\r\n[MAIN]\r\nIntensity=0\r\nSubDigital=2\r\nLASTAMP=6\r\n"
                               "[OPERATION]\r\nLanguage=ENGLISH\r\n";

Damage ofDelivered(cfg::DeliveredFile file, const QByteArray& bytes)
{
    const cfg::DeliveredFileLack lack = cfg::deliveredFileLack(file, bytes);
    switch (lack.kind) {
    case cfg::DeliveredFileLack::None: return {};
    case cfg::DeliveredFileLack::MissingKey:
        return {Damage::LacksKeys, QLatin1Char('[') + lack.section + QStringLiteral("] ") + lack.key};
    case cfg::DeliveredFileLack::Damage: return lack.damage;
    case cfg::DeliveredFileLack::Empty: return {Damage::Empty, {}};
    case cfg::DeliveredFileLack::NoSections: return {Damage::NoKeys, {}};
    }
    return {};
}

Damage ofTypeTable(const QByteArray& bytes, bool wholeTable)
{
    const lnk::TypeTableLack lack = lnk::typeTableLack(bytes, wholeTable);
    switch (lack.kind) {
    case lnk::TypeTableLack::None: return {};
    case lnk::TypeTableLack::LineCut: return {Damage::EndsInsideLine, lack.where};
    case lnk::TypeTableLack::MissingSection: return {Damage::LacksSections, lack.where};
    case lnk::TypeTableLack::MissingEntry: return {Damage::LacksKeys, lack.where};
    }
    return {};
}

struct Case {
    const char* what;
    std::function<Damage(const QByteArray&)> check;
    QByteArray bytes;
    Damage::Kind kind;
    QString where;
};

std::string describe(const Damage& d)
{
    return std::to_string(int(d.kind)) + " " + d.where.toStdString();
}

TEST(CutReasons, EachFileNamesWhatIsReallyWrong)
{
    const QByteArray bank = deliveredBytes("DefaultBankConfigENG.ini");
    const QByteArray view = deliveredBytes("ObjectInfoDefENG.ini");
    const QByteArray appConfig = deliveredBytes("AppConfigENG.ini");
    const QByteArray parameter = deliveredBytes("ParameterENG.ini");
    const QByteArray special = deliveredBytes("SpecialCharacter.ini");
    const QByteArray label = deliveredBytes("LabelENG.ini");
    const QByteArray typeIni = deliveredBytes("TYPE.INI");
    ASSERT_FALSE(bank.isEmpty() || view.isEmpty() || label.isEmpty() || typeIni.isEmpty());

    const auto bankCheck = [](const QByteArray& b) { return cfg::checkBankFileBytes(b).damage; };
    const auto viewCheck = [](const QByteArray& b) { return cfg::viewFileDamage(b); };
    const auto settingCheck = [](const QByteArray& b) { return cfg::settingIniDamage(b); };
    const auto appConfigCheck = [](const QByteArray& b) { return ofDelivered(cfg::DeliveredFile::AppConfig, b); };
    const auto parameterCheck = [](const QByteArray& b) { return ofDelivered(cfg::DeliveredFile::Parameter, b); };
    const auto specialCheck = [](const QByteArray& b) { return ofDelivered(cfg::DeliveredFile::SpecialCharacter, b); };
    const auto labelCheck = [](const QByteArray& b) { return cfg::labelFileLack(b); };
    const auto typeForUpdater = [](const QByteArray& b) { return ofTypeTable(b, true); };
    const auto typeForMain = [](const QByteArray& b) { return ofTypeTable(b, false); };

    const Case cases[] = {
        // A key cut inside its name is a cut, not a key the writer never writes.
        {"bank file cut inside a key's name", bankCheck, upTo(bank, "[B00-U06]\r\nCategory", 16), Damage::EndsInsideLine,
         "Categ"},
        {"view file cut inside a key's name", viewCheck, upTo(view, "[GRAPH]\r\nOffSet", 13), Damage::EndsInsideLine,
         "OffS"},
        {"Setting.INI cut inside a key's name", settingCheck, upTo(kSettingIni, "Language", 5), Damage::EndsInsideLine,
         "Langu"},
        {"AppConfig cut inside a key's name", appConfigCheck, upTo(appConfig, "JUDGE_CONDITION", 9),
         Damage::EndsInsideLine, "JUDGE_CON"},
        // A value cut inside.
        {"view file of another order cut inside a value", viewCheck,
         "[POSITION]\r\nIFUSetting.left=120\r\nIFUSetting.Width=92", Damage::EndsInsideLine, "IFUSetting.Width=92"},
        {"Setting.INI cut inside its baud rate", settingCheck, upTo(kSettingIni, "BPS=38400", 7),
         Damage::EndsInsideLine, "BPS=384"},
        {"Setting.INI cut inside its port", settingCheck, "[OPERATION]\r\nLanguage=ENGLISH\r\n[IFU]\r\nBPS=38400\r\nCOM=",
         Damage::EndsInsideLine, "COM="},
        {"SpecialCharacter cut after DELIMIT's =", specialCheck, upTo(special, "DELIMIT=", 8), Damage::EndsInsideLine,
         "DELIMIT="},
        {"Parameter cut inside its last line", parameterCheck, parameter.left(parameter.size() - 5),
         Damage::EndsInsideLine, "DESC=Terminal out"},
        {"label file cut inside its last line", labelCheck, label.left(label.size() - 4), Damage::EndsInsideLine,
         QString::fromLatin1(label.left(label.size() - 4).mid(label.left(label.size() - 4).lastIndexOf('\n') + 1)).left(40)},
        {"TYPE.INI cut inside its last line", typeForUpdater, typeIni.left(typeIni.size() - 3), Damage::EndsInsideLine,
         "CU=KS-C"},
        {"TYPE.INI cut inside a row of [AMP_TYPE]", typeForMain, upTo(typeIni, "0B=0,KS-MV6-H", 12),
         Damage::EndsInsideLine, "0B=0,KS-MV6-"},
        // A whole file without its last line end, where the reader needs nothing more.
        {"SpecialCharacter without its last line end", specialCheck, withoutLastLineEnd(special), Damage::None, {}},
        {"AppConfig without its last line end", appConfigCheck, withoutLastLineEnd(appConfig), Damage::None, {}},
        {"Setting.INI without its last line end", settingCheck, withoutLastLineEnd(kSettingIni), Damage::None, {}},
        {"TYPE.INI cut in its last section, read by the main program", typeForMain, typeIni.left(typeIni.size() - 3),
         Damage::None, {}},
        // Keys missing: the first one is named.
        {"label file cut in half", labelCheck, upTo(label, "[frmLog]", 0), Damage::LacksSections, "[frmLog]"},
        {"label file cut at a line end inside a section", labelCheck, upTo(label, "cmdRun=", 0), Damage::LacksKeys,
         "[frmLog] cmdRun"},
        {"label file empty", labelCheck, "", Damage::Empty, {}},
        {"TYPE.INI cut before its last section", typeForUpdater, upTo(typeIni, "[IFU_DEFINE]", 0),
         Damage::LacksSections, "[IFU_DEFINE]"},
        {"TYPE.INI cut after the header of its last section", typeForUpdater, upTo(typeIni, "[IFU_DEFINE]\r\n", 14),
         Damage::LacksSections, "[IFU_DEFINE]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(c.check(c.bytes)), describe(Damage{c.kind, c.where}));
    }
    // The whole files are none of these.
    EXPECT_FALSE(cfg::labelFileLack(label));
    EXPECT_FALSE(cfg::labelFileLack(deliveredBytes("LabelJPN.ini")));
    EXPECT_FALSE(lnk::typeTableLack(typeIni, true));
    EXPECT_FALSE(lnk::typeTableLack(typeIni, false));
}

// The label and type files cut at every byte: every cut is refused by name, but for
// the cuts that lose nothing (inside the last line end) and, for the main program, the
// cuts that leave [AMP_TYPE] whole.
TEST(CutReasons, LabelAndTypeFilesCutAtEveryByteAreRefused)
{
    for (const char* name : {"LabelENG.ini", "LabelJPN.ini"}) {
        SCOPED_TRACE(name);
        const QByteArray whole = deliveredBytes(name);
        for (qsizetype at = 0; at + 1 < whole.size(); ++at)
            ASSERT_TRUE(cfg::labelFileLack(whole.left(at))) << "cut at " << at;
    }
    const QByteArray typeIni = deliveredBytes("TYPE.INI");
    const qsizetype afterAmpTypes = typeIni.indexOf("[AMP_BIN_TYPE]");
    ASSERT_GT(afterAmpTypes, 0);
    for (qsizetype at = 0; at + 1 < typeIni.size(); ++at) {
        ASSERT_TRUE(lnk::typeTableLack(typeIni.left(at), true)) << "cut at " << at;
        // The main program reads [AMP_TYPE]: a cut inside one of its lines is named; a
        // cut at a line end leaves rows a table of a few rows may have.
        if (at > 0 && at < afterAmpTypes && !cuts::atLineEnd(typeIni, at)) {
            EXPECT_TRUE(lnk::typeTableLack(typeIni.left(at), false)) << "cut at " << at;
        }
    }
}

} // namespace
