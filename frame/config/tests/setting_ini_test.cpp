// Setting.INI: the reading rules of every key with their defaults and mends, the
// default folders, the language rule of the reading, and the exit writing with its
// failure message.
#include "frame/core/reason_texts.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_rule.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "test_support/written_file_cuts.h"
#include "link/system_image.h"
#include "platform/codec.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

using namespace startup_test;

namespace {

class SettingIniTest : public ::testing::Test {
protected:
    // Messages are loaded, Setting.INI's folder and the documents folder are pointed at temporary
    // folders, and every test starts with Japanese chosen.
    void SetUp() override
    {
        ASSERT_TRUE(loadLanguage(false));
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(documentsDir.isValid());
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", programDir.path());
        documents = std::make_unique<ScopedEnv>("QEL_DOCUMENTS_DIR", documentsDir.path());
        gLngEnglish = LangJapanese;
    }
    void writeFile(const QString& text)
    {
        QFile file(cfg::settingIniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plat::toAnsi(text));
    }
    // The folder under the documents folder where the four default data folders are expected.
    QString base() const { return documentsDir.path() + QStringLiteral("/Tavik/QelMonitor"); }

    QTemporaryDir programDir;
    QTemporaryDir documentsDir;
    std::unique_ptr<ScopedEnv> program;
    std::unique_ptr<ScopedEnv> documents;
    // Collects the message boxes the code asks for; tests read them with shown() and empty them
    // with clear().
    ScriptedBoxes boxes;
    // The amplifier system's state the reading starts over and the writing takes the
    // current channel's values from.
    lnk::SystemImage image;
};

TEST_F(SettingIniTest, NoFileGivesEveryDefaultAndCreatesTheDefaultFolders)
{
    // Non-default channel and amplifier types are set first, so resetting them to channel 1 and
    // types {0, 0} is visible.
    image.gIntCurCh = 0;
    image.gAryAmpType = {3, 3, 3};
    // The reading returns -1 on every path in these tests, including no file, a damaged file and a
    // file too large, so results are checked in the globals and the boxes.
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
    EXPECT_EQ(gIntComPort, 1);
    EXPECT_EQ(gLngIntensity, 0);
    EXPECT_EQ(gIntSubDigital, 2);
    EXPECT_EQ(gIntLastAmp, 0);
    EXPECT_EQ(gLngEnglish, LangJapanese);
    EXPECT_EQ(image.gIntCurCh, 1);
    EXPECT_EQ(image.gAryAmpType, std::vector<int16_t>({0, 0}));
    EXPECT_EQ(gIntTwipsX, 15);
    // Each data folder defaults to base()/<name> and must exist as a folder afterwards, with no
    // message shown.
    const struct {
        const QString& global;
        const char* name;
    } folders[] = {{gStrLogFolder, "Log_Data"},
                   {gStrSettingFolder, "Setting_Data"},
                   {gStrGraphFolder, "Graph_Data"},
                   {gStrIfuFolder, "IFU_Data"}};
    for (const auto& folder : folders) {
        EXPECT_EQ(folder.global, base() + QLatin1Char('/') + QLatin1String(folder.name));
        EXPECT_TRUE(QFileInfo(folder.global).isDir()) << folder.name;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A Setting.INI of megabytes is not read at the start (defaults, and a message naming
// it) and not rewritten at the end.
TEST_F(SettingIniTest, AFileFarTooLargeIsNeitherReadNorRewritten)
{
    // The file holds non-default values and is then grown to 16 × 1024 × 1024 bytes, so reading it
    // would have given BPS 9600, COM 3 and English.
    writeFile(QStringLiteral("[IFU]\r\nBPS=9600\r\nCOM=3\r\n[OPERATION]\r\nLanguage=ENGLISH\r\n"));
    {
        QFile f(cfg::settingIniPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(16 * 1024 * 1024));
    }
    // The whole content is kept to prove the end leaves the file byte for byte.
    const QByteArray before = [] {
        QFile f(cfg::settingIniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The language rule's early look at the file gets nothing from it either.
    EXPECT_EQ(core::settingIniLanguage(), QString());
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
    EXPECT_EQ(gIntComPort, 1);
    EXPECT_EQ(gLngEnglish, LangJapanese);
    EXPECT_EQ(gStrLogFolder, base() + QStringLiteral("/Log_Data"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(cfg::settingIniPath()));

    SettingIniValues v;
    v.baudRate = QStringLiteral("4800");
    // Writing still returns 0, adds no second message and leaves the bytes unchanged.
    EXPECT_EQ(fnkWriteSettingIni(v), 0);
    QFile f(cfg::settingIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == before);
    EXPECT_EQ(boxes.shown().size(), 1);
    // Restores the reading's globals so later tests start from the reset state.
    cfg::resetSettingIniGlobals();
}

// A device or a pipe in Setting.INI's place (directly or by a link) is named as what
// it is, read as no file at all and left as it is at the end; neither waits nor floods.
TEST_F(SettingIniTest, ADeviceOrPipeIsNamedAsNoFileAndLeftAlone)
{
    // Reading /dev/zero never reaches an end, and opening a FIFO for reading blocks until a writer
    // appears.
    const QString path = cfg::settingIniPath();
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"pipe", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Any earlier entry is removed first, because both link and mkfifo fail on an existing
        // path.
        QFile::remove(path);
        ASSERT_TRUE(c.make());
        boxes.clear();
        EXPECT_EQ(core::settingIniLanguage(), QString());
        ASSERT_EQ(fnkReadSettingIni(image), -1);
        EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
        ASSERT_EQ(boxes.shown().size(), 1);
        // The message is exactly the not-regular text, a newline and the path.
        EXPECT_EQ(boxes.shown().first().text, fncFenwickLoadResString(msg::kFileNotRegularNotRead) + "\n" + path);
        EXPECT_EQ(fnkWriteSettingIni(SettingIniValues{}), 0);
        EXPECT_EQ(boxes.shown().size(), 1);
        // lstat examines the entry itself rather than its target, so the check proves the link or
        // FIFO was not replaced by a regular file.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
        cfg::resetSettingIniGlobals();
    }
    QFile::remove(path);
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* baud;
    int com;
    long intensity;
    int subDigital;
    int lastAmp;
};

class SettingIniReadTest : public SettingIniTest, public ::testing::WithParamInterface<ReadCase> {};

// The file text is written, read once, and each of the five globals is compared with the row.
TEST_P(SettingIniReadTest, ReadsTheKeysByTheirRules)
{
    const ReadCase& c = GetParam();
    writeFile(QString::fromUtf8(c.file));
    ASSERT_EQ(fnkReadSettingIni(image), -1) << c.name;
    EXPECT_EQ(gStrBaudRate.toStdString(), std::string(c.baud)) << c.name;
    EXPECT_EQ(gIntComPort, c.com) << c.name;
    EXPECT_EQ(gLngIntensity, c.intensity) << c.name;
    EXPECT_EQ(gIntSubDigital, c.subDigital) << c.name;
    EXPECT_EQ(gIntLastAmp, c.lastAmp) << c.name;
    EXPECT_TRUE(boxes.shown().isEmpty()) << c.name;   // nothing here reports or ends
}

// Traced: BPS is trimmed. COM is taken only from 1 to 16, and a word, 0, 17 or 99999 gives 1.
// Intensity 1 refuses SubDigital 3 and gives 0, while Intensity 2 counts as 0 and keeps 3. "1.0"
// reads as 1, and a negative SubDigital gives 0 where a word gives the default 2. LASTAMP accepts
// 0 to 6, and 7, -1 or a word gives 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingIniReadTest,
    ::testing::Values(
        ReadCase{"plain", "[IFU]\r\nBPS= 9600 \r\nCOM=5\r\n[MAIN]\r\nIntensity=1\r\nSubDigital=1\r\nLASTAMP=4\r\n",
                 "9600", 5, 1, 1, 4},
        ReadCase{"word port", "[IFU]\r\nCOM=two\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"port above 16", "[IFU]\r\nCOM=17\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"port 0", "[IFU]\r\nCOM=0\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"port beyond Integer", "[IFU]\r\nCOM=99999\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"port 16", "[IFU]\r\nCOM=16\r\n", "38400", 16, 0, 2, 0},
        ReadCase{"intensity 1 refuses sub 3", "[MAIN]\r\nIntensity=1\r\nSubDigital=3\r\n", "38400", 1, 1, 0, 0},
        ReadCase{"intensity 2 counts as 0", "[MAIN]\r\nIntensity=2\r\nSubDigital=3\r\n", "38400", 1, 0, 3, 0},
        ReadCase{"intensity 1.0 is 1", "[MAIN]\r\nIntensity=1.0\r\n", "38400", 1, 1, 2, 0},
        ReadCase{"negative sub", "[MAIN]\r\nSubDigital=-1\r\n", "38400", 1, 0, 0, 0},
        ReadCase{"word intensity takes its default", "[MAIN]\r\nIntensity=on\r\nSubDigital=3\r\n", "38400", 1, 0,
                 3, 0},
        ReadCase{"word sub takes its default", "[MAIN]\r\nSubDigital=many\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"word last amp takes its default", "[MAIN]\r\nLASTAMP=KQ\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"last amp 6", "[MAIN]\r\nLASTAMP=6\r\n", "38400", 1, 0, 2, 6},
        ReadCase{"last amp beyond the types", "[MAIN]\r\nLASTAMP=7\r\n", "38400", 1, 0, 2, 0},
        ReadCase{"negative last amp", "[MAIN]\r\nLASTAMP=-1\r\n", "38400", 1, 0, 2, 0}));

struct LanguageCase {
    const char* value;   // nullptr: no key
    long before;
    long after;
};

class SettingIniLanguageTest : public SettingIniTest, public ::testing::WithParamInterface<LanguageCase> {};

// Without a file (nullptr) the "before" value must survive the reading. With one, only a
// case-insensitive "english" or "japanese" replaces it.
TEST_P(SettingIniLanguageTest, OnlyAWordThatNamesALanguageReplacesTheChoice)
{
    if (GetParam().value)
        writeFile(QStringLiteral("[OPERATION]\r\nLanguage=%1\r\n").arg(QString::fromUtf8(GetParam().value)));
    gLngEnglish = GetParam().before;
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gLngEnglish, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Words, SettingIniLanguageTest,
                         ::testing::Values(LanguageCase{"english", LangJapanese, LangEnglish},
                                           LanguageCase{"EnGlIsH", LangJapanese, LangEnglish},
                                           LanguageCase{"Japanese", LangEnglish, LangJapanese},
                                           LanguageCase{"FRENCH", LangEnglish, LangEnglish},
                                           LanguageCase{"FRENCH", LangJapanese, LangJapanese},
                                           LanguageCase{nullptr, LangEnglish, LangEnglish}));

// A folder named in the file is taken even though it does not exist, and it is not created.
// Folders the file leaves out still get their defaults and are created.
TEST_F(SettingIniTest, FolderNamedInTheFileIsKeptAndNotCreated)
{
    const QString missing = documentsDir.path() + QStringLiteral("/nowhere/logs");
    writeFile(QStringLiteral("[FOLDER]\r\nLogingData=%1\r\n").arg(missing));
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gStrLogFolder, missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QFileInfo(gStrSettingFolder).isDir());
}

TEST_F(SettingIniTest, LongFolderPathIsTakenWholeAndSetsThePathGlobal)
{
    // A 201-character path is taken whole, with no length cut.
    const QString longFolder = QStringLiteral("/x") + QString(200, QLatin1Char('a'));
    writeFile(QStringLiteral("[FOLDER]\r\nGraphData=%1\r\n").arg(longFolder));
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gStrGraphFolder, longFolder);
    EXPECT_EQ(gStrSettingIni, programDir.path() + QStringLiteral("/Setting.INI"));
}

// Writing gives twelve keys across the sections. These are read back to the same globals.
TEST_F(SettingIniTest, WritingCreatesAllTwelveKeysThatReadBackTheSame)
{
    SettingIniValues v;
    v.baudRate = QStringLiteral("19200");
    v.comPort = 7;
    v.logFolder = QStringLiteral("/data/ログ");
    v.settingFolder = QStringLiteral("/data/s");
    v.graphFolder = QStringLiteral("/data/g");
    v.ifuFolder = QStringLiteral("/data/i");
    v.oneShotFolder = QStringLiteral("/data/o");
    v.bankFolder = QStringLiteral("/data/b");
    v.intensity = 1;
    v.subDigital = 2;
    v.lastAmp = 6;
    v.english = true;
    EXPECT_EQ(fnkWriteSettingIni(v), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());

    const QString path = cfg::settingIniPath();
    QStringList keys;
    for (const QString& section : plat::profileGetSectionNames(path))
        keys += plat::profileGetSection(section, path);
    // Counts the keys of every section together.
    EXPECT_EQ(keys.size(), 12);
    EXPECT_EQ(plat::profileGetString(QStringLiteral("FOLDER"), QStringLiteral("BankData"), {}, path),
              QStringLiteral("/data/b"));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Lines end in CR LF, and folders are stored as the bytes toAnsi gives.
    EXPECT_TRUE(bytes.contains("\r\n"));
    EXPECT_TRUE(bytes.contains(plat::toAnsi(QStringLiteral("ログ"))));

    // Japanese is set again first, so English after the reading can only have come from the file.
    gLngEnglish = LangJapanese;
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    EXPECT_EQ(gStrBaudRate, v.baudRate);
    EXPECT_EQ(gIntComPort, 7);
    EXPECT_EQ(gStrLogFolder, v.logFolder);
    EXPECT_EQ(gLngIntensity, 1);
    EXPECT_EQ(gIntSubDigital, 2);
    EXPECT_EQ(gIntLastAmp, 6);
    EXPECT_EQ(gLngEnglish, LangEnglish);
}

// A folder value the codec cannot give back (bytes that are not CP932, a character
// with two codes) is written back as it stood when the program did not change it.
// The intensity mode and the amplifier type written at the end are the current channel's.
TEST_F(SettingIniTest, TheEndWritesTheCurrentChannelsIntensityAndType)
{
    // The amplifier types are indexed by channel, so channel 2 gives type 5. The intensity comes
    // from the parameter image's mode.
    image.gAryAmpType = {0, 2, 5, 3};
    image.gIntCurCh = 2;
    image.gTypParamImage.lngIntensityMode = 1;
    const SettingIniValues v = cfg::currentSettingIniValues(image);
    EXPECT_EQ(v.lastAmp, 5);
    EXPECT_EQ(v.intensity, 1);
    image.gIntCurCh = 7;   // a channel the type list does not hold: no type
    EXPECT_EQ(cfg::currentSettingIniValues(image).lastAmp, 0);
    // The overload taking the image writes the same values, so LASTAMP is stored as "0".
    EXPECT_EQ(fnkWriteSettingIni(image), 0);
    EXPECT_EQ(plat::profileGetString(QStringLiteral("MAIN"), QStringLiteral("LASTAMP"), {}, cfg::settingIniPath()),
              QStringLiteral("0"));
}

TEST_F(SettingIniTest, FolderValuesThatDoNotDecodeAreWrittenBackByteForByte)
{
    // None of these three values comes back unchanged through the codec. IFUData decodes normally
    // and is the only folder changed before writing.
    const QByteArray lines[] = {
        QByteArray("LogingData=C:\\data\\\x82\x20log"),   // a lead byte without its trail byte
        QByteArray("SettingData=/data/\xff\xfe"),            // bytes that start no character
        QByteArray("GraphData=/data/\xed\x40"),              // a character with a second code
    };
    QByteArray original = "[FOLDER]\r\n";
    for (const QByteArray& line : lines)
        original += line + "\r\n";
    original += "IFUData=/data/i\r\n";
    {
        QFile file(cfg::settingIniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    ASSERT_EQ(fnkReadSettingIni(image), -1);
    gStrIfuFolder = QStringLiteral("/data/changed");
    EXPECT_EQ(fnkWriteSettingIni(cfg::currentSettingIniValues(image)), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());

    QFile file(cfg::settingIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    for (const QByteArray& line : lines)
        EXPECT_TRUE(written.contains("\r\n" + line + "\r\n")) << line.toHex().constData();
    EXPECT_TRUE(written.contains("\r\nIFUData=/data/changed\r\n"));
}

TEST_F(SettingIniTest, FailedKeyShows434WithItsSectionAndKeyAndStopsTheWriting)
{
    QStringList written;
    // The key writer is replaced by one that fails for LogingData and otherwise records the key
    // and writes it normally.
    setSettingIniKeyWriter([&](const QString& section, const QString& key, const QString& value, const QString& path) {
        if (key == QLatin1String("LogingData"))
            return false;
        written << key;
        return plat::profileWriteString(section, key, value, path);
    });
    SettingIniValues v;
    v.baudRate = QStringLiteral("4800");
    EXPECT_EQ(fnkWriteSettingIni(v), 0);
    // The hook is cleared before the assertions, so a failing ASSERT cannot leave it set for later
    // tests.
    setSettingIniKeyWriter(nullptr);
    // Only BPS and COM were written: the first failure stops the writing, and one error box names
    // the section FOLDER and the key.
    EXPECT_EQ(written, QStringList({QStringLiteral("BPS"), QStringLiteral("COM")}));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Error);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("FOLDER")));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("LogingData")));
}

TEST_F(SettingIniTest, UnwritableFileGives434ForTheFirstKeyAndTheEndGoesOn)
{
    // A folder in the file's place cannot be written by anyone.
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("Setting.INI")));
    SettingIniValues v;
    v.baudRate = QStringLiteral("4800");
    EXPECT_EQ(fnkWriteSettingIni(v), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("IFU")));
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("BPS")));
}

