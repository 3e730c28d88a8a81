#pragma once
// Stand-in windows for the screens and panels not built yet: empty child windows of the
// main window carrying the screen's window name, caption and design size, so that
// switching, positions, reopening and the view file work before the screen exists.
// The composition root registers them first; a screen folder's own factory registered
// afterwards replaces the stand-in of its window.
#include <QString>

namespace ctl {
class Form;
}

namespace shell {

class MainWindowAccess;
class ScreenRegistry;

// Registers a stand-in factory for every screen and panel window (graph windows
// included, without a graph control).
void registerStandinWindows(ScreenRegistry& registry);

// One stand-in window. A mode screen re-arranges the panels when resized and
// remembers its place when closed; a graph window (graphNumber >= 0) is only hidden
// when the user closes it.
ctl::Form* makeStandinWindow(const QString& name, const QString& caption, int widthPx, int heightPx,
                             MainWindowAccess& mainWindow, int graphNumber = -1);

} // namespace shell
