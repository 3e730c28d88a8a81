// The wave files written and read back: the user CSV and the .dat file byte for byte,
// the .dat round trip, refused files, and saves that fail half-way.
#include "frame/core/globals_text.h"
#include "link/link_state.h"
#include "monitoring/shared/graph_buffers.h"
#include "monitoring/wave/wave_dat_reader.h"
#include "monitoring/wave/wave_file_target.h"
#include "monitoring/wave/wave_writers.h"
#include "platform/atomic_write.h"
#include "platform/vb_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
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

class WaveFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gStrDelimit = QStringLiteral(",");
        // Output 3 (channel 4) is an air-particle amplifier.
        gAryAmpType = {0, 0, 0, 0, 6};
        for (WaveRing* ring : {&rings[0], &rings[1], &rings[2], &rings[3]})
            *ring = WaveRing{};
        // Five samples per wave; wave 0 carries the special codes and head bits.
        const double values[5] = {12345, -500, 2147483646, 2147483647, 0};
        const double heads[5] = {1 + 32768 + 2 * 65536 + 16777216.0, 2 + 8388608, 4, 0x40000000, -16777216};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 5; ++i) {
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
        snap.waveFactor = 10000;
        snap.comment = QStringLiteral("#ab\r\n#cd");
        snap.withComment = true;
        snap.position = {1, 1, 5, 20, 0, 0, 5};
        snap.ring = [this](int k) -> const WaveRing* { return k >= 0 && k < 4 ? &rings[k] : nullptr; };
    }
    void TearDown() override
    {
        gAryAmpType.clear();
        setTemporaryCreatedHook(nullptr);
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

TEST_F(WaveFilesTest, WaveDatAndItsCompanionCsvMatchTheGoldenFiles)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap, true);
    EXPECT_EQ(fileBytes(file), golden("wave.dat", file));
    EXPECT_EQ(fileBytes(path("wave.csv")), golden("wave_companion.csv", path("wave.csv")));
}

TEST_F(WaveFilesTest, WaveDatReadsBackWhatWasWritten)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap, false);
    const DatReadResult read = parseWaveDat(readTextLines(file, kDatMaxLines), gStrDelimit, 10000, 1);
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
    ASSERT_EQ(f.rows.size(), 5U);
    // Both no-value codes come back as 2147483646; the head keeps the carried bits only.
    const double values[5] = {12345, -500, 2147483646, 2147483646, 0};
    const int32_t heads[5] = {1 + 32768 + 2 * 65536 + 16777216, 2 + 8388608, 4, 0x40000000, -16777216};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.rows[i].value, values[i]) << i;
        EXPECT_EQ(f.rows[i].head, heads[i]) << i;
    }
    // Rows 10 ms apart from the first saved sample (ring index 0 at 20 ms).
    EXPECT_EQ(f.rows[0].timeMs, ((9 * 60 + 5) * 60 + 7) * 1000 + 40 + 20);
    EXPECT_EQ(f.rows[4].timeMs - f.rows[0].timeMs, 40);
    EXPECT_EQ(f.outputs, (std::vector<int>{1, 0, 64, -1}));
    EXPECT_TRUE(f.anyValue);
    EXPECT_EQ(f.minimum, -0.05);
    EXPECT_EQ(f.maximum, 1.2345);
}

