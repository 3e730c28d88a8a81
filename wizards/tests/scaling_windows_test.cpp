// The scaling windows as the user meets them: their texts in both languages, the entry
// window's choices, typing and running arbitrary-input scaling, and the wizard walked
// forward and back through its modal windows.
#if __has_include("tools/ampsim/ampsim.h")

#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "test_support/startup_test_support.h"
#include "link/system_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "texts/form_texts.h"
#include "wizards/scaling_windows.h"
#include "wizards/scaling_wizard.h"
#include "test_support/plain_link.h"
#include "wizards/tests/scaling_test_support.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using namespace wiz;
using scalingtest::changes;
using readtest::words;

QString text(long id)
{
    QString t;
    core::resTextExists(id, &t);
    return t;
}

class ScalingWindowsTest : public scalingtest::ScalingFixture {
protected:
    void SetUp() override
    {
        ScalingFixture::SetUp();
        ASSERT_TRUE(startup_test::loadLanguage(true));
    }
    void TearDown() override
    {
        core::resetLanguageLibrary();
        ScalingFixture::TearDown();
    }
    bool boxIs(qsizetype index, long id) const
    {
        return index < boxes.shown().size() && boxes.shown()[index].text.startsWith(text(id));
    }
    startup_test::ScriptedBoxes boxes;
};

