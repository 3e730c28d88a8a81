// The entry window and the mode choice of the scaling wizard.
#include "frame/core/messages.h"
#include "link/system_image.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "wizards/scaling_windows.h"
#include "wizards/type_columns.h"

namespace wiz {

// ---- frmScaling ----

FrmScaling::FrmScaling(lnk::WizardReads& access, ScalingHost& host)
    : ScalingWindow(QStringLiteral("frmScaling"), QStringLiteral("Scaling Window"), 430, 320), logic(access, host)
{
    lblSetumei = addLabel(QStringLiteral("lblSetumei"), QString(), 12, 10, 400, 40);
    const char* captions[] = {"New Setting", "Scaling ON", "Scaling OFF"};
    // The option indexes 0 to 2 equal the EntryOption values, so the picked index goes straight to
    // logic.ok.
    for (int i = 0; i < 3; ++i) {
        ctl::OptionButton* b = optScaling.add(i, QString::fromLatin1(captions[i]), this);
        ctl::setGeometryTwips(b, 24 * kPx, (58 + 24 * i) * kPx, 240 * kPx, 22 * kPx);
    }
    addGrid(12, 136, 400);
    cmdJikkou = addButton(QStringLiteral("cmdJikkou"), QStringLiteral("OK"), 212, 244);
    cmdTojiru = addButton(QStringLiteral("cmdTojiru"), QStringLiteral("Close"), 316, 244);
    cmdJikkou->setDefaultButton(true);
    cmdTojiru->setCancelButton(true);

    // Clicking an option repaints only the scaling-flag row. It turns yellow when that choice
    // would change the scaling state.
    optScaling.onClick = [this](int index) { paintGridRow(logic.scalingRow(), logic.scalingRowPaint(index)); };
    cmdJikkou->onClick = [this] {
        core::guarded([this] {
            // A negative index means no option is selected, as after a failed load clears them. It
            // becomes nullopt, and then ok does nothing.
            const int picked = optScaling.firstSelected();
            follow(logic.ok(picked < 0 ? std::nullopt : std::optional<int>(picked)));
        });
    };
    // Close ends the wizard without any amplifier traffic.
    cmdTojiru->onClick = [this] { closeTo(ScalingStep::Done); };
}

FrmScaling::~FrmScaling() = default;

// ---- frmScalingSub ----

FrmScalingSub::FrmScalingSub(lnk::WizardReads& access, ScalingHost& host)
    : ScalingWindow(QStringLiteral("frmScalingSub"), QStringLiteral("Scaling Window"), 470, 350), logic(access, host)
{
    lblSetumei = addLabel(QStringLiteral("lblSetumei"), QString(), 12, 10, 446, 40);
    // The actual-measurement option is laid out last and stays hidden.
    const char* captions[] = {"Actual Measurement Scaling", "Arbitrary Input Scaling", "Quick Inverse"};
    // rowOf gives the screen row of each option: Arbitrary Input at the top, Quick Inverse second,
    // and the hidden Actual Measurement option third.
    const int rowOf[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        ctl::OptionButton* b = optScalingMode.add(i, QString::fromLatin1(captions[i]), this);
        ctl::setGeometryTwips(b, 24 * kPx, (60 + 28 * rowOf[i]) * kPx, 250 * kPx, 22 * kPx);
        // The three pictures share one position, and the option click shows only the one whose
        // index matches the chosen option.
        imgScale[i] = new ctl::ImageBox(QStringLiteral("imgScale"), this);
        ctl::setControlIndex(imgScale[i], i);
        ctl::setGeometryTwips(imgScale[i], 296 * kPx, 56 * kPx, 160 * kPx, 96 * kPx);
        imgScale[i]->setPicture(scalingModePicture(i));
        imgScale[i]->hide();
    }
    // Option 0 stays in the group with its index, so the button indexes still equal the ModeOption
    // values.
    optScalingMode(0)->hide();
    addGrid(12, 164, 446);
    cmdModoru = addButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), 150, 272);
    cmdJikkou = addButton(QStringLiteral("cmdJikkou"), QStringLiteral("OK"), 254, 272);
    cmdTojiru = addButton(QStringLiteral("cmdTojiru"), QStringLiteral("Close"), 358, 272);
    cmdJikkou->setDefaultButton(true);
    cmdTojiru->setCancelButton(true);

    optScalingMode.onClick = [this](int index) {
        for (int i = 0; i < 3; ++i)
            imgScale[i]->setVisible(i == index);
    };
    cmdJikkou->onClick = [this] {
        core::guarded([this] {
            const int picked = optScalingMode.firstSelected();
            // With nothing selected, the arbitrary input, which is the preselected mode, is used.
            follow(logic.ok(picked < 0 ? ModeArbitraryInput : picked));
        });
    };
    // Back reopens the entry step.
    cmdModoru->onClick = [this] { closeTo(ScalingStep::Entry); };
    cmdTojiru->onClick = [this] { closeTo(ScalingStep::Done); };
}

FrmScalingSub::~FrmScalingSub() = default;

void FrmScaling::opened()
{
    logic.load();
    if (!logic.loaded()) {
        // When the re-read fails, every option is cleared, so OK then reaches logic.ok with no
        // choice and nothing happens.
        optScaling.clear();
        return;
    }
    optScaling.select(logic.selected().value_or(EntryNewSetting));
    if (!logic.rows().empty()) {
        fillGrid(logic.rows());
        // The first paint uses the selected option, so the row starts with the same colour a click
        // on that option would give.
        paintGridRow(logic.scalingRow(), logic.scalingRowPaint(optScaling.firstSelected()));
        // The upper end of the range keeps the button face on the types without the
        // sensing-mode row.
        const lnk::SystemImage& image = logic.image();
        const int type = image.ampTypeOf(image.gIntCurCh);
        // Without the sensing-mode row, the rows run calculation function, scaling flag, upper
        // end, so row 2 is the upper end of the range.
        if (!kSensingModeRow.of(type) && !lnk::ampTypeRow(type).airParticle)
            paintGridRow(2, RowPaint::ButtonFace);
    }
    // Only ON and OFF depend on the load. New Setting stays enabled.
    for (int i = 1; i <= 2; ++i)
        optScaling(i)->setEnabled(logic.optionEnabled(i));
}

void FrmScalingSub::opened()
{
    // The preselection is made before load, so it holds even when load returns early after a
    // refusal.
    optScalingMode.select(logic.selected());
    logic.load();
    if (logic.gridFilled())
        fillGrid(logic.rows());
    // If load returned early, quickInverseEnabled is false and the option stays disabled.
    optScalingMode(ModeQuickInverse)->setEnabled(logic.quickInverseEnabled());
}

} // namespace wiz
