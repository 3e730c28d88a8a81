#pragma once
// Measures whether the captions of a window fit the controls that show them, with the
// fonts and the style the program gives them: labels (one line or wrapped), buttons
// (beside a check box's or option button's indicator, inside a push button's bevel; the
// indicator itself whole), tabs (as the style or a caption-breaking tab strip draws
// them), grid cells (wrapped as the grid's delegate wraps), controls cut by their
// container, pages over their tabs and grids over buttons, the window's title in its
// title bar (the desktop's, or the one the main window's area draws); and texts and
// controls that run into each other or into the border of the frame they stand in.
// Controls the user can never see are left out.
#include <QString>
#include <QStringList>

class QWidget;

namespace textfit {

// Every misfit of the window: "window.control "text": why".
QStringList misfits(QWidget* window);

// Every control whose text (with a check box's or option button's indicator; a push
// button's whole bevel) runs into a sibling's text or box, covers the caption of the frame
// it stands in or is crossed by that frame's border, and every frame caption wider than
// its frame. Meaningful once
// the window is laid out as it is shown.
QStringList overlaps(QWidget* window);

// A text on one line of a report (line breaks as \n).
QString oneLine(QString text);

} // namespace textfit
