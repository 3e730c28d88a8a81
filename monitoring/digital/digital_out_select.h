#pragma once
// The output selection of a logging run as data: one row per possible output, rows of
// connected channels tickable, the others locked; the selection is kept as the output
// numbers (0-based) joined by the delimiter.
#include <QString>
#include <vector>

namespace digital {

class OutSelection {
public:
    // rowCount rows (outputs 0 .. rowCount - 1), the first `connected` of them tickable;
    // the rows named in selectOutList are ticked where they are tickable.
    OutSelection(int rowCount, int connected, const QString& selectOutList, const QString& delimiter);

    int rowCount() const { return static_cast<int>(ticked_.size()); }
    bool locked(int row) const { return row >= connected_; }   // row 0-based
    bool ticked(int row) const { return ticked_.at(row); }
    // Ticks or clears a row; a locked row stays clear.
    void setTicked(int row, bool on);
    void tickAll();
    void clearAll();

    // The ticked outputs joined by the delimiter, ascending ("" when none).
    QString selectionText() const;

private:
    std::vector<bool> ticked_;
    int connected_ = 0;
    QString delimiter_;
};

// What OK does with the list it was opened with: a selection replaces it and closes the
// dialog; with nothing ticked the list is kept as it was and the dialog stays open (the
// caller shows its message).
struct OkResult {
    bool close = false;
    QString selectOutList;
    int cmdBtnIdx = 0;
};
OkResult okPressed(const OutSelection& selection, const QString& previousList, int previousBtnIdx);

// Cancel: an empty list becomes "0" (the first output), any other stays.
QString cancelledList(const QString& list);

} // namespace digital
