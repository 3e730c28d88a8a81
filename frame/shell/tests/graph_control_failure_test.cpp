// The reasons the platform floor hands up, in the words of both language tables, and the
// graph-control failure told once a run in the language of the run.
#include "frame/core/language_library.h"
#include "frame/core/reason_texts.h"
#include "frame/shell/graph_control_failure.h"
#include "platform/atomic_write.h"
#include "test_support/startup_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace startup_test;

namespace {

// The places (%1, %2 ...) a text has for its values.
QStringList placesOf(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList places;
    for (const QRegularExpressionMatch& m : place.globalMatch(text))
        places << m.captured();
    places.sort();
    return places;
}

class ReasonTextsTest : public ::testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(loadLanguage(true)); }
};

// Every reason has a text in both tables; the English one says what the platform's own
// English words say, the Japanese one has its own words and the same places.
TEST_F(ReasonTextsTest, EveryReasonHasItsWordsInBothTables)
{
    QMap<plat::ReasonId, QString> english;
    ASSERT_TRUE(loadLanguage(true));
    for (const plat::ReasonId id : plat::allReasonIds()) {
        QString text;
        ASSERT_TRUE(core::resTextExists(core::reasonTextId(id), &text)) << static_cast<int>(id);
        EXPECT_EQ(text, plat::englishReasonWords(id)) << static_cast<int>(id);
        english[id] = text;
    }
    ASSERT_TRUE(loadLanguage(false));
    for (const plat::ReasonId id : plat::allReasonIds()) {
        QString text;
        ASSERT_TRUE(core::resTextExists(core::reasonTextId(id), &text)) << static_cast<int>(id);
        EXPECT_EQ(placesOf(text), placesOf(english[id])) << text.toStdString();
        // A text of places alone ("%1: %2") reads the same in every language.
        if (english[id].contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) {
            EXPECT_NE(text, english[id]) << text.toStdString();
        }
    }
}

// A reason with the reason behind it: the values stay where each language puts them,
// and a value that holds "%1" (a path) is kept as it is.
TEST_F(ReasonTextsTest, AChainedReasonFillsEachLanguagesPlaces)
{
    const plat::FailureReason refused =
        plat::FailureReason(plat::ReasonId::LibraryNotLoaded, {QStringLiteral("/opt/%1/libQuillet.so"), QStringLiteral("Quillet.Graph")})
            .because(plat::FailureReason(plat::ReasonId::SegmentCutShort, {QStringLiteral("3"), QStringLiteral("70000"), QStringLiteral("50000")}));
    const struct {
        bool english;
        const char* expected;
    } cases[] = {
        {true, "the library /opt/%1/libQuillet.so of Quillet.Graph was not loaded: the file is damaged or cut short: "
               "segment 3 reaches to byte 70000, but the file has only 50000 bytes"},
        {false, "Quillet.Graph のライブラリ /opt/%1/libQuillet.so は読み込まれませんでした: "
                "ファイルが壊れているか途中で切れています: セグメント 3 は 70000 バイト目まで続きますが、"
                "ファイルは 50000 バイトしかありません"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(loadLanguage(c.english));
        EXPECT_EQ(core::reasonText(refused), QString::fromUtf8(c.expected));
    }
    // Without a language library the platform's English stands.
    core::freeResLibrary();
    EXPECT_EQ(core::reasonText(refused), QString::fromUtf8(cases[0].expected));
}

// A failed replacement of a file: the file, the step or the refusal, then the system's
// reason, in the words of each language; the English reason the logs read stays.
TEST_F(ReasonTextsTest, AFailedWriteReadsInEachLanguage)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("%1 folder.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString full = dir.filePath(QStringLiteral("full.csv"));
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Sync ? ENOSPC : 0; });
    const plat::WriteResult flushed = plat::writeFileAtomically(full, "1,2\r\n");
    plat::setWriteFaultHook(nullptr);
    const plat::WriteResult refused = plat::writeFileAtomically(folder, "1,2\r\n");
    ASSERT_FALSE(flushed);
    ASSERT_FALSE(refused);
    EXPECT_EQ(flushed.reason, full + QStringLiteral(": cannot flush to disk: ") + noSpace);
    EXPECT_EQ(refused.reason, folder + QStringLiteral(": not written: not a regular file (a device, pipe, socket or folder)"));
    const struct {
        bool english;
        QString flushed;
        QString refused;
    } cases[] = {
        {true, full + QStringLiteral(": cannot flush to disk: ") + noSpace,
         folder + QStringLiteral(": not written: not a regular file (a device, pipe, socket or folder)")},
        {false, full + QString::fromUtf8(": ディスクへ書き出せません: ディスクの空き容量が足りません"),
         folder + QString::fromUtf8(": 書き込みませんでした: 通常のファイルではありません (デバイス、パイプ、ソケット、フォルダー)")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(loadLanguage(c.english));
        EXPECT_EQ(core::reasonText(flushed.failure), c.flushed);
        EXPECT_EQ(core::reasonText(refused.failure), c.refused);
        // A message that names the file already gives the reason without it.
        EXPECT_EQ(core::reasonText(plat::failureWithoutPath(refused)), c.refused.mid(folder.size() + 2));
    }
}

