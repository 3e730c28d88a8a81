// The wave files written and read back: the user CSV and the .dat file byte for byte,
// what a .dat row says, the .dat round trip into the ring, refused files, reading under
// bounds, and saves that fail half-way.
#include "frame/core/globals_text.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "link/head_word.h"
#include "monitoring/wave/wave_dat_reader.h"
#include "monitoring/wave/wave_file_lines.h"
#include "monitoring/wave/wave_file_target.h"
#include "monitoring/wave/wave_writers.h"
#include "platform/atomic_write.h"
#include "platform/vb_error.h"
#include "test_support/written_file_cuts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace wave;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString goldenPath(const char* name)
{
    return QString::fromLocal8Bit(qgetenv("QEL_SOURCE_DIR")) + QStringLiteral("/monitoring/wave/tests/golden/")
        + QString::fromLatin1(name);
}

// The golden file's bytes; with QEL_UPDATE_GOLDEN set, the written file becomes the
// golden file first (then read the difference by eye before committing it).
QByteArray golden(const char* name, const QString& written)
{
    if (qEnvironmentVariableIsSet("QEL_UPDATE_GOLDEN")) {
        QFile::remove(goldenPath(name));
        QFile::copy(written, goldenPath(name));
    }
    return fileBytes(goldenPath(name));
}

void writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

constexpr int kSamples = 7;

class WaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gStrDelimit = QStringLiteral(",");
        for (WaveRing* ring : {&rings[0], &rings[1], &rings[2], &rings[3]})
            *ring = WaveRing{};
        // Seven samples per wave. Wave 0 (output 0, channel 1) carries values below 1,
        // negative and the largest ones, the two no-value codes and the head words of
        // measurement records: kind 1 and the judgement code of PASS, LOW (with the
        // timing input and the sign) and HIGH; one sample has no record of its own.
        const double values[kSamples] = {0.4346, -214748.3647, 2147483632, 4.346E-05, 2147483646, 2147483647, 0};
        const double heads[kSamples] = {0x00010441, 0x00010B41, 0x00010641, 0x00010481, 0, 0x00010441, 0x00010041};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < kSamples; ++i) {
                rings[k].value[static_cast<size_t>(i)] = k == 0 ? values[i] : (k + 1) * 1000 + i;
                rings[k].head[static_cast<size_t>(i)] = k == 0 ? heads[i] : 512 * (i % 2) + 1024 * (i % 3 == 0);
            }
        }
        snap.drawMode = 1;
        snap.selectWaveData = QStringLiteral("0,1,2,3,");
        snap.intensityMode = 0;
        snap.startOffsets = {0.5, -1};
        snap.waveOffsets = {0, 1.25, 0, 0};
        snap.scaleX = 4;
        snap.scaleY = {14, 17};
        snap.scaleTop = {20, 2.5};
        snap.scaleBottom = {-20, -1.5};
        snap.holdFlag = 1;
        snap.fig = 4;
        snap.unit = QStringLiteral("mm");
        snap.start.wHour = 9;
        snap.start.wMinute = 5;
        snap.start.wSecond = 7;
        snap.start.wMilliseconds = 40;
        snap.particleType = 0;
        snap.targetOut = {0, 1, 2, 3, -1, -1, -1, -1, -1, -1};
        snap.judgeUnitBase = 46;
        // Output 3 (channel 4) is an air-particle amplifier.
        snap.ampTypes = {0, 0, 0, 0, 6};
        snap.comment = QStringLiteral("#ab\r\n#cd");
        snap.withComment = true;
        snap.position = {1, 1, kSamples, 20, 0, 0, kSamples};
        for (size_t k = 0; k < 4; ++k)
            snap.rings[k] = &rings[k];
    }
    void TearDown() override
    {
        plat::setWriteFaultHook(nullptr);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Files in the folder besides the given one (temporaries left behind).
    QStringList others(const QString& keep) const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QFileInfo(keep).fileName());
        return names;
    }

    QTemporaryDir dir;
    WaveRing rings[4];
    SaveSnapshot snap;
};

