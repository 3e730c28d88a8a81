// The label ini file: line parsing and applying a window's section to its controls.
#include "frame/config/label_ini.h"
#include "frame/config/label_file_check.h"
#include "frame/core/language_library.h"
#include "lang/message_ids.h"
#include "frame/core/startup_globals.h"
#include "test_support/startup_test_support.h"
#include "platform/codec.h"
#include "platform/ini_profile.h"
#include "platform/vb_error.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

using namespace startup_test;

namespace {

struct LineCase {
    const char* line;
    const char* control;
    int index;
    const char* caption;
    const char* font;
    int size;
};

class LabelIniLineTest : public ::testing::TestWithParam<LineCase> {};

// Each row must parse to an entry, not be skipped, and must give exactly the control, index,
// caption, font name and size listed beside it.
TEST_P(LabelIniLineTest, SplitsControlIndexCaptionFontAndSize)
{
    const auto entry = cfg::parseLabelIniLine(QString::fromUtf8(GetParam().line));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->control.toStdString(), GetParam().control);
    EXPECT_EQ(entry->index, GetParam().index);
    EXPECT_EQ(entry->caption.toStdString(), GetParam().caption);
    EXPECT_EQ(entry->fontName.toStdString(), GetParam().font);
    EXPECT_EQ(entry->fontSize, GetParam().size);
}

// Traced: " lblA @2=設定 値@ \tMy\tFont @10" trims the control to lblA and takes index 2. The caption
// keeps its inner blank, and the font becomes "MyFont" with every blank and tab removed. "Graph
// @@8" keeps the caption's trailing blank and gives an empty font. A size of 9.5 comes back as 10,
// and a control without "@n" gets index -1.
INSTANTIATE_TEST_SUITE_P(
    Lines, LabelIniLineTest,
    ::testing::Values(LineCase{"cmdOK=OK@Noto Sans CJK JP@9", "cmdOK", -1, "OK", "Noto Sans CJK JP", 9},
                      LineCase{" lblA @2=設定 値@ \tMy\tFont @10", "lblA", 2, "設定 値", "MyFont", 10},
                      LineCase{"barToolbar@3=Graph @@8", "barToolbar", 3, "Graph ", "", 8},
                      LineCase{"frmX=Title@F@9.5", "frmX", -1, "Title", "F", 10}));

// A line whose first non-blank character is ';' gives no entry. A value with only two '@' parts,
// or a line with no '=', throws plat::VbError rather than returning empty.
TEST(LabelIniLine, CommentsAreSkippedAndShortValuesRaise)
{
    EXPECT_FALSE(cfg::parseLabelIniLine(QStringLiteral("  ;cmdOK=OK@F@9")).has_value());
    EXPECT_THROW(cfg::parseLabelIniLine(QStringLiteral("cmdOK=OK@F")), plat::VbError);
    EXPECT_THROW(cfg::parseLabelIniLine(QStringLiteral("cmdOK")), plat::VbError);
}

