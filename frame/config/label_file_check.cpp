/*
 * Decides once at the start whether the label file may be applied and keeps that answer for the
 * run. checkLabelFile reads the file through the read guard and asks labelFileLack for its first
 * lack. On one, it names the file in a message box and sets the flag that labelFileRefused
 * reports. subApplyLabelIni checks that flag before reading any section.
 */
#include "frame/config/label_file_check.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile_text.h"
#include "platform/paths.h"
#include "lang/message_ids.h"

#include <QStringList>

namespace cfg {

namespace {

// One flag for the process, shared by checkLabelFile, labelFileRefused and resetLabelFileCheck; it
// starts false, so a run that never checks refuses nothing.
bool& refused()
{
    static bool value = false;
    return value;
}

struct WindowLabels {
    const char* window;
    const char* controls;   // separated by blanks, "@" and the index for an array member
};

// The windows that take their texts from the label file, and their controls.
const WindowLabels kWindows[] = {
    {"frmMAIN", "frmMAIN barToolbar@1 barToolbar@2 barToolbar@3 barToolbar@4 barToolbar@5 barToolbar@6 "
                "barToolbar@7 M_FILE M_EXPORT M_IMPORT M_FOLDER M_DISPLAY M_QUIT M_OPTION M_CONFIG M_GRAPH "
                "M_GRAPH_NOR M_GRAPH_HOLD M_GRAPH_PV M_GRAPH_FV M_ARRANGE M_HELP M_CONTENTS M_VERSION"},
    {"frmFolder", "frmFolder fraLogging fraSetting fraGraph fraIFUSetting cmdSansyou@0 cmdSansyou@1 cmdSansyou@2 "
                  "cmdSansyou@3 cmdOK cmbCancel"},
    {"frmCfgBank", "Command1 lblBankGroup cmdChangeName@0 lblBank cmdChangeName@1 lblBankChange Label3 cmdImport "
                   "cmdExport"},
    {"frmDialogDouble", "cmbOk cmbClose"},
    {"frmDigConfig", "frmDigConfig fraSelStatus optShowStatus@0 optShowStatus@1 fraArrange optArrange@0 optArrange@1 "
                     "optArrange@2 cmdOk cmdCancel cmdClose"},
    {"frmLog", "frmLog fraDetail Label2 cmdSelectOut fraMeas chkMeas@0 chkMeas@1 chkMeas@2 fraSelTimeMode "
               "optSelTimeMode@0 optSelTimeMode@1 chkAutoSave chkWind chkWindACU fraLimit optLimit@0 optLimit@1 "
               "lblLimit@1 cmdInput@1 fraLogDisp lblGrpCH lblParticleType lblHeightT lblOffsetT cmd_Offset lblUnit "
               "lblScaleXT lblScaleXDiv cmdRun cmdSave"},
    {"frmLogGrp", "frmLogGrp CmdCancel"},
    {"frmOutSelect", "frmOutSelect cmdOK cmdCancel cmdAllChk cmdAllChkNon"},
    {"frmDigMain", "frmDigMain lblBigOutCH lblBigOutMode lblBigOutDisp lblBigOutUnit lblSmlOutCH lblSmlOutMode "
                   "lblSmlOutDisp lblSmlOutUnit"},
};

} // namespace

core::FileDamage labelFileLack(const QByteArray& bytes)
{
    // The checks run in order and the first damage found is the one reported; a file of blanks
    // only counts as Empty, not as lacking sections.
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    if (bytes.trimmed().isEmpty())
        return {core::FileDamage::Empty, {}};
    // Every line of the file ends with its line end: a last line without one was cut.
    if (const core::FileDamage cut = core::keyLineCut(bytes))
        return cut;
    if (const core::FileDamage cut = core::lineCutInside(bytes))
        return cut;
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    for (const WindowLabels& window : kWindows) {
        const QString name = QLatin1String(window.window);
        const plat::IniText::Section* section = text.findSection(name);
        if (!section)
            return {core::FileDamage::LacksSections, QLatin1Char('[') + name + QLatin1Char(']')};
        // Keys split on single blanks and are looked up whole, so "barToolbar@3" must appear as
        // that key; a bare "cmdSave" line without "=" still gives LacksKeys "[frmLog] cmdSave".
        for (const QString& control : QString::fromLatin1(window.controls).split(QLatin1Char(' '))) {
            const plat::IniText::Entry* entry = text.findKey(*section, control);
            if (!entry || !entry->hasEquals)
                return {core::FileDamage::LacksKeys, QLatin1Char('[') + name + QStringLiteral("] ") + control};
        }
    }
    // A default FileDamage tests false, which checkLabelFile takes as a whole file.
    return {};
}

void checkLabelFile()
{
    // Cleared first so a repeated check reflects only the current file; a missing or guard-refused
    // file leaves it false.
    refused() = false;
    const QString path = plat::programFile(gStrLabelFile);
    const plat::GuardedRead read = plat::readGuarded(path);
    // A missing file, or one the read guard refuses (named where it is applied), is
    // not judged here.
    if (!read.ok)
        return;
    const core::FileDamage damage = labelFileLack(read.bytes);
    if (!damage)
        return;
    refused() = true;
    fnkMessageBox(0, vbExclamation,
                  core::damagedFileText(path, damage) + QStringLiteral("\n\n")
                      + fncFenwickLoadResString(msg::kDeliveredFileLeftAsIs));
}

bool labelFileRefused()
{
    return refused();
}

void resetLabelFileCheck()
{
    refused() = false;
}

} // namespace cfg
