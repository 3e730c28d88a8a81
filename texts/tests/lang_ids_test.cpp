// The language libraries: both tables hold the same ids, the built libraries serve
// them, and every id the code asks for has its text in both languages.
#include "frame/core/message_compose.h"
#include "frame/core/message_styles.h"
#include "test_support/startup_test_support.h"
#include "platform/ini_profile.h"
#include "link/system_image.h"
#include "texts/form_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <utility>
#include <sys/stat.h>

using namespace startup_test;

namespace {

// The table of a language as stored in the repository: id -> text (escapes resolved).
std::map<long, QString> readTable(const QString& lang)
{
    std::map<long, QString> table;
    QFile file(sourceDir() + QStringLiteral("/frame/lang/FWRES%1.txt").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        QString text = line.mid(tab + 1);
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar next = text.at(i + 1);
                if (next == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
                if (next == QLatin1Char('t')) { out += QLatin1Char('\t'); ++i; continue; }
                if (next == QLatin1Char('\\')) { out += QLatin1Char('\\'); ++i; continue; }
            }
            out += text.at(i);
        }
        table[line.left(tab).toLong()] = out;
    }
    return table;
}

// The ids composed messages read besides their own (one per composition row).
const long kComposedIds[] = {20501, 434, 432, 512, 401, 403, 402, 404, 413, 470, 326, 489, 490, 496, 505,
                             513,   472, 474, 485, 487, 527, 320, 461, 482, 435, 436, 437, 439, 442, 447,
                             451,   455, 459, 464, 469, 303, 305, 309, 319, 1620, 1155};

// Every id the message box can ask for: the styled ids and the composed messages.
QSet<long> messageIds()
{
    QSet<long> asked;
    // Notes every language text a composition asks for.
    struct AskedTexts final : MessageTexts {
        explicit AskedTexts(QSet<long>& ids) : ids_(ids) {}
        QString language(long id) const override
        {
            ids_.insert(id);
            return QString();
        }
        QString own(int) const override { return QString(); }
        QSet<long>& ids_;
    } texts(asked);
    QList<long> ids = core::styledMessageIds();
    for (long id : kComposedIds)
        ids.append(id);
    for (long id : ids)
        core::composeMessage(id, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), texts);
    // The start-up's fixed texts.
    for (long id : {100L, 215L, 218L, 219L, 30006L, 431L})
        asked.insert(id);
    return asked;
}

// Top-level folders whose code does not read the language libraries: the platform
// layer, the graph control library, the updater (its texts are its own table), the
// test equipment and the build's helpers. Every other folder with a CMakeLists.txt
// (frame and its parts, link, texts, monitoring and each screen folder to come) is
// walked.
const QStringList kFoldersWithoutLanguageTexts = {
    QStringLiteral("platform"), QStringLiteral("graph_control"), QStringLiteral("updater"),
    QStringLiteral("tools"),    QStringLiteral("dist"),          QStringLiteral("bench"),
    QStringLiteral("fuzz"),     QStringLiteral("cmake"),         QStringLiteral("scripts"),
};

QStringList subsystemFolders()
{
    QStringList folders;
    const QDir root(sourceDir());
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!kFoldersWithoutLanguageTexts.contains(name) && root.exists(name + QStringLiteral("/CMakeLists.txt")))
            folders.append(name);
    }
    return folders;
}

// The program's sources in the walked folders (tests and the tables left out).
QList<std::pair<QString, QString>> programSources()
{
    QList<std::pair<QString, QString>> sources;
    for (const QString& folder : subsystemFolders()) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Left out by the folders inside the project only: a checkout or a build
            // under a folder named "tests" is walked all the same.
            const QString inProject = path.mid(sourceDir().size() + 1);
            const QStringList parts = inProject.split(QLatin1Char('/'));
            if (parts.contains(QStringLiteral("tests")) || parts.contains(QStringLiteral("lang")))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                sources.append({inProject, QString::fromUtf8(file.readAll())});
        }
    }
    return sources;
}

// The functions that take a language text or message id as their first argument.
const QString kTextCall =
    QStringLiteral(R"((?:fncFenwickLoadResString|\bresTextExists|fnkMessageBox|linkMessageBox|linkResString|\bt|\btext|\bmessage)\()");

