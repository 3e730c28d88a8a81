#include "frame/shell/version_dialog.h"

#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/window_layout.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QFontMetrics>
#include <cmath>
#include <exception>

namespace {

QString withDecimal(QString text, const QString& decimalChar)
{
    return text.replace(QLatin1Char('.'), decimalChar.isEmpty() ? QStringLiteral(".") : decimalChar);
}

QString twoDigits(int value)
{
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
    for (size_t channel = 1; channel < versions.size(); ++channel) {
        const double base = channel < baseVersions.size() ? plat::vbVal(baseVersions[channel]) : 0.0;
        const double difference = plat::vbVal(versions[channel]) - base;
        const double thousandths = static_cast<double>(plat::vbRoundHalfEven(difference * 1000).value_or(0)) / 1000;
        lines << plat::vbStr(static_cast<int64_t>(channel)) + fncFenwickLoadResString(2606) + QStringLiteral("   ") +
                     fncFenwickLoadResString(2605) + withDecimal(plat::vbFormat(thousandths, QStringLiteral("0.000")), decimalChar);
    }
    return lines.join(QStringLiteral("\n"));
}

QString shell::unitVersionText(const QString& unitVersion, const QString& decimalChar)
{
    return fncFenwickLoadResString(2605) +
           withDecimal(plat::vbFormat(plat::vbVal(unitVersion), QStringLiteral("0.000")), decimalChar);
}

QString shell::programVersionText(const ProgramVersion& version, bool formatted, const QString& decimalChar)
{
    const QString raw = plat::vbStr(static_cast<int64_t>(version.major)) + QStringLiteral(".") +
                        plat::vbStr(static_cast<int64_t>(version.minor)) + twoDigits(version.revision);
    const QString text = formatted ? plat::vbFormat(plat::vbVal(raw), QStringLiteral("0.000")) : raw;
    return fncFenwickLoadResString(2605) + withDecimal(text, decimalChar);
}

FrmVersion::FrmVersion()
    : ctl::Form(QStringLiteral("frmVersion"))
{
    setCaption(QStringLiteral("Version"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    const char* titles[] = {"AMP SOFT", "IFU", "Fenwick"};
    for (int i = 0; i < 3; ++i) {
        auto* title = lblVersionT.add(i, new ctl::Label(QStringLiteral("lblVersionT"), QString::fromLatin1(titles[i]), this));
        title->setGeometry(12, 12 + 30 * i, 110, 24);
        auto* value = lblVersion.add(i, new ctl::Label(QStringLiteral("lblVersion"), QString(), this));
        value->setGeometry(130, 12 + 30 * i, 220, 24);
    }
    auto* ok = cmdModoru.add(0, new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("OK"), this));
    ok->setGeometry(130, 110, 100, 28);
    ok->setDefaultButton(true);
    ok->onClick = [this] { unload(); };
    resize(370, 150);
    onLoad = [this] {
        subSetFormTexts(name());
        subCenterForm(this);
        core::raiseOpenDialogs();
    };
    onUnload = [](int&) { core::lowerOpenDialogs(); };
}

void FrmVersion::fill()
{
    const int oldHeight = lblVersion(0)->height();
    if (gLngOnline != 0) {
        lblVersion(0)->setText(shell::ampVersionLines(gAryAmpVersion, gAryAmpBaseVersion, gStrDecimal));
        lblVersion(1)->setText(shell::unitVersionText(gStrUnitVersion, gStrDecimal));
        lblVersion(2)->setText(shell::programVersionText(shell::programVersion(), true, gStrDecimal));
    } else {
        lblVersion(0)->setText(QString());
        lblVersion(1)->setText(QString());
        lblVersion(2)->setText(shell::programVersionText(shell::programVersion(), false, gStrDecimal));
    }
    // The amplifier lines size their label; what they need beyond one line moves the
    // rest down and makes the dialog taller.
    const int lines = std::max<int>(1, static_cast<int>(lblVersion(0)->text().count(QLatin1Char('\n'))) + 1);
    const int newHeight = std::max(oldHeight, QFontMetrics(lblVersion(0)->font()).lineSpacing() * lines + 4);
    const int growth = newHeight - oldHeight;
    lblVersion(0)->resize(lblVersion(0)->width(), newHeight);
    if (growth > 0) {
        for (int i = 1; i < 3; ++i) {
            lblVersion(i)->move(lblVersion(i)->x(), lblVersion(i)->y() + growth);
            lblVersionT(i)->move(lblVersionT(i)->x(), lblVersion(i)->y());
        }
        cmdModoru(0)->move(cmdModoru(0)->x(), cmdModoru(0)->y() + growth);
        setHeight(height() + growth * 15.0);
    }
}

void shell::showVersionDialog()
{
    FrmVersion dialog;
    dialog.load();
    dialog.fill();
    dialog.showModal();
}