TEST_F(ScalingWindowsTest, TextRoutinesCaptionEveryWindowInBothLanguages)
{
    MeasureSession session;
    // The texts need no line: the windows are made over one that was never opened.
    testsupport::PlainLink link;
    for (bool english : {true, false}) {
        ASSERT_TRUE(startup_test::loadLanguage(english));
        FrmScaling entry{link.amp(), *this};
        FrmScalingSub sub{link.amp(), *this};
        FrmScaling3 arbitrary{link.amp(), *this};
        FrmScaling1 first(link.amp(), link.amp(), session, *this);
        FrmScaling2 second(link.amp(), link.amp(), session, *this);
        FrmScalingDialog dialog(link.amp().image().gTypParamImage, ValueTarget::FirstPoint, QStringLiteral("B1"), QString());
        for (const char* name : {"frmScaling", "frmScalingSub", "frmScaling3", "frmScaling1", "frmScaling2",
                                 "frmScalingDialog"})
            subSetFormTexts(QString::fromLatin1(name));
        EXPECT_EQ(entry.windowTitle(), text(2200));
        EXPECT_EQ(entry.optScaling(2)->caption(), text(2207));
        EXPECT_EQ(entry.cmdJikkou->caption(), text(2201));
        EXPECT_EQ(sub.optScalingMode(2)->caption(), text(2458));
        EXPECT_EQ(sub.cmdModoru->caption(), text(2452));
        EXPECT_EQ(arbitrary.cmdJikkou[1]->caption(), text(2352));
        EXPECT_EQ(arbitrary.LabelB1Cmnt->caption(), text(2369));
        EXPECT_EQ(first.cmdSettei2->caption(), text(2254));
        EXPECT_EQ(second.cmdJikkou->caption(), text(2302));
        EXPECT_EQ(dialog.cmbCancel->caption(), text(202));
        // The unit labels all show text 200.
        for (QWidget* w : std::initializer_list<QWidget*>{&arbitrary, &first, &second})
            for (auto* label : w->findChildren<ctl::Label*>()) {
                if (label->objectName().endsWith(QLatin1String("mm"))) {
                    EXPECT_EQ(label->caption(), text(200)) << label->objectName().toStdString();
                }
            }
        // The explanatory bitmaps come from the language library.
        for (QWidget* w : std::initializer_list<QWidget*>{&arbitrary, &first, &second}) {
            auto* image = w->findChild<ctl::ImageBox*>(QStringLiteral("Image1"));
            ASSERT_TRUE(image);
            EXPECT_FALSE(image->picture().isNull()) << w->objectName().toStdString();
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ScalingWindowsTest, EntryWindowOffersTheChoicesOfTheChannel)
{
    openChannel(0, {{0xC025, 100}, {0x8010, 1}});
    FrmScaling entry{amp(), *this};
    entry.load();
    EXPECT_EQ(gIntOpenDialogs, 1);
    EXPECT_TRUE(entry.optScaling.value(0));
    EXPECT_FALSE(entry.optScaling(1)->isEnabled());
    EXPECT_TRUE(entry.optScaling(2)->isEnabled());
    ASSERT_EQ(entry.grdSettei->rows(), 5);
    EXPECT_EQ(entry.grdSettei->textMatrix(2, 0), text(602));
    // Scaling on, New Setting chosen: the scaling row keeps the button face; choosing OFF
    // marks it as about to change.
    EXPECT_EQ(entry.grdSettei->cellBackColorAt(2, 0), ctl::kVbButtonFace);
    entry.optScaling.select(2);
    EXPECT_EQ(entry.grdSettei->cellBackColorAt(2, 1), 0x0000FFFFu);
    sim->clearLog();
    entry.cmdJikkou->onClick();
    EXPECT_EQ(changes(sent()), words("8010=0"));
    EXPECT_TRUE(boxIs(0, 310));
    EXPECT_FALSE(entry.loaded());
    EXPECT_EQ(entry.next(), ScalingStep::Done);
    EXPECT_EQ(gIntOpenDialogs, 0);
}

TEST_F(ScalingWindowsTest, ArbitraryInputWindowChecksThenScales)
{
    openChannel(1);
    FrmScaling3 window{amp(), *this};
    window.load();
    EXPECT_EQ(window.LabelA1Cmnt->caption(), text(618) + QStringLiteral("0.0000") + text(619) + QStringLiteral("1.0000"));
    EXPECT_TRUE(window.LabelB1Cmnt->caption().endsWith(text(620)));
    EXPECT_TRUE(window.optInverse.value(1));
    // A value outside the measured range: message 464, the box keeps its text.
    window.txtA[0]->setText(QStringLiteral("2.0000"));
    window.txtB[0]->setText(QStringLiteral("123.45"));
    sim->clearLog();
    window.cmdJikkou[0]->onClick();
    EXPECT_TRUE(boxIs(0, 464));
    EXPECT_TRUE(window.loaded());
    EXPECT_TRUE(sim->commands().empty());
    window.txtA[0]->setText(QStringLiteral("0.5000"));
    window.cmdJikkou[0]->onClick();
    EXPECT_EQ(changes(sent()), words("C025=12345 C028=5000 C027=2 op41"));
    EXPECT_TRUE(boxIs(1, 309));
    EXPECT_FALSE(window.loaded());
    EXPECT_EQ(gIntOpenDialogs, 0);
}

// The desktop's request to close the arbitrary-input window (a close box its window
// manager shows though the window asks for none) presses its Close: the wizard ends and the
// image keeps the decimal codes it had when the window opened.
TEST_F(ScalingWindowsTest, ClosingTheArbitraryInputWindowIsItsClose)
{
    openChannel(0, {{0xC027, 3}});
    amp().image().gTypParamImage.lngScalingSubPoint = 4;
    amp().image().gTypParamImage.dblScalingSubFactor = 1;
    const int32_t point = amp().image().gTypParamImage.lngScalingPoint;
    FrmScaling3 window{amp(), *this};
    window.load();
    ASSERT_TRUE(window.loaded());
    EXPECT_NE(amp().image().gTypParamImage.lngScalingSubPoint, 4);
    // The desktop offers its close on the window it shows.
    window.show();
    sim->clearLog();
    window.close();
    EXPECT_FALSE(window.loaded());
    EXPECT_EQ(window.next(), ScalingStep::Done);
    EXPECT_EQ(amp().image().gTypParamImage.lngScalingPoint, point);
    EXPECT_EQ(amp().image().gTypParamImage.lngScalingSubPoint, 4);
    EXPECT_EQ(amp().image().gTypParamImage.dblScalingSubFactor, 1);
    EXPECT_EQ(gIntOpenDialogs, 0);
    EXPECT_TRUE(changes(sent()).isEmpty());
}

// An entry that breaks the five-digit rule is refused with the field it stands in, as the
// window names it, in either language; the box keeps the focus.
TEST_F(ScalingWindowsTest, AValueBreakingTheFiveDigitRuleNamesItsField)
{
    const struct {
        bool english;
        const char* scaling;
        const char* measured;
    } languages[] = {{true, "Field: First Scaling Point, Scaling Value (B1)",
                      "Field: Second Scaling POINT, Non-Scaling Value (A2)"},
                     {false, "項目: 1点目, スケーリング値 (B1)", "項目: 2点目, スケーリング前の値 (A2)"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.english ? "English" : "Japanese");
        ASSERT_TRUE(startup_test::loadLanguage(language.english));
        openChannel(1);
        FrmScaling3 window{amp(), *this};
        window.load();
        boxes.clear();
        window.txtA[0]->setText(QStringLiteral("0.5000"));
        window.txtB[0]->setText(QStringLiteral("1234"));   // four digits
        window.cmdJikkou[0]->onClick();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxIs(0, 461));
        EXPECT_TRUE(boxes.shown()[0].text.contains(QString::fromUtf8(language.scaling)))
            << boxes.shown()[0].text.toStdString();
        window.txtB[0]->setText(QStringLiteral("100.00"));
        window.txtA[1]->setText(QStringLiteral("0.500"));   // four digits
        window.txtB[1]->setText(QStringLiteral("200.00"));
        window.cmdJikkou[1]->onClick();
        ASSERT_EQ(boxes.shown().size(), 2);
        EXPECT_TRUE(boxIs(1, 461));
        EXPECT_TRUE(boxes.shown()[1].text.contains(QString::fromUtf8(language.measured)))
            << boxes.shown()[1].text.toStdString();
        EXPECT_TRUE(window.loaded());
        window.cmdModoru->onClick();
    }
}

// The current-values grid of a sensing-mode channel holds five rows. Under an application
// font of a taller line (a Japanese desktop's), its rows take more room than the design
// gives them: the controls below the grid move down and the window grows, so that
// nothing runs into the grid or out of the window.
TEST_F(ScalingWindowsTest, AGridOfTallerRowsPushesTheControlsBelowItDown)
{
    // The application's font comes back however the test ends.
    const struct FontBack {
        QFont font = QApplication::font();
        ~FontBack() { QApplication::setFont(font); }
    } back;
    QFont taller = back.font;
    taller.setPointSizeF(back.font.pointSizeF() * 1.25);
    QApplication::setFont(taller);
    openChannel(0);
    const struct {
        const char* name;
        std::function<ScalingWindow*()> make;
    } windows[] = {
        {"frmScaling", [this] { return new FrmScaling(amp(), *this); }},
        {"frmScalingSub", [this] { return new FrmScalingSub(amp(), *this); }},
        {"frmScaling3", [this] { return new FrmScaling3(amp(), *this); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<ScalingWindow> window(w.make());
        window->load();
        ASSERT_TRUE(window->loaded());
        ASSERT_EQ(window->grdSettei->rows(), 5);
        const QRect grid = window->grdSettei->geometry();
        EXPECT_GE(grid.height(), 5 * window->grdSettei->rowHeight(0));
        const QWidget& outer = *window;
        for (QObject* child : window->children()) {
            const auto* control = qobject_cast<QWidget*>(child);
            if (!control || control == window->grdSettei || control->isWindow())
                continue;
            const QString name = control->accessibleDescription();
            EXPECT_FALSE(control->geometry().intersects(grid)) << name.toStdString() << " runs into the grid";
            EXPECT_LE(control->geometry().bottom(), outer.rect().bottom()) << name.toStdString() << " leaves the window";
        }
        window->unload();
    }
}

TEST_F(ScalingWindowsTest, WizardStepsForwardAndBack)
{
    openChannel(1);
    // Each step: the modal window expected, then what the user does in it.
    struct Step {
        const char* window;
        std::function<void(QWidget*)> act;
    };
    const auto click = [](const char* name) {
        return [name](QWidget* w) { w->findChild<ctl::CommandButton*>(QString::fromLatin1(name))->onClick(); };
    };
    const std::vector<Step> script = {
        {"frmScaling", click("cmdJikkou")},      // New Setting
        {"frmScalingSub", click("cmdModoru")},   // Back
        {"frmScaling", click("cmdJikkou")},
        {"frmScalingSub", click("cmdJikkou")},   // Arbitrary Input
        {"frmScaling3", click("cmdModoru")},     // Back to the start
        {"frmScaling", click("cmdTojiru")},
    };
    QStringList seen;
    size_t next = 0;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (next >= script.size()) {
            // Off the script: end the wizard rather than wait.
            static_cast<ctl::Form*>(modal)->unload();
            return;
        }
        seen << modal->objectName();
        const Step& step = script[next++];
        if (modal->objectName() == QLatin1String(step.window))
            step.act(modal);
        else
            static_cast<ctl::Form*>(modal)->unload();
    });
    driver.start();
    openScalingWizard(amp(), amp(), *this);
    driver.stop();
    EXPECT_EQ(seen, words("frmScaling frmScalingSub frmScaling frmScalingSub frmScaling3 frmScaling"));
    EXPECT_EQ(gIntOpenDialogs, 0);
    EXPECT_TRUE(changes(sent()).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace

#endif
