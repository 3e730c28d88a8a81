// The interface unit's settings: the text file byte for byte, its reader's rules and
// checks, and the window's logic against the emulated unit.
#include "frame/core/reason_texts.h"
#include "settings_screen/ifu_editor.h"
#include "settings_screen/ifu_settings.h"
#include "settings_screen/ifu_unit.h"
#include "settings_test_support.h"

#include "link/amplifier.h"
#include "link/link_close.h"
#include "link/link_hooks.h"

#include "lang/message_ids.h"
#include "platform/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

typIfuSetting defaults()
{
    typIfuSetting s;
    ifu::applyDefaults(s);
    return s;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(IfuFile, TheDefaultsAreWrittenByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ifu.txt"));
    ASSERT_TRUE(ifu::writeFile(path, defaults()));
    EXPECT_EQ(readAll(path), readAll(settingstest::sourceFile(QStringLiteral("settings_screen/tests/data/ifu_defaults.txt"))));
    const QStringList lines = ifu::fileLines(defaults());
    EXPECT_EQ(lines.size(), 255);
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('='))) {
            EXPECT_EQ(line.indexOf(QLatin1Char('=')), 11) << line.toStdString();
        }
    }
}

TEST(IfuFile, ASavedFileLoadsBackToTheSameValues)
{
    typIfuSetting s = defaults();
    s.lngWindControl = 0;
    s.typArea[2].intAps[1] = 1;
    s.typArea[2].intAps[10] = 1;
    s.typArea[9].intAcu[9] = 1;
    s.typArea[5].lngCalc = 2;
    s.typArea[5].intFbCycle = 599;
    s.typArea[7].intTimeHigh = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.txt"));
    ASSERT_TRUE(ifu::writeFile(path, s));
    typIfuSetting back;
    ASSERT_EQ(ifu::readFile(path, typIfuSetting{}, back), ifu::ParseResult::Ok);
    EXPECT_EQ(back, s);
}

TEST(IfuFile, ReaderRulesAndChecks)
{
    const typIfuSetting base = defaults();
    struct Case {
        const char* name;
        QString text;
        ifu::ParseResult result;
        int32_t wind;
        int16_t timeHigh;   // of area 1
    };
    const Case cases[] = {
        {"no SPECIAL line is accepted", "[Area1]\r\nTime(High) =   5", ifu::ParseResult::Ok, 1, 5},
        {"SPECIAL 01 counts as 1", "SPECIAL    =   01\r\nWindControl=   0", ifu::ParseResult::Ok, 0, 60},
        {"SPECIAL 2 is refused", "SPECIAL    =   2\r\nWindControl=   0", ifu::ParseResult::BadSpecial, 1, 60},
        {"other blanks are not a key", "SPECIAL = 2\r\n[Area1]\r\nTime(High)=5\r\nCalc       =   1", ifu::ParseResult::Ok, 1,
         60},
        {"only the marker", "SPECIAL    =   1", ifu::ParseResult::Ok, 1, 60},
        // Not one key found: not a file of the unit, whatever else it holds.
        {"an empty file", "", ifu::ParseResult::NoKey, 1, 60},
        {"keys with other blanks only", "SPECIAL = 1\r\n[Area1]\r\nTime(High)=5", ifu::ParseResult::NoKey, 1, 60},
        {"an amplifier settings file", "AMP TYPE=6\r\nAVERAGE=256\r\nCAL=29\r\n", ifu::ParseResult::NoKey, 1, 60},
        {"area keys outside an area", "Calc       =   1\r\nTime(High) =   5", ifu::ParseResult::NoKey, 1, 60},
        {"the keys in UTF-16", QString::fromLatin1(QByteArray("W\0i\0n\0d\0C\0o\0n\0t\0r\0o\0l\0=\0 \0 \0 \0000\0", 32)),
         ifu::ParseResult::NoKey, 1, 60},
        {"wind control inside an area", "[Area1]\r\nWindControl=   0", ifu::ParseResult::Ok, 0, 60},
        {"LF line ends", "[Area1]\nTime(High) =   7\n", ifu::ParseResult::Ok, 1, 7},
        {"a value that is not a number", "WindControl=   0\r\n[Area1]\r\nTime(High) =   x", ifu::ParseResult::BadValue, 1, 60},
        {"too large for its field", "[Area1]\r\nTime(High) =   40000", ifu::ParseResult::BadValue, 1, 60},
        {"time out of range", "WindControl=   0\r\n[Area1]\r\nTime(High) =   1000", ifu::ParseResult::BadValue, 1, 60},
        {"cycle 0 out of range", "[Area1]\r\nFB Cycle   =   0", ifu::ParseResult::BadValue, 1, 60},
        {"wind control 2", "WindControl=   2", ifu::ParseResult::BadValue, 1, 60},
        {"an APS flag of 2", "[Area3]\r\nAPS[04]    =   2", ifu::ParseResult::BadValue, 1, 60},
        {"class 3", "[Area9]\r\nClass      =   3", ifu::ParseResult::BadValue, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typIfuSetting out = base;
        EXPECT_EQ(ifu::parseText(c.text, base, out), c.result);
        EXPECT_EQ(out.lngWindControl, c.wind);
        EXPECT_EQ(out.typArea[1].intTimeHigh, c.timeHigh);
    }
}

// A file the save wrote, cut at any byte (inside a key, a value, a section header or a
// line end), is refused by name or read back as written: the areas after a cut never go
// to the unit with the values the window held.
TEST(IfuFile, AFileCutAtAnyByteIsRefusedByNameOrReadAsWritten)
{
    typIfuSetting s = defaults();
    s.lngWindControl = 0;
    s.typArea[1].intAps[10] = 1;
    s.typArea[5].intAcu[3] = 1;
    s.typArea[5].intFbCycle = 599;
    s.typArea[9].lngClass = 2;
    s.typArea[9].intTimeHigh = 999;
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.txt"));
    ASSERT_TRUE(ifu::writeFile(whole, s));
    const QByteArray bytes = readAll(whole);
    const QString path = dir.filePath(QStringLiteral("cut.txt"));
    qsizetype refused = 0;
    for (qsizetype size = 1; size <= bytes.size(); ++size) {
        const QByteArray cut = bytes.left(size);
        SCOPED_TRACE("cut after " + std::to_string(size) + " bytes, ending " + cut.right(12).toStdString());
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(cut), cut.size());
        }
        typIfuSetting out = defaults();
        core::FileDamage damage;
        const ifu::ParseResult result = ifu::readFile(path, defaults(), out, &damage);
        if (result == ifu::ParseResult::Damaged) {
            EXPECT_FALSE(damage.where.isEmpty());
            ++refused;
            continue;
        }
        EXPECT_EQ(result, ifu::ParseResult::Ok);
        EXPECT_EQ(out, s);
    }
    // Only the whole file and the one that lacks the LF of its last CR LF are taken.
    EXPECT_EQ(refused, bytes.size() - 2);
}

