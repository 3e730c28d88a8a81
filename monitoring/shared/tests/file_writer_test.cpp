// The line writers: appending, batching, header blocks, their errors, and that a failed
// flush neither loses nor repeats a line.
#include "frame/core/globals_text.h"
#include "frame/core/file_reader.h"
#include "monitoring/shared/file_writer.h"
#include "platform/vb_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns empty when the file cannot be opened, so a missing file compares equal to an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Runs f and turns a thrown VbError into its code relative to plat::kAutomationErrorBase, storing
// its source when asked. It returns 0 when nothing was thrown; other exception types pass through.
int errorCodeOf(const std::function<void()>& f, QString* source = nullptr)
{
    try {
        f();
    } catch (const plat::VbError& e) {
        if (source)
            *source = e.source();
        return e.number() - plat::kAutomationErrorBase;
    }
    return 0;
}

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The writers join parts of one header line with gStrDelimit, so each test fixes it to a
        // comma.
        gStrDelimit = QStringLiteral(",");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(FileWriterTest, FileoutAppendsLinesInCp932WithCrLf)
{
    const QString p = path("a.txt");
    // Each round opens the same file anew, so the second line must follow the first rather than
    // replace it.
    for (int round = 0; round < 2; ++round) {
        clsFileout out;
        out.FileName(p);
        out.OpenFile();
        out.WriteData(QString::fromUtf8("\u5024") + QString::number(round));
        out.CloseFile();
    }
    EXPECT_EQ(readAll(p), QByteArray("\x92\x6c" "0\r\n" "\x92\x6c" "1\r\n"));
}

TEST_F(FileWriterTest, ErrorsCarryTheirCodesAndTheClassName)
{
    QString source;
    clsFileout out;
    // Opening with no file name set fails before any path is tried.
    EXPECT_EQ(errorCodeOf([&] { out.OpenFile(); }, &source), filewriter::kErrNoFileName);
    EXPECT_EQ(source, QStringLiteral("clsFileout"));
    out.FileName(path("missing/folder/a.txt"));
    // A path under a folder that does not exist fails to open, and a write on the unopened file
    // then reports a write error.
    EXPECT_EQ(errorCodeOf([&] { out.OpenFile(); }), filewriter::kErrOpen);
    EXPECT_EQ(errorCodeOf([&] { out.WriteData(QStringLiteral("x")); }), filewriter::kErrWrite);

    clsOutWaveData data;
    data.FileName(path("missing/folder/b.txt"));
    // With a buffer of two lines, the first write is only held. The second write starts the flush,
    // which fails on the missing folder.
    data.OutPutBuff(2);
    data.WriteData(QStringLiteral("1"));
    EXPECT_EQ(errorCodeOf([&] { data.WriteData(QStringLiteral("2")); }, &source), filewriter::kErrWrite);
    EXPECT_EQ(source, QStringLiteral("clsOutWaveData"));
    // EndLog passes the file's own error on.
    EXPECT_EQ(errorCodeOf([&] { data.EndLog(); }, &source), filewriter::kErrOpen);
    EXPECT_EQ(source, QStringLiteral("clsFileout"));

    clsWaveOut wave;
    // A header written with no file name set fails as a write.
    EXPECT_EQ(errorCodeOf([&] { wave.WriteHeader(QStringLiteral("x"), true); }, &source), filewriter::kErrWrite);
    EXPECT_EQ(source, QStringLiteral("clsWaveOut"));
}

TEST_F(FileWriterTest, BufferWritesInBatchesAndTheRestAtEndLog)
{
    const QString p = path("batch.txt");
    clsOutWaveData data;
    data.FileName(p);
    data.OutPutBuff(1000);
    int batchesSeen = 0;
    qint64 lastSize = 0;
    for (int i = 1; i <= 2500; ++i) {
        data.WriteData(QString::number(i));
        const qint64 size = QFile(p).size();
        if (size != lastSize) {
            ++batchesSeen;
            EXPECT_TRUE(i == 1000 || i == 2000) << "flushed at line " << i;
            lastSize = size;
        }
    }
    EXPECT_EQ(batchesSeen, 2);
    data.EndLog();
    const QList<QByteArray> lines = readAll(p).split('\n');
    ASSERT_EQ(lines.size(), 2501);   // 2500 lines and the empty rest after the last LF
    // Each line ends in CR LF, so splitting on LF leaves the CR on each piece.
    EXPECT_EQ(lines[0], QByteArray("1\r"));
    EXPECT_EQ(lines[2499], QByteArray("2500\r"));
}