TEST_F(WaveFilesTest, UserCsvMatchesTheGoldenFile)
{
    const QString file = path("wave.csv");
    writeUserCsv(file, snap);
    EXPECT_EQ(fileBytes(file), golden("wave_user.csv", file));
    EXPECT_TRUE(others(file).isEmpty());
}

// An output that two waves show is one column group of the user CSV, filled from the
// first of them: the file is the one written when the second wave shows nothing.
TEST_F(WaveFilesTest, UserCsvGivesAnOutputOfTwoWavesOneGroup)
{
    snap.targetOut = {0, 1, -1, 3, -1, -1, -1, -1, -1, -1};
    const QString once = path("once.csv");
    writeUserCsv(once, snap);
    snap.targetOut = {0, 1, 0, 3, -1, -1, -1, -1, -1, -1};
    const QString twice = path("twice.csv");
    writeUserCsv(twice, snap);
    EXPECT_EQ(fileBytes(twice), fileBytes(once));
}

// The .dat file is the one file written: an existing CSV of the same name stays as it was.
TEST_F(WaveFilesTest, WaveDatMatchesTheGoldenFileAndWritesNothingElse)
{
    const QString file = path("wave.dat");
    writeText(path("wave.csv"), "the user's own\r\n");
    writeWaveDat(file, snap);
    EXPECT_EQ(fileBytes(file), golden("wave.dat", file));
    EXPECT_EQ(fileBytes(path("wave.csv")), QByteArray("the user's own\r\n"));
    EXPECT_EQ(others(file), QStringList{QStringLiteral("wave.csv")});
}

// Each row holds the value as the graph shows it, the judgement and timing input of the
// sample's record, the output's channel and its unit in the judge category, and the
// time of its own sample (one a second from the start).
TEST_F(WaveFilesTest, WaveDatRowsSayWhatTheGraphShowed)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap);
    const QStringList lines = QString::fromLatin1(fileBytes(file)).split(QStringLiteral("\r\n"));
    const qsizetype first = lines.indexOf(QStringLiteral("NO,Time,Data,Timing,LOW,PASS,HIGH,HOLD,OVER,CH,OUTNo")) + 1;
    ASSERT_GT(first, 0);
    const QStringList rows = lines.mid(first, kSamples);
    const QStringList expected = {
        QStringLiteral("1,9:5:9.040,0.4346,0,0,1,0,1,0,1,46"),
        QStringLiteral("2,9:5:10.040,-214748.3647,1,1,0,0,1,0,1,46"),
        QStringLiteral("3,9:5:11.040,2147483632,0,0,0,1,1,0,1,46"),
        QStringLiteral("4,9:5:12.040,4.346E-05,0,0,1,0,1,0,1,46"),
        QStringLiteral("5,9:5:13.040,E,0,0,0,0,1,0,1,46"),
        QStringLiteral("6,9:5:14.040,E,0,0,1,0,1,0,1,46"),
        QStringLiteral("7,9:5:15.040,0,0,0,0,0,1,0,1,46"),
    };
    EXPECT_EQ(rows, expected);
    // Without the hold display the HOLD column is a blank.
    snap.holdFlag = 0;
    writeWaveDat(file, snap);
    EXPECT_TRUE(QString::fromLatin1(fileBytes(file)).contains(QStringLiteral("\r\n1,9:5:9.040,0.4346,0,0,1,0, ,0,1,46\r\n")));
}