TEST(IfuFile, AFailedSaveLeavesNoFileBehind)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ifu::writeFile(dir.filePath(QStringLiteral("missing/ifu.txt")), defaults()));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/ifu.txt"))));
    // A blank name is no file: the reason the message shows is the system's.
    const plat::WriteResult blank = ifu::writeFile(QStringLiteral("  "), defaults());
    EXPECT_FALSE(blank);
    EXPECT_EQ(plat::reasonText(plat::failureWithoutPath(blank)), QStringLiteral("No such file or folder"));
}

class IfuUnitTest : public settingstest::UnitFixture {
protected:
    // Two channels, the second of the air-particle type.
    [[nodiscard]] Case startUnit()
    {
        ampsim::SystemConfig config = ampsim::defaultConfig();
        config.channels = {ampsim::defaultChannel(0), ampsim::defaultChannel(6)};
        start(config, 1);
        amp().image().gDblChCount = 2;
        return Case(*this);
    }
};

TEST_F(IfuUnitTest, TickingChannelsAndOkWritesTheAreaAndTheWindControl)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    EXPECT_TRUE(e.apsLocked(1));
    EXPECT_FALSE(e.apsLocked(2));
    EXPECT_TRUE(e.apsLocked(3));
    EXPECT_EQ(e.apsState(1), ifu::StateFace);

    ASSERT_TRUE(e.changeArea(2));
    sim->clearLog();
    e.area().intAps[1] = 1;
    e.area().intAps[3] = 1;
    EXPECT_EQ(e.acuState(1), ifu::StateUnchanged);
    EXPECT_EQ(e.apsState(2), ifu::StateUnchanged);
    boxes.answer(plat::MbYes);
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(boxIs(0, 2703));
    EXPECT_TRUE(boxIs(1, 2704));
    const QStringList s = sent();
    ASSERT_GE(s.size(), 11);
    EXPECT_TRUE(s[0].startsWith(QLatin1String("0202A00600008001")));
    EXPECT_EQ(s[1], QStringLiteral("0202C00011008001") + QStringLiteral("00000005"));
    EXPECT_EQ(s.last(), QStringLiteral("300589000000"));
    EXPECT_EQ(e.m_typIfuSaved, e.m_typIfuEdit);
}

