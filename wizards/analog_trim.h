#pragma once
// The analogue output's fine adjustment (two points) without widgets. Each point has a
// standard output value (mA, or V shown and V + 105 in the amplifier) and an
// adjustment in output counts above the nominal count of that standard. Out makes the
// amplifier drive a point's count at once; OK writes both points and has the amplifier
// take them over; every way out ends the adjustment ("46").
#include "wizards/wizard_link.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lnk {
class SettingsAccess;
} // namespace lnk

namespace wiz {

// Nominal counts of the standard values; -1 outside the tables (3 .. 21 mA, -5 .. 5 V).
long currentTableCount(long milliamps);
long voltageTableCount(long volts);
// fnkLinearAdjustment: the count minus the table count of the standard (amplifier
// form); 0 for a standard outside the table of the kind.
long fnkLinearAdjustment(bool isCurrent, long count, long standard);

constexpr long kLowestAdjustment = -999;
constexpr long kHighestAdjustment = 999;

// A refused field: field 0 the standard, 1 the adjustment.
struct TrimFailure {
    int point = 0;
    int field = 0;
    long messageId = 0;
    QString insert1;
    QString insert2;
};

// The trim window as the procedure needs it; the default does nothing.
class TrimFields {
public:
    virtual ~TrimFields() = default;
    // A refused field (0 standard, 1 change) of a point gets the focus with its text
    // selected.
    virtual void focusField(int, int) {}
};

class AnalogTrim {
public:
    // The settings access of the amplifier the procedure talks to (not owned).
    explicit AnalogTrim(lnk::SettingsAccess& access) : access_(access) {}

    // As read when the window opened (m_aryDac, m_aryStandard, m_aryIsCurrent).
    std::array<long, 2> dac{};
    std::array<long, 2> standard{};
    std::array<bool, 2> isCurrent{true, true};
    bool loaded = false;   // the four parameters were read
    // txtStanderd(i), txtChange(i).
    std::array<QString, 2> standardText;
    std::array<QString, 2> changeText;
    // m_aryNewDac, m_aryNewStandard: from the fields by the last check.
    std::array<long, 2> newDac{};
    std::array<long, 2> newStandard{};

    TrimFields* fields = nullptr;   // the window's fields (nullptr: none); not owned

    // Load: C02A .. C02D, then the monitor-focus group (its failure ends the program)
    // for the output kind, then the fields. False (after the report) when a parameter
    // read failed; the fields then stay empty.
    bool load();
    // The fields from the values read at load.
    void fillFields();
    QString unit(int point) const;   // lblTan: "mA" or "V"
    int lowestStandard(int point) const;
    int highestStandard(int point) const;

    // The checks of one point, in field order.
    std::optional<TrimFailure> checkPoint(int point) const;
    // fnkApplyLinearPoint: check (message and focus on a refusal), compute the new count
    // and standard from the fields (subComputeLinearPoint), then drive
    // the count ("45") or write the count and the standard. False on a refusal or a
    // failed command.
    bool applyPoint(int point, bool write);

    // cmdOut, cmdOk, cmdCancel; the last two give true when the window is to close.
    void out(int point);
    bool ok();
    bool cancel();

    // Spin buttons: one step (direction 0 up) within the spin button's limits.
    void stepStandard(int point, int direction);
    void stepChange(int point, int direction);

private:
    lnk::SettingsAccess& access_;
    ProcedureEnd end_;
};

} // namespace wiz
