/*
 * Applies a window's label-file section to its title, controls and fonts. subApplyLabelIni reads
 * the section named after the window and parses each line. It hands the entry to the window itself
 * or to subSetControlText, which sets the first matching control.
 */
#include "frame/config/label_ini.h"

#include "frame/config/label_file_check.h"

#include "frame/core/control_text.h"
#include "frame/core/startup_globals.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

std::optional<LabelIniEntry> cfg::parseLabelIniLine(const QString& line)
{
    if (line.trimmed().startsWith(QLatin1Char(';')))
        return std::nullopt;
    // Only the first "=" splits; "cmdOK@2=OK@Arial@9" gives cmdOK, index 2, caption OK, font
    // Arial, size 9, and value parts past the third are ignored.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString key = eq >= 0 ? line.left(eq) : line;
    const QString value = eq >= 0 ? line.mid(eq + 1) : QString();
    const QStringList keyParts = key.split(QLatin1Char('@'));
    const QStringList valueParts = value.split(QLatin1Char('@'));
    if (valueParts.size() < 3)
        throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    LabelIniEntry entry;
    entry.control = keyParts.at(0).trimmed();
    if (keyParts.size() > 1)
        entry.index = plat::vbCIntOrThrow(plat::vbVal(keyParts.at(1)));
    entry.caption = valueParts.at(0);
    QString font = valueParts.at(1);
    font.remove(QLatin1Char('\t'));
    entry.fontName = font.trimmed();
    entry.fontSize = plat::vbCIntOrThrow(plat::vbVal(valueParts.at(2)));
    return entry;
}

void subSetControlText(QWidget* window, const QString& controlName, int index, const QString& caption,
                       const QString& fontName, int fontSize)
{
    for (QObject* control : core::windowControls(window)) {
        const bool isToolbar = qobject_cast<QToolBar*>(control) != nullptr;
        // Matches the exact name or an array member "name(…)", ignoring case; only the first
        // control passing both tests is changed.
        if (control->objectName().compare(controlName, Qt::CaseInsensitive) != 0 &&
            !(control->objectName().startsWith(controlName + QLatin1Char('('), Qt::CaseInsensitive))) {
            continue;
        }
        // An index picks which array member must be this control; toolbars skip the test because
        // their index numbers a button.
        if (index >= 0 && !isToolbar && core::findControl(window, controlName, index, true) != control)
            continue;
        if (isToolbar) {
            core::setItemCaption(control, index, caption);
            return;
        }
        if (qobject_cast<QAction*>(control)) {
            core::setControlCaption(control, caption);
            return;
        }
        core::setControlCaption(control, caption);
        core::setControlFont(control, fontName, fontSize);
        return;
    }
}

void subApplyLabelIni(QWidget* window)
{
    // A label file refused at the start (cut short, damaged) gives no texts: the window
    // keeps its built-in ones rather than a part of the file's.
    if (!window || cfg::labelFileRefused())
        return;
    const QString windowName = window->objectName();
    const QStringList lines =
        plat::profileGetSection(windowName, plat::programFile(gStrLabelFile), 4096);
    for (const QString& line : lines) {
        // An empty line ends the loop: later lines of the section are not applied.
        if (line.isEmpty())
            break;
        const std::optional<LabelIniEntry> entry = cfg::parseLabelIniLine(line);
        if (!entry)
            continue;
        // Case-sensitive, so the window's name spelled in another case goes to subSetControlText.
        if (entry->control != windowName) {
            subSetControlText(window, entry->control, entry->index, entry->caption, entry->fontName,
                              entry->fontSize);
            continue;
        }
        window->setWindowTitle(entry->caption);
        auto* mainWindow = qobject_cast<QMainWindow*>(window);
        // An MDI main window keeps its font; only its title changes.
        const bool isMdi = mainWindow && qobject_cast<QMdiArea*>(mainWindow->centralWidget());
        if (!isMdi)
            core::setControlFont(window, entry->fontName, entry->fontSize);
    }
}
