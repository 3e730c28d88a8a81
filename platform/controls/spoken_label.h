#pragma once
// Controls spoken by the label a sighted user reads beside them. A field, a list or a
// table shows no caption of its own: it is named by its label (a label left of it or
// above it, the caption of a table's column), and where two controls of one window share
// that label, by the label and what tells them apart, the caption of their row, column
// or frame: "Display Value (Point 1)". A button whose caption another one of the window
// shows too is named the same way, its own caption first: "Start (All settings)".
//
// The name follows the shown texts: it is taken again whenever the control is shown and
// whenever the label, the telling-apart caption or the control's own caption is given a
// new text, so that it is always in the language of the run.
#include <QString>

class QWidget;

namespace ctl {

// Links the control to its label (a QLabel also becomes its buddy, so that screen readers
// find the "labelled by" relation) and, where given, to the caption that tells it apart
// from a control of the same label. The label may be the control itself (a button
// speaking its own caption with the row it stands in). A window may be named by a
// label: a window without a title (a please-wait box) is then spoken by its message.
void nameByLabel(QWidget* control, QWidget* label, QWidget* apart = nullptr);

// The same for a control that stands beside no label of its own (an option button beside
// the field it chooses): it is spoken by a text of the run's language and the caption
// that tells it apart, which it follows.
void nameByText(QWidget* control, const QString& text, QWidget* apart);

// The name a linked control is spoken by now; empty when it has no link or its label
// shows no text (it is then named as before it was linked).
QString labelledName(const QWidget* control);

// Whether the control is linked to a label.
bool hasLabelLink(const QWidget* control);

// The text a widget shows as a reader meets it: a label's text, a button's caption, a
// frame's title, a window's title; access key markers dropped and line breaks read as
// blanks.
QString shownCaption(const QWidget* w);

// The shown text of `changed` is new: every control it names (itself included) takes its
// name again. Called by the control layer wherever a caption is set.
void followLabel(QWidget* changed);

} // namespace ctl