TEST_F(IfuUnitTest, OkWithNothingChangedDoesNothing)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    sim->clearLog();
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(IfuUnitTest, DecliningAnAreaChangeRestoresTheAreaFromTheUnit)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuArea before = e.area();
    e.area().intTimeHigh = 123;
    boxes.answer(plat::MbNo);
    ASSERT_TRUE(e.changeArea(4));
    EXPECT_EQ(e.m_typIfuEdit.typArea[1], before);
    EXPECT_EQ(e.m_typIfuSaved.typArea[1], before);
    EXPECT_EQ(e.m_intCurArea, 4);
}

TEST_F(IfuUnitTest, AnInvalidFileIsRefusedWholeAndNothingIsWritten)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuSetting before = e.m_typIfuEdit;
    QTemporaryDir dir;
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 7) % 251);
    // Files with NUL characters are plainly damaged: the box names the file.
    const struct {
        const char* name;
        QByteArray bytes;
        bool damaged = false;
    } files[] = {
        {"a bad value", "WindControl=   0\r\n[Area1]\r\nCalc       =   2\r\nTime(High) =   x\r\n"},
        {"an empty file", ""},
        {"random bytes", noise, true},
        {"UTF-16", QByteArray("\xff\xfeW\0i\0n\0d\0C\0o\0n\0t\0r\0o\0l\0=\0 \0 \0 \0000\0\r\0\n\0", 38), true},
        {"an amplifier settings file", "AMP TYPE=6\r\nAVERAGE=256\r\nCAL=29\r\nZERO RESET LEVEL=-120\r\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.filePath(QStringLiteral("bad.txt"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file.bytes);
        }
        sim->clearLog();
        boxes.clear();
        EXPECT_FALSE(e.loadFile(path));
        if (file.damaged) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.shown()[0].text.startsWith(settingstest::messageText(msg::kFileDamagedNotUsed)));
            EXPECT_TRUE(boxes.shown()[0].text.contains(path));
        } else {
            EXPECT_TRUE(boxIs(0, 2707));
        }
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(e.m_typIfuEdit, before);
        EXPECT_TRUE(sent().isEmpty());
    }
}

// A file far larger than the unit's file is not read at all, and the message says so.
TEST_F(IfuUnitTest, AFileFarTooLargeIsRefusedUnread)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuSetting before = e.m_typIfuEdit;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        typIfuSetting s = defaults();
        s.lngWindControl = 0;
        ASSERT_TRUE(ifu::writeFile(path, s));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(50 * 1024 * 1024));
    }
    sim->clearLog();
    EXPECT_FALSE(e.loadFile(path));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxIs(0, 1995));
    EXPECT_TRUE(boxes.shown()[0].text.contains(path));
    EXPECT_EQ(e.m_typIfuEdit, before);
    EXPECT_TRUE(sent().isEmpty());
}

