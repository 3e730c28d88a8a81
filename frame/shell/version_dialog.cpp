/*
 * Builds and shows the Version dialog. The shell functions turn amplifier, interface-unit and
 * program versions into display text, and FrmVersion holds three title labels, three value labels
 * and one OK button. showVersionDialog loads the form, whose load handler sets its texts, lays it
 * out, centres it and raises the open dialogs. It then fills in the values, which lays the dialog
 * out again, and shows it modally. fitToTexts takes every position from the current texts, so it
 * has to run after any text changes.
 */
#include "frame/shell/version_dialog.h"

#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/window_layout.h"
#include "link/system_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

QString withDecimal(QString text, const QString& decimalChar)
{
    // An empty decimal character leaves the points as they are.
    return text.replace(QLatin1Char('.'), decimalChar.isEmpty() ? QStringLiteral(".") : decimalChar);
}

QString twoDigits(int value)
{
    // Pads to two digits with the "00" pattern, so 5 becomes "05".
    return plat::vbFormat(value, QStringLiteral("00"));
}

} // namespace

ProgramVersion shell::programVersion()
{
    return ProgramVersion{1, 0, 0};
}

QString shell::ampVersionLines(const std::vector<QString>& versions, const std::vector<QString>& baseVersions,
                           const QString& decimalChar)
{
    QStringList lines;
    // Element 0 is skipped, and a channel with no entry in baseVersions gets a base of 0, so three
    // versions give two lines, for channels 1 and 2.
    for (size_t channel = 1; channel < versions.size(); ++channel) {
        const double base = channel < baseVersions.size() ? plat::vbVal(baseVersions[channel]) : 0.0;
        lines << plat::vbStr(static_cast<int64_t>(channel)) + fncFenwickLoadResString(2606) + QStringLiteral("   ") +
                     fncFenwickLoadResString(2605) + withDecimal(versionAboveBase(plat::vbVal(versions[channel]), base), decimalChar);
    }
    return lines.join(QStringLiteral("\n"));
}

QString shell::versionAboveBase(double version, double baseVersion)
{
    const double difference = version - baseVersion;
    // Rounds half-even to thousandths, with 0 when rounding gives no value. For example, 2.1234
    // minus base 1.0 gives 1123.4 thousandths, which rounds to 1123 and shows as "1.123".
    const double thousandths = static_cast<double>(plat::vbRoundHalfEven(difference * 1000).value_or(0)) / 1000;
    return plat::vbFormat(thousandths, QStringLiteral("0.000"));
}

QString shell::unitVersionText(const QString& unitVersion, const QString& decimalChar)
{
    return fncFenwickLoadResString(2605) +
           withDecimal(plat::vbFormat(plat::vbVal(unitVersion), QStringLiteral("0.000")), decimalChar);
}

QString shell::programVersionText(const ProgramVersion& version, bool formatted, const QString& decimalChar)
{
    // The revision is always padded to two digits and written straight after the minor number,
    // with no separator between them.
    const QString raw = plat::vbStr(static_cast<int64_t>(version.major)) + QStringLiteral(".") +
                        plat::vbStr(static_cast<int64_t>(version.minor)) + twoDigits(version.revision);
    // Formatted text goes through vbVal, so the result always has three decimals whatever the
    // revision gives.
    const QString text = formatted ? plat::vbFormat(plat::vbVal(raw), QStringLiteral("0.000")) : raw;
    return fncFenwickLoadResString(2605) + withDecimal(text, decimalChar);
}

namespace {

// These are pixel spacings used only by fitToTexts.
constexpr int kMargin = 12;
constexpr int kColumnGap = 16;
constexpr int kRowGap = 6;

} // namespace

