#pragma once
// Checks of the windows that show settings as rows under coloured group boxes (the
// comparison windows and the Setting Lists): which caption stands on which box.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace rowwin {

// The caption a group box carries: its text, or none at all.
struct ExpectedCaption {
    int box;           // index of the group box (lbl001 / lblDisp1)
    bool captioned;    // a caption label stands on the box
    QString text;      // the caption it shows
};

// Every box the window shows whose caption differs from the expected one, and every
// caption that stands on no box the window shows: "window: box n ...".
QStringList captionProblems(QWidget* window, const std::vector<ExpectedCaption>& expected);

} // namespace rowwin