// A file cut short (in half, or filled up with NULs after the cut) is refused by name
// with what shows the damage: the areas after the cut would otherwise go to the unit
// with the values the window held. Nothing is written to the unit.
TEST_F(IfuUnitTest, AFileCutShortIsRefusedByNameAndNothingIsWritten)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuSetting before = e.m_typIfuEdit;
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.txt"));
    typIfuSetting s = defaults();
    s.typArea[8].intTimeHigh = 7;
    ASSERT_TRUE(ifu::writeFile(whole, s));
    const QByteArray bytes = readAll(whole);
    QByteArray filled = bytes.left(3000);
    filled.append(QByteArray(bytes.size() - filled.size(), '\0'));
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } files[] = {
        {"cut in half", bytes.left(bytes.size() / 2), settingstest::messageText(msg::kDamageEndsInsideLine)},
        {"cut and filled with NULs", filled, settingstest::messageText(msg::kDamageNulCharacters) + QStringLiteral("3001")},
        // Cut at a line end: it ends with its line end, but before what the writer
        // always writes after it.
        {"cut after area 4", bytes.left(bytes.indexOf("\r\n\r\n[Area5]") + 2),
         settingstest::messageText(msg::kDamageLacksSections) + QStringLiteral("[Area5]")},
        {"cut inside the header of area 5", bytes.left(bytes.indexOf("[Area5]") + 3),
         settingstest::messageText(msg::kDamageEndsInsideSection) + QStringLiteral("[Area5]")},
        {"cut after the header of area 5", bytes.left(bytes.indexOf("[Area5]\r\n") + 9),
         settingstest::messageText(msg::kDamageEndsInsideSection) + QStringLiteral("[Area5]")},
        {"cut inside the last area", bytes.left(bytes.lastIndexOf("Calc") ),
         settingstest::messageText(msg::kDamageEndsInsideSection) + QStringLiteral("[Area9]")},
        {"cut inside a key's name", bytes.left(bytes.lastIndexOf("Calc") + 3),
         settingstest::messageText(msg::kDamageEndsInsideLine) + QStringLiteral("Cal")},
        {"cut before the last line end", bytes.left(bytes.size() - 2),
         settingstest::messageText(msg::kDamageEndsInsideLine) + QStringLiteral("Time(High) =   60")},
        {"cut after the wind control", bytes.left(bytes.indexOf("WindControl=   ") + 18),
         settingstest::messageText(msg::kDamageLacksSections) + QStringLiteral("[Area1]")},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.filePath(QStringLiteral("cut.txt"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file.bytes);
        }
        sim->clearLog();
        boxes.clear();
        EXPECT_FALSE(e.loadFile(path));
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown()[0].text;
        EXPECT_TRUE(text.startsWith(settingstest::messageText(msg::kFileDamagedNotUsed))) << text.toStdString();
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(file.reason)) << text.toStdString();
        EXPECT_EQ(e.m_typIfuEdit, before);
        EXPECT_TRUE(sent().isEmpty());
    }
    // The whole file is taken.
    boxes.clear();
    EXPECT_TRUE(e.loadFile(whole));
    EXPECT_EQ(e.m_typIfuSaved.typArea[8].intTimeHigh, 7);
}

// A pipe or a device in the file's place is named as what it is, never as a file far too
// large, and neither waited on nor read.
TEST_F(IfuUnitTest, APipeOrADeviceIsRefusedAsNoFile)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& path : {pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        sim->clearLog();
        boxes.clear();
        EXPECT_FALSE(e.loadFile(path));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxIs(0, msg::kFileNotRegularNotRead));
        EXPECT_TRUE(boxes.shown()[0].text.contains(path));
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(IfuUnitTest, LoadWritesEveryAreaThenSavesWhatTheUnitHolds)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    typIfuSetting s = defaults();
    s.typArea[9].intAcu[2] = 1;
    s.typArea[9].intFbCycle = 30;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.txt"));
    ASSERT_TRUE(ifu::writeFile(path, s));
    sim->clearLog();
    ASSERT_TRUE(e.loadFile(path));
    EXPECT_EQ(e.m_typIfuSaved, e.m_typIfuEdit);
    EXPECT_TRUE(boxIs(0, 2705));
    EXPECT_EQ(sent().size(), 9 * 10 + 1);
    int64_t acu = 0;
    sim->withDevice([&](ampsim::Device& d) { acu = d.bank(d.currentBank()).slotParams.at({24, 1}); });
    EXPECT_EQ(acu, 2);

    // Reading the unit again gives the file's values.
    ifu::IfuEditor again(amp());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.m_typIfuEdit.typArea[9].intFbCycle, 30);

    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(again.saveFile(saved));
    typIfuSetting back;
    ASSERT_EQ(ifu::readFile(saved, typIfuSetting{}, back), ifu::ParseResult::Ok);
    EXPECT_EQ(back, again.m_typIfuSaved);
}

TEST_F(IfuUnitTest, AFailedWriteOfALoadedFileIsNeitherSavedNorReportedAsWritten)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuSetting before = e.m_typIfuSaved;
    typIfuSetting s = defaults();
    s.typArea[3].intTimeHigh = 7;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.txt"));
    ASSERT_TRUE(ifu::writeFile(path, s));
    sim->addFault(ampsim::FaultRule("0202C", ampsim::FaultKind::NoReply));
    EXPECT_FALSE(e.loadFile(path));
    EXPECT_EQ(e.m_typIfuSaved, before);
    for (qsizetype i = 0; i < boxes.shown().size(); ++i)
        EXPECT_FALSE(boxIs(i, 2705));
}

TEST_F(IfuUnitTest, InitializeSetsTheUnitBackAndReadsItAgain)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    e.m_intCurArea = 5;
    boxes.answer(plat::MbYes);
    ASSERT_TRUE(e.initialize());
    EXPECT_TRUE(boxIs(0, 2702));
    EXPECT_EQ(e.m_intCurArea, 1);
    EXPECT_EQ(e.m_typIfuSaved, e.m_typIfuEdit);
    EXPECT_TRUE(sent().contains(QStringLiteral("300555000000")));
}