TEST_F(FileWriterTest, EndLogWithNothingBufferedCreatesAnEmptyFile)
{
    const QString p = path("empty.txt");
    clsOutWaveData data;
    data.FileName(p);
    // EndLog with no lines held still creates the file.
    data.EndLog();
    EXPECT_TRUE(QFile::exists(p));
    EXPECT_EQ(QFile(p).size(), 0);
}

TEST_F(FileWriterTest, WaveHeaderJoinsSameListLinesWithTheDelimiter)
{
    const QString p = path("wave.dat");
    clsWaveOut wave;
    wave.FileName(p);
    wave.OutPutBuff(1000);
    // The second argument ends the line after its text: A waits for B, B ends the line, and
    // EndHeader ends the line C left open.
    wave.WriteHeader(QStringLiteral("A"), false);
    wave.WriteHeader(QStringLiteral("B"), true);
    wave.WriteHeader(QStringLiteral("C"), false);
    wave.EndHeader();
    EXPECT_EQ(readAll(p), QByteArray("A,B\r\nC\r\n"));   // the header is in the file at once
    // Data lines are held like the log's lines and reach the file only at EndData.
    wave.WriteData(QStringLiteral("1"));
    EXPECT_EQ(readAll(p), QByteArray("A,B\r\nC\r\n"));
    wave.EndData();
    EXPECT_EQ(readAll(p), QByteArray("A,B\r\nC\r\n1\r\n"));
}

// Holds the size a file of this process may grow to (the soft limit only, so that it
// can be given back without privileges; root is held by it too). Writing past it fails
// with EFBIG once SIGXFSZ is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        // ok_ records whether the new limit took; the test asserts it before relying on the limit.
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previousSignal_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(FileWriterTest, AFailedFlushKeepsItsLinesAndRepeatsNone)
{
    const QString p = path("limited.txt");
    clsOutWaveData data;
    data.FileName(p);
    data.OutPutBuff(1000);
    data.WriteData(QStringLiteral("first"));
    // "first" with its CR LF is 7 bytes and "second" with its CR LF is 8, so an 18-byte limit ends
    // three bytes into "third".
    data.EndLog();
    {
        // Room for "second" and three bytes of "third": the flush fails inside a line.
        FileSizeLimit limit(7 + 8 + 3);
        ASSERT_TRUE(limit.ok());
        data.WriteData(QStringLiteral("second"));
        data.WriteData(QStringLiteral("third"));
        EXPECT_EQ(errorCodeOf([&] { data.EndLog(); }), filewriter::kErrWrite);
        EXPECT_EQ(data.bufferedLines(), 1);   // "second" reached the file, "third" waits
        EXPECT_EQ(readAll(p), QByteArray("first\r\nsecond\r\n"));   // no part of "third"
        // Until a flush succeeds, further lines are refused, not taken.
        QString source;
        EXPECT_EQ(errorCodeOf([&] { data.WriteData(QStringLiteral("fourth")); }, &source), filewriter::kErrWrite);
        EXPECT_EQ(source, QStringLiteral("clsOutWaveData"));
        EXPECT_EQ(data.bufferedLines(), 1);
        EXPECT_EQ(errorCodeOf([&] { data.EndLog(); }), filewriter::kErrWrite);
    }
    // With the limit gone, the held "third" is flushed, and only after that is a new line taken
    // again.
    data.EndLog();
    data.WriteData(QStringLiteral("fourth"));
    data.EndLog();
    EXPECT_EQ(readAll(p), QByteArray("first\r\nsecond\r\nthird\r\nfourth\r\n"));
}

TEST_F(FileWriterTest, ReaderGivesTheLinesBackWithoutAnExtraEmptyOne)
{
    const QString p = path("lines.txt");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("one\r\ntwo\r\n");
    }
    clsFilein in;
    // The name carries surrounding spaces, which the reader must trim to find the file.
    in.setFileName(QStringLiteral("  ") + p + QStringLiteral(" "));
    in.OpenFile();
    QStringList lines;
    // EofData turns true after "two", so the trailing CR LF yields no extra empty line.
    while (!in.EofData())
        lines.append(in.ReadData());
    in.CloseFile();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

} // namespace
