#pragma once
// Fitting tab captions into a strip of a given width by breaking the widest ones onto
// two lines. Widths come from a measuring function, so the rules work without widgets.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ctl {

// Width of a text as shown; a text of several lines is as wide as its widest line.
using TextWidth = std::function<int(const QString& text)>;

// The caption on two lines, broken at the line-break opportunity that leaves the wider
// line narrowest, the later one of equals (blanks at the break are dropped). A caption
// without an opportunity comes back as it is.
QString captionOnTwoLines(const QString& caption, const TextWidth& width);

// The captions as the tabs show them: while the tabs (caption width plus the tab's
// padding each) are wider together than available, the widest caption not yet broken
// is put on two lines, as long as it is wider than the lines of those already broken.
// What still does not fit is left to the caller.
QStringList fitCaptions(const QStringList& captions, const QList<int>& padding, int available, const TextWidth& width);

} // namespace ctl