// Every read of the wind control answered "2204" at the window's load, the link's box
// answered Cancel and the program kept at its quit question: the fault is told once (no
// 407 after it, no error report) and the defaults the window then holds are not the
// unit's: OK, Load and Save write nothing, to the unit or to a file, and the unit keeps
// its values. Choosing an area whose read then succeeds makes that area writable alone.
TEST_F(IfuUnitTest, AfterAFailedReadNothingIsWrittenUntilAReadSucceeds)
{
    auto c = startUnit();
    sim->withDevice([](ampsim::Device& d) {
        d.bank(d.currentBank()).slotParams[{16, 4}] = 5;
        d.bank(d.currentBank()).slotParams[{16, 6}] = 3;
    });
    sim->addFault(ampsim::FaultRule("0201A006", ampsim::FaultKind::Response, "2204"));
    ifu::IfuEditor e(amp());
    EXPECT_FALSE(e.load());
    EXPECT_EQ(normalCloses, 1);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    lnk::closeDeclined(amp().image());
    EXPECT_FALSE(e.canWriteArea());
    EXPECT_FALSE(e.canWriteAll());

    sim->clearFaults();
    sim->clearLog();
    e.area().intFbCycle = 9;
    e.m_typIfuEdit.lngWindControl = 0;
    boxes.answer(plat::MbYes);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    sim->withDevice([](ampsim::Device& d) {
        EXPECT_EQ(d.bank(d.currentBank()).slotParams.at({16, 4}), 5);
        EXPECT_EQ(d.bank(d.currentBank()).slotParams.at({16, 6}), 3);
    });

    // Area 1 is left without a question; area 2 is read and can be written.
    ASSERT_TRUE(e.changeArea(2));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(e.canWriteArea());
    EXPECT_FALSE(e.areaKnown(1));
    EXPECT_FALSE(e.canWriteAll());
    for (const QString& command : sent())
        EXPECT_TRUE(command.startsWith(QLatin1String("0201")) || command.startsWith(QLatin1String("0101")))
            << command.toStdString();
}

// Load and Save while an area keeps failing: the link's box answered Cancel, the quit
// question still to come. Which area is missing is told before that question, each time
// the user tries, so that a user who keeps the program running knows; a close that a box
// has announced (the line lost) adds nothing.
TEST_F(IfuUnitTest, AnAreaThatKeepsFailingIsNamedAtEveryLoadAndSave)
{
    auto c = startUnit();
    sim->addFault(ampsim::FaultRule("0201C00414", ampsim::FaultKind::Response, "2204"));
    ifu::IfuEditor e(amp());
    EXPECT_FALSE(e.load());
    lnk::closeDeclined(amp().image());
    // The reads stop at the first area that fails: areas 5 to 9 are missing.
    const QString missing =
        settingstest::messageText(msg::kIfuAreasMissing).replace(QLatin1Char('@'), QStringLiteral("5, 6, 7, 8, 9"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        boxes.clear();
        const int closesBefore = normalCloses;
        EXPECT_FALSE(e.readMissingAreas());
        EXPECT_EQ(normalCloses, closesBefore + 1);   // the quit question follows
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, missing);
        lnk::closeDeclined(amp().image());
    }

    boxes.clear();
    lnk::linkCloseProgram(amp(), false);
    EXPECT_FALSE(e.readMissingAreas());
    EXPECT_TRUE(boxes.shown().isEmpty());
    lnk::closeDeclined(amp().image());
}