TEST_F(WaveFilesTest, WaveDatReadsBackWhatWasWritten)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap);
    const FileLines text = readWaveFileLines(file, kDatMaxLines);
    ASSERT_EQ(text.refusal, LinesRefusal::None);
    const DatReadResult read = parseWaveDat(text.lines, gStrDelimit, {46, 8});
    ASSERT_EQ(read.verdict, DatVerdict::Ok) << read.reason.toStdString();
    const DatFile& f = read.file;
    EXPECT_EQ(f.comment, QStringLiteral("#ab#cd"));
    EXPECT_EQ(f.viewType, 1);
    EXPECT_EQ(f.grpViewCount, QStringLiteral("0,1,2,3,"));
    EXPECT_EQ(f.fig, 4);
    EXPECT_EQ(f.hold, 1);
    EXPECT_EQ(f.offsets, (std::vector<double>{0.5, -1}));
    EXPECT_EQ(f.waveOffsets, (std::vector<double>{0, 1.25, 0, 0}));
    EXPECT_EQ(f.widthScale, 4);
    EXPECT_EQ(f.heightScale, (std::vector<int32_t>{14, 17}));
    EXPECT_EQ(f.heightTop, (std::vector<double>{20, 2.5}));
    EXPECT_EQ(f.heightBottom, (std::vector<double>{-20, -1.5}));
    EXPECT_EQ(f.startTime.wHour, 9);
    EXPECT_EQ(f.startTime.wMilliseconds, 40);
    ASSERT_EQ(f.rows.size(), static_cast<size_t>(kSamples));
    EXPECT_EQ(f.outputs, std::vector<int>{0});

    // Into the ring as the graph kept it: every value exactly, both no-value codes as
    // 2147483646, the record's judgement, timing input, sign and channel, and the time
    // base of the first saved sample (sample 2 at 10 ms a sample).
    const RingRows ring = ringRowsOf(f, kSamples, 0, 10000);
    const double values[kSamples] = {0.4346, -214748.3647, 2147483632, 4.346E-05, 2147483646, 2147483646, 0};
    for (size_t i = 0; i < static_cast<size_t>(kSamples); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ring.value[i], values[i]);
        const lnk::HeadWord written = lnk::HeadWord::fromStored(rings[0].head[i]);
        const lnk::HeadWord read = lnk::HeadWord::fromStored(ring.head[i]);
        EXPECT_EQ(read.judgementCode(), written.judgementCode());
        EXPECT_EQ(read.timingInput(), written.timingInput());
        EXPECT_EQ(read.negative(), values[i] < 0);
        EXPECT_EQ(read.output(), 1) << "channel 1: the chart draws the point";
        EXPECT_EQ(read.kind(), 1);
        EXPECT_EQ(read.decimals(), 0) << "FIG 4: no decimals";
    }
    EXPECT_EQ(ring.timeBase, 20);
    EXPECT_EQ(ring.endTime, 80);
    EXPECT_TRUE(ring.anyValue);
    EXPECT_EQ(ring.minimum, -214748.3647 / 10000);
    EXPECT_EQ(ring.maximum, 2147483632.0 / 10000);
}

namespace {

// What the reader took from a .dat file, field by field.
QString datText(const DatFile& f)
{
    QStringList t;
    const auto reals = [](const std::vector<double>& v) {
        QStringList s;
        for (const double x : v)
            s << QString::number(x, 'g', 17);
        return s.join(QLatin1Char(' '));
    };
    QStringList heights;
    for (const int32_t h : f.heightScale)
        heights << QString::number(h);
    t << f.comment << QString::number(f.viewType) << f.grpViewCount << QString::number(f.intensityMode)
      << QString::number(f.fig) << QString::number(f.hold) << reals(f.offsets) << reals(f.waveOffsets)
      << QString::number(f.widthScale) << heights.join(QLatin1Char(' ')) << reals(f.heightTop) << reals(f.heightBottom)
      << QStringLiteral("%1:%2:%3.%4").arg(f.startTime.wHour).arg(f.startTime.wMinute).arg(f.startTime.wSecond).arg(f.startTime.wMilliseconds);
    for (const DatRow& r : f.rows)
        t << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(r.timeMs)
                 .arg(QString::number(r.value, 'g', 17))
                 .arg(r.timing)
                 .arg(r.judgement)
                 .arg(r.over)
                 .arg(r.channel)
                 .arg(r.output);
    return t.join(QLatin1Char('\n'));
}

} // namespace

