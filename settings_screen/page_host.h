#pragma once
// What the page models need of the window around them: the Current Settings rows they
// mark, the language texts of their rows and captions, the graph cursors of page 0 and
// the error reporter. A model without a host marks nothing and names nothing.
#include <QString>

namespace cfgscr {

class PageHost {
public:
    virtual ~PageHost() = default;
    // Marks a row of the Current Settings list changed (yellow) or unchanged.
    virtual void paintRow(int row, bool changed) = 0;
    // Language text by id.
    virtual QString text(long id) = 0;
    // The graph cursors "1" and "2" take the display range at the page-0 layout.
    virtual void setGraphCursors(double cursor1, double cursor2) = 0;
    // The error reporter (message 432 with the description).
    virtual void reportError(const QString& description) = 0;
};

} // namespace cfgscr
