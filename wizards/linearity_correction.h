#pragma once
// The linearity correction by target material without widgets: the amplifier takes a
// reading with the target at 0, 50 and 100 for the chosen material, and OK has it
// compute and keep the correction. The window shows which distances of the material
// are taught and the amplifier's range.
#include "wizards/wizard_link.h"

#include <QString>
#include <array>
#include <functional>

namespace lnk {
class SettingsAccess;
} // namespace lnk

namespace wiz {

constexpr int kMaterials = 3;
constexpr int kDistances = 3;

// The decimal factor of a C078 code: 0 -> 10000 .. 3 -> 10, any other 1.
double rangeFactorOfCode(long code);

// The correction window as the procedure needs it; the default does nothing.
class MaterialChoice {
public:
    virtual ~MaterialChoice() = default;
    // Selects the option of a material without its click doing anything.
    virtual void showMaterial(int) {}
};

class LinearityCorrection {
public:
    // The settings access of the amplifier the procedure talks to (not owned).
    explicit LinearityCorrection(lnk::SettingsAccess& access) : access_(access) {}

    int material = 0;                 // m_intMaterial
    std::array<int, 9> taught{};      // C031 .. C033, C035 .. C037, C039 .. C03B
    std::array<bool, kDistances> marks{};   // under distance 0, 50, 100
    QString rangeText;                // lblDisp(3)
    bool okEnabled = true;
    // The correction was started ("60"); until then only Cancel is offered.
    bool started = false;

    MaterialChoice* choice = nullptr;   // the window's options (nullptr: none); not owned

    // Load: 8015, C076 and C078, the nine flags, "60". Stops at a failure.
    void load();
    // Click of optMaterial(i).
    void pickMaterial(int i);
    // Click of cmdDistance(i).
    void distance(int i);
    // cmdOK, cmdCancel: true when the window is to close.
    bool ok();
    bool cancel();

    // Text 201 for a taught distance, 668 for one to teach.
    static QString markText(bool taught);

private:
    bool readTaughtFlags();   // fnkReadTaughtFlags
    void showMarks();         // subShowTaughtMarks
    void applyOkRule();
    lnk::SettingsAccess& access_;
    ProcedureEnd end_;
};

} // namespace wiz