// The folder in the file's place is named with the system's reason, in the run's words.
TEST_F(SettingIniTest, AFailedWriteNamesTheFileAndTheSystemsReason)
{
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("Setting.INI")));
    EXPECT_EQ(fnkWriteSettingIni(SettingIniValues{}), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown().first().text;
    // The file label is followed by the path with native separators. The reason label is followed
    // by the system's text for EISDIR, the errno for writing to a directory.
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(cfg::settingIniPath())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kReasonLabel) + core::systemReasonText(EISDIR)))
        << text.toStdString();
}

// A Setting.INI that is plainly damaged (zeros or another encoding, junk, cut short
// once the folders began, with or without a line end) is named, put aside under its
// own name with its bytes, and not read; the end writes a whole file in its place.
TEST_F(SettingIniTest, ADamagedFileIsNamedPutAsideAndWrittenWholeAtTheEnd)
{
    SettingIniValues v;
    v.baudRate = QStringLiteral("19200");
    v.comPort = 7;
    v.logFolder = QStringLiteral("/data/log");
    v.settingFolder = QStringLiteral("/data/s");
    v.graphFolder = QStringLiteral("/data/g");
    v.ifuFolder = QStringLiteral("/data/i");
    v.english = true;
    // A whole file is written from v first; every damaged case is built from its bytes.
    ASSERT_EQ(fnkWriteSettingIni(v), 0);
    QByteArray whole;
    {
        QFile file(cfg::settingIniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        whole = file.readAll();
    }
    // Language is the file's last key, so every cut leaves something out.
    ASSERT_TRUE(whole.endsWith("Language=ENGLISH\r\n"));
    // Keeps whole up to and including the first occurrence of the text.
    const auto cutAfter = [&whole](const char* text) { return whole.left(whole.indexOf(text) + qstrlen(text)); };
    QByteArray zeroed = whole;
    // zeroed replaces 40 bytes from offset 10 with NULs. utf16 follows each byte with a zero byte.
    // junk uses values 1 + (n % 255), from 1 to 255, so it holds no NUL and must be found by its
    // unknown keys instead.
    zeroed.replace(10, 40, QByteArray(40, '\0'));
    QByteArray utf16;
    for (const char c : whole)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QByteArray junk;
    for (int i = 0; i < 773; ++i)
        junk += static_cast<char>(1 + (i * 7919 + 13) % 255);
    const struct {
        const char* name;
        QByteArray bytes;
        long reason;
    } cases[] = {
        {"zeroed", zeroed, msg::kDamageNulCharacters},
        {"UTF-16", utf16, msg::kDamageNulCharacters},
        {"all zeros", QByteArray(773, '\0'), msg::kDamageNulCharacters},
        {"junk", junk, msg::kDamageUnknownKeys},
        {"cut after [FOLDER] LogingData", cutAfter("LogingData=/data/log\r\n"), msg::kDamageEndsInsideSection},
        {"cut after the folders", cutAfter("BankData=\r\n"), msg::kDamageLacksSections},
        {"cut after [MAIN]", cutAfter("[MAIN]\r\n"), msg::kDamageLacksSections},
        {"cut before Language", cutAfter("[OPERATION]\r\n"), msg::kDamageLacksSections},
        {"cut inside a folder", cutAfter("LogingData=/da"), msg::kDamageEndsInsideSection},
        {"cut right after [FOLDER]", cutAfter("[FOLDER]\r\n"), msg::kDamageLacksSections},
        {"cut right after [FOLDER] without its line end", cutAfter("[FOLDER]"), msg::kDamageLacksSections},
        {"cut after the folders without a line end", cutAfter("BankData="), msg::kDamageLacksSections},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cfg::resetSettingIniGlobals();
        boxes.clear();
        // The program folder is emptied each case, so the one put-aside file found belongs to this
        // case.
        for (const QString& name : QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(programDir.filePath(name));
        {
            QFile file(cfg::settingIniPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        // Japanese is set first so that seeing it afterwards proves the damaged ENGLISH line was
        // not taken.
        gLngEnglish = LangJapanese;
        ASSERT_EQ(fnkReadSettingIni(image), -1);
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown().first().text;
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
        EXPECT_TRUE(text.contains(cfg::settingIniPath())) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(c.reason))) << text.toStdString();
        // Nothing was taken from it.
        EXPECT_EQ(gIntComPort, 1);
        EXPECT_EQ(gStrBaudRate, QStringLiteral("38400"));
        EXPECT_EQ(gLngEnglish, LangJapanese);
        EXPECT_EQ(gStrLogFolder, base() + QStringLiteral("/Log_Data"));
        // Put aside with its bytes, named in the message.
        const QStringList aside = QDir(programDir.path()).entryList({QStringLiteral("Setting_damaged_*.INI")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(text.contains(aside.first())) << text.toStdString();
        QFile kept(programDir.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
        // The end writes a whole file of twelve keys.
        EXPECT_EQ(fnkWriteSettingIni(cfg::currentSettingIniValues(image)), 0);
        QStringList keys;
        for (const QString& section : plat::profileGetSectionNames(cfg::settingIniPath()))
            keys += plat::profileGetSection(section, cfg::settingIniPath());
        EXPECT_EQ(keys.size(), 12);
        QFile file(cfg::settingIniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains('\0'));
    }
}

// Files that are whole, or that stop where a file made by hand may stop, are taken as
// they stand, whether or not their last line has a line end: an editor may save them
// without one.
TEST_F(SettingIniTest, AWholeFileOrOneThatStopsBeforeTheFoldersIsTaken)
{
    const QByteArray whole = "[IFU]\r\nBPS=19200\r\nCOM=7\r\n[FOLDER]\r\nLogingData=/data/log\r\n"
                             "SettingData=/data/s\r\nGraphData=/data/g\r\nIFUData=/data/i\r\nOneShotData=\r\n"
                             "BankData=\r\n[MAIN]\r\nIntensity=0\r\nSubDigital=1\r\nLASTAMP=3\r\n[OPERATION]\r\n"
                             "Language=ENGLISH\r\n";
    // Keeps whole up to and including the text; lineFeeds is the same file with LF-only line ends.
    const auto upTo = [&whole](const char* text) { return whole.left(whole.indexOf(text) + qstrlen(text)); };
    QByteArray lineFeeds = whole;
    lineFeeds.replace("\r\n", "\n");
    const struct {
        const char* name;
        QByteArray bytes;
        int comPort;
        bool english;
        bool folders;   // the four folders come from the file
    } cases[] = {
        {"whole", whole, 7, true, true},
        {"whole without the last line end", whole.chopped(2), 7, true, true},
        {"whole in line feeds without the last one", lineFeeds.chopped(1), 7, true, true},
        {"serial settings alone", upTo("COM=7\r\n"), 7, false, false},
        {"serial settings alone without the last line end", upTo("COM=7"), 7, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cfg::resetSettingIniGlobals();
        boxes.clear();
        {
            QFile file(cfg::settingIniPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        gLngEnglish = LangJapanese;
        ASSERT_EQ(fnkReadSettingIni(image), -1);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(gIntComPort, c.comPort);
        EXPECT_EQ(gStrBaudRate, QStringLiteral("19200"));
        EXPECT_EQ(gLngEnglish, c.english ? LangEnglish : LangJapanese);
        EXPECT_EQ(gStrLogFolder, c.folders ? QStringLiteral("/data/log") : base() + QStringLiteral("/Log_Data"));
        EXPECT_EQ(gStrIfuFolder, c.folders ? QStringLiteral("/data/i") : base() + QStringLiteral("/IFU_Data"));
        EXPECT_TRUE(QDir(programDir.path()).entryList({QStringLiteral("Setting_damaged_*")}).isEmpty());
    }
}

// A Setting.INI the end wrote (a two-digit port, folders in CP932 with blanks, the
// largest sub-display value of intensity mode 1), cut at every length: named as damaged
// and not read, or read as the whole file reads. The end writes each key into the file
// as it stands, so a file that began as the user's language alone keeps [OPERATION]
// first. Only a cut before [FOLDER] begins reads otherwise: it cannot be told from a file
// of the serial settings or the language made by hand (an empty one reads as no file).
TEST_F(SettingIniTest, AWrittenFileCutAtEveryByteIsNamedOrReadAsWritten)
{
    SettingIniValues v;
    v.baudRate = QStringLiteral("115200");
    v.comPort = 12;
    v.logFolder = QStringLiteral("/data/ログ 1");
    v.settingFolder = QStringLiteral("/data/設定");
    v.graphFolder = QStringLiteral("/data/g g");
    v.ifuFolder = QStringLiteral("/i");
    v.oneShotFolder = QStringLiteral("/data/o");
    v.bankFolder = QStringLiteral("/data/b");
    v.intensity = 1;
    v.subDigital = 2;
    v.lastAmp = 6;
    v.english = true;
    // Each cut is written into an emptied folder and read from the reset state. A reading counts
    // as refused if it returns other than -1 or shows any box. The ten globals are joined with
    // newlines, so two readings compare as one string.
    const cuts::Reader read = [this](const QByteArray& bytes) {
        for (const QString& name : QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(programDir.filePath(name));
        {
            QFile file(cfg::settingIniPath());
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return cuts::Read{true, QStringLiteral("not written"), {}};
        }
        cfg::resetSettingIniGlobals();
        boxes.clear();
        gLngEnglish = LangJapanese;
        cuts::Read r;
        r.refused = fnkReadSettingIni(image) != -1 || !boxes.shown().isEmpty();
        for (const plat::MessageBoxRequest& box : boxes.shown())
            r.refusal += box.text;
        r.model = QStringList{gStrBaudRate, QString::number(gIntComPort), gStrLogFolder, gStrSettingFolder,
                              gStrGraphFolder, gStrIfuFolder, QString::number(gLngIntensity),
                              QString::number(gIntSubDigital), QString::number(gIntLastAmp), QString::number(gLngEnglish)}
                      .join(QLatin1Char('\n'));
        return r;
    };
    // The file is written twice: once where there is no file, and once into one holding only the
    // language. The second must still begin with [OPERATION], since the end writes into the file
    // as it stands.
    for (const QByteArray& before : {QByteArray(), QByteArray("[OPERATION]\r\nLanguage=JAPANESE\r\n")}) {
        SCOPED_TRACE(before.isEmpty() ? "a new file" : "a file that began with the language");
        QFile::remove(cfg::settingIniPath());
        if (!before.isEmpty()) {
            QFile file(cfg::settingIniPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        ASSERT_EQ(fnkWriteSettingIni(v), 0);
        QByteArray whole;
        {
            QFile file(cfg::settingIniPath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            whole = file.readAll();
        }
        ASSERT_TRUE(whole.startsWith(before.isEmpty() ? QByteArray("[IFU]") : QByteArray("[OPERATION]"))) << whole.constData();
        // The whole written file reads without refusal, with port 12 and English. Its model is
        // what every cut that is read must match.
        const cuts::Read asWritten = read(whole);
        ASSERT_FALSE(asWritten.refused) << asWritten.refusal.toStdString();
        ASSERT_EQ(gIntComPort, 12);
        ASSERT_EQ(gLngEnglish, LangEnglish);
        const qsizetype folder = whole.indexOf("[FOLDER]");
        ASSERT_GT(folder, 0);
        // The predicate marks offsets at or before the start of [FOLDER]. These are the cuts that
        // cannot be told from a hand-made file.
        const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten.model, cfg::settingIniPath(),
                                                    [folder](qsizetype at) { return at <= folder; });
        EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(s.refused + s.untold, whole.size() - 2) << "all but the whole file without its last CR LF or LF";
    }
}

// A baud rate the serial line cannot use is named with the file and the key, and the
// default rate is used: the port would otherwise fail to open with no word of why.
TEST_F(SettingIniTest, ABaudRateTheLineCannotUseIsNamedAndTheDefaultUsed)
{
    // "384", a word and a fraction are not rates: each gives 38400 and one message. 115200 and "
    // 9600 " are taken silently, the latter trimmed.
    const struct {
        const char* bps;
        const char* baud;
        bool named;
    } cases[] = {{"384", "38400", true}, {"fast", "38400", true}, {"38400.5", "38400", true},
                 {"115200", "115200", false}, {" 9600 ", "9600", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bps);
        cfg::resetSettingIniGlobals();
        boxes.clear();
        writeFile(QStringLiteral("[IFU]\r\nBPS=%1\r\nCOM=2\r\n").arg(QLatin1String(c.bps)));
        ASSERT_EQ(fnkReadSettingIni(image), -1);
        EXPECT_EQ(gStrBaudRate, QLatin1String(c.baud));
        // COM=2 is taken in every case, so a bad rate spoils only its own key.
        EXPECT_EQ(gIntComPort, 2);
        if (!c.named) {
            EXPECT_TRUE(boxes.shown().isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown()[0].text;
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kValueNotUsedDefaultTaken))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(cfg::settingIniPath()))) << text.toStdString();
        // The message quotes the key as "[IFU] BPS=" with the trimmed value, then the reason text
        // in parentheses.
        EXPECT_TRUE(text.contains(QStringLiteral("[IFU] BPS=") + QString::fromLatin1(c.bps).trimmed() + QStringLiteral(" (")
                                  + fncFenwickLoadResString(msg::kReasonNotABaudRate)))
            << text.toStdString();
    }
}

} // namespace