FrmVersion::FrmVersion()
    : ctl::Form(QStringLiteral("frmVersion"))
{
    setCaption(QStringLiteral("Version"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    // These starting positions are only placeholders, because fitToTexts replaces every geometry
    // once the texts are known.
    const char* titles[] = {"AMP SOFT", "IFU", "Fenwick"};
    for (int i = 0; i < 3; ++i) {
        auto* title = lblVersionT.add(i, new ctl::Label(QStringLiteral("lblVersionT"), QString::fromLatin1(titles[i]), this));
        title->setGeometry(kMargin, kMargin + 30 * i, 110, 24);
        auto* value = lblVersion.add(i, new ctl::Label(QStringLiteral("lblVersion"), QString(), this));
        value->setGeometry(130, kMargin + 30 * i, 220, 24);
    }
    auto* ok = cmdModoru.add(0, new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("OK"), this));
    ok->setGeometry(130, 110, 100, 28);
    ok->setDefaultButton(true);
    ok->setCancelButton(true);   // Escape closes the dialog as OK does
    ok->onClick = [this] { unload(); };
    setFixedSize(370, 150);   // the fixed border holds the window at the size it is given
    // Texts are set before fitting, and fitting happens before centring, so the dialog is centred
    // at its final size.
    onLoad = [this] {
        subSetFormTexts(name());
        fitToTexts();
        subCenterForm(this);
        core::raiseOpenDialogs();
    };
    // This undoes the raiseOpenDialogs call made on load.
    onUnload = [](int&) { core::lowerOpenDialogs(); };
}

void FrmVersion::fitToTexts()
{
    // Each row as high as its value's lines (at least one line); the titles in one
    // column as wide as the widest, the values beside them; the dialog around them.
    int titleWidth = 0;
    for (int i = 0; i < 3; ++i)
        titleWidth = std::max(titleWidth, lblVersionT(i)->fontMetrics().horizontalAdvance(lblVersionT(i)->text()));
    const int valueLeft = kMargin + titleWidth + kColumnGap;
    int valueWidth = 0;
    int top = kMargin;
    for (int i = 0; i < 3; ++i) {
        ctl::Label* value = lblVersion(i);
        // The label's own measure of its lines: as the label lays them out, a line may be
        // a pixel higher than its font's metrics say.
        const QSize text = value->text().isEmpty() ? QSize() : value->sizeHint();
        valueWidth = std::max(valueWidth, text.width());
        // An empty value gives an invalid QSize of height -1, so the row takes the title's font
        // height, plus 4 either way.
        const int rowHeight = std::max(lblVersionT(i)->fontMetrics().height(), text.height()) + 4;
        lblVersionT(i)->setGeometry(kMargin, top, titleWidth + 4, lblVersionT(i)->fontMetrics().height() + 4);
        // The width stays 0 until the widest value is known, and the loop below sets it.
        value->setGeometry(valueLeft, top, 0, rowHeight);
        top += rowHeight + kRowGap;
    }
    ctl::CommandButton* ok = cmdModoru(0);
    const int buttonWidth = std::max(100, ok->sizeHint().width());
    // For example, a title width of 60 gives valueLeft 88; a widest value of 200 gives 292, which
    // beats 12 + 100, so the content width is 292 + 12 = 304.
    const int contentWidth = std::max(valueLeft + valueWidth + 4, kMargin + buttonWidth) + kMargin;
    for (int i = 0; i < 3; ++i)
        lblVersion(i)->resize(contentWidth - kMargin - valueLeft, lblVersion(i)->height());
    // The button is centred horizontally one row gap below the last row, and is at least 100 by 28
    // pixels.
    ok->setGeometry((contentWidth - buttonWidth) / 2, top + kRowGap, buttonWidth, std::max(28, ok->sizeHint().height()));
    const int contentHeight = ok->y() + ok->height() + kMargin;
    setFixedSize(contentWidth, contentHeight);   // a fixed dialog border
}

void FrmVersion::fill(const lnk::SystemImage& image)
{
    // When offline, the amplifier and unit rows are blank and the program version keeps its
    // unformatted text.
    if (image.gLngOnline != 0) {
        lblVersion(0)->setText(shell::ampVersionLines(image.gAryAmpVersion, image.gAryAmpBaseVersion, gStrDecimal));
        lblVersion(1)->setText(shell::unitVersionText(image.gStrUnitVersion, gStrDecimal));
        lblVersion(2)->setText(shell::programVersionText(shell::programVersion(), true, gStrDecimal));
    } else {
        lblVersion(0)->setText(QString());
        lblVersion(1)->setText(QString());
        lblVersion(2)->setText(shell::programVersionText(shell::programVersion(), false, gStrDecimal));
    }
    // The amplifier lines make their row taller; the rows below, the button and the
    // dialog move down by as much.
    fitToTexts();
}

void shell::showVersionDialog(const lnk::SystemImage& image)
{
    // The dialog lives on the stack for this call only, and fill comes after load so that its
    // layout is the last one before the dialog is shown.
    FrmVersion dialog;
    dialog.load();
    dialog.fill(image);
    dialog.showModal();
}
