// The text routines of the windows the dispatcher knows but the program never makes (the
// amplifier choice and the numeric data dialog), row by row on a window built here with
// the control names the routine uses: which text lands on which control, and which font
// (name, size, one point less or two more) each control gets; controls the routine must
// leave alone keep their layout text and font. The routines of the program's own
// windows are checked on those windows (app/tests/window_text_rows_test.cpp).
#include "frame/core/language_library.h"
#include "test_support/startup_test_support.h"
#include "link/system_image.h"
#include "texts/form_texts.h"
#include "test_support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>
#include <memory>
#include <ostream>
#include <vector>

using namespace startup_test;


namespace {

const QString kLayoutText = QStringLiteral("layout");
const QString kLayoutFamily = QStringLiteral("Layout Face");
constexpr int kLayoutSize = 20;

enum class Kind { Label, Button, Option, Check, Frame, TextBox, Combo, Grid, Dialog };

// The font a row gives: none, N, N S, N S-1, N S+2.
enum class Font { Keep, Name, NameSize, NameSmaller, NameLarger };

// One row of a routine's table. text: "-" leaves the layout text, "" empties it, a
// number is that language text, "a+b" joins, CRLF is a line break, 'x' a literal.
struct Row {
    const char* control;   // "window" for the window's own caption and font
    int index;             // -1: not an array element
    Kind kind;
    const char* text;
    Font font;
};

struct WindowCase {
    const char* window;
    std::vector<Row> rows;
    int graphNumber = -1;   // a graph window: its number (the routine takes it)
};

QString expectedText(const QString& idText)
{
    QString out;
    for (const QString& part : idText.split(QLatin1Char('+'))) {
        if (part == QLatin1String("CRLF"))
            out += QStringLiteral("\r\n");
        else if (part.startsWith(QLatin1Char('\'')))
            out += part.mid(1, part.size() - 2);
        else
            out += fncFenwickLoadResString(part.toLong());
    }
    return out;
}

QWidget* makeControl(const Row& row, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: w = new QLabel(kLayoutText, parent); break;
    case Kind::Button: w = new QPushButton(kLayoutText, parent); break;
    case Kind::Option: w = new QRadioButton(kLayoutText, parent); break;
    case Kind::Check: w = new QCheckBox(kLayoutText, parent); break;
    case Kind::Frame: w = new QGroupBox(kLayoutText, parent); break;
    case Kind::TextBox: w = new QLineEdit(kLayoutText, parent); break;
    case Kind::Combo: w = new QComboBox(parent); break;
    case Kind::Grid: w = new QTableWidget(parent); break;
    case Kind::Dialog: return nullptr;
    }
    w->setObjectName(QString::fromLatin1(row.control));
    if (row.index >= 0)
        w->setProperty("Index", row.index);
    w->setFont(QFont(kLayoutFamily, kLayoutSize));
    return w;
}

QString shownText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* f = qobject_cast<const QGroupBox*>(w))
        return f->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (w->isWindow())
        return w->windowTitle();
    return kLayoutText;
}

class WindowTextRows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadLanguage(GetParam()));
        gStrFontName = fncFenwickLoadResString(100);
        ASSERT_NE(gStrFontName, kLayoutFamily);
        image.gLngOnline = 1;
    }
    void TearDown() override
    {
        ASSERT_TRUE(loadLanguage(false));
    }

    // Builds the stand-in, runs the dispatcher with its name and checks every row.
    void check(const WindowCase& c)
    {
        SCOPED_TRACE(c.window);
        QWidget window;
        window.setObjectName(QString::fromLatin1(c.window));
        window.setWindowTitle(kLayoutText);
        window.setFont(QFont(kLayoutFamily, kLayoutSize));
        std::vector<std::pair<const Row*, QObject*>> controls;
        for (const Row& row : c.rows) {
            if (QString::fromLatin1(row.control) == QLatin1String("window")) {
                controls.push_back({&row, &window});
            } else if (row.kind == Kind::Dialog) {
                auto* dialog = new QObject(&window);
                dialog->setObjectName(QString::fromLatin1(row.control));
                controls.push_back({&row, dialog});
            } else {
                controls.push_back({&row, makeControl(row, &window)});
            }
        }
        if (c.graphNumber >= 0) {
            window.setProperty("Form_No", c.graphNumber);
            subSetFormTexts_frmGrp_A(image, static_cast<int16_t>(c.graphNumber));
        } else {
            subSetFormTexts(QString::fromLatin1(c.window), image);
        }
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().first().text.toStdString();
        for (const auto& [row, object] : controls) {
            const std::string where = std::string(row->control) + (row->index >= 0 ? "(" + std::to_string(row->index) + ")" : "");
            if (row->kind == Kind::Dialog) {
                EXPECT_EQ(object->property("FontName").toString(), gStrFontName) << where;
                continue;
            }
            auto* w = static_cast<QWidget*>(object);
            const QString idText = QString::fromUtf8(row->text);
            if (row->kind != Kind::Combo && row->kind != Kind::Grid) {
                if (idText != QLatin1String("-")) {
                    EXPECT_EQ(shownText(w), idText.isEmpty() ? QString() : expectedText(idText)) << where;
                } else {
                    EXPECT_EQ(shownText(w), kLayoutText) << where << ": the routine leaves its text";
                }
            }
            const QFont font = w->font();
            EXPECT_EQ(font.family(), row->font == Font::Keep ? kLayoutFamily : gStrFontName) << where;
            int size = kLayoutSize;
            switch (row->font) {
            case Font::Keep:
            case Font::Name: break;
            case Font::NameSize: size = gIntFontSize; break;
            case Font::NameSmaller: size = gIntFontSize - 1; break;
            case Font::NameLarger: size = gIntFontSize + 2; break;
            }
            EXPECT_EQ(font.pointSize(), size) << where;
        }
    }

    ScriptedBoxes boxes;
    lnk::SystemImage image;   // online, channel 1 of type 0
};

using K = Kind;
using F = Font;

// The routines whose window the program never makes.
const std::vector<WindowCase>& windowsNeverMade()
{
    static const std::vector<WindowCase> cases = {
        {"frmAMPSelect",
         {{"Label4", -1, K::Label, "651", F::NameSize}, {"cmbAmp", -1, K::Combo, "-", F::Name},
          {"cmdNO", -1, K::Button, "2551", F::NameSize}, {"cmdOK", -1, K::Button, "204", F::NameSize}}},
        {"frmDialogData",
         {{"window", -1, K::Label, "1450", F::Name},     {"cmdCancel", -1, K::Button, "202", F::Name},
          {"cmdOK", -1, K::Button, "201", F::Name},       {"lblHani", -1, K::Label, "-", F::NameSize},
          {"lblTitle", -1, K::Label, "1451", F::NameSize}, {"txtData", -1, K::TextBox, "-", F::Name}}},
    };
    return cases;
}

TEST_P(WindowTextRows, WindowsTheProgramNeverMakes)
{
    for (const WindowCase& c : windowsNeverMade())
        check(c);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextRows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
