// The form-text dispatcher and the frame windows' text routines over small stand-in
// windows that carry the control names of the real ones.
#include "frame/core/language_library.h"
#include "test_support/startup_test_support.h"
#include "texts/form_texts.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <stdexcept>

using namespace startup_test;

namespace {

// Every helper-made control starts with the text "layout", so a test can tell a caption the
// routine set from one it left alone.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(QStringLiteral("layout"), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Takes a QString because array members are named like "lblVersionT(0)".
QLabel* label(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(QStringLiteral("layout"), parent);
    l->setObjectName(name);
    return l;
}

// Runs each test once per language: false loads the Japanese library and true the English one.
class FormTextsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadLanguage(english()));
        gStrFontName = fncFenwickLoadResString(100);   // as the start-up window's routine left it
    }
    // Restores Japanese after each test, so later tests start from the same library.
    void TearDown() override { ASSERT_TRUE(loadLanguage(false)); }
    bool english() const { return GetParam(); }
    // Collects the message boxes the routines raise. Tests expect it to be empty when every text
    // was found.
    ScriptedBoxes boxes;
};

// Window names are matched case-sensitively. The font size differs by language: 8 for English and
// 9 for Japanese.
TEST_P(FormTextsTest, StartUpRoutineSetsTheFontAndTheTextsOfBothWindows)
{
    QWidget startUp;
    startUp.setObjectName(QStringLiteral("frmStartUp"));
    QPushButton* cmdEnd = button(&startUp, "cmdEnd");
    // The dialog is a separate top-level window, yet the start-up routine reaches its cmdRetry
    // too.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmStartUpDialog"));
    QPushButton* cmdRetry = button(&dialog, "cmdRetry");

    subSetFormTexts(QStringLiteral("frmstartup"));   // case differs: nothing happens
    EXPECT_EQ(cmdEnd->text(), QStringLiteral("layout"));

    subSetFormTexts(QStringLiteral("frmStartUp"));
    EXPECT_EQ(gStrFontName, fncFenwickLoadResString(100));
    EXPECT_EQ(cmdEnd->text(), fncFenwickLoadResString(202));
    EXPECT_EQ(cmdEnd->font().family(), gStrFontName);
    EXPECT_EQ(cmdEnd->font().pointSize(), english() ? 8 : 9);
    EXPECT_EQ(cmdRetry->text(), fncFenwickLoadResString(519));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Brisvane"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Toolbar buttons are addressed by position with separators skipped. The separator after button 2
// does not shift the texts, and only the first five buttons get texts.
TEST_P(FormTextsTest, MainWindowRoutineAddressesToolbarButtonsByPositionAndMenusByName)
{
    QMainWindow main;
    main.setObjectName(QStringLiteral("frmMAIN"));
    main.setCentralWidget(new QMdiArea(&main));
    auto* bar = main.addToolBar(QStringLiteral("layout"));
    bar->setObjectName(QStringLiteral("barToolbar"));
    for (int i = 1; i <= 7; ++i) {
        bar->addAction(QStringLiteral("button %1").arg(i));
        if (i == 2)
            bar->addSeparator();
    }
    QMenu* file = main.menuBar()->addMenu(QStringLiteral("layout"));
    file->setObjectName(QStringLiteral("M_FILE"));
    QAction* hold = file->addAction(QStringLiteral("layout"));
    hold->setObjectName(QStringLiteral("M_GRAPH_HOLD"));
    QAction* config = file->addAction(QStringLiteral("config"));
    config->setObjectName(QStringLiteral("M_CONFIG"));

    auto* cdlExp = new QObject(&main);   // a common dialog: a named object, no widget
    cdlExp->setObjectName(QStringLiteral("cdlExp"));

    subSetFormTexts(QStringLiteral("frmMAIN"));
    EXPECT_EQ(main.windowTitle(), fncFenwickLoadResString(2100));
    EXPECT_EQ(cdlExp->property("DialogTitle").toString(), fncFenwickLoadResString(2107));
    EXPECT_EQ(cdlExp->property("FontName").toString(), gStrFontName);
    QStringList captions;
    for (QAction* action : bar->actions()) {
        if (!action->isSeparator())
            captions << action->text();
    }
    EXPECT_EQ(captions.mid(0, 5), QStringList({fncFenwickLoadResString(2101), fncFenwickLoadResString(2102),
                                               fncFenwickLoadResString(2103), fncFenwickLoadResString(2104),
                                               fncFenwickLoadResString(2105)}));
    EXPECT_EQ(captions.mid(5), QStringList({QStringLiteral("button 6"), QStringLiteral("button 7")}));
    EXPECT_EQ(file->title(), fncFenwickLoadResString(2113));
    // The menu text is the language text with "(&H)" appended. M_CONFIG, which the routine does
    // not address, stays "config".
    EXPECT_EQ(hold->text(), fncFenwickLoadResString(1708) + QStringLiteral("(&H)"));
    EXPECT_EQ(config->text(), QStringLiteral("config"));
}

// Array members are found either by an object name with the index in parentheses or by an Index
// property. lblVersion with Index 1 only gets its font.
TEST_P(FormTextsTest, VersionRoutineReachesControlArrayMembersByIndex)
{
    QDialog version;
    version.setObjectName(QStringLiteral("frmVersion"));
    QLabel* byName[3];
    for (int i = 0; i < 3; ++i)
        byName[i] = label(&version, QStringLiteral("lblVersionT(%1)").arg(i));
    QLabel* byProperty = label(&version, QStringLiteral("lblVersion"));
    byProperty->setProperty("Index", 1);
    QPushButton* back = button(&version, "cmdModoru");
    back->setProperty("Index", 0);

    subSetFormTexts(QStringLiteral("frmVersion"));
    EXPECT_EQ(version.windowTitle(), QStringLiteral("Brisvane"));
    // The rows hold the amplifiers', the interface unit's and the program's versions.
    EXPECT_EQ(byName[0]->text(), fncFenwickLoadResString(2602));
    EXPECT_EQ(byName[1]->text(), fncFenwickLoadResString(2604));
    EXPECT_EQ(byName[2]->text(), QStringLiteral("Brisvane"));
    EXPECT_EQ(back->text(), fncFenwickLoadResString(2601));
    EXPECT_EQ(byProperty->text(), QStringLiteral("layout"));   // font only
    EXPECT_EQ(byProperty->font().family(), gStrFontName);
}

// The label's text is lines joined by CR LF: 13 parts, with part 8 empty as a blank line.
TEST_P(FormTextsTest, ConfirmationRoutineComposesTheLinesOfItsMessage)
{
    QDialog window;
    window.setObjectName(QStringLiteral("frmConfirmation"));
    QLabel* lines = label(&window, QStringLiteral("lblMsg2"));
    subSetFormTexts(QStringLiteral("frmConfirmation"));
    const QStringList parts = lines->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(parts.size(), 13);
    EXPECT_EQ(parts.first(), fncFenwickLoadResString(1302));
    EXPECT_EQ(parts.at(8), QString());
    EXPECT_EQ(parts.at(11), fncFenwickLoadResString(1312));
    EXPECT_EQ(window.windowTitle(), fncFenwickLoadResString(1300));
}

// Names the instances English and Japanese by the parameter.
INSTANTIATE_TEST_SUITE_P(Languages, FormTextsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

// The dispatcher's list holds 58 names and lookups are case-sensitive. An unknown or empty name
// runs nothing and shows no box.
TEST(FormTextDispatcher, KnowsTheWindowNamesAndIgnoresOthers)
{
    const QStringList& names = texts::formTextWindowNames();
    EXPECT_EQ(names.size(), 58);
    EXPECT_EQ(names.first(), QStringLiteral("frmDigMain"));
    EXPECT_EQ(names.last(), QStringLiteral("frmBankNameChange"));
    EXPECT_TRUE(texts::hasFormTextRoutine(QStringLiteral("frmLoging")));
    EXPECT_FALSE(texts::hasFormTextRoutine(QStringLiteral("frmloging")));
    ScriptedBoxes boxes;
    subSetFormTexts(QStringLiteral("frmNoSuchWindow"));
    subSetFormTexts(QString());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// runWindowFormTexts runs the given routine only for a listed name without a built-in routine, and
// returns true. An exception from the routine becomes one box that carries its message.
TEST(FormTextDispatcher, RunsAWindowsOwnRoutineOnlyForANameWithoutOne)
{
    int runs = 0;
    const QString name = QStringLiteral("frmIchiran3");
    EXPECT_FALSE(texts::hasFormTextRoutine(name));
    EXPECT_TRUE(texts::runWindowFormTexts(name, [&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    // Names outside the list and names with a routine of their own run none.
    ScriptedBoxes boxes;
    EXPECT_FALSE(texts::runWindowFormTexts(QStringLiteral("frmNoSuchWindow"), [&runs] { runs += 10; }));
    EXPECT_FALSE(texts::runWindowFormTexts(QStringLiteral("frmLoging"), [&runs] { runs += 10; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // A window's routine's error is reported like a built-in one's.
    EXPECT_TRUE(texts::runWindowFormTexts(name, [] { throw std::runtime_error("broken"); }));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("broken")));
}

} // namespace

namespace {

// With a QLabel named frmLoging inside frmMAIN and a QDialog of the same name, the dialog gets the
// title and the label's window title stays empty.
TEST(FormTextWindows, AWindowIsPreferredToAControlOfTheSameName)
{
    // Loads the Japanese library, since this test stands outside the parameterized fixture.
    ASSERT_TRUE(loadLanguage(false));
    QMainWindow main;
    main.setObjectName(QStringLiteral("frmMAIN"));
    auto* frame = new QLabel(&main);
    frame->setObjectName(QStringLiteral("frmLoging"));   // a control that carries a window's name
    QDialog window;
    window.setObjectName(QStringLiteral("frmLoging"));
    subSetFormTexts(QStringLiteral("frmLoging"));
    EXPECT_EQ(window.windowTitle(), fncFenwickLoadResString(2000));
    EXPECT_TRUE(frame->windowTitle().isEmpty());
}

} // namespace
