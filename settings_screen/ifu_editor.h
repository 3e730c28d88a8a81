#pragma once
// The interface-unit window's logic without its widgets: the copy being edited and the
// copy that mirrors the unit (or the file last loaded), the area shown, the colour of
// every control against the saved copy, the input check, the area change, OK, Cancel,
// Load, Save and Initialize. The window shows what this holds and passes its events on.
#include "settings_screen/ifu_settings.h"

#include <QString>
#include <array>
#include <cstdint>

namespace lnk {
class SlotAccess;
}

namespace ifu {

// The line of a refused value and why, for a message: "The first value refused: [Area3]
// FB Cycle   =   0 (it lies outside 1 to 599)".
QString valueRefusedText(const ValueRefused& refused);

// Colour states of the controls.
enum ColorState : int { StateUnchanged = 0, StateChanged = 1, StateFace = 2 };
// fnkIfuStateColor: white, yellow, the button face.
uint32_t fnkIfuStateColor(int state);

// The fields of an area shown by one control each.
enum class Field { Calc, FbType, FbCycle, Class, WindLow, WindHigh, TimeHigh };

// Which text box failed the input check.
enum class InputFault { None, FbCycle, TimeHigh };

class IfuEditor {
public:
    // amp: the amplifier's settings role the unit's settings are read from and written
    // to; it outlives the editor.
    explicit IfuEditor(lnk::SlotAccess& amp) : amp_(amp) {}

    typIfuSetting m_typIfuEdit;
    typIfuSetting m_typIfuSaved;
    int m_intCurArea = 0;
    long m_lngCurTab = 1;

    // The window's load: defaults, every area read from the unit, both copies equal,
    // area 1 shown. False when the read failed (reported).
    bool load();

    // Whether the values of an area (and the wind control read with it) came from the
    // unit, or offline from the defaults. An area the unit did not give holds defaults
    // that are not the unit's: nothing of it is written to the unit or a file until a
    // read of it succeeds.
    bool areaKnown(int area) const { return area >= 1 && area <= kAreaCount && known_[area]; }
    bool allKnown() const;
    // OK writes the area shown; Load and Save take the whole set.
    bool canWriteArea() const { return areaKnown(m_intCurArea); }
    bool canWriteAll() const { return allKnown(); }

    typIfuArea& area() { return m_typIfuEdit.typArea[m_intCurArea < 1 ? 1 : m_intCurArea]; }
    const typIfuArea& area() const { return m_typIfuEdit.typArea[m_intCurArea < 1 ? 1 : m_intCurArea]; }
    const typIfuArea& savedArea() const { return m_typIfuSaved.typArea[m_intCurArea < 1 ? 1 : m_intCurArea]; }

    // Whether the program talks to the unit (the initialisation needs it).
    bool online() const;
    // APS row j can be ticked only for an existing channel of the air-particle type.
    bool apsLocked(int row) const;
    int apsState(int row) const;
    int acuState(int row) const;
    int fieldState(Field field) const;
    // Both wind-control buttons: the face colour when unchanged, else changed.
    int windState() const;
    static int32_t fieldValue(const typIfuArea& area, Field field);
    void setField(Field field, int32_t value);
    // The high-power time and wind take part only with feedback type 0.
    bool highPowerEnabled() const { return area().lngFbType == 0; }

    // The leading number of a text box (0 when none).
    static int16_t leadingNumber(const QString& text);

    // fnkCheckIfuInput on the two texts (a hidden box is not checked). Shows message 435,
    // 436 or 439 for the first fault and names the box.
    static InputFault checkInput(const QString& fbCycle, const QString& timeHigh, bool fbVisible = true,
                                 bool timeVisible = true);
    // True when the current area (and, with withWind, the wind control) differs from the
    // saved copy.
    bool changed(bool withWind) const;
    // fnkConfirmIfuChange: false without a question when nothing changed; else message
    // 2703, true for Yes.
    bool confirmChange(bool withWind) const;

    // Area change after the input check passed: a confirmed change of the area shown is
    // written; a refused one is dropped (the area shown is restored from the saved copy,
    // which mirrors the unit). Then the new area is read and both copies made equal.
    // False when a write or read failed (reported).
    bool changeArea(int newArea);
    // OK after the input check passed. False when nothing was written.
    bool ok();
    void cancel();
    // Load: the file parsed and checked; only a valid file reaches the edit copy and the
    // unit. False when nothing was loaded (message 2707 for a bad file, with the file and
    // the first value refused). A line lost while the set is written says how many of its
    // settings the unit took.
    // fnkLoadIfuFile.
    bool loadFile(const QString& path);
    // Save: the saved copy written to the file; message 2706 on success. A value outside
    // its field's range (the unit may hold one) is named and nothing is written: Load
    // would refuse the file.
    // fnkSaveIfuFile.
    bool saveFile(const QString& path);
    // Load and Save take the whole set: the areas the unit has not given yet are read
    // first (into both copies). False when one still could not be read; the user is told
    // which areas are missing and how to get them.
    bool readMissingAreas();
    // Initialize (online only): message 2702, operation "55", defaults and a read of
    // every area. False when the user declined or the unit refused.
    bool initialize();

private:
    // Defaults, then every area read from the unit; the areas read are known.
    bool readEveryArea();

    lnk::SlotAccess& amp_;
    std::array<bool, kAreaCount + 1> known_{};
};

// The file dialogs: the chosen path, or "" when cancelled (or, on opening, when the name
// does not end in ".txt").
// The save dialog's path; a name typed without an extension under the settings file
// type gets ".txt", so that the open dialog lists the file.
QString askSavePath();
QString savePathWithExtension(const QString& chosen, int filterIndex);
QString askOpenPath();

} // namespace ifu