// The .dat file the writer made (values below 1, negative, the largest, an exponent, both
// no-value codes, a comment), cut at every length: refused (as no wave file, or named as
// cut inside its last row), or read as the whole file reads. A cut at a line end among
// the rows reads fewer rows: the format holds no count of its rows, so it cannot be told
// from a shorter recording.
TEST_F(WaveFilesTest, AWrittenDatFileCutAtEveryByteIsRefusedOrReadAsWritten)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap);
    const QByteArray whole = fileBytes(file);
    const QString cutFile = path("cut.dat");
    const cuts::Reader read = [&cutFile](const QByteArray& bytes) {
        writeText(cutFile, bytes);
        const FileLines text = readWaveFileLines(cutFile, kDatMaxLines);
        if (text.refusal != LinesRefusal::None)
            return cuts::Read{true, QStringLiteral("lines refused: ") + cutFile, {}};
        // Outputs from unit 4 on: an OUTNo of 46 cut to 4 still names one.
        const DatReadResult dat = parseWaveDat(text.lines, gStrDelimit, {4, 60});
        // The loader's order: no wave file (its message; the file was just chosen), then
        // a file cut inside its last row, named.
        if (dat.verdict != DatVerdict::Ok)
            return cuts::Read{true, dat.reason + QStringLiteral(": ") + cutFile, {}};
        if (const core::FileDamage cut = cutInsideLastLine(text))
            return cuts::Read{true, core::damagedFileText(cutFile, cut), {}};
        return cuts::Read{false, {}, datText(dat.file)};
    };
    const cuts::Read asWritten = read(whole);
    ASSERT_FALSE(asWritten.refused) << asWritten.refusal.toStdString();
    ASSERT_EQ(asWritten.model.count(QLatin1Char('\n')), 12 + kSamples);
    const qsizetype firstRow = whole.indexOf("\r\n1,") + 2;
    ASSERT_GT(firstRow, 2);
    const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten.model, QDir::toNativeSeparators(cutFile),
                                                [&whole, firstRow](qsizetype at) {
                                                    return at > firstRow && (whole.at(at - 1) == '\n' || whole.at(at) == '\n');
                                                });
    EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
    // After the CR or the CR LF of each row but the last, and between the last CR and LF.
    EXPECT_EQ(s.untold, 2 * kSamples - 1);
    EXPECT_EQ(s.refused + s.untold, whole.size());
}

