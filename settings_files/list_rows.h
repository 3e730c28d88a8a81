#pragma once
// The rows of the Setting List of each amplifier type: the value text of every setting
// of the parameter image and, in the marking mode, whether the settings screen shows
// another value for it (an edit not yet applied).
#include "link/system_image.h"
#include "settings_files/compare_rows.h"

#include <QString>
#include <vector>

namespace sfile {

// What the marking mode reads of the settings window. The window side implements it over
// its controls; tests use a fake.
class SettingsScreenView {
public:
    virtual ~SettingsScreenView() = default;
    // Whether element index of the option-button array is selected; exists is false when
    // the array has no such element.
    virtual bool optionSelected(const QString& array, int index, bool& exists) const = 0;
    // Text and Enabled of a text box ("txtScaling(0)" names an element of an array).
    virtual QString text(const QString& box) const = 0;
    virtual bool enabled(const QString& box) const = 0;
    // The average combo box's text.
    virtual QString comboText() const = 0;
    // The measure code the screen's options form.
    virtual int measureFromScreen() const = 0;
    // Whether row r of the Current Settings list is coloured yellow; exists is false when
    // the list has no such row.
    virtual bool currentRowYellow(int row, bool& exists) const = 0;
    // The type-2 list sets the Current Settings list's current column to 0 first.
    virtual void resetCurrentColumn() const {}
};

struct ListRow {
    bool written = false;   // the builder wrote the value (else the label keeps its text)
    long itemId = 0;        // type 0: the item text the builder writes (0: empty)
    QString value;
    bool marked = false;
    // Air-particle rows of one sub-type: White when the channel has that sub-type, else
    // Unreadable; Window otherwise.
    CellColor valueColor = CellColor::Window;
};

struct ListTable {
    int ampType = 0;
    std::vector<ListRow> rows;   // 0..N (row 0 the header)
};

struct ListContext {
    int subType = 0;                 // gAryAmpSubType of the current channel
    int channelType = 0;             // the current channel's amplifier type (the trigger texts)
    double clampUnitOutput1 = 0;     // dblMonitorFocusOutput1 before the re-read (chooses V or mA)
    QChar decimal = QLatin1Char('.');
};

// Number of rows of a type's list window (23, 32, 32, 32, 36, 27, 23).
int listRowCount(int ampType);

// Builds the rows of a type from the image. With mode 1 and a view every row's mark is
// evaluated; a screen value that cannot be read (no such option element, a text that is
// no number where a number is needed, no such Current Settings row) marks its row as
// differing, and every row is still filled.
ListTable buildSettingList(int ampType, int mode, const typParamImage& image, const SettingsScreenView* view,
                           const ListContext& context);

} // namespace sfile