struct SourceIds {
    QSet<long> ids;
    QStringList unnamedComputations;   // "file: call" of ids computed from a bare number
};

// The ids the sources ask for (see frame/lang/README.md):
// - a literal first argument of a text function: t(2100), fnkMessageBox(404, ...);
// - a named id: msg::kNoReplyFromAmplifier of the generated header, by the names of
//   frame/lang/message_ids.txt; or constexpr long kTextNoReply = 401; kMsg..., or a name
//   ending in Text (the updater's own ids are named kUpd... and are not read);
// - a named range read as base + index: constexpr long kXxxTextFirst = 850; with
//   constexpr int kXxxTextCount = 5; gives 850..854.
// A text function called with a computed id whose base is a bare number (t(2602 + i))
// is a failure: the range must be named so that this walk sees every id in it.
SourceIds sourceIds()
{
    SourceIds out;
    const QRegularExpression call(kTextCall + QStringLiteral(R"(\s*(\d+)\s*[,)])"));
    const QRegularExpression named(QStringLiteral(
        R"(constexpr\s+(?:long|int|int32_t)\s+(k(?:Msg|Text)\w*|k\w*Text)\s*=\s*(\d+)\s*;)"));
    const QRegularExpression rangeFirst(QStringLiteral(
        R"(constexpr\s+(?:long|int|int32_t)\s+(k\w*Text\w*)First\s*=\s*(\d+)\s*;)"));
    const QRegularExpression bareBase(kTextCall + QStringLiteral(R"(\s*(?:\d+\s*[-+]|[\w.]+\s*[-+]\s*\d{3,}\b)[^;]*)"));
    // The names of the generated message-id header.
    QHash<QString, long> messageIds;
    QFile names(sourceDir() + QStringLiteral("/frame/lang/message_ids.txt"));
    EXPECT_TRUE(names.open(QIODevice::ReadOnly));
    for (const QByteArray& line : names.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 2 && !line.startsWith('#'))
            messageIds.insert(QString::fromLatin1(fields[1]), fields[0].toLong());
    }
    const QRegularExpression generated(QStringLiteral(R"(\bmsg::(k\w+))"));
    int files = 0;
    for (const auto& [path, text] : programSources()) {
        ++files;
        for (const QRegularExpression* re : {&call, &named}) {
            for (auto m = re->globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                const long id = match.captured(match.lastCapturedIndex()).toLong();
                if (id >= 100)   // below 100: own texts and other numbers
                    out.ids.insert(id);
            }
        }
        for (auto m = generated.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (messageIds.contains(name))
                out.ids.insert(messageIds.value(name));
            else
                ADD_FAILURE() << path.toStdString() << ": msg::" << name.toStdString() << " is not in message_ids.txt";
        }
        for (auto m = rangeFirst.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(1);
            const long first = match.captured(2).toLong();
            const QRegularExpression countOf(QStringLiteral(R"(constexpr\s+(?:long|int|int32_t)\s+%1Count\s*=\s*(\d+)\s*;)")
                                                 .arg(name));
            const auto count = countOf.match(text);
            if (!count.hasMatch()) {
                ADD_FAILURE() << path.toStdString() << ": " << name.toStdString() << "First without "
                              << name.toStdString() << "Count";
                continue;
            }
            for (long id = first; id < first + count.captured(1).toLong(); ++id)
                out.ids.insert(id);
        }
        for (auto m = bareBase.globalMatch(text); m.hasNext();)
            out.unnamedComputations.append(path + QStringLiteral(": ") + m.next().captured(0));
    }
    EXPECT_GT(files, 10);
    return out;
}