TEST_F(WaveFilesTest, ReaderRefusesDamagedFiles)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap);
    const QStringList good = readWaveFileLines(file, kDatMaxLines).lines;
    ASSERT_FALSE(good.isEmpty());
    auto replaced = [&](const QString& key, const QString& line) {
        QStringList lines = good;
        for (QString& l : lines) {
            if (l.startsWith(key + QLatin1Char(',')) || l == key)
                l = line;
        }
        return lines;
    };
    auto rowWith = [&](int field, const QString& value) {
        QStringList lines = good;
        QStringList f = lines.last().split(QLatin1Char(','));
        f[field] = value;
        lines.last() = f.join(QLatin1Char(','));
        return lines;
    };
    struct Case {
        const char* what;
        QStringList lines;
        DatVerdict verdict;
    };
    QStringList renamedTitle = good;
    renamedTitle[0].chop(1);
    QStringList noHold = good;
    noHold.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("HOLD,")); });
    QStringList noRows = good.mid(0, good.size() - kSamples);
    QStringList truncatedRow = good;
    truncatedRow.last() = QStringLiteral("7,9:5:15.040,0");
    const DatVerdict refused = DatVerdict::Refused;
    const DatVerdict unknown = DatVerdict::UnknownOutput;
    const Case cases[] = {
        {"title one character short", renamedTitle, refused},
        {"user CSV title", replaced(QString::fromLatin1(kDatTitle), QString::fromLatin1(kUserCsvTitle)), refused},
        {"missing HOLD", noHold, refused},
        {"no data row", noRows, refused},
        {"FIG 5", replaced(QStringLiteral("FIG"), QStringLiteral("FIG,5")), refused},
        {"WIDTH SCALE 9", replaced(QStringLiteral("WIDTH SCALE"), QStringLiteral("WIDTH SCALE,9")), refused},
        {"HEIGHT SCALE 25", replaced(QStringLiteral("HEIGHT SCALE"), QStringLiteral("HEIGHT SCALE,14,25")), refused},
        {"VIEW TYPE not a number", replaced(QStringLiteral("VIEW TYPE"), QStringLiteral("VIEW TYPE,x")), refused},
        {"START TIME damaged", replaced(QStringLiteral("START TIME"), QStringLiteral("START TIME,25:00:00")), refused},
        {"OUTNo 256", rowWith(10, QStringLiteral("256")), refused},
        {"OUTNo -129", rowWith(10, QStringLiteral("-129")), refused},
        {"CH 16", rowWith(9, QStringLiteral("16")), refused},
        {"a value that is a no-value code", rowWith(2, QStringLiteral("2147483646")), refused},
        {"a value beyond 32 bits", rowWith(2, QStringLiteral("-3E+09")), refused},
        {"a value with a thousands separator", rowWith(2, QStringLiteral("1'000")), refused},
        {"an exponent without digits", rowWith(2, QStringLiteral("1E")), refused},
        {"a damaged time", rowWith(1, QStringLiteral("9:x:7.000")), refused},
        {"too few fields", truncatedRow, refused},
        // OUTNo less the judge unit base must be an output the graph has (0..7 here).
        {"OUTNo 0: output -46", rowWith(10, QStringLiteral("0")), unknown},
        {"OUTNo 45: output -1", rowWith(10, QStringLiteral("45")), unknown},
        {"OUTNo 54: output 8", rowWith(10, QStringLiteral("54")), unknown},
        {"OUTNo -1: a reset mark", rowWith(10, QStringLiteral("-1")), unknown},
    };
    for (const Case& c : cases) {
        const DatReadResult read = parseWaveDat(c.lines, gStrDelimit, {46, 8});
        EXPECT_EQ(read.verdict, c.verdict) << c.what;
        EXPECT_TRUE(read.file.rows.empty()) << c.what;
    }
    EXPECT_EQ(parseWaveDat(rowWith(10, QStringLiteral("45")), gStrDelimit, {46, 8}).outNo, 45);
    // The last output the graph has is taken.
    EXPECT_EQ(parseWaveDat(rowWith(10, QStringLiteral("53")), gStrDelimit, {46, 8}).file.outputs,
              (std::vector<int>{0, 7}));
    QStringList oneShot = good;
    oneShot[0] = QString::fromLatin1(kOneShotTitle);
    EXPECT_EQ(parseWaveDat(oneShot, gStrDelimit, {46, 8}).verdict, DatVerdict::OneShotFile);
}

