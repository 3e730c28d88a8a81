/*
 * Keeps the unit's settings in two copies: m_typIfuEdit for edits and m_typIfuSaved for what the
 * unit holds. known_ marks the areas a read has filled. Colour states compare the current area of
 * both copies, and each successful read or write makes the copies equal again. Writes are gated by
 * known_: changeArea and ok need the shown area to be known, while loadFile and saveFile need
 * every area. readMissingAreas fills the gaps first. After a successful write, ok always sends
 * OpIfuApply, and loadFile sends it only when online.
 */
#include "settings_screen/ifu_editor.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/config/setting_ini.h"
#include "frame/core/reason_texts.h"
#include "link/link_close.h"
#include "link/link_codes.h"
#include "link/link_hooks.h"
#include "link/slot_access.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/vb_color.h"
#include "platform/paths.h"
#include "platform/vb_number.h"
#include "settings_screen/ifu_unit.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

namespace ifu {

namespace {
constexpr int kAirParticleType = 6;

// Any difference between the two values shows as changed.
int compare(int32_t a, int32_t b)
{
    return a == b ? StateUnchanged : StateChanged;
}

void applyOperation89(lnk::SlotAccess& amp)
{
    amp.sendOperationValue(enmOperationCode::OpIfuApply, 0, 0);
}

// Dialogs open in the unit folder if it exists, otherwise in the program directory.
QString dialogFolder()
{
    return plat::folderExists(gStrIfuFolder) ? gStrIfuFolder : plat::programDir();
}
} // namespace

QString valueRefusedText(const ValueRefused& refused)
{
    QString why;
    switch (refused.why) {
    case ValueRefused::NotANumber: why = fncFenwickLoadResString(msg::kReasonNotANumber); break;
    case ValueRefused::TooLarge: why = fncFenwickLoadResString(msg::kReasonTooLargeForField); break;
    // A range with equal bounds is worded with that one value; any other range gets both bounds.
    case ValueRefused::OutsideRange:
        why = refused.lo == refused.hi ? fncFenwickLoadResString(msg::kReasonNotTheValue).arg(plat::vbStr(refused.lo))
                                       : fncFenwickLoadResString(msg::kReasonOutsideRange)
                                             .arg(plat::vbStr(refused.lo), plat::vbStr(refused.hi));
        break;
    }
    return fncFenwickLoadResString(msg::kFirstValueRefused) + refused.line + QStringLiteral(" (") + why
        + QLatin1Char(')');
}

uint32_t fnkIfuStateColor(int state)
{
    switch (state) {
    case StateUnchanged: return 0xFFFFFF;
    case StateChanged: return 0xFFFF;
    default: return ctl::kVbButtonFace;
    }
}

bool IfuEditor::readEveryArea()
{
    // Defaults go in first, so areas the read does not reach still hold defined values.
    applyDefaults(m_typIfuEdit);
    int read = 0;
    const bool all = fnkReadIfuAll(amp_, m_typIfuEdit, &read);
    known_.fill(false);
    // The read reports how many areas it got, counted from area 1. With read 3, areas 1 to 3
    // become known even when all is false. Index 0 is never set.
    for (int area = 1; area <= read && area <= kAreaCount; ++area)
        known_[area] = true;
    return all;
}

bool IfuEditor::load()
{
    m_intCurArea = 1;
    const bool read = readEveryArea();
    // The copies are made equal, so nothing shows as changed after loading.
    m_typIfuSaved = m_typIfuEdit;
    m_lngCurTab = 1;
    return read;
}

bool IfuEditor::allKnown() const
{
    for (int area = 1; area <= kAreaCount; ++area)
        if (!known_[area])
            return false;
    return true;
}

bool IfuEditor::online() const
{
    return amp_.image().gLngOnline == 1;
}

bool IfuEditor::apsLocked(int row) const
{
    const lnk::SystemImage& image = amp_.image();
    // Only an existing row, within the channel count and the type array, whose type is
    // air-particle is unlocked.
    const bool exists = row <= image.gDblChCount && row < static_cast<int>(image.gAryAmpType.size());
    return !(exists && image.gAryAmpType[row] == kAirParticleType);
}

int IfuEditor::apsState(int row) const
{
    if (apsLocked(row))
        return StateFace;
    return compare(area().intAps[row], savedArea().intAps[row]);
}

int IfuEditor::acuState(int row) const
{
    return compare(area().intAcu[row], savedArea().intAcu[row]);
}

int32_t IfuEditor::fieldValue(const typIfuArea& a, Field field)
{
    switch (field) {
    case Field::Calc: return a.lngCalc;
    case Field::FbType: return a.lngFbType;
    case Field::FbCycle: return a.intFbCycle;
    case Field::Class: return a.lngClass;
    case Field::WindLow: return a.intWindLow;
    case Field::WindHigh: return a.intWindHigh;
    case Field::TimeHigh: return a.intTimeHigh;
    }
    return 0;
}

void IfuEditor::setField(Field field, int32_t value)
{
    typIfuArea& a = area();
    switch (field) {
    case Field::Calc: a.lngCalc = value; break;
    case Field::FbType: a.lngFbType = value; break;
    // The 16-bit fields take the value narrowed to int16_t.
    case Field::FbCycle: a.intFbCycle = static_cast<int16_t>(value); break;
    case Field::Class: a.lngClass = value; break;
    case Field::WindLow: a.intWindLow = static_cast<int16_t>(value); break;
    case Field::WindHigh: a.intWindHigh = static_cast<int16_t>(value); break;
    case Field::TimeHigh: a.intTimeHigh = static_cast<int16_t>(value); break;
    }
}

int IfuEditor::fieldState(Field field) const
{
    return compare(fieldValue(area(), field), fieldValue(savedArea(), field));
}

int IfuEditor::windState() const
{
    // An unchanged wind control shows the button face rather than white.
    return m_typIfuEdit.lngWindControl == m_typIfuSaved.lngWindControl ? StateFace : StateChanged;
}

int16_t IfuEditor::leadingNumber(const QString& text)
{
    // A leading number that vbCInt cannot convert gives 0.
    const double v = plat::vbVal(text);
    return plat::vbCInt(v).value_or(0);
}

InputFault IfuEditor::checkInput(const QString& fbCycle, const QString& timeHigh, bool fbVisible, bool timeVisible)
{
    struct Box {
        const QString& text;
        bool visible;
        int lo, hi;
        InputFault fault;
    };
    const Box boxes[] = {{fbCycle, fbVisible, kFbCycleMin, kFbCycleMax, InputFault::FbCycle},
                         {timeHigh, timeVisible, kTimeHighMin, kTimeHighMax, InputFault::TimeHigh}};
    // Visible boxes are checked in order, feedback cycle first. The first fault shows its message
    // and returns, so at most one message appears.
    for (const Box& box : boxes) {
        if (!box.visible)
            continue;
        if (box.text.isEmpty()) {
            fnkMessageBox(msg::kNoValueEntered, vbInformation);
            return box.fault;
        }
        if (!plat::vbIsNumeric(box.text)) {
            fnkMessageBox(msg::kEnterANumber, vbInformation);
            return box.fault;
        }
        const double v = plat::vbVal(box.text);
        // Both bounds are inclusive.
        if (v < box.lo || v > box.hi) {
            fnkMessageBox(msg::kEnterAValueFrom, vbInformation, plat::vbStr(int64_t{box.lo}), plat::vbStr(int64_t{box.hi}));
            return box.fault;
        }
    }
    return InputFault::None;
}

bool IfuEditor::changed(bool withWind) const
{
    if (withWind && m_typIfuEdit.lngWindControl != m_typIfuSaved.lngWindControl)
        return true;
    // Only the current area is compared; other areas do not count.
    return !(area() == savedArea());
}

bool IfuEditor::confirmChange(bool withWind) const
{
    if (!changed(withWind))
        return false;
    return fnkMessageBox(msg::kAreaSettingsChangedWrite, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

bool IfuEditor::changeArea(int newArea)
{
    // An area the unit did not give has nothing to write: it is left without a question.
    if (canWriteArea() && confirmChange(false)) {
        if (!fnkWriteIfuArea(amp_, m_typIfuEdit, m_intCurArea)) {
            subReportError(areaFailureText(msg::kIfuAreaNotWritten, m_intCurArea));
            return false;
        }
    } else if (m_intCurArea >= 1) {
        // Declined edits are dropped: the saved copy still holds what the unit holds.
        m_typIfuEdit.typArea[m_intCurArea] = m_typIfuSaved.typArea[m_intCurArea];
    }
    m_intCurArea = newArea;
    // m_intCurArea already names the new area, even if this read fails. A failed read also marks
    // the area unknown.
    const bool read = fnkReadIfuArea(amp_, m_typIfuEdit, m_intCurArea);
    if (m_intCurArea >= 1 && m_intCurArea <= kAreaCount)
        known_[m_intCurArea] = read;
    if (!read) {
        subReportError(areaFailureText(msg::kIfuAreaNotRead, m_intCurArea));
        return false;
    }
    m_typIfuSaved = m_typIfuEdit;
    return true;
}

bool IfuEditor::ok()
{
    // Unlike changeArea, a change of the wind control alone is enough to ask.
    if (!canWriteArea() || !confirmChange(true))
        return false;
    if (!fnkWriteIfuArea(amp_, m_typIfuEdit, m_intCurArea)) {
        subReportError(areaFailureText(msg::kIfuAreaNotWritten, m_intCurArea));
        return false;
    }
    m_typIfuSaved = m_typIfuEdit;
    applyOperation89(amp_);
    fnkMessageBox(msg::kAreaSettingsApplied, vbInformation);
    return true;
}

void IfuEditor::cancel()
{
    // Drops every unsaved edit, in all areas and in the wind control.
    m_typIfuEdit = m_typIfuSaved;
}

bool IfuEditor::readMissingAreas()
{
    // Each area the unit did not give is read now; the first that still fails ends the
    // reads (its fault has been told), and the user learns which areas are missing.
    typIfuSetting read = m_typIfuSaved;
    // Reads go into a scratch copy of the saved set, so a failed read changes neither copy.
    for (int area = 1; area <= kAreaCount; ++area) {
        if (known_[area])
            continue;
        if (!fnkReadIfuArea(amp_, read, area))
            break;
        known_[area] = true;
        m_typIfuEdit.typArea[area] = read.typArea[area];
        m_typIfuSaved.typArea[area] = read.typArea[area];
        // The wind control comes with each read; an edit of it not yet written stays.
        if (m_typIfuEdit.lngWindControl == m_typIfuSaved.lngWindControl)
            m_typIfuEdit.lngWindControl = read.lngWindControl;
        m_typIfuSaved.lngWindControl = read.lngWindControl;
    }
    if (allKnown())
        return true;
    QStringList missing;
    for (int area = 1; area <= kAreaCount; ++area)
        if (!known_[area])
            missing << plat::vbStr(int64_t{area});
    // Told also while the quit question waits (it comes once this box is gone), so that a
    // user who keeps the program running knows what is missing; not when the program
    // closes without a question.
    if (!amp_.image().endRequested || lnk::closeQuestionPending(amp_.image())) {
        // The @ in the message becomes the missing area numbers, for example 2, 5.
        QString text = fncFenwickLoadResString(msg::kIfuAreasMissing).replace(QLatin1Char('@'), missing.join(QStringLiteral(", ")));
        fnkMessageBoxText(text, vbExclamation);
    }
    return false;
}

bool IfuEditor::loadFile(const QString& path)
{
    if (!canWriteAll())
        return false;
    typIfuSetting loaded;
    core::FileDamage damage;
    ValueRefused refused;
    // Only loaded can reach the edit copy, and only after every failure case below has returned.
    const ParseResult read = readFile(path, m_typIfuEdit, loaded, &damage, &refused);
    if (read == ParseResult::TooLarge) {
        fnkMessageBox(msg::kFileTooLargeNotRead, vbExclamation, path);
        return false;
    }
    if (read == ParseResult::NotAFile) {
        fnkMessageBox(msg::kFileNotRegularNotRead, vbExclamation, path);
        return false;
    }
    if (read == ParseResult::Damaged) {
        core::showDamagedFile(path, damage);
        return false;
    }
    if (read != ParseResult::Ok) {
        // The box names the file and what was refused in it.
        QString text = fncFenwickLoadResString(msg::kUnitSettingsFileUnreadable) + QLatin1Char('\n')
            + fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(path);
        if (read == ParseResult::BadValue || read == ParseResult::BadSpecial)
            text += QLatin1Char('\n') + valueRefusedText(refused);
        else if (read == ParseResult::NoKey)
            text += QLatin1Char('\n') + fncFenwickLoadResString(msg::kReasonLabel)
                + fncFenwickLoadResString(msg::kReasonNoKnownKeys);
        fnkMessageBoxText(text, vbInformation);
        return false;
    }
    m_typIfuEdit = loaded;
    // A line lost part way says how many of the file's settings the unit took.
    int written = 0;
    // The note holds written by reference, so it reports how far the write had got when the line
    // was lost, out of kAreaCount * kWritesPerArea.
    amp_.setLostLineNote([&written] {
        return fncFenwickLoadResString(msg::kIfuLoadWrittenBeforeLineLost)
            .arg(written)
            .arg(kAreaCount * kWritesPerArea);
    });
    // The destructor clears the note on every return path.
    struct ForgetNote {
        lnk::SlotAccess& amp;
        ~ForgetNote() { amp.setLostLineNote({}); }
    } forget{amp_};
    if (!fnkWriteIfuAll(amp_, loaded, &written)) {
        // Reported by the write. The loaded values stay in the edit copy, shown as
        // changes; the saved copy still holds what the unit was known to hold.
        return false;
    }
    m_typIfuSaved = m_typIfuEdit;
    // A complete write makes every area known.
    known_.fill(true);
    if (online()) {
        applyOperation89(amp_);
        fnkMessageBox(msg::kSettingsWrittenToUnit, vbInformation);
    }
    return true;
}

bool IfuEditor::saveFile(const QString& path)
{
    if (!canWriteAll())
        return false;
    // A value outside what the screen takes would make a file that Load refuses: the
    // user hears which and sets it first.
    if (const std::optional<ValueRefused> outside = firstValueOutOfRange(m_typIfuSaved)) {
        QString text = fncFenwickLoadResString(msg::kIfuValueCannotBeSaved) + QLatin1Char('\n') + valueRefusedText(*outside);
        fnkMessageBoxText(text, vbExclamation);
        return false;
    }
    // failureWithoutPath gives the reason alone, since the message already names the file.
    if (const plat::WriteResult written = writeFile(path, m_typIfuSaved); !written) {
        // The user learns that no file holds the settings, which file and why (a full
        // disk, a folder that refuses the file); whatever half was written is gone.
        fnkMessageBox(msg::kFileNotWritten, vbExclamation, QDir::toNativeSeparators(path),
                      core::reasonText(plat::failureWithoutPath(written)));
        return false;
    }
    fnkMessageBox(msg::kSettingsFileSaved, vbInformation);
    return true;
}

bool IfuEditor::initialize()
{
    if (fnkMessageBox(msg::kUnitBackToFactorySettings, vbYesNo + vbQuestion + vbDefaultButton2) != vbYes)
        return false;
    const QString r = amp_.sendOperation(enmOperationCode::OpIfuInitialize, 0, QStringLiteral("0000"), 0);
    // Either of these replies counts as a refusal, and the reply replaces @ in the message. Any
    // other reply counts as done.
    if (r == QLatin1String("1103") || r == QLatin1String("9999")) {
        subReportError(fncFenwickLoadResString(msg::kIfuNotInitialized).replace(QLatin1Char('@'), r));
        return false;
    }
    // Area 1 and tab 1 are shown again. The result of the read is not checked, so areas it missed
    // simply stay unknown.
    m_intCurArea = 1;
    readEveryArea();
    m_typIfuSaved = m_typIfuEdit;
    m_lngCurTab = 1;
    return true;
}

QString savePathWithExtension(const QString& chosen, int filterIndex)
{
    // The first file type is the settings file (*.txt); "All files" keeps the name.
    if (filterIndex != 1 || chosen.isEmpty())
        return chosen;
    // The name starts after the last slash or backslash, so a dot in a folder name does not count:
    // C:\a.b\set becomes C:\a.b\set.txt, while set.cfg stays as it is.
    const qsizetype slash = std::max(chosen.lastIndexOf(QLatin1Char('/')), chosen.lastIndexOf(QLatin1Char('\\')));
    if (chosen.indexOf(QLatin1Char('.'), slash + 1) >= 0)
        return chosen;
    return chosen + QStringLiteral(".txt");
}

QString askSavePath()
{
    ctl::FileDialogRequest request;
    request.save = true;
    request.filter = fncFenwickLoadResString(msg::kSettingsOrAllFilesFilter);
    request.initDir = dialogFolder();
    request.flags = ctl::kCdlOverwritePrompt;
    for (;;) {
        const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
        if (result.cancelled)
            return {};
        const QString chosen = result.fileName.trimmed();
        const QString path = savePathWithExtension(chosen, result.filterIndex);
        // The chosen name is returned as typed, or with .txt added when no file of that name
        // exists yet.
        if (path == chosen || !plat::fileExists(path))
            return path;
        // The name with its extension is a file the dialog did not ask about: it is
        // proposed again, so that the dialog's overwrite question covers what is written.
        request.fileName = path;
        request.filterIndex = result.filterIndex;
    }
}

QString askOpenPath()
{
    ctl::FileDialogRequest request;
    request.filter = fncFenwickLoadResString(msg::kSettingsFileFilter);
    request.initDir = dialogFolder();
    request.flags = ctl::kCdlHideReadOnly;
    const ctl::FileDialogResult result = ctl::fileDialogService().runFileDialog(request);
    if (result.cancelled)
        return {};
    const QString name = result.fileName;
    // Only a name whose last extension is txt, in any case, is returned. Any other name gives the
    // empty string, as a cancel does.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.mid(dot + 1).compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
        return {};
    return name;
}

} // namespace ifu
