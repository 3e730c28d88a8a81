/*
 * Builds the dialog that edits the decimal character and the field delimiter, checks a changed
 * pair with shell::checkSpecialChars and the CP932 file test, and on the user's Yes writes it
 * through fnkWriteSpecialChar. The boxes take gStrDecimal and gStrDelimit when the form loads, and
 * an empty box stands for the current character, both when it loses focus and on OK. The globals
 * hold the new pair only for the duration of the write, so the running program keeps the old one.
 * showConfigurationDialog loads the form and shows it modally.
 */
#include "frame/shell/configuration_dialog.h"

#include "frame/config/app_config_files.h"
#include "frame/core/ansi_text_check.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/write_refusal.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/text_box.h"
#include "texts/form_texts.h"

#include <QFont>
#include <exception>

namespace {

// The characters neither field may hold: digits, both signs, both quotes and white space.
bool unusable(QChar c)
{
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('"') ||
           c == QLatin1Char('\'') || c.isSpace() || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Builds the warning from language-library texts: Equal joins two texts with " = ",
// UnusableDecimal quotes the decimal, and any other problem, NotOneCharacter included, quotes the
// delimiter.
QString problemText(SpecialCharProblem problem, const QString& decimal, const QString& delimiter)
{
    const QString nl = QStringLiteral("\n");
    switch (problem) {
    case SpecialCharProblem::Equal:
        return fncFenwickLoadResString(2652) + QStringLiteral(" = ") + fncFenwickLoadResString(2653);
    case SpecialCharProblem::UnusableDecimal:
        return fncFenwickLoadResString(483) + nl + fncFenwickLoadResString(2652) + QStringLiteral(": \"") + decimal +
               QStringLiteral("\"");
    default:
        return fncFenwickLoadResString(483) + nl + fncFenwickLoadResString(2653) + QStringLiteral(": \"") + delimiter +
               QStringLiteral("\"");
    }
}

} // namespace

SpecialCharProblem shell::checkSpecialChars(const QString& decimal, const QString& delimiter)
{
    // The checks run in this order and the first failing one decides: "1" for both gives
    // UnusableDecimal, not Equal, while a comma for both gives Equal.
    if (decimal.size() != 1 || delimiter.size() != 1)
        return SpecialCharProblem::NotOneCharacter;
    if (unusable(decimal[0]))
        return SpecialCharProblem::UnusableDecimal;
    if (unusable(delimiter[0]))
        return SpecialCharProblem::UnusableDelimiter;
    if (decimal == delimiter)
        return SpecialCharProblem::Equal;
    return SpecialCharProblem::None;
}

FrmConfiguration::FrmConfiguration()
    : ctl::Form(QStringLiteral("frmConfiguration"))
{
    setCaption(QStringLiteral("Configuration"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setFixedSize(260, 150);
    fraConfig = new ctl::Frame(QStringLiteral("fraConfig"), QString(), this);
    fraConfig->setGeometry(8, 8, 244, 90);
    lblDecimal = new ctl::Label(QStringLiteral("lblDecimal"), QStringLiteral("Decimal"), fraConfig);
    lblDecimal->setGeometry(10, 24, 120, 24);
    lblDelimit = new ctl::Label(QStringLiteral("lblDelimit"), QStringLiteral("Delimit"), fraConfig);
    lblDelimit->setGeometry(10, 56, 120, 24);
    QFont boxFont(QStringLiteral("Arial"), 15);
    boxFont.setBold(true);
    txtDecimal = new ctl::TextBox(QStringLiteral("txtDecimal"), fraConfig);
    txtDelimit = new ctl::TextBox(QStringLiteral("txtDelimit"), fraConfig);
    int top = 20;
    // The two boxes stand 34 pixels apart, at tops 20 and 54; MaxLength 1 limits typing to one
    // character.
    for (ctl::TextBox* box : {txtDecimal, txtDelimit}) {
        box->setGeometry(150, top, 40, 30);
        box->setFont(boxFont);
        box->setAlignment(2);
        box->setMaxLength(1);
        top += 34;
    }
    // Each character box is spoken by the label left of it.
    ctl::nameByLabel(txtDecimal, lblDecimal);
    ctl::nameByLabel(txtDelimit, lblDelimit);
    // Leaving a box empty gives it the current character back.
    txtDecimal->onLostFocus = [this] {
        if (txtDecimal->text().isEmpty())
            txtDecimal->setText(gStrDecimal);
    };
    txtDelimit->onLostFocus = [this] {
        if (txtDelimit->text().isEmpty())
            txtDelimit->setText(gStrDelimit);
    };
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    cmdOK->setGeometry(60, 110, 90, 28);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdOK->setDefaultButton(true);   // Enter is OK, as Esc is Cancel
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(160, 110, 90, 28);
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdCancel->setCancelButton(true);

    // Runs at load: the form texts first, then both boxes take the current pair.
    onLoad = [this] {
        subSetFormTexts(name());
        txtDecimal->setText(gStrDecimal);
        txtDelimit->setText(gStrDelimit);
    };
}

void FrmConfiguration::cmdOK_Click()
{
    try {
        // An empty box means the current character, so an empty delimiter box keeps gStrDelimit.
        const QString decimal = txtDecimal->text().isEmpty() ? gStrDecimal : txtDecimal->text();
        const QString delimiter = txtDelimit->text().isEmpty() ? gStrDelimit : txtDelimit->text();
        // An unchanged pair is neither checked nor written; the dialog just closes.
        if (decimal != gStrDecimal || delimiter != gStrDelimit) {
            const SpecialCharProblem problem = shell::checkSpecialChars(decimal, delimiter);
            if (problem != SpecialCharProblem::None) {
                QString text = problemText(problem, decimal, delimiter);
                fnkMessageBoxText(text, vbExclamation);
                // Only UnusableDelimiter sends the focus to the delimiter box; every other problem
                // selects the decimal box.
                ctl::TextBox* box = problem == SpecialCharProblem::UnusableDelimiter ? txtDelimit : txtDecimal;
                box->selectAllText();
                box->setFocus();
                return;
            }
            // SpecialCharacter.ini is a CP932 file: a character it cannot hold would come
            // back as "?" at the next start.
            for (ctl::TextBox* box : {txtDecimal, txtDelimit}) {
                const QString chosen = box == txtDecimal ? decimal : delimiter;
                // The first box whose character fails is selected and focused, and the dialog
                // stays open.
                if (!core::fitsAnsiFile(chosen, kSpecialCharFileName)) {
                    box->selectAllText();
                    box->setFocus();
                    return;
                }
            }
            // On No nothing is written, yet the dialog still closes below.
            if (fnkMessageBox(2656, vbYesNo | vbQuestion) == vbYes) {
                const QString oldDecimal = gStrDecimal;
                const QString oldDelimiter = gStrDelimit;
                // fnkWriteSpecialChar is handed the new pair through the globals, which are set
                // back right after, whatever it returned.
                gStrDecimal = decimal;
                gStrDelimit = delimiter;
                QString fileName = kSpecialCharFileName;
                // fileName is a modifiable copy, and a failure report names it as it stands after
                // the call.
                const int written = fnkWriteSpecialChar(fileName, true);
                // The new characters apply from the next start.
                gStrDecimal = oldDecimal;
                gStrDelimit = oldDelimiter;
                // A return of -1 takes the information message; any other value reports the file
                // and the reason it cannot be written.
                if (written == -1)
                    fnkMessageBox(2657, vbInformation);
                else
                    subReportError(core::fileAndReason(fileName, core::whyNotWritable(fileName)));
            }
        }
        hide();
        unload();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmConfiguration::cmdCancel_Click()
{
    hide();
    unload();
}

void shell::showConfigurationDialog()
{
    // The dialog lives on the stack for the modal run; load runs onLoad, which fills the boxes
    // before the dialog is shown.
    FrmConfiguration dialog;
    dialog.load();
    dialog.showModal();
}
