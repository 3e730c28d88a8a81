#pragma once
// frmMAIN: the program's multiple-document main window with the toolbar of the seven
// screen modes, the menus, the logo and the comment line.
#include "frame/shell/main_window_access.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/vb_timer.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class QAction;
class QMenu;
class QToolBar;

namespace ctl {
class Form;
class Frame;
class Label;
}

namespace lnk {
class SettingsAccess;
}

class FrmMAIN : public ctl::MdiMainForm, public shell::MainWindowAccess {
public:
    // link: the amplifier's settings as the main window and the screen switch use them
    // (the operation after a change, the wait for a free link, the read of all settings);
    // it outlives the window.
    explicit FrmMAIN(lnk::SettingsAccess& link);
    ~FrmMAIN() override;

    QToolBar* barToolbar = nullptr;
    QList<QAction*> toolButtons;   // buttons 1..7 at 0..6
    ctl::Frame* frmLogo = nullptr;
    ctl::Label* Image1 = nullptr;
    ctl::Frame* frmComment = nullptr;
    ctl::Label* lblComment = nullptr;
    ctl::Label* Label1 = nullptr;
    ctl::Timer tmrDisplay{QStringLiteral("tmrDisplay"), 500, false};
    QObject* cdlExp = nullptr;
    QObject* cdlImp = nullptr;

    QMenu* M_FILE = nullptr;
    QMenu* M_OPTION = nullptr;
    QMenu* M_HELP = nullptr;
    QMenu* M_GRAPH = nullptr;
    QAction* M_IMPORT = nullptr;
    QAction* M_EXPORT = nullptr;
    QAction* M_DISPLAY = nullptr;
    QAction* M_SEP1 = nullptr;
    QAction* M_QUIT = nullptr;
    QAction* M_FOLDER = nullptr;
    QAction* M_ARRANGE = nullptr;
    QAction* M_GRAPH_NOR = nullptr;
    QAction* M_GRAPH_HOLD = nullptr;
    QAction* M_GRAPH_PV = nullptr;
    QAction* M_GRAPH_FV = nullptr;
    QAction* M_CONFIG = nullptr;
    QAction* M_CONTENTS = nullptr;
    QAction* M_SEP6 = nullptr;
    QAction* M_VERSION = nullptr;

    // The toolbar's Click for button 1..7.
    void barToolbar_ButtonClick(int button);
    // A comment of at most two lines ("#" starts a line) in the comment label.
    void subSetComment(QString& text) override;
    // Hides the window unless it is the digital display.
    void subFrmUnload(ctl::Form* window) override;
    // The keyboard to the control used last in the screen of that mode.
    void focusScreen(unsigned char mode) override;
    // The state of the amplifier system of the settings role the window was made over.
    const lnk::SystemImage* amplifierState() override;
    // Presses the current mode's button (modes 1 to 5).
    void Dummy_barToolbar_ButtonClick();
    // The mode of an activated screen becomes the current mode.
    void subFrmActivate(ctl::Form* window);
    // Redoes the current mode's switch (deferred while a dialog is open).
    void subRedoSwitch();
    // Channel count and current channel in the channel header.
    void subShowChannelCount();
    // Colours of the five graph windows and their graph controls.
    void subSetGraphColours(int32_t backColor, int32_t foreColor, int32_t lineColor);

    // Menu handlers.
    void M_DISPLAY_Click();
    void M_QUIT_Click();
    void M_FOLDER_Click();
    void M_ARRANGE_Click();
    void M_GRAPH_Click(int option);
    void M_CONFIG_Click();
    void M_CONTENTS_Click();
    void M_VERSION_Click();

    // Layout helpers of the switching and the panel column.
    ctl::MdiMainForm& mainForm() override { return *this; }
    void placeLogo(int leftTwips) override;
    void repaintToolbar() override;
    // The button of the current mode stands pressed, the others not.
    void showModeOnToolbar();
    // GraphOption menu disabled; hidden when hide is true.
    void resetGraphOptionMenu(bool hide) override;
    // Caption of toolbar button 1..7.
    QString buttonCaption(int button) const;

    // The start has shown the screen of that mode: the keyboard goes to its first control,
    // as on the first switch to it, and no control counts as used in any screen yet.
    void startedOn(unsigned char mode);

    QString helpFile() const { return helpFile_; }
    int helpContextId() const { return 20010; }

private:
    void buildToolbar();
    void buildMenus();
    void formLoad();
    void queryUnload(int& cancel, int unloadMode);
    void focusAfterClick(unsigned char mode);
    void noteFocus(QWidget* now);

    lnk::SettingsAccess& link_;
    QString helpFile_;
    QHash<unsigned char, QPointer<QWidget>> usedLast_;   // by screen mode: the control a user had last
};

// The main window, made over link when there is none (not yet loaded or shown): for the
// composition root, which makes and shows it. The shell's parts are handed the window
// instead.
FrmMAIN& frmMAIN(lnk::SettingsAccess& link);
// Deletes the main window with its children (tests).
namespace shell {
void destroyMainWindow();

// Whether the IFU button shows: the controller's model suffix has the value 2, or the
// program runs offline.
bool ifuButtonVisible(const QString& modelSuffix, long online);
} // namespace shell

