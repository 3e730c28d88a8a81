#pragma once
// The windows of the scaling wizard. Each binds its controls to the logic of its step
// (scaling_entry.h, scaling_arbitrary.h, scaling_measure.h) and closes with the step the
// wizard takes next.
#include "platform/controls/option_array.h"
#include "platform/controls/vb_timer.h"
#include "wizards/scaling_arbitrary.h"
#include "wizards/scaling_measure.h"
#include "wizards/scaling_window_base.h"

#include <QImage>
#include <array>
#include <vector>

struct typParamImage;

namespace ctl {
class Frame;
class ImageBox;
class PictureBox;
class TextBox;
} // namespace ctl

namespace wiz {

// frmScaling: switch the scaling on or off, or start a new setting.
class FrmScaling : public ScalingWindow {
public:
    FrmScaling(lnk::WizardReads& access, ScalingHost& host);
    // The window's own opening steps.
    void opened() override;
    ~FrmScaling() override;
    void scaling_YELL_COLOR(int row) { paintGridRow(row, RowPaint::Yellow); }
    void scaling_GRAY_COLOR(int row) { paintGridRow(row, RowPaint::ButtonFace); }

    ctl::OptionArray optScaling{QStringLiteral("optScaling")};
    ctl::CommandButton* cmdJikkou = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::Label* lblSetumei = nullptr;
    ScalingEntry logic;
};

// frmScalingSub: the mode choice.
class FrmScalingSub : public ScalingWindow {
public:
    FrmScalingSub(lnk::WizardReads& access, ScalingHost& host);
    // The window's own opening steps.
    void opened() override;
    ~FrmScalingSub() override;
    void scaling_YELL_COLOR(int row) { paintGridRow(row, RowPaint::Yellow); }

    ctl::OptionArray optScalingMode{QStringLiteral("optScalingMode")};
    std::array<ctl::ImageBox*, 3> imgScale{};
    ctl::CommandButton* cmdJikkou = nullptr;
    ctl::CommandButton* cmdModoru = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::Label* lblSetumei = nullptr;
    ScalingModeChoice logic;
};

// frmScaling3: arbitrary-input scaling by one or two typed points.
class FrmScaling3 : public ScalingWindow {
public:
    FrmScaling3(lnk::WizardReads& access, ScalingHost& host);
    // The window's own opening steps.
    void opened() override;
    ~FrmScaling3() override;
    void scaling3_YELL_COLOR(int row) { paintGridRow(row, RowPaint::Yellow); }
    void scaling3_GRAY_COLOR(int row) { paintGridRow(row, RowPaint::ButtonFace); }

    std::array<ctl::TextBox*, 2> txtA{};
    std::array<ctl::TextBox*, 2> txtB{};
    ctl::OptionArray optInverse{QStringLiteral("optInverse")};
    std::array<ctl::CommandButton*, 2> cmdJikkou{};
    ctl::CommandButton* cmdModoru = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::Label* LabelA1Cmnt = nullptr;
    ctl::Label* LabelA2Cmnt = nullptr;
    ctl::Label* LabelB1Cmnt = nullptr;
    ctl::Label* LabelB2Cmnt = nullptr;
    ArbitraryScaling logic;

private:
    void execute(int mode);
    ctl::TextBox* box(ArbitraryScaling::Box b) const;
    // The field of a box as the window names it: its point's frame, the column's heading
    // and the box's own label ("First Scaling Point, Scaling Value (B1)").
    QString fieldName(ArbitraryScaling::Box b) const;
};

// frmScaling1: the first point measured live.
class FrmScaling1 : public ScalingWindow {
public:
    FrmScaling1(lnk::WizardReads& access, lnk::WizardReads& reads, MeasureSession& session, ScalingHost& host);
    // The window's own opening steps.
    void opened() override;
    ~FrmScaling1() override;
    void scaling1_YELL_COLOR(int row) { paintGridRow(row, RowPaint::Yellow); }

    ctl::PictureBox* picDigSubA1 = nullptr;
    ctl::PictureBox* picDigSubB1 = nullptr;
    ctl::CommandButton* cmdInput = nullptr;
    ctl::CommandButton* cmdKanryou = nullptr;
    ctl::CommandButton* cmdSettei2 = nullptr;
    ctl::CommandButton* cmdModoru = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::OptionArray optInverse{QStringLiteral("optInverse")};
    ctl::Timer tmrDigData{QStringLiteral("tmrDigData"), 0, false};
    FirstPointScaling logic;

private:
    void tick();
    bool inverse() const;

    lnk::WizardReads& reads_;
    ScalingHost* host_;
};

// frmScaling2: the second point measured live.
class FrmScaling2 : public ScalingWindow {
public:
    FrmScaling2(lnk::WizardReads& access, lnk::WizardReads& reads, MeasureSession& session, ScalingHost& host);
    // The window's own opening steps.
    void opened() override;
    ~FrmScaling2() override;
    void scaling2_YELL_COLOR(int row) { paintGridRow(row, RowPaint::Yellow); }

    ctl::PictureBox* picDigSubA2 = nullptr;
    ctl::PictureBox* picDigSubB2 = nullptr;
    ctl::CommandButton* cmdInput = nullptr;
    ctl::CommandButton* cmdJikkou = nullptr;
    ctl::CommandButton* cmdTojiru = nullptr;
    ctl::Label* Label7 = nullptr;
    ctl::Timer tmrDigData{QStringLiteral("tmrDigData"), 0, false};
    SecondPointScaling logic;

private:
    void tick();

    lnk::WizardReads& reads_;
    ScalingHost* host_;
    std::vector<ctl::Label*> firstBlock_;   // the first point's block, hidden on opening
};

// frmScalingDialog: the five-digit scaling value of a point. accepted holds whether OK
// took a value (value then holds it).
class FrmScalingDialog : public ScalingWindow {
public:
    // image: the parameter image whose decimal code the second point keeps.
    FrmScalingDialog(typParamImage& image, ValueTarget target, const QString& caption, const QString& startText);
    // The window's own opening steps.
    void opened() override;
    ctl::TextBox* txtValue = nullptr;
    ctl::TextBox* txtSetTo = nullptr;
    ctl::CommandButton* cmbOk = nullptr;
    ctl::CommandButton* cmbCancel = nullptr;
    bool accepted = false;
    double value = 0;

private:
    typParamImage& image_;
    ValueTarget target_;
};

// Draws a shown value into a digit picture (digitCount cells from the left).
void showDigits(const typParamImage& image, ctl::PictureBox* picture, double value, int digitCount);

// The pictures beside the options of the mode choice (0 actual measurement, 1 arbitrary
// input, 2 quick inverse).
QPixmap scalingModePicture(int mode);

} // namespace wiz
