#pragma once
// The main window: the present firmware of the amplifier and the interface unit (the
// option chooses the target), the loaded image, and the buttons Load, Start upgrade and
// End. It is the window side of the transfer state machine.
#include "platform/controls/check_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/option_array.h"
#include "platform/controls/vb_timer.h"
#include "updater/transfer.h"

#include <QPointer>

#include <memory>

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

class FrmWait;

class FrmMain : public ctl::Form, public TransferUi {
    Q_OBJECT

public:
    // The transfer runs on the amplifier's transfer role handed in (not owned).
    explicit FrmMain(lnk::FirmwareTransfer& amp);
    ~FrmMain() override;

    void subCaptionsMain();
    void subSetAllVersion();
    void optPresent_Click(int index);
    void cmdLoading_Click();
    FrmWait* waitWindow() const { return wait_.get(); }

    ctl::Label* lblPresent;
    ctl::Label* lblRewriting;
    ctl::OptionArray optPresent{QStringLiteral("optPresent")};
    ctl::ControlArray<ctl::Label> lblTitle;
    ctl::ControlArray<ctl::Label> lblVersion;
    ctl::CommandButton* cmdLoading;
    ctl::CommandButton* cmdUpgrade;
    ctl::CommandButton* cmdEnd;
    ctl::CommandButton* cmdPresent;
    ctl::CheckBox* chkVerify;
    ctl::Label* LabelWriteProtect;
    ctl::LineControl* Line1;
    ctl::LineControl* Line2;
    ctl::Timer CommTimer{QStringLiteral("CommTimer"), 0, false};
    ctl::CommonDialog cmdSoft{QStringLiteral("cmdSoft")};

    // TransferUi.
    void setMainEnabled(bool enabled) override;
    void setMousePointer(int pointer) override;
    int targetRow() override;
    QString titleCaption(int row) override;
    QString versionCaption(int row) override;
    void setVersionCaption(int row, const QString& text) override;
    bool verifyTicked() override;
    bool writeProtectVisible() override;
    void startStepTimer() override;
    void stopStepTimer() override;
    void showProgress() override;
    void hideProgress() override;
    void unloadProgress() override;
    void setProgressMessage(const QString& text) override;
    void setProgressValue(long value) override;
    void setCancelEnabled(bool enabled) override;
    void processEvents() override;
    void waitMs(int ms) override;
    bool askSaveFile(QString& path) override;

private:
    void formLoad();
    void subSetVerifyCaption();
    FrmWait& wait();
    QString filterText() const;
    // The open or save dialog of an image file in the program folder; false when cancelled.
    bool askImageFile(QString& path, bool save);

    lnk::FirmwareTransfer& amp_;
    std::unique_ptr<FrmWait> wait_;
    bool cancelEnabled_ = true;
    // The control that had the focus when the window was disabled for a load or a
    // transfer: disabling takes the focus away, and it comes back here.
    QPointer<QWidget> focusBeforeDisabled_;
};

// The program version shown in the title ("Sondrel ver1.004").
QString programTitleWithVersion();

} // namespace upd
