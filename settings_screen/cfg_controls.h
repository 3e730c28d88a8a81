#pragma once
// The state of the settings window's controls as plain values: what the page logic
// reads and sets (selection, text, Visible, Enabled, colour). The window mirrors these
// onto its widgets; the logic never touches a widget.
#include "settings_screen/cfg_control_table.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace cfgscr {

// Colours as the window keeps them (0x00BBGGRR, or system colours).
constexpr long kColorChanged = 0xFFFF;            // yellow: differs from the amplifier
constexpr long kColorButtonFace = 0x8000000F;     // unchanged rows, disabled boxes
constexpr long kColorWindow = 0x80000005;         // enabled input boxes
constexpr long kColorScrollBar = 0x80000000;      // the locked hysteresis box of type 6

// A frame, label or button: its own Visible and Enabled flags.
struct CtlState {
    bool visible = true;
    bool enabled = true;
    int top = -1;      // twips; -1 = as designed
    int height = -1;
    int width = -1;
    QString caption;   // set only where the logic gives a caption ("mm", "V")
    bool captionSet = false;
    void show(bool on = true) { visible = on; }
    void hide() { visible = false; }
    void enable(bool on = true) { enabled = on; }
    void disable() { enabled = false; }
    void setCaption(const QString& text)
    {
        caption = text;
        captionSet = true;
    }
};

// A numeric text box.
struct TextState : CtlState {
    QString text;
    long backColor = kColorWindow;
};

// A control array of option buttons: index gaps allowed, no selection allowed.
// Selecting a button from code runs the Click handling exactly as a user's click does
// (only when it was not selected already).
class OptionGroup {
public:
    explicit OptionGroup(std::initializer_list<int> indexes);
    explicit OptionGroup(const std::vector<int>& indexes);

    bool hasIndex(int index) const { return buttons_.count(index) != 0; }
    // -1 when no button is selected.
    int selected() const { return selected_; }
    bool isSelected(int index) const { return selected_ == index && hasIndex(index); }
    // Selects the button (Click runs when it was not selected). An index the array does
    // not have selects none, so a value without a button shows no choice.
    void select(int index);
    // Deselects every button without a Click.
    void clear() { selected_ = -1; }

    CtlState& button(int index);
    const CtlState& button(int index) const;
    void enableAll(bool on);
    std::vector<int> indexes() const;

    std::function<void(int index)> onClick;

private:
    std::map<int, CtlState> buttons_;
    int selected_ = -1;
};

// Whether an option group disagrees with an image value: the button of that index is
// not selected; when the group has no such button, only a choice the user made counts.
bool optionDiffers(const OptionGroup& group, double imageValue);

// A combo box: its entries and its text.
struct ComboState : CtlState {
    QStringList items;
    int listIndex = -1;
    QString text;
    void setListIndex(int index)
    {
        listIndex = index;
        if (index >= 0 && index < items.size())
            text = items.at(index);
    }
};

} // namespace cfgscr
