#pragma once
// The language window: two options (Japanese, English) and OK; shown modally at start
// when Setting.INI names no language.
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/option_array.h"

namespace lnk {
class FirmwareTransfer;
} // namespace lnk

namespace upd {

class FrmLanguage : public ctl::Form {
    Q_OBJECT

public:
    explicit FrmLanguage(lnk::FirmwareTransfer& amp);
    ~FrmLanguage() override;

    void subCaptionsLanguage();
    void cmdOK_Click();

    ctl::Frame* fraLanguage;
    ctl::OptionArray optLanguage{QStringLiteral("optLanguage")};
    ctl::CommandButton* cmdOK;
    ctl::CommandButton* cmdCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void formLoad();
    lnk::FirmwareTransfer& amp_;
};

// Shows the language window modally (the hook of the start-up's language choice).
void showLanguageWindow(lnk::FirmwareTransfer& amp);

} // namespace upd