class LabelIniApplyTest : public ::testing::Test {
protected:
    // Each test gets its own temporary program folder through QEL_PROGRAM_DIR, and the label file
    // name is set to LabelJPN.ini, so writeLabels writes the file the code under test reads.
    void SetUp() override
    {
        program = std::make_unique<ScopedEnv>("QEL_PROGRAM_DIR", dir.path());
        gStrLabelFile = QStringLiteral("LabelJPN.ini");
    }
    void writeLabels(const QString& text)
    {
        QFile file(dir.filePath(gStrLabelFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is stored as the bytes plat::toAnsi gives, so the Japanese captions are read
        // back through the same codec as a delivered file.
        file.write(plat::toAnsi(text));
    }
    QTemporaryDir dir;
    // The environment override is created in SetUp once dir exists. Being declared after dir, it
    // is destroyed first, so the variable is restored before the folder goes away.
    std::unique_ptr<ScopedEnv> program;
};

TEST_F(LabelIniApplyTest, AppliesEachLineToItsControl)
{
    // The [frmOther] line and the ';' line for lblA must both leave lblA alone. TXTA must reach
    // txtA despite its case. The cmbB line changes only the font, not the edit text.
    writeLabels(QStringLiteral("[frmTest]\r\n"
                               "frmTest=テスト@Noto Sans CJK JP@11\r\n"
                               ";lblA=skipped@F@9\r\n"
                               "TXTA=typed@Noto Sans CJK JP@10\r\n"
                               "cmbB=not taken@Noto Sans CJK JP@7\r\n"
                               "lblC@1=second@Noto Sans CJK JP@12\r\n"
                               "barT@2=Two@X@1\r\n"
                               "[frmOther]\r\nlblA=other@F@9\r\n"));
    QDialog window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* lblA = new QLabel(QStringLiteral("a"), &window);
    lblA->setObjectName(QStringLiteral("lblA"));
    auto* txtA = new QLineEdit(&window);
    txtA->setObjectName(QStringLiteral("txtA"));
    auto* cmbB = new QComboBox(&window);
    cmbB->setObjectName(QStringLiteral("cmbB"));
    cmbB->setEditable(true);
    cmbB->setEditText(QStringLiteral("kept"));
    // Control arrays appear as widgets named "lblC(0)" and "lblC(1)", so the line "lblC@1" must
    // change only the second one.
    QLabel* lblC[2];
    for (int i = 0; i < 2; ++i) {
        lblC[i] = new QLabel(QStringLiteral("c"), &window);
        lblC[i]->setObjectName(QStringLiteral("lblC(%1)").arg(i));
    }
    auto* bar = new QToolBar(&window);
    bar->setObjectName(QStringLiteral("barT"));
    bar->addAction(QStringLiteral("one"));
    bar->addAction(QStringLiteral("two"));

    // The window's own line sets its title and font. The other lines reach the controls by name,
    // and a toolbar line with index 2 changes actions().at(1), so toolbar indexes count from one.
    subApplyLabelIni(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("テスト"));
    EXPECT_EQ(window.font().pointSize(), 11);
    EXPECT_EQ(lblA->text(), QStringLiteral("a"));
    EXPECT_EQ(txtA->text(), QStringLiteral("typed"));
    EXPECT_EQ(txtA->font().pointSize(), 10);
    EXPECT_EQ(cmbB->currentText(), QStringLiteral("kept"));
    EXPECT_EQ(cmbB->font().pointSize(), 7);
    EXPECT_EQ(lblC[0]->text(), QStringLiteral("c"));
    EXPECT_EQ(lblC[1]->text(), QStringLiteral("second"));
    EXPECT_EQ(bar->actions().at(1)->text(), QStringLiteral("Two"));
}

// For a main window whose central widget is an MDI area, the window's own line sets the caption
// but not the size 20 font.
TEST_F(LabelIniApplyTest, MdiMainWindowTakesOnlyTheCaption)
{
    writeLabels(QStringLiteral("[frmMAIN]\r\nfrmMAIN=Main@Noto Sans CJK JP@20\r\n"));
    QMainWindow main;
    main.setObjectName(QStringLiteral("frmMAIN"));
    main.setCentralWidget(new QMdiArea(&main));
    // The size is taken before the apply, so the check compares against whatever default font the
    // platform gives.
    const int size = main.font().pointSize();
    subApplyLabelIni(&main);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Main"));
    EXPECT_EQ(main.font().pointSize(), size);
}

// A two-part line throws out of subApplyLabelIni instead of being skipped, leaving the error to
// the caller.
TEST_F(LabelIniApplyTest, ShortLineRaisesForTheWindowsErrorHandler)
{
    writeLabels(QStringLiteral("[frmTest]\r\nlblA=only@two\r\n"));
    QDialog window;
    window.setObjectName(QStringLiteral("frmTest"));
    EXPECT_THROW(subApplyLabelIni(&window), plat::VbError);
}

} // namespace

namespace {

// The delivered label files: both languages label the same controls, and every line
// parses.
TEST(DeliveredLabelFiles, SameControlsInBothLanguagesAndEveryLineParses)
{
    // There is one map per language, from section to its "control@index" keys in file order.
    // Because QMap and QStringList compare in order, equality needs the same controls in the same
    // order in each section.
    QMap<QString, QStringList> controls[2];
    const char* files[] = {"LabelJPN.ini", "LabelENG.ini"};
    for (int f = 0; f < 2; ++f) {
        const QString path = buildProgramDir() + QLatin1Char('/') + QLatin1String(files[f]);
        ASSERT_TRUE(QFile::exists(path)) << files[f];
        for (const QString& section : plat::profileGetSectionNames(path)) {
            for (const QString& line : plat::profileGetSection(section, path)) {
                // Blank lines are skipped. Comment lines give no entry and are not counted, and a
                // line that throws fails the test with that line printed.
                if (line.isEmpty())
                    continue;
                std::optional<LabelIniEntry> entry;
                EXPECT_NO_THROW(entry = cfg::parseLabelIniLine(line)) << line.toStdString();
                if (entry) {
                    EXPECT_FALSE(entry->fontName.isEmpty()) << line.toStdString();
                    controls[f][section] << entry->control + QLatin1Char('@') + QString::number(entry->index);
                }
            }
        }
    }
    // Without this check, two files that both read as empty would compare equal and pass.
    EXPECT_FALSE(controls[0].isEmpty());
    EXPECT_EQ(controls[0], controls[1]);
}

} // namespace

namespace {

// A label file cut short is named at the start, left as it is, and gives no window any
// of its texts: a window keeps its built-in ones rather than a part of the file's. The
// whole file is checked without a word and applied.
TEST_F(LabelIniApplyTest, ALabelFileCutShortIsNamedAtTheStartAndGivesNoTexts)
{
    // The message texts are loaded so the expected parts can be fetched with
    // fncFenwickLoadResString.
    ASSERT_TRUE(loadLanguage(true));
    QFile delivered(buildProgramDir() + QStringLiteral("/LabelJPN.ini"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    const QByteArray whole = delivered.readAll();
    // The cut keeps the delivered file up to, but not including, the "[frmLog]" header, so that
    // section and everything after it are missing.
    const QByteArray cut = whole.left(whole.indexOf("[frmLog]"));
    ScriptedBoxes boxes;
    QDialog window;
    // fraLogging in frmFolder has a text in the delivered file, which the whole pass shows by
    // changing it.
    window.setObjectName(QStringLiteral("frmFolder"));
    auto* frame = new QLabel(QStringLiteral("built in"), &window);
    frame->setObjectName(QStringLiteral("fraLogging"));
    // The cut file is tried first and then the whole file, in the same window. Each pass rewrites
    // the file and resets the label and the recorded boxes, so the whole pass shows the cut's
    // effect does not carry over.
    for (const QByteArray& bytes : {cut, whole}) {
        {
            QFile file(dir.filePath(gStrLabelFile));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        boxes.clear();
        frame->setText(QStringLiteral("built in"));
        // The check runs before the apply, so the apply already knows whether the file was found
        // damaged.
        cfg::checkLabelFile();
        subApplyLabelIni(&window);
        if (bytes == cut) {
            // The cut gives exactly one message. It names the path and the missing section after
            // its reason text, and the file on disk keeps the cut bytes.
            ASSERT_EQ(boxes.shown().size(), 1);
            const QString text = boxes.shown()[0].text;
            EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileDamagedNotUsed))) << text.toStdString();
            EXPECT_TRUE(text.contains(dir.filePath(gStrLabelFile))) << text.toStdString();
            EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kDamageLacksSections) + QStringLiteral("[frmLog]")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kDeliveredFileLeftAsIs))) << text.toStdString();
            EXPECT_EQ(frame->text(), QStringLiteral("built in"));
            QFile left(dir.filePath(gStrLabelFile));
            ASSERT_TRUE(left.open(QIODevice::ReadOnly));
            EXPECT_EQ(left.readAll(), cut);
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
            EXPECT_NE(frame->text(), QStringLiteral("built in"));
        }
    }
    // The check's remembered result is cleared so later tests start without it.
    cfg::resetLabelFileCheck();
}

} // namespace
