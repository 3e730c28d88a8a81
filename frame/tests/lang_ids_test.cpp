// The language libraries: both tables hold the same ids, the built libraries serve
// them, and every id the code asks for has its text in both languages.
#include "frame/message_compose.h"
#include "frame/message_styles.h"
#include "frame/tests/startup_test_support.h"
#include "texts/form_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

using namespace startup_test;

namespace {

// The table of a language as stored in the repository: id -> text (escapes resolved).
std::map<long, QString> readTable(const QString& lang)
{
    // An unreadable file gives an empty table, which the first test's ASSERT_FALSE then reports.
    std::map<long, QString> table;
    QFile file(sourceDir() + QStringLiteral("/frame/lang/FWRES%1.txt").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Dropping a trailing carriage return lets files with CRLF line ends read the same as LF
        // ones.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The id is the text before the first tab and the text follows it; a line with no tab
        // gives -1 here, so the whole line becomes the text.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        QString text = line.mid(tab + 1);
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Only backslash-n, backslash-t and a doubled backslash are resolved; any other
            // backslash, or one ending the text, is copied unchanged, so backslash-q stays two
            // characters.
            if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar next = text.at(i + 1);
                if (next == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
                if (next == QLatin1Char('t')) { out += QLatin1Char('\t'); ++i; continue; }
                if (next == QLatin1Char('\\')) { out += QLatin1Char('\\'); ++i; continue; }
            }
            out += text.at(i);
        }
        // A repeated id keeps the text of its last line.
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
    MessageTexts texts;
    // The lookup records every id a composition asks for and answers empty, so no table is needed
    // to collect them.
    texts.language = [&](long id) {
        asked.insert(id);
        return QString();
    };
    texts.own = [](int) { return QString(); };
    QList<long> ids = fnkStyledMessageIds();
    for (long id : kComposedIds)
        ids.append(id);
    for (long id : ids)
        fnkComposeMessage(id, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), texts);
    // The start-up's fixed texts.
    for (long id : {100L, 215L, 218L, 219L, 30006L, 431L})
        asked.insert(id);
    return asked;
}

// Ids written as literals in the program's sources (tests left out): calls of the text
// and message functions and of the link's hooks, and the link's named message ids.
QSet<long> literalIds()
{
    QSet<long> ids;
    // Matches one of these names, an opening parenthesis and a bare integer followed by a comma or
    // closing parenthesis; the word boundaries keep foot( or context( from counting as t( or
    // text(.
    const QRegularExpression call(QStringLiteral(
        R"((?:fncFenwickLoadResString|fnkMessageBox|linkMessageBox|linkResString|\bt|\btext|\bmessage)\(\s*(\d+)\s*[,)])"));
    // Also collects named constants written as constexpr long kMsg... or kText... = number;.
    const QRegularExpression named(QStringLiteral(R"(constexpr long k(?:Msg|Text)\w*\s*=\s*(\d+)\s*;)"));
    int files = 0;
    for (const char* folder : {"frame", "texts", "link", "settings_screen"}) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Test sources and the language tables are skipped, so the ids checked come only from
            // the program's code.
            if (path.contains(QStringLiteral("/tests/")) || path.contains(QStringLiteral("/lang/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression* re : {&call, &named}) {
                for (auto m = re->globalMatch(text); m.hasNext();) {
                    const long id = m.next().captured(1).toLong();
                    if (id >= 100)   // below 100: own texts and other numbers
                        ids.insert(id);
                }
            }
        }
    }
    // With no files read the id set would be empty and the test that uses it would pass with
    // nothing checked.
    EXPECT_GT(files, 10);
    return ids;
}

TEST(LanguageTables, BothLanguagesHoldTheSameIdsAndNoEmptyText)
{
    const auto jpn = readTable(QStringLiteral("JPN"));
    const auto eng = readTable(QStringLiteral("ENG"));
    // Each table is checked against the other, so an id present in only one language fails, named
    // by its id.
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

class LanguageLibraryTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter picks the language, true for English; TearDown loads Japanese again so later
    // tests start in the same language.
    void SetUp() override { ASSERT_TRUE(loadLanguage(GetParam())); }
    void TearDown() override { ASSERT_TRUE(loadLanguage(false)); }
    // Catches the message boxes the library would show, so tests can count them.
    ScriptedBoxes boxes;
};

TEST_P(LanguageLibraryTest, ServesTheTableOfItsLanguage)
{
    const auto table = readTable(GetParam() ? QStringLiteral("ENG") : QStringLiteral("JPN"));
    for (const auto& [id, text] : table) {
        QString served;
        ASSERT_TRUE(fnkResTextExists(id, &served)) << id;
        EXPECT_EQ(served, text) << id;
    }
    // Beyond the tables, id 215 must give a slash and the font size must follow the language: 8
    // for English, 9 for Japanese.
    EXPECT_EQ(fncFenwickLoadResString(215), QStringLiteral("/"));
    EXPECT_EQ(gIntFontSize, GetParam() ? 8 : 9);
    // Serving every stored id must show no box.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_P(LanguageLibraryTest, EveryIdTheCodeAsksForHasItsText)
{
    QSet<long> ids = messageIds();
    ids.unite(literalIds());
    for (long id : ids) {
        QString text;
        EXPECT_TRUE(fnkResTextExists(id, &text) && !text.isEmpty()) << "missing text " << id;
    }
}

TEST_P(LanguageLibraryTest, EveryFormTextRoutineFindsItsTexts)
{
    for (const QString& name : fnkFormTextWindowNames())
        subSetFormTexts(name);
    // A form-text routine that misses a text shows a box; each box becomes a failure carrying its
    // text.
    for (const plat::MessageBoxRequest& box : boxes.shown())
        ADD_FAILURE() << box.text.toStdString();
}

TEST_P(LanguageLibraryTest, LogoAndToolbarPicturesExist)
{
    for (long id : {101L, 102L})
        EXPECT_FALSE(fncFenwickLoadResImage2(id).isNull()) << id;
    // An unknown picture id gives a null image and exactly one box that names the id.
    EXPECT_TRUE(fncFenwickLoadResImage2(9999).isNull());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("9999")));
}

TEST_P(LanguageLibraryTest, MissingTextShowsItsIdAndGivesEmpty)
{
    // A missing text returns an empty string and shows one box with a fixed title and the id in
    // its text.
    EXPECT_EQ(fncFenwickLoadResString(65000), QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("現行デバッグ用"));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("65000")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLibraryTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

TEST(LanguageLibrary, MissingLibraryShowsTheLoadErrorAndFails)
{
    ScriptedBoxes boxes;
    QTemporaryDir empty;
    // Pointing the program folder at an empty temporary folder leaves the library unfound; the
    // load fails, gLngResLibrary stays 0 and one box is shown.
    ScopedEnv dir("QEL_PROGRAM_DIR", empty.path());
    EXPECT_FALSE(fnkLoadResLibraryFor(false));
    EXPECT_EQ(gLngResLibrary, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("fncLoadLibrary"));
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Error: ")));
}

} // namespace
