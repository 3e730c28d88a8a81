#pragma once
// The room of a main window's maximised children: the part of its document area that a
// maximised child fills instead of the whole area (the shell leaves the docked panels
// beside it out of it). A child maximised from the code or from its title bar is then a
// normal window over the room that reads maximised (Form::windowState); it keeps its
// normal place for its restoring, a second press of the maximise button restores it, and
// it becomes normal where the user puts it when he moves or sizes it.
#include <QRect>
#include <functional>
#include <optional>

namespace ctl {

class MdiMainForm;

// Sets the room (in pixels of the area's viewport); the maximised children fit it again
// at once and whenever the area changes size.
void setMaximizedRoom(MdiMainForm& main, std::function<QRect()> room);
// The room, inside the area (the whole area when the room is empty); nothing when the
// main window keeps no room.
std::optional<QRect> maximizedRoom(const MdiMainForm& main);
// Fits the maximised children to the room again (after the room changed).
void fitMaximizedChildren(MdiMainForm& main);

} // namespace ctl