TEST(LanguageIdWalk, WalksEverySubsystemFolderThatExists)
{
    const QStringList folders = subsystemFolders();
    for (const char* folder : {"frame", "link", "texts", "monitoring"})
        EXPECT_TRUE(folders.contains(QLatin1String(folder))) << folder;
    // Sub-folders are walked too, and a folder added later is walked without being named here.
    // The project lies under folders named "tests" and "lang" (a checkout or a build's
    // temporary folder may): only the project's own test and table folders are left out.
    QTemporaryDir tree;
    const QString root = tree.path() + QStringLiteral("/tests/lang/checkout");
    ScopedEnv source("QEL_SOURCE_DIR", root);
    for (const char* file : {"frame/CMakeLists.txt", "frame/core/a.cpp", "frame/tests/t.cpp", "wizards/CMakeLists.txt",
                             "wizards/pages/b.cpp", "wizards/pages/tests/t.cpp", "updater/CMakeLists.txt",
                             "updater/c.cpp", "notes/d.cpp", "frame/lang/e.cpp"}) {
        const QString path = root + QLatin1Char('/') + QLatin1String(file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    QStringList walked;
    for (const auto& [path, text] : programSources())
        walked.append(path);
    walked.sort();
    EXPECT_EQ(walked, (QStringList{QStringLiteral("frame/core/a.cpp"), QStringLiteral("wizards/pages/b.cpp")}));
}

TEST(LanguageIdWalk, ComputedIdsComeFromNamedRanges)
{
    const SourceIds found = sourceIds();
    for (const QString& call : found.unnamedComputations)
        ADD_FAILURE() << "id computed from a bare number: " << call.toStdString();
    // The ranges of the frame's windows and the time-base labels are read whole.
    for (long id : {1302L, 1309L, 1312L, 1654L, 1662L, 2105L, 2604L, 854L, 711L})
        EXPECT_TRUE(found.ids.contains(id)) << id;
    // The updater's own table is not asked of the language libraries.
    EXPECT_FALSE(found.ids.contains(2011));
}

// The "none" entry of the unit list in the delivered configuration is the last one, and
// the unit text that means "no unit" is text 1571: the two must be the same text.
TEST(LanguageTables, NoneUnitTextIsTheNoneEntryOfTheDeliveredUnitList)
{
    for (const char* lang : {"JPN", "ENG"}) {
        const QString ini = sourceDir() + QStringLiteral("/dist/files/AppConfig%1.ini").arg(QLatin1String(lang));
        const QStringList units =
            plat::profileGetString(QStringLiteral("COMMON"), QStringLiteral("Unit"), QString(), ini).split(QLatin1Char(','));
        ASSERT_GE(units.size(), 2) << lang;
        const auto table = readTable(QLatin1String(lang));
        ASSERT_TRUE(table.count(1571)) << lang;
        EXPECT_EQ(table.at(1571), units.last().trimmed()) << lang;
    }
}

// The unit texts name what the values they follow hold: the high-power time of an
// air-particle amplifier (text 990) is the interface unit's high-power time of an area,
// 0 to 999 seconds (2728), as the measuring time (962) is seconds; the levels of type 4
// (217) are kilovolts, as the trigger levels' own unit labels have them.
TEST(LanguageTables, UnitTextsNameTheUnitOfTheirValues)
{
    const struct {
        long id;
        const char* english;
        const char* japanese;
    } units[] = {{990, "s", "秒"}, {2728, "s", "秒"}, {962, "s", "秒"}, {2723, "s", "秒"}, {217, "kV", "kV"},
                 {200, "mm", "mm"}};
    const auto jpn = readTable(QStringLiteral("JPN"));
    const auto eng = readTable(QStringLiteral("ENG"));
    for (const auto& unit : units) {
        ASSERT_TRUE(eng.count(unit.id) && jpn.count(unit.id)) << unit.id;
        EXPECT_EQ(eng.at(unit.id), QString::fromUtf8(unit.english)) << unit.id;
        EXPECT_EQ(jpn.at(unit.id), QString::fromUtf8(unit.japanese)) << unit.id;
    }
}

TEST(LanguageTables, BothLanguagesHoldTheSameIdsAndNoEmptyText)
{
    const auto jpn = readTable(QStringLiteral("JPN"));
    const auto eng = readTable(QStringLiteral("ENG"));
    ASSERT_FALSE(jpn.empty());
    for (const auto& [id, text] : jpn) {
        EXPECT_TRUE(eng.count(id)) << "English lacks " << id;
        EXPECT_FALSE(text.isEmpty()) << "empty Japanese text " << id;
    }
    for (const auto& [id, text] : eng) {
        EXPECT_TRUE(jpn.count(id)) << "Japanese lacks " << id;
        EXPECT_FALSE(text.isEmpty()) << "empty English text " << id;
    }
}

// Screens add their texts to the tables side by side; an id written twice keeps only
// one of its texts, so each id must stand on one line of its table.
TEST(LanguageTables, EachIdStandsOnceInItsTable)
{
    for (const char* lang : {"JPN", "ENG"}) {
        QFile file(sourceDir() + QStringLiteral("/frame/lang/FWRES%1.txt").arg(QLatin1String(lang)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << lang;
        QSet<QString> seen;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QString id = QString::fromUtf8(line.left(line.indexOf('\t')));
            EXPECT_FALSE(seen.contains(id)) << lang << " holds id " << id.toStdString() << " twice";
            seen.insert(id);
        }
    }
}

class LanguageLibraryTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ASSERT_TRUE(loadLanguage(GetParam())); }
    void TearDown() override { ASSERT_TRUE(loadLanguage(false)); }
    ScriptedBoxes boxes;
};

TEST_P(LanguageLibraryTest, ServesTheTableOfItsLanguage)
{
    const auto table = readTable(GetParam() ? QStringLiteral("ENG") : QStringLiteral("JPN"));
    for (const auto& [id, text] : table) {
        QString served;
        ASSERT_TRUE(core::resTextExists(id, &served)) << id;
        EXPECT_EQ(served, text) << id;
    }
    EXPECT_EQ(fncFenwickLoadResString(215), QStringLiteral("/"));
    EXPECT_EQ(gIntFontSize, GetParam() ? 8 : 9);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_P(LanguageLibraryTest, EveryIdTheCodeAsksForHasItsText)
{
    QSet<long> ids = messageIds();
    ids.unite(sourceIds().ids);
    for (long id : ids) {
        QString text;
        EXPECT_TRUE(core::resTextExists(id, &text) && !text.isEmpty()) << "missing text " << id;
    }
}

TEST_P(LanguageLibraryTest, EveryFormTextRoutineFindsItsTexts)
{
    const lnk::SystemImage image;   // offline, channel 1 of type 0
    for (const QString& name : texts::formTextWindowNames())
        subSetFormTexts(name, image);
    for (const plat::MessageBoxRequest& box : boxes.shown())
        ADD_FAILURE() << box.text.toStdString();
}

TEST_P(LanguageLibraryTest, LogoAndToolbarPicturesExist)
{
    for (long id : {101L, 102L, 1600L, 1601L})
        EXPECT_FALSE(fncFenwickLoadResImage2(id).isNull()) << id;
    EXPECT_TRUE(fncFenwickLoadResImage2(9999).isNull());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("9999")));
}