// Load and Save need the whole set: after a transient read fault they read the areas the
// unit did not give first, so that the file holds the unit's values; while an area still
// cannot be read they write nothing and say which areas are missing.
TEST_F(IfuUnitTest, LoadAndSaveReadTheAreasTheUnitDidNotGiveFirst)
{
    auto c = startUnit();
    sim->withDevice([](ampsim::Device& d) { d.bank(d.currentBank()).slotParams[{20, 4}] = 7; });
    // Area 5 (slot 20) does not answer at the window's load, nor at the first Save.
    sim->addFault(ampsim::FaultRule("0201C00414", ampsim::FaultKind::Response, "2204"));
    ifu::IfuEditor e(amp());
    EXPECT_FALSE(e.load());
    lnk::closeDeclined(amp().image());
    ASSERT_FALSE(e.canWriteAll());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ifu.txt"));
    boxes.clear();
    EXPECT_FALSE(e.readMissingAreas());
    lnk::closeDeclined(amp().image());
    EXPECT_FALSE(e.areaKnown(5));
    EXPECT_FALSE(QFile::exists(file));

    // The fault has passed: Save reads areas 5 to 9 and writes the unit's values.
    sim->clearFaults();
    boxes.clear();
    sim->clearLog();
    ASSERT_TRUE(e.readMissingAreas());
    EXPECT_TRUE(e.canWriteAll());
    EXPECT_EQ(e.m_typIfuSaved.typArea[5].intFbCycle, 7);
    for (const QString& command : sent())
        EXPECT_TRUE(command.startsWith(QLatin1String("0201"))) << command.toStdString();   // reads only
    ASSERT_TRUE(e.saveFile(file));
    typIfuSetting saved;
    ASSERT_EQ(ifu::readFile(file, defaults(), saved), ifu::ParseResult::Ok);
    EXPECT_EQ(saved.typArea[5].intFbCycle, 7);
    EXPECT_EQ(saved, e.m_typIfuSaved);
}

// A Save that cannot write its file (a folder that is not there, a full disk) says so and
// leaves no file; it never says the file was saved.
TEST_F(IfuUnitTest, ASaveThatCannotWriteSaysSo)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing/ifu.txt"));
    EXPECT_FALSE(e.saveFile(file));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxIs(0, 526));
    EXPECT_FALSE(QFile::exists(file));
}

// The failed Save names the user's file and the system's reason: a full disk, a folder
// that is not there, a pipe, a device or a folder in the file's place.
TEST_F(IfuUnitTest, AFailedSaveNamesTheFileAndTheReason)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("device.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* what;
        QString file;
        int injected;   // errno of a failed write, 0 for none
        QString reason;
    } cases[] = {
        {"a full disk", dir.filePath(QStringLiteral("ifu.txt")), ENOSPC, core::systemReasonText(ENOSPC)},
        {"no such folder", dir.filePath(QStringLiteral("missing/ifu.txt")), 0,
         core::systemReasonText(ENOENT)},
        {"a pipe", pipe, 0, QStringLiteral("not written")},
        {"a device", device, 0, QStringLiteral("not written")},
        {"a folder", folder, 0, QStringLiteral("not written")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        if (c.injected)
            plat::setWriteFaultHook([&c](plat::WriteStep step) { return step == plat::WriteStep::Write ? c.injected : 0; });
        EXPECT_FALSE(e.saveFile(c.file));
        plat::setWriteFaultHook(nullptr);
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown()[0].text;
        EXPECT_TRUE(boxIs(0, 526)) << text.toStdString();
        EXPECT_TRUE(text.contains(settingstest::messageText(msg::kFileLabel) + c.file)) << text.toStdString();
        EXPECT_TRUE(text.contains(settingstest::messageText(msg::kReasonLabel))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(".qeltmp."))) << text.toStdString();
    }
}

