#include "frame/startup/startup_dialog.h"

#include "frame/startup/connection_failure_text.h"
#include "frame/config/setting_ini.h"

#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/core/startup_globals.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FrmStartUpDialog::FrmStartUpDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmStartUpDialog"));
    setWindowTitle(QStringLiteral("frmStartUpDialog"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Could not connect with sensor amplifier."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // A pixel round the sentence: the brackets of its last line reach below the line.
    Label1->setMargin(1);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    const auto makeButton = [&](const char* name, const char* caption, void (FrmStartUpDialog::*click)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        // Enter presses the button that has the focus, else Retry (below).
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, click);
        buttons->addWidget(button);
        return button;
    };
    cmdRetry = makeButton("cmdRetry", "Retry", &FrmStartUpDialog::cmdRetry_Click);
    cmdOffLine = makeButton("cmdOffLine", "OffLine", &FrmStartUpDialog::cmdOffLine_Click);
    cmdCommSet = makeButton("cmdCommSet", "CommSetting", &FrmStartUpDialog::cmdCommSet_Click);
    cmdExit = makeButton("cmdExit", "Exit", &FrmStartUpDialog::cmdExit_Click);
    layout->addLayout(buttons);
    // Enter tries again, which changes nothing; Esc is the way out, asked first.
    cmdRetry->setDefault(true);
}

void FrmStartUpDialog::answer(int choice)
{
    gIntStartupChoice = choice;
    hide();
    done(choice);
}

void FrmStartUpDialog::cmdRetry_Click() { answer(StartRetry); }
void FrmStartUpDialog::cmdOffLine_Click() { answer(StartOffline); }
void FrmStartUpDialog::cmdCommSet_Click() { answer(StartCommSetting); }

void FrmStartUpDialog::cmdExit_Click()
{
    gIntStartupChoice = StartNone;
    subFreeResourceEnd();
    hide();
    done(0);
}

void FrmStartUpDialog::showEvent(QShowEvent* event)
{
    // The sentence names the port just tried and the ways on; the dialog fits it.
    Label1->setText(startup::connectionFailureText(gIntComPort));
    adjustSize();
    QDialog::showEvent(event);
    // Each time the dialog asks, the keyboard starts on Retry; back from the COM-port
    // panel, on CommSetting, the button that opened it.
    (backFromPortPanel_ ? cmdCommSet : cmdRetry)->setFocus(Qt::OtherFocusReason);
    backFromPortPanel_ = false;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmStartUpDialog::closeEvent(QCloseEvent* event)
{
    // No control box: one of the four buttons answers.
    event->ignore();
}

void FrmStartUpDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc means Exit, which ends the program at once: the program's end question comes
    // first, and Cancel there leaves the dialog as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        QString question = fnkLoadAppString(9903);
        if (fnkMessageBoxText(question, vbOKCancel | vbQuestion) == vbOK)
            cmdExit_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