// The system's common refusals read in the words of each language; any other keeps the
// system's own message.
TEST_F(ReasonTextsTest, TheSystemsCommonRefusalsReadInEachLanguage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.csv"));
    const QString io = QString::fromLocal8Bit(std::strerror(EIO));
    const struct {
        int error;
        const char* english;
        const char* japanese;
    } cases[] = {
        {EACCES, "Permission denied", "アクセスが拒否されました"},
        {EPERM, "Permission denied", "アクセスが拒否されました"},
        {EROFS, "Read-only file system", "読み取り専用のファイルシステムです"},
        {ENOSPC, "No space left on device", "ディスクの空き容量が足りません"},
        {EDQUOT, "No space left on device", "ディスクの空き容量が足りません"},
        {ENOENT, "No such file or folder", "ファイルまたはフォルダーがありません"},
        {EISDIR, "Is a folder", "フォルダーです"},
        {ENAMETOOLONG, "File name too long", "ファイル名が長すぎます"},
        {EIO, nullptr, nullptr},
    };
    static int injectedError = 0;
    plat::setWriteFaultHook([](plat::WriteStep step) { return step == plat::WriteStep::Write ? injectedError : 0; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        injectedError = c.error;
        const plat::WriteResult refused = plat::writeFileAtomically(path, "1,2\r\n");
        ASSERT_FALSE(refused);
        for (bool english : {true, false}) {
            ASSERT_TRUE(loadLanguage(english));
            const QString expected = c.english ? QString::fromUtf8(english ? c.english : c.japanese) : io;
            const QString text = core::reasonText(plat::failureWithoutPath(refused));
            EXPECT_TRUE(text.endsWith(QStringLiteral(": ") + expected)) << text.toStdString();
            EXPECT_EQ(core::systemReasonText(c.error), expected);
        }
    }
    plat::setWriteFaultHook(nullptr);
}

class GraphControlFailureTest : public ReasonTextsTest {
protected:
    ScriptedBoxes boxes;
    shell::GraphControlFailureMessage message;
};

// The windows are still being built when their control fails: the message comes after
// them, once a run, in the language of the run.
TEST_F(GraphControlFailureTest, TheFirstFailureIsToldOnceAfterTheWindowsAreBuilt)
{
    ASSERT_TRUE(loadLanguage(false));
    message.graphControlFailed(plat::FailureReason(plat::ReasonId::NotRegistered, {QStringLiteral("Quillet.Graph")}));
    message.graphControlFailed(plat::FailureReason(plat::ReasonId::GraphHasNoWindow));
    EXPECT_TRUE(boxes.shown().isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("グラフコントロールを作成できなかったため、グラフウィンドウは空のままです:\n"
                             "Quillet.Graph は登録されていません"));

    message.graphControlFailed(plat::FailureReason(plat::ReasonId::GraphHasNoWindow));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