// What Save writes, Load takes back. A unit may hold a value the screen does not take (an
// area's cycle of 0): Save names it and writes nothing, since Load would refuse the file;
// the unit's values once in range go to a file that loads back to them.
TEST_F(IfuUnitTest, ASaveOfTheUnitsValuesLoadsBackOrIsRefusedNamingTheValue)
{
    auto c = startUnit();
    // Area 3: cycle, wind levels and time all 0 (the cycle takes 1..599).
    const auto setArea3 = [this](int64_t cycle) {
        sim->withDevice([cycle](ampsim::Device& d) {
            auto& params = d.bank(d.currentBank()).slotParams;
            params[{18, 4}] = cycle;
            params[{18, 6}] = 0;
            params[{18, 7}] = 0;
            params[{18, 8}] = 0;
        });
    };
    setArea3(0);
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    ASSERT_EQ(e.m_typIfuSaved.typArea[3].intFbCycle, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.txt"));
    boxes.clear();
    EXPECT_FALSE(e.saveFile(path));
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown()[0].text;
    EXPECT_TRUE(text.contains(settingstest::messageText(msg::kIfuValueCannotBeSaved))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[Area3] FB Cycle   =   0 (")
                              + settingstest::messageText(msg::kReasonOutsideRange).arg(QStringLiteral("1"), QStringLiteral("599"))))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // The unit's values in range (the wind levels and the time of 0 are): saved, loaded
    // back into a fresh window, written to the unit unchanged.
    setArea3(1);
    ifu::IfuEditor unit(amp());
    ASSERT_TRUE(unit.load());
    boxes.clear();
    ASSERT_TRUE(unit.saveFile(path));
    ifu::IfuEditor again(amp());
    ASSERT_TRUE(again.load());
    again.m_typIfuEdit.typArea[3].intTimeHigh = 99;   // an edit the file replaces
    boxes.clear();
    ASSERT_TRUE(again.loadFile(path)) << (boxes.shown().isEmpty() ? std::string() : boxes.shown()[0].text.toStdString());
    EXPECT_EQ(again.m_typIfuSaved, unit.m_typIfuSaved);
    EXPECT_EQ(again.m_typIfuSaved.typArea[3].intTimeHigh, 0);
    EXPECT_EQ(again.m_typIfuSaved.typArea[3].intWindHigh, 0);
    int64_t time = -1;
    sim->withDevice([&time](ampsim::Device& d) { time = d.bank(d.currentBank()).slotParams.at({18, 8}); });
    EXPECT_EQ(time, 0);
}

// Every refusal of a file by Load names the file and the first value it refuses, with
// why; a file in which no key is found says so. Nothing is written to the unit.
TEST_F(IfuUnitTest, EveryRefusalOfALoadNamesTheFileAndTheFirstValue)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    const typIfuSetting before = e.m_typIfuEdit;
    const QString notANumber = settingstest::messageText(msg::kReasonNotANumber);
    const QString tooLarge = settingstest::messageText(msg::kReasonTooLargeForField);
    const QString outside = settingstest::messageText(msg::kReasonOutsideRange);
    const struct {
        const char* what;
        QByteArray bytes;
        QString refused;
    } files[] = {
        {"a value that is not a number", "WindControl=   0\r\n[Area1]\r\nCalc       =   2\r\nTime(High) =   x\r\n",
         "[Area1] Time(High) =   x (" + notANumber + ")"},
        {"the first of two bad values", "[Area2]\r\nFB Cycle   =   0\r\nTime(High) =   5000\r\n",
         "[Area2] FB Cycle   =   0 (" + outside.arg("1", "599") + ")"},
        {"too large for its field", "[Area9]\r\nTime(High) =   40000\r\n", "[Area9] Time(High) =   40000 (" + tooLarge + ")"},
        {"a channel flag of 2", "[Area3]\r\nAPS[04]    =   2\r\n", "[Area3] APS[04]    =   2 (" + outside.arg("0", "1") + ")"},
        {"the wind control", "WindControl=   2\r\n", "WindControl=   2 (" + outside.arg("0", "1") + ")"},
        {"another kind of file", "SPECIAL    =   2\r\nWindControl=   0\r\n",
         "SPECIAL    =   2 (" + settingstest::messageText(msg::kReasonNotTheValue).arg("1") + ")"},
        {"no key at all", "AMP TYPE=6\r\nAVERAGE=256\r\n",
         settingstest::messageText(msg::kReasonLabel) + settingstest::messageText(msg::kReasonNoKnownKeys)},
    };
    QTemporaryDir dir;
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        const QString path = dir.filePath(QStringLiteral("bad.txt"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file.bytes);
        }
        sim->clearLog();
        boxes.clear();
        EXPECT_FALSE(e.loadFile(path));
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown()[0].text;
        EXPECT_TRUE(boxIs(0, 2707)) << text.toStdString();
        EXPECT_TRUE(text.contains(settingstest::messageText(msg::kFileLabel) + path)) << text.toStdString();
        EXPECT_TRUE(text.contains(file.refused)) << text.toStdString();
        EXPECT_EQ(e.m_typIfuEdit, before);
        EXPECT_TRUE(sent().isEmpty());
    }
}

// A line lost while Load writes the file to the unit: the one box of the lost line says
// how many of the file's settings the unit took, as Load Settings says it.
TEST_F(IfuUnitTest, ALineLostDuringLoadSaysHowManyOfTheSettingsWereWritten)
{
    auto c = startUnit();
    ifu::IfuEditor e(amp());
    ASSERT_TRUE(e.load());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.txt"));
    typIfuSetting s = defaults();
    s.typArea[1].intTimeHigh = 7;
    ASSERT_TRUE(ifu::writeFile(path, s));
    // The wind control and two parameters of area 1 go through; the third gets no reply,
    // and the line goes away while the program waits for it.
    ampsim::FaultRule silent("0202C", ampsim::FaultKind::NoReply);
    silent.skip = 2;
    sim->addFault(silent);
    sim->clearLog();
    QStringList notes;
    boxAnswer = [&notes](long id, const QString&, const QString& note) {
        notes << QString::number(id) + QLatin1Char('|') + note;
        return long{lnk::LinkMsg::Ok};
    };
    std::thread pull([this] {
        if (sim->waitForFrames(4, 5000))
            sim->stop();
    });
    EXPECT_FALSE(e.loadFile(path));
    pull.join();
    ASSERT_EQ(notes.size(), 1) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notes[0].endsWith(settingstest::messageText(msg::kIfuLoadWrittenBeforeLineLost).arg(3).arg(90)))
        << notes[0].toStdString();
    for (qsizetype i = 0; i < boxes.shown().size(); ++i)
        EXPECT_FALSE(boxIs(i, 2705));
}