TEST_F(WaveFilesTest, ReaderRefusesDamagedFiles)
{
    const QString file = path("wave.dat");
    writeWaveDat(file, snap, false);
    const QStringList good = readTextLines(file, kDatMaxLines);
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
    };
    QStringList renamedTitle = good;
    renamedTitle[0].chop(1);
    QStringList noHold = good;
    noHold.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("HOLD,")); });
    QStringList noRows = good.mid(0, good.size() - 5);
    QStringList truncatedRow = good;
    truncatedRow.last() = QStringLiteral("5,9:5:7.100,0");
    const Case cases[] = {
        {"title one character short", renamedTitle},
        {"user CSV title", replaced(QString::fromLatin1(kDatTitle), QString::fromLatin1(kUserCsvTitle))},
        {"missing HOLD", noHold},
        {"no data row", noRows},
        {"FIG 5", replaced(QStringLiteral("FIG"), QStringLiteral("FIG,5"))},
        {"WIDTH SCALE 9", replaced(QStringLiteral("WIDTH SCALE"), QStringLiteral("WIDTH SCALE,9"))},
        {"HEIGHT SCALE 25", replaced(QStringLiteral("HEIGHT SCALE"), QStringLiteral("HEIGHT SCALE,14,25"))},
        {"VIEW TYPE not a number", replaced(QStringLiteral("VIEW TYPE"), QStringLiteral("VIEW TYPE,x"))},
        {"START TIME damaged", replaced(QStringLiteral("START TIME"), QStringLiteral("START TIME,25:00:00"))},
        {"OUTNo 128", rowWith(10, QStringLiteral("128"))},
        {"OUTNo -129", rowWith(10, QStringLiteral("-129"))},
        {"CH 16", rowWith(9, QStringLiteral("16"))},
        {"a value beyond 32 bits", rowWith(2, QStringLiteral("300000"))},
        {"a damaged time", rowWith(1, QStringLiteral("9:x:7.000"))},
        {"too few fields", truncatedRow},
    };
    for (const Case& c : cases) {
        const DatReadResult read = parseWaveDat(c.lines, gStrDelimit, 10000, 1);
        EXPECT_EQ(read.verdict, DatVerdict::Refused) << c.what;
        EXPECT_TRUE(read.file.rows.empty()) << c.what;
    }
    QStringList oneShot = good;
    oneShot[0] = QString::fromLatin1(kOneShotTitle);
    EXPECT_EQ(parseWaveDat(oneShot, gStrDelimit, 10000, 1).verdict, DatVerdict::OneShotFile);
}

TEST_F(WaveFilesTest, ReaderTakesAtMostAThousandRowsPerPlotStep)
{
    // Plot step 2 and fewer samples than a screen: every sample from index 0 is written.
    snap.position = {2, 20, 1500, 0, 0, 0, 1500};
    const QString file = path("wave.dat");
    writeWaveDat(file, snap, false);
    const QStringList lines = readTextLines(file, kDatMaxLines);
    EXPECT_EQ(parseWaveDat(lines, gStrDelimit, 10000, 2).file.rows.size(), 1500U);
    EXPECT_EQ(parseWaveDat(lines, gStrDelimit, 10000, 1).file.rows.size(), 1000U);
    // Fewer lines than the plot step less one: no rows at all.
    const qsizetype firstRow = lines.indexOf(QRegularExpression(QStringLiteral("1,.*")));
    ASSERT_GT(firstRow, 0);
    const DatReadResult few = parseWaveDat(lines.mid(0, firstRow + 10), gStrDelimit, 10000, 20);
    EXPECT_EQ(few.verdict, DatVerdict::Ok);
    EXPECT_TRUE(few.file.rows.empty());
}

TEST_F(WaveFilesTest, AFailedSaveLeavesTheOldFileAndNoTemporary)
{
    const QString file = path("wave.csv");
    writeText(file, "old\r\n");
    // Every write of the temporary fails as on a full disk.
    setTemporaryCreatedHook([](const QString& temporary) {
        ::unlink(QFile::encodeName(temporary).constData());
        ASSERT_EQ(::symlink("/dev/full", QFile::encodeName(temporary).constData()), 0);
    });
    EXPECT_THROW(writeUserCsv(file, snap), plat::VbError);
    EXPECT_EQ(fileBytes(file), QByteArray("old\r\n"));
    EXPECT_TRUE(others(file).isEmpty()) << others(file).join(QLatin1Char(' ')).toStdString();
    setTemporaryCreatedHook(nullptr);

    // The replacement itself fails.
    for (plat::WriteStep step : {plat::WriteStep::Sync, plat::WriteStep::Rename}) {
        plat::setWriteFaultHook([step](plat::WriteStep s) { return s == step ? ENOSPC : 0; });
        try {
            writeWaveDat(path("wave.dat"), snap, false);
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
    EXPECT_THROW(writeWaveDat(file, snap, false), plat::VbError);
    EXPECT_EQ(fileBytes(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
