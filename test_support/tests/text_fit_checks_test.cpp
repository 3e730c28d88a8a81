// The measure of the window test: it reports a caption that does not fit and passes one
// that does, for the kinds of control it knows.
#include "test_support/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// All the cases share one caption, so every size below is worked out from its width in the
// window's font.
const QString kText = QStringLiteral("Self-Trigger Level");

// Width in pixels of kText in the control's font; cases add or take off a few pixels so that the
// text lands just inside or just outside its control.
int textWidth(const QWidget& w)
{
    return QFontMetrics(w.font()).horizontalAdvance(kText);
}

// A case holds a description for the failure message, a builder that places controls in the
// window, and whether any finding is expected.
struct FitCase {
    const char* what;
    std::function<void(QWidget& window)> build;
    bool misfit;
};

class TextFitChecks : public ::testing::TestWithParam<FitCase> {};

// A case passes when the misfits and overlaps found together are non-empty exactly when misfit is
// true; the findings are printed when it fails.
TEST_P(TextFitChecks, ReportsOnlyWhatDoesNotFit)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    // With the window 400 wide, the push button case at x 360 and width 80 reaches 40 pixels past
    // its right edge.
    window.resize(400, 300);
    GetParam().build(window);
    const QStringList found = textfit::misfits(&window) + textfit::overlaps(&window);
    EXPECT_EQ(!found.isEmpty(), GetParam().misfit) << GetParam().what << ": " << found.join(QLatin1Char('\n')).toStdString();
}

// Places a label named lblTest at 10,10 in the given size; with wrap, a narrow label can flow onto
// more lines, so its height decides whether it fits.
QLabel* label(QWidget& window, int width, int height, bool wrap = false)
{
    auto* l = new QLabel(kText, &window);
    l->setObjectName(QStringLiteral("lblTest"));
    l->setWordWrap(wrap);
    l->setGeometry(10, 10, width, height);
    return l;
}

// Cases are named by their index because the descriptions hold spaces, which GoogleTest does not
// accept in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Controls, TextFitChecks,
    ::testing::Values(
        FitCase{"a label as wide as its text", [](QWidget& w) { label(w, textWidth(w) + 2, 24); }, false},
        FitCase{"a label narrower than its text", [](QWidget& w) { label(w, textWidth(w) - 4, 24); }, true},
        FitCase{"a hidden narrow label", [](QWidget& w) { label(w, 20, 24)->hide(); }, false},
        FitCase{"a label too low for its line", [](QWidget& w) { label(w, textWidth(w) + 2, 6); }, true},
        FitCase{"a wrapped label with the height for its lines",
                [](QWidget& w) { label(w, textWidth(w) * 2 / 3, 3 * QFontMetrics(w.font()).lineSpacing(), true); }, false},
        FitCase{"a wrapped label one line too low",
                [](QWidget& w) { label(w, textWidth(w) * 2 / 3, QFontMetrics(w.font()).lineSpacing(), true); }, true},
        FitCase{"a check box with room for the indicator and its text",
                [](QWidget& w) {
                    // The size hint leaves room for the indicator and its spacing; the next case
                    // gives only the text's width and is expected to be reported.
                    auto* c = new QCheckBox(kText, &w);
                    c->setGeometry(10, 10, c->sizeHint().width(), 24);
                }, false},
        FitCase{"a check box as wide as its text alone",
                [](QWidget& w) { (new QCheckBox(kText, &w))->setGeometry(10, 10, textWidth(w), 24); }, true},
        FitCase{"a button reaching past its window",
                [](QWidget& w) { (new QPushButton(QStringLiteral("OK"), &w))->setGeometry(360, 10, 80, 26); }, true},
        FitCase{"a check box whose caption runs into the label beside it",
                [](QWidget& w) {
                    auto* c = new QCheckBox(kText, &w);
                    c->setGeometry(10, 10, c->sizeHint().width(), 24);
                    // The label starts 20 pixels before the check box's right end, so it lies over
                    // the caption; the next case leaves a 4-pixel gap and expects nothing.
                    label(w, textWidth(w) + 2, 24)->move(10 + c->sizeHint().width() - 20, 10);
                }, true},
        FitCase{"a check box and a label side by side",
                [](QWidget& w) {
                    auto* c = new QCheckBox(kText, &w);
                    c->setGeometry(10, 10, c->sizeHint().width(), 24);
                    label(w, textWidth(w) + 2, 24)->move(10 + c->sizeHint().width() + 4, 10);
                }, false},
        FitCase{"a right-aligned label whose empty part lies over a left-aligned one",
                [](QWidget& w) {
                    label(w, textWidth(w) + 2, 24);
                    // This label covers the first one's place, but it is 2*w+20 wide and aligned
                    // right, so its text begins about 20 pixels after the first text ends at 10+w;
                    // only its empty part lies over that text.
                    QLabel* right = label(w, 2 * textWidth(w) + 20, 24);
                    right->move(10, 10);
                    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }, false},
        FitCase{"a label whose text runs under a text box",
                [](QWidget& w) { label(w, textWidth(w) + 2, 24); (new QLineEdit(&w))->setGeometry(60, 10, 80, 24); }, true},
        FitCase{"a frame narrower than its caption",
                [](QWidget& w) { (new QGroupBox(kText, &w))->setGeometry(10, 10, textWidth(w) / 2, 80); }, true},
        FitCase{"a frame with a label over its caption",
                [](QWidget& w) {
                    auto* box = new QGroupBox(kText, &w);
                    box->setGeometry(10, 10, 2 * textWidth(w), 80);
                    auto* inside = new QLabel(kText, box);
                    // At y 0 the inner label lies over the frame's caption; the next case puts it
                    // at y 40, below the caption, and expects nothing.
                    inside->setGeometry(4, 0, textWidth(w) + 2, 20);
                }, true},
        FitCase{"a frame with its caption whole and a label below it",
                [](QWidget& w) {
                    auto* box = new QGroupBox(kText, &w);
                    box->setGeometry(10, 10, 2 * textWidth(w), 80);
                    auto* inside = new QLabel(kText, box);
                    inside->setGeometry(10, 40, textWidth(w) + 2, 24);
                }, false},
        FitCase{"a frame whose border runs through its first option",
                [](QWidget& w) {
                    auto* box = new QGroupBox(kText, &w);
                    box->setGeometry(10, 10, 2 * textWidth(w), 80);
                    auto* option = new QRadioButton(QStringLiteral("HIGH"), box);
                    // Level with the line the frame draws below its caption.
                    option->setGeometry(10, QFontMetrics(box->font()).height() / 2, option->sizeHint().width(), 17);
                }, true},
        FitCase{"an option button lower than its indicator",
                [](QWidget& w) {
                    auto* option = new QRadioButton(QStringLiteral("HIGH"), &w);
                    // A height of 6 is lower than the option's indicator, so the control is
                    // expected to be reported.
                    option->setGeometry(10, 10, option->sizeHint().width(), 6);
                }, true},
        FitCase{"a push button over the text of a label",
                [](QWidget& w) {
                    // The empty push button at x 30 lies over the label's text, which starts at x
                    // 10.
                    label(w, textWidth(w) + 2, 24);
                    (new QPushButton(QString(), &w))->setGeometry(30, 10, 40, 24);
                }, true},
        FitCase{"a window too narrow for its title in the desktop's title bar",
                [](QWidget& w) {
                    w.setWindowTitle(kText);
                    // A window only as wide as its title text is expected to be reported, since
                    // the title bar must also hold the desktop's own parts.
                    w.resize(textWidth(w), 100);
                }, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
