// The description after message 432 in a Japanese run: a failed read of the link, a fault
// the link finds in its own data and a run-time error raised in the runtime's words are
// all told in Japanese, with the program's own message boxes and link hooks.
#include "app/tests/detection_test_support.h"

#include "app/view_file_wiring.h"
#include "frame/config/view_file.h"
#include "frame/core/common_helpers.h"
#include "frame/core/ctrl_ini_file.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/group_readers.h"
#include "platform/vb_error.h"
#include "test_support/program_graph_model.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using detecttest::DetectionFixture;

namespace {

class JapaneseErrorDescriptionsTest : public DetectionFixture {
protected:
    void SetUp() override
    {
        DetectionFixture::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(false));
        gLngEnglish = 0;
    }
    void TearDown() override
    {
        DetectionFixture::TearDown();
        ASSERT_TRUE(startup_test::loadLanguage(true));
    }
    // The text of the last box, from the description label on ("エラー内容: ...").
    QString lastDescription() const
    {
        if (boxes.shown().isEmpty())
            return QStringLiteral("<no box>");
        const QString text = boxes.shown().last().text;
        const qsizetype at = text.indexOf(QStringLiteral("エラー内容"));
        return at < 0 ? QStringLiteral("<no description in: %1>").arg(text) : text.mid(at);
    }
    // An English word: three Latin letters in a row.
    static bool holdsEnglish(const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        return text.contains(word);
    }
};

TEST_F(JapaneseErrorDescriptionsTest, AReadRefusedByTheAmplifierIsDescribedInJapanese)
{
    sim = std::make_unique<testsupport::EmulatorOnPort>(unitOf({0}));
    ASSERT_TRUE(sim->started()) << sim->error();
    ASSERT_TRUE(fnkOpenPort(link, 1, QStringLiteral("38400,n,8,1")));
    link.image().gIntStartupConnecting = 0;
    link.image().gAryAmpType.assign(2, 0);
    gAryAmpSubType.assign(2, 0);
    link.image().gIntCurCh = 1;
    // The timer function (8000) of the displacement amplifier is refused: the read is
    // reported and the program goes on.
    sim->addFault({"02018000", ampsim::FaultKind::Response, "230F"});
    EXPECT_FALSE(fnkReadTimerGroup(link));
    const QString description = lastDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("8000"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("チャンネル1"))) << description.toStdString();
    EXPECT_FALSE(holdsEnglish(description)) << description.toStdString();
}

TEST_F(JapaneseErrorDescriptionsTest, FaultsOfTheLinkAndOfTheRuntimeAreDescribedInJapanese)
{
    const struct {
        const char* what;
        std::function<void()> raise;
        const char* japaneseWord;
    } cases[] = {
        {"a decimal-point code without a factor", [this] { subRescaleOnPointChange(link, 0, 2, 9); }, "小数点"},
        {"the runtime's overflow",
         [] { subReportError(plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"))); }, "オーバーフロー"},
        {"the runtime's type mismatch", [] { subReportError(QStringLiteral("Type mismatch")); }, "型"},
        {"a missing control array element",
         [] { subReportError(QStringLiteral("Control array element '7' doesn't exist")); }, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        c.raise();
        const QString description = lastDescription();
        EXPECT_TRUE(description.contains(QString::fromUtf8(c.japaneseWord))) << description.toStdString();
        EXPECT_FALSE(holdsEnglish(description)) << description.toStdString();
    }
}

// A description that names a file, a section, a key or a text keeps the name as it is,
// and the words around it are Japanese.
TEST_F(JapaneseErrorDescriptionsTest, DescriptionsWithANameKeepItAmongJapaneseWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    };
    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    const QString noSection = file("loose.ini", "x=1\r\n");
    const QString emptySection = file("empty.ini", "[LONE]\r\n");
    const QString brokenLine = file("broken.ini", "[PART]\r\nx=1\r\nbroken\r\n");
    // The graph keeps ten offsets: an eleventh is more than the file may hold.
    const QString longList = file("view.ini", "[GRAPH]\r\nOffSet=1,2,3,4,5,6,7,8,9,10,11\r\n");
    // What the view file's reader reports when a section stops: the ini file's own error.
    const auto iniError = [](const QString& path, bool lookUp) {
        clsCtrlIniFile ini;
        ini.setFileName(path);
        ini.LoadFile();
        if (lookUp) {
            int found = 0;
            ini.GetValue(QStringLiteral("x"), found, QString());   // no section selected
        }
        subReportError(ini.ErrDescription());
    };
    const struct {
        const char* what;
        std::function<void()> raise;
        QStringList names;   // kept in the description as they are
    } cases[] = {
        {"a missing file", [&] { iniError(missing, false); }, {missing}},
        {"a file without sections", [&] { iniError(noSection, false); }, {noSection}},
        {"an empty section", [&] { iniError(emptySection, false); }, {QStringLiteral("[LONE]")}},
        {"a line without =", [&] { iniError(brokenLine, false); }, {QStringLiteral("[PART]")}},
        {"a look-up without a section", [&] { iniError(brokenLine, true); }, {}},
        {"a list longer than its values",
         [&] {
             startup::registerViewFileFields(testsupport::programGraphViewFields());
             fnkLoadViewFile(longList);
         },
         {longList, QStringLiteral("[GRAPH] OffSet"), QStringLiteral("10")}},
        {"a time of day that is none", [] { fnkParseTime(QStringLiteral("7-30")); }, {QStringLiteral("7-30")}},
        {"negative milliseconds", [] { fnkAddMs(SYSTEMTIME{}, -1); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        c.raise();
        QString description = lastDescription();
        for (const QString& name : c.names) {
            EXPECT_TRUE(description.contains(name)) << name.toStdString() << " in " << description.toStdString();
            description.remove(name);
        }
        EXPECT_FALSE(holdsEnglish(description)) << description.toStdString();
    }
}

} // namespace