TEST_P(LanguageLibraryTest, MissingTextShowsItsIdAndGivesEmpty)
{
    EXPECT_EQ(fncFenwickLoadResString(65000), QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("現行デバッグ用"));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("65000")));
}

// A library that lacks texts shows the box for the first missing one only: every window
// would otherwise show one box for each of its texts.
TEST_P(LanguageLibraryTest, MissingTextsShowOneBoxARun)
{
    for (long id : {65000L, 65001L, 65002L, 65000L})
        EXPECT_EQ(fncFenwickLoadResString(id), QString());
    EXPECT_TRUE(fncFenwickLoadResImage2(9999).isNull());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("65000")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLibraryTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

// A missing library is named as missing, by the path the program looks at (the loader's
// own words name a path of its search).
TEST(LanguageLibrary, AMissingLibraryIsNamedAsMissing)
{
    ScriptedBoxes boxes;
    QTemporaryDir empty;
    ScopedEnv dir("QEL_PROGRAM_DIR", empty.path());
    EXPECT_FALSE(core::loadResLibraryFor(true));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Error: The file is missing: ") + empty.filePath(QStringLiteral("libFWRESENG.so")));
}

// A block of the library damaged after the build (zeros or junk, headers whole) loads
// with the loader; the record the build wrote beside it tells, and it is named and not
// loaded. The library as built, with its record, loads.
TEST(LanguageLibrary, ALibraryWithADamagedBlockIsNamedAndNotLoaded)
{
    QByteArray whole;
    QByteArray record;
    {
        QFile built(buildProgramDir() + QStringLiteral("/libFWRESENG.so"));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        whole = built.readAll();
        QFile sum(buildProgramDir() + QStringLiteral("/libFWRESENG.so.sum"));
        ASSERT_TRUE(sum.open(QIODevice::ReadOnly));
        record = sum.readAll();
    }
    ASSERT_GT(whole.size(), 3 * 4096 + 4096);
    QByteArray zeroed = whole;
    zeroed.replace(3 * 4096, 4096, QByteArray(4096, '\0'));
    QByteArray junk = whole;
    for (int i = 0; i < 4096; ++i)
        junk[3 * 4096 + i] = static_cast<char>((i * 131 + 7) % 256);
    QTemporaryDir folder;
    ScopedEnv dir("QEL_PROGRAM_DIR", folder.path());
    const QString path = folder.filePath(QStringLiteral("libFWRESENG.so"));
    const auto put = [](const QString& to, const QByteArray& bytes) {
        QFile f(to);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const struct {
        const char* what;
        QByteArray library;
        QByteArray record;
        const char* reason;
    } cases[] = {
        {"a block of zeros", zeroed, record, "differ from what the build made"},
        {"a block of junk", junk, record, "differ from what the build made"},
        {"a byte more", whole + QByteArray(1, '\0'), record, "bytes where the build made"},
        {"no record", whole, QByteArray(), "is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(put(path, c.library));
        QFile::remove(path + QStringLiteral(".sum"));
        if (!c.record.isEmpty()) {
            ASSERT_TRUE(put(path + QStringLiteral(".sum"), c.record));
        }
        ScriptedBoxes boxes;
        EXPECT_FALSE(core::loadResLibraryFor(true));
        EXPECT_EQ(gLngResLibrary, 0);
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_EQ(boxes.shown().first().title, QStringLiteral("fncLoadLibrary"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error: ") + path + QStringLiteral(" cannot be loaded: ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
    }
    ASSERT_TRUE(put(path, whole));
    ASSERT_TRUE(put(path + QStringLiteral(".sum"), record));
    ScriptedBoxes boxes;
    EXPECT_TRUE(core::loadResLibraryFor(true));
    EXPECT_TRUE(boxes.shown().isEmpty());
    core::freeResLibrary();
}

TEST(LanguageLibrary, MissingLibraryShowsTheLoadErrorAndFails)
{
    ScriptedBoxes boxes;
    QTemporaryDir empty;
    ScopedEnv dir("QEL_PROGRAM_DIR", empty.path());
    EXPECT_FALSE(core::loadResLibraryFor(false));
    EXPECT_EQ(gLngResLibrary, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("fncLoadLibrary"));
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Error: ")));
}

// A pipe or a device in the library's place is refused at once: the loader would wait on
// the pipe for good.
TEST(LanguageLibrary, APipeOrDeviceInItsPlaceIsNoLibrary)
{
    QTemporaryDir folder;
    ScopedEnv dir("QEL_PROGRAM_DIR", folder.path());
    const QString pipe = folder.filePath(QStringLiteral("libFWRESJPN.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("libFWRESENG.so"))));
    for (const bool english : {false, true}) {
        ScriptedBoxes boxes;
        EXPECT_FALSE(core::loadResLibraryFor(english));
        EXPECT_EQ(gLngResLibrary, 0);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().first().title, QStringLiteral("fncLoadLibrary"));
        EXPECT_TRUE(boxes.shown().first().text.endsWith(QStringLiteral(" is not a regular file.")));
    }
}

// A library cut short (a damaged install, a disk error) is named with the reason before
// the loader maps it: mapped, it would end every start with SIGBUS and no word.
TEST(LanguageLibrary, ALibraryCutShortIsNamedWithTheReasonAndNotLoaded)
{
    QByteArray whole;
    {
        QFile built(buildProgramDir() + QStringLiteral("/libFWRESENG.so"));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        whole = built.readAll();
    }
    ASSERT_GT(whole.size(), 60000);
    QTemporaryDir folder;
    ScopedEnv dir("QEL_PROGRAM_DIR", folder.path());
    const QString path = folder.filePath(QStringLiteral("libFWRESENG.so"));
    for (const qsizetype cut : {qsizetype{4096}, qsizetype{20000}, qsizetype{60000}}) {
        QFile::remove(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(whole.left(cut)), cut);
        f.close();
        ScriptedBoxes boxes;
        EXPECT_FALSE(core::loadResLibraryFor(true));
        EXPECT_EQ(gLngResLibrary, 0);
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_EQ(boxes.shown().first().title, QStringLiteral("fncLoadLibrary"));
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("cut short"))) << text.toStdString();
    }
}

} // namespace
