#pragma once
// What the shell's parts (switching, layout, the screen registry, the close sequence)
// may ask of the main window. The main window hands itself over to each part when it
// is made and takes itself back when it goes; no part looks the window up by itself.
#include <QString>

namespace ctl {
class Form;
class MdiMainForm;
}

namespace lnk {
struct SystemImage;
}

namespace shell {

class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    // The window itself: parent of every screen and panel, its size and caption.
    virtual ctl::MdiMainForm& mainForm() = 0;
    // The logo in the toolbar, its left edge in twips.
    virtual void placeLogo(int leftTwips) = 0;
    virtual void repaintToolbar() = 0;
    // GraphOption menu disabled; hidden when hide is true.
    virtual void resetGraphOptionMenu(bool hide) = 0;
    // A comment of at most two lines in the comment label (the text is trimmed in place).
    virtual void subSetComment(QString& text) = 0;
    // What closing a screen does: hidden, unless it is the digital display.
    virtual void subFrmUnload(ctl::Form* window) = 0;
    // The keyboard goes to the screen of that mode, when it is the one shown: to the
    // control used last in it (its first control the first time).
    virtual void focusScreen(unsigned char) {}
    // The state of the amplifier system the main window was handed (nullptr for a window
    // without an amplifier: the parts then take it as offline).
    virtual const lnk::SystemImage* amplifierState() { return nullptr; }
};

} // namespace shell