// The window's reports of a failed read, write or initialization come from the language
// tables, with the area (or the unit's response) in place.
TEST_F(IfuUnitTest, FailuresAreReportedInTheLanguageOfTheRun)
{
    struct Case {
        bool english;
        long id;
        int area;
        const char* text;
    };
    const Case cases[] = {
        {true, 2739, 3, "Area 3 of the interface unit could not be read."},
        {true, 2740, 9, "Area 9 of the interface unit could not be written."},
        {false, 2739, 3, "インターフェースユニットのエリア3を読み込めませんでした。"},
        {false, 2740, 9, "インターフェースユニットのエリア9に書き込めませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gIntResOffset = c.english ? 10000 : 0;
        const QByteArray previous = qgetenv("QEL_PROGRAM_DIR");
        qputenv("QEL_PROGRAM_DIR", settingstest::buildProgramDir().toLocal8Bit());
        ASSERT_TRUE(core::loadResLibraryFor(c.english));
        qputenv("QEL_PROGRAM_DIR", previous);
        EXPECT_EQ(ifu::areaFailureText(c.id, c.area), QString::fromUtf8(c.text));
    }
    ASSERT_TRUE(settingstest::loadEnglish());
}

TEST_F(IfuUnitTest, TheInputCheckNamesTheFirstBadBox)
{
    struct Case {
        QString cycle, time;
        ifu::InputFault fault;
        long message;
    };
    const Case cases[] = {
        {"1", "0", ifu::InputFault::None, 0},      {"599", "999", ifu::InputFault::None, 0},
        {"", "5", ifu::InputFault::FbCycle, 435},  {"0", "5", ifu::InputFault::FbCycle, 439},
        {"600", "5", ifu::InputFault::FbCycle, 439}, {"5", "1000", ifu::InputFault::TimeHigh, 439},
        {"5", "a", ifu::InputFault::TimeHigh, 436},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(ifu::IfuEditor::checkInput(c.cycle, c.time), c.fault);
        if (c.message != 0) {
            EXPECT_TRUE(boxIs(0, c.message)) << c.message;
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
    }
    boxes.clear();
    EXPECT_EQ(ifu::IfuEditor::checkInput(QStringLiteral("0"), QStringLiteral("5"), false, true), ifu::InputFault::None);
}

// Every frame of each identification write. An ACU unit answers an addressed frame with
// its own sub-address in the header; the reply is taken once, without a repeat or a box.
TEST_F(IfuUnitTest, IdentificationSignalsAddressChannelsAndUnits)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList frames;
    };
    const Case cases[] = {
        {"channels on, every channel listed",
         [this] {
             QString list;
             subAppealAPS(amp(), 1, list);
             EXPECT_EQ(list, QStringLiteral("1,2,"));
         },
         {"00000 30054F020000", "00000 30054D020000"}},
        {"channel 1 is not of the air-particle type", [this] {
             QString list = QStringLiteral("1,2");
             subAppealAPS(amp(), 0, list);
         },
         {"00000 30054E020000"}},
        {"ACU unit 3 on", [this] { subAppealACU(amp(), 1, QStringLiteral("3")); }, {"00430 0202D001E100800100000000"}},
        {"ACU units 1 and 9 off",
         [this] { subAppealACU(amp(), 0, QStringLiteral("1,9")); },
         {"00410 0202D001E101800100000000", "00490 0202D001E101800100000000"}},
        {"every ACU unit off", [this] { subIFUUnload(amp()); }, {"00FF0 0202D001E101800100000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = startUnit();
        boxes.clear();
        c.run();
        QStringList seen;
        for (const ampsim::LoggedFrame& f : sim->frames())
            seen << QString::fromStdString(f.header) + QLatin1Char(' ') + QString::fromStdString(f.command);
        EXPECT_EQ(seen, c.frames);
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
}

} // namespace
