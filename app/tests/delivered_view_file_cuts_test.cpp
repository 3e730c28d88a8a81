// The default view files delivered in the program folder, cut at every byte, with the
// tables of every owner registered as the program does: a cut that loses a key is
// refused, naming the section it stops in or the first section it lacks, and the start
// then uses the view defaults and leaves the delivered file as it is.
#include "test_support/app_config_fixture.h"
#include "test_support/startup_test_support.h"
#include "app/view_file_wiring.h"
#include "frame/config/delivered_file_check.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_fields.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_view_globals.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/logging/log_view_globals.h"
#include "lang/message_ids.h"
#include "test_support/program_graph_model.h"

#include <QDir>
#include <QFile>

using namespace cfgtest;

namespace {

QByteArray deliveredViewFile(const QString& name)
{
    QFile f(qEnvironmentVariable("QEL_SOURCE_DIR") + QStringLiteral("/dist/files/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the delivered file's reader refuses a cut for (the damage rules of every view
// file first, then what a delivered one must hold).
core::FileDamage refusal(const QByteArray& bytes)
{
    if (const core::FileDamage damage = cfg::viewFileDamage(bytes))
        return damage;
    return cfg::deliveredViewFileLack(bytes);
}

class DeliveredViewFileCutsTest : public ProgramDirTest {
protected:
    void SetUp() override
    {
        ProgramDirTest::SetUp();
        startup::registerViewFileFields(testsupport::programGraphViewFields());
    }
    void TearDown() override
    {
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        ProgramDirTest::TearDown();
    }
};

} // namespace

TEST_F(DeliveredViewFileCutsTest, EveryCutThatLosesAKeyIsRefusedNamingItsSection)
{
    for (const char* name : {"ObjectInfoDefJPN.ini", "ObjectInfoDefENG.ini"}) {
        SCOPED_TRACE(name);
        const QByteArray whole = deliveredViewFile(name);
        ASSERT_GT(whole.size(), 1000);
        ASSERT_FALSE(refusal(whole)) << refusal(whole).where.toStdString();
        // For each byte, the section of the last key line begun at or before it, and
        // where the last key's text ends.
        std::vector<QByteArray> sectionAt(static_cast<size_t>(whole.size()));
        QByteArray section;
        QByteArray keySection;
        QStringList order;   // the sections in file order
        qsizetype lastKeyEnd = 0;
        for (qsizetype begin = 0; begin < whole.size();) {
            qsizetype end = whole.indexOf('\n', begin);
            end = end < 0 ? whole.size() : end + 1;
            const QByteArray line = whole.mid(begin, end - begin).trimmed();
            if (line.startsWith('[')) {
                section = line;
                order << QString::fromLatin1(line);
            } else if (line.contains('=')) {
                lastKeyEnd = begin + line.size();
                keySection = section;
            }
            for (qsizetype i = begin; i < end; ++i)
                sectionAt[static_cast<size_t>(i)] = keySection;
            begin = end;
        }
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            const core::FileDamage damage = refusal(whole.left(cut));
            if (cut <= lastKeyEnd) {
                ASSERT_TRUE(damage) << "cut at " << cut;
                // It names the section of the last key the cut keeps (whole or not), or
                // one after it (a cut between two sections lacks the next one).
                const QByteArray here = sectionAt[static_cast<size_t>(std::max<qsizetype>(cut - 1, 0))];
                const QString named = damage.where.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']');
                // A cut inside a section header is named by the header as far as it goes.
                const qsizetype lineBegin = cut == 0 ? 0 : whole.lastIndexOf('\n', cut - 1) + 1;
                const QByteArray cutHeader = whole.mid(lineBegin, cut - lineBegin);
                if (cutHeader.startsWith('[') && !cutHeader.contains(']')) {
                    EXPECT_EQ(named, QString::fromLatin1(cutHeader) + QLatin1Char(']')) << "cut at " << cut;
                    continue;
                }
                // A cut inside a key's line is named by that line as far as it goes.
                if (!cutHeader.trimmed().isEmpty() && !cutHeader.startsWith('[') && !cutHeader.endsWith('\r')) {
                    EXPECT_EQ(damage.kind, core::FileDamage::EndsInsideLine) << "cut at " << cut;
                    EXPECT_EQ(damage.where, QString::fromLatin1(cutHeader.trimmed()).left(40)) << "cut at " << cut;
                    continue;
                }
                EXPECT_GE(order.indexOf(named), std::max<qsizetype>(order.indexOf(QString::fromLatin1(here)), 0))
                    << "cut at " << cut << ": " << damage.where.toStdString();
            } else {
                EXPECT_FALSE(damage) << "cut at " << cut << ": " << damage.where.toStdString();
            }
        }
    }
}

// A delivered view file cut at a line end: the run starts on the view defaults with one
// message naming the file, and the file is left as it is.
TEST_F(DeliveredViewFileCutsTest, TheStartNamesACutDeliveredViewFileAndLeavesIt)
{
    ASSERT_TRUE(startup_test::loadLanguage(true));
    const QByteArray whole = deliveredViewFile("ObjectInfoDefENG.ini");
    for (const char* after : {"[EDIT]\r\nMODE=1\r\n", "DrawMode=0\r\n", "Dig.top=0\r\n", "IFUSetting.Height=0\r\n"}) {
        SCOPED_TRACE(after);
        const qsizetype at = whole.indexOf(after);
        ASSERT_GE(at, 0);
        const QByteArray cut = whole.left(at + qsizetype(qstrlen(after)));
        {
            QFile f(path("ObjectInfoDefENG.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(cut);
        }
        clearReports();
        gLngLastMode = 4;
        ASSERT_EQ(fnkLoadViewFile(path("ObjectInfoDefENG.ini")), -1);
        EXPECT_EQ(gLngLastMode, 9999);   // the default, not a value of the cut file
        ASSERT_EQ(reports(), 1);
        const QString text = reportTexts().at(0);
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path("ObjectInfoDefENG.ini")))) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kDeliveredFileLeftAsIs))) << text.toStdString();
        EXPECT_EQ(readBytes("ObjectInfoDefENG.ini"), cut);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ObjectInfoDefENG.ini"});
    }
}
