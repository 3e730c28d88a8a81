/*
 * Runs the linearity correction against the amplifier through SettingsAccess, keeping its state in
 * public fields that the window reads after each call. load reads the material, the range and the
 * nine taught flags, then starts the correction; pickMaterial and distance switch the material or
 * take a reading; ok applies and ends the correction, cancel only ends it. pickMaterial, distance
 * and ok do nothing until load has set started. choice, when set, is told the material so the
 * window's options follow the amplifier. Failed commands are reported and stop the step in
 * progress.
 */
#include "wizards/linearity_correction.h"
#include "frame/core/user_numbers.h"
#include "wizards/wizard_link.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "link/link_types.h"
#include "link/param_record.h"
#include "link/settings_access.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {

// The answer that counts as success for every read, write and operation here.
const QString kCorrectionReplyOk = QStringLiteral("0000");
const QString kMaterialCode = QStringLiteral("8015");
// Three flags per material in material order; flagIndex picks one by material and distance.
constexpr const char* kFlagCodes[9] = {"C031", "C032", "C033", "C035", "C036", "C037", "C039", "C03A", "C03B"};
constexpr const char* kDistanceOperations[kDistances] = {"64", "65", "66"};

QString operation(lnk::SettingsAccess& access, const QString& op)
{
    // Sends the operation on the current channel and returns the amplifier's answer text for the
    // caller to judge.
    return access.sendOperation(op, access.image().gIntCurCh, kCorrectionReplyOk, 0);
}

// The flag of a material shown under a distance: the third under 0, the first under 100.
int flagIndex(int material, int distance)
{
    // Example: material 1 under distance 0 gives 1 * 3 + 2 = 5, "C037"; under distance 2 it gives
    // 3, "C035".
    return material * 3 + (2 - distance);
}

} // namespace

double rangeFactorOfCode(long code)
{
    switch (code) {
    // The range divided by this factor is the value shown: a range of 12345 with code 2 becomes
    // 123.45.
    case 0: return 10000;
    case 1: return 1000;
    case 2: return 100;
    case 3: return 10;
    default: return 1;
    }
}

QString LinearityCorrection::markText(bool isTaught)
{
    return fncFenwickLoadResString(isTaught ? msg::kOk : msg::kNotTaught);
}

bool LinearityCorrection::readTaughtFlags()
{
    for (size_t i = 0; i < taught.size(); ++i) {
        double value = 0;
        // The loop stops at the first read that does not answer success; flags read before it are
        // already overwritten, and nothing is reported here.
        if (access_.readParam(QString::fromLatin1(kFlagCodes[i]), access_.image().gIntCurCh, value, FormatSigned) != kCorrectionReplyOk)
            return false;
        // Any nonzero reading counts as taught and is stored as 1.
        taught[i] = value != 0 ? 1 : 0;
    }
    return true;
}

void LinearityCorrection::showMarks()
{
    for (int d = 0; d < kDistances; ++d)
        marks[static_cast<size_t>(d)] = taught[static_cast<size_t>(flagIndex(material, d))] != 0;
}

void LinearityCorrection::applyOkRule()
{
    // OK is enabled only while all three marks agree, that is all three distances taught or none.
    okEnabled = marks[0] == marks[1] && marks[1] == marks[2];
}

void LinearityCorrection::load()
{
    double value = 0;
    const QString answer = access_.readParam(kMaterialCode, access_.image().gIntCurCh, value, FormatByte);
    if (answer == kCorrectionReplyOk) {
        material = static_cast<int>(value);
        // A material outside 0 to 2 falls back to 0.
        if (material < 0 || material >= kMaterials)
            material = 0;
        if (choice)
            choice->showMaterial(material);
    } else if (commandFailed(answer)) {
        reportFailedCommand();
        return;
    }
    double range = 0;
    double code = 0;
    // Both range reads must succeed; when C076 fails, C078 is not read.
    if (access_.readParam(QStringLiteral("C076"), access_.image().gIntCurCh, range, FormatSigned) != kCorrectionReplyOk
        || access_.readParam(QStringLiteral("C078"), access_.image().gIntCurCh, code, FormatSigned) != kCorrectionReplyOk) {
        reportFailedCommand();
        return;
    }
    // Example: range 5000 with code 1 gives 5000 / 1000 = 5, followed by the millimetre text.
    rangeText = core::shownNumber(range / rangeFactorOfCode(static_cast<long>(code)))
                + fncFenwickLoadResString(msg::kMillimetres);
    if (!readTaughtFlags())
        return;
    showMarks();
    // The correction starts only after the flags are read and shown; started is set only when the
    // start operation does not fail, and the OK rule is applied last.
    if (commandFailed(operation(access_, enmOperationCode::OpProofStart))) {
        reportFailedCommand();
        return;
    }
    started = true;
    applyOkRule();
}

void LinearityCorrection::pickMaterial(int i)
{
    // The same material, or a click before the correction started, sends nothing.
    if (i == material || !started)
        return;
    const QString answer = access_.writeParam(kMaterialCode, access_.image().gIntCurCh, i, 1);
    if (commandFailed(answer)) {
        reportFailedCommand();
        // The amplifier keeps the material it had: so does the window.
        if (choice)
            choice->showMaterial(material);
        return;
    }
    material = i;
    // An answer that does not fail but is not exactly success still moves material here; the
    // image's material is updated only on success.
    if (answer == kCorrectionReplyOk)
        access_.image().gTypParamImage.lngMaterial = i;
    showMarks();
    applyOkRule();
}

void LinearityCorrection::distance(int i)
{
    if (!started)
        return;
    // i indexes kDistanceOperations: 0, 1 and 2 for distances 0, 50 and 100.
    if (commandFailed(operation(access_, QString::fromLatin1(kDistanceOperations[i])))) {
        reportFailedCommand();
        return;
    }
    // The amplifier now holds the reading: the flag stays set for a later return to
    // this material.
    taught[static_cast<size_t>(flagIndex(material, i))] = 1;
    marks[static_cast<size_t>(i)] = true;
    applyOkRule();
}

bool LinearityCorrection::ok()
{
    // Both guards hold the window open (false) without sending anything.
    if (!started || !okEnabled)
        return false;
    // The apply must answer exactly success; otherwise a warning is shown and the window stays
    // open.
    if (operation(access_, enmOperationCode::OpProofApply) != kCorrectionReplyOk) {
        tellFailure(msg::kLinearityNotConfirmed, vbOKOnly + vbExclamation);
        return false;
    }
    fnkMessageBox(msg::kLinearityConfirmed, vbOKOnly + vbInformation);
    // After the confirmation the end operation runs, and endAccepted decides whether the window
    // closes.
    return end_.endAccepted(operation(access_, enmOperationCode::OpProofEnd));
}

bool LinearityCorrection::cancel()
{
    // Cancel only ends the procedure, whatever the marks are, and endAccepted decides whether the
    // window closes.
    return end_.endAccepted(operation(access_, enmOperationCode::OpProofEnd));
}

} // namespace wiz