// A file the program did not write is bounded before and while it is read: a file far
// larger than any wave file, a device, a pipe or a line without an end is refused and
// says which; a missing file says it could not be read.
TEST_F(WaveFilesTest, ReadingIsBoundedBeforeAndWhileTheFileIsRead)
{
    const QString sparse = path("huge.dat");
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kWaveFileMaxBytes + 1));
    }
    const QString longLine = path("long.dat");
    writeText(longLine, QByteArray(kDatTitle) + "\r\n" + QByteArray(kWaveLineMaxBytes + 1, '7'));
    const QString fifo = path("fifo.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* what;
        QString path;
        LinesRefusal refusal;
    };
    const Case cases[] = {
        {"larger than any wave file", sparse, LinesRefusal::TooLarge},
        {"a device", QStringLiteral("/dev/zero"), LinesRefusal::NotAFile},
        {"a pipe", fifo, LinesRefusal::NotAFile},
        {"a line without an end", longLine, LinesRefusal::LineTooLong},
        {"missing", path("missing.dat"), LinesRefusal::Unreadable},
    };
    for (const Case& c : cases) {
        const FileLines read = readWaveFileLines(c.path, kDatMaxLines);
        EXPECT_EQ(read.refusal, c.refusal) << c.what;
        EXPECT_TRUE(read.lines.isEmpty()) << c.what;
    }
    // A line just within the bound is read.
    writeText(longLine, QByteArray(kDatTitle) + "\r\n" + QByteArray(kWaveLineMaxBytes, '7'));
    const FileLines within = readWaveFileLines(longLine, kDatMaxLines);
    EXPECT_EQ(within.refusal, LinesRefusal::None);
    ASSERT_EQ(within.lines.size(), 2);
    EXPECT_EQ(within.lines[1].size(), kWaveLineMaxBytes);
}

TEST_F(WaveFilesTest, AFailedSaveLeavesTheOldFileAndNoTemporary)
{
    const QString file = path("wave.csv");
    writeText(file, "old\r\n");
    // Every write of the temporary fails as on a full disk.
    struct FullDevice final : TemporaryWatch {
        void temporaryCreated(const QString& temporary) override
        {
            ::unlink(QFile::encodeName(temporary).constData());
            ASSERT_EQ(::symlink("/dev/full", QFile::encodeName(temporary).constData()), 0);
        }
    } fullDevice;
    EXPECT_THROW(writeUserCsv(file, snap, &fullDevice), plat::VbError);
    EXPECT_EQ(fileBytes(file), QByteArray("old\r\n"));
    EXPECT_TRUE(others(file).isEmpty()) << others(file).join(QLatin1Char(' ')).toStdString();

    // The replacement itself fails.
    for (plat::WriteStep step : {plat::WriteStep::Sync, plat::WriteStep::Rename}) {
        plat::setWriteFaultHook([step](plat::WriteStep s) { return s == step ? ENOSPC : 0; });
        try {
            writeWaveDat(path("wave.dat"), snap);
            ADD_FAILURE() << "the save went through";
        } catch (const plat::VbError& error) {
            EXPECT_EQ(error.number(), plat::kErrDiskFull);
        }
        EXPECT_FALSE(QFile::exists(path("wave.dat")));
    }
    plat::setWriteFaultHook(nullptr);
    EXPECT_TRUE(others(file).isEmpty());
}

TEST_F(WaveFilesTest, ReadOnlyTargetAndMissingFolderAreRefusedBeforeWriting)
{
    const QString file = path("wave.csv");
    writeText(file, "old\r\n");
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    try {
        writeUserCsv(file, snap);
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const plat::VbError& error) {
        EXPECT_EQ(error.number(), kErrPathFileAccess);
    }
    EXPECT_EQ(fileBytes(file), QByteArray("old\r\n"));
    try {
        writeUserCsv(path("no/such/wave.csv"), snap);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const plat::VbError& error) {
        EXPECT_EQ(error.number(), plat::kErrPathNotFound);
    }
}

// A real full file system, where this machine lets the test mount a small one.
TEST_F(WaveFilesTest, FullFileSystemKeepsTheOldFile)
{
    const QString small = path("small");
    QDir().mkpath(small);
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(small)};
    const QString file = small + QStringLiteral("/wave.dat");
    writeText(file, "old\r\n");
    snap.position = {1, 20, 19999, 0, 0, 0, 20000};
    EXPECT_THROW(writeWaveDat(file, snap), plat::VbError);
    EXPECT_EQ(fileBytes(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
