#pragma once
// frmStartUpDialog: "Could not connect with sensor amplifier." with Retry, OffLine,
// CommSetting and Exit. The first three leave their answer in gIntStartupChoice and
// hide the dialog; Exit ends the program. It does not count as an open dialog.
// Keys: Enter presses the focused button, else Retry; Esc asks the program's end
// question and, answered OK, is Exit.
#include <QDialog>

class QLabel;
class QPushButton;

class FrmStartUpDialog : public QDialog {
    Q_OBJECT
public:
    explicit FrmStartUpDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* cmdRetry = nullptr;
    QPushButton* cmdOffLine = nullptr;
    QPushButton* cmdCommSet = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdRetry_Click();
    void cmdOffLine_Click();
    void cmdCommSet_Click();
    void cmdExit_Click();
    // The next time the dialog asks, the keyboard starts on CommSetting: the user comes
    // back from the COM-port panel that button opened.
    void askAgainAfterPortPanel() { backFromPortPanel_ = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(int choice);

    bool backFromPortPanel_ = false;
};
