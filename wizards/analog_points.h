#pragma once
// The analogue output's two points (monitor focus) as plain state: for each point the
// display value and the output value the analogue output delivers there, a current in
// mA or a voltage in V. The amplifier keeps a voltage as V + 105 (100 .. 110); the
// parameter image holds that amplifier form, and only the entry fields hold volts, so
// the image always says what the amplifier holds. Here are the fields, the kind
// switch, the checks, the row marks, the presets, the spin steps and the values a write
// sends.
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct typParamImage;

namespace wiz {

enum OutputKind : int { kCurrentOutput = 0, kVoltageOutput = 1 };

constexpr double kVoltageOffset = 105;   // amplifier form of a voltage = V + 105
constexpr int kMinMilliamps = 3;
constexpr int kMaxMilliamps = 21;
constexpr int kMinVolts = -5;
constexpr int kMaxVolts = 5;

// An amplifier output value 100 .. 110 is a voltage.
bool isVoltageForm(double amplifierValue);
// Conversion of a whole output value between the kinds, rounded half to even and
// clamped to the other kind's limits (subClampInteger).
int voltsFromMilliamps(double milliamps);
int milliampsFromVolts(double volts);
int lowestOutput(int kind);
int highestOutput(int kind);
QString outputUnit(int kind);   // "mA" or "V"

// What the window reads of the amplifier: the four parameters in the amplifier's form
// and the display facts of the type block.
struct PointsSource {
    std::array<double, 2> input{};    // C017, C01B: shown value x factor
    std::array<double, 2> output{};   // C019, C01D: mA, or V + 105
    long pointCode = 0;               // lngPoint
    double factor = 1;                // dblPointFactor
    double rangeMin = 0;              // dblRangeMin, dblRangeMax (shown values)
    double rangeMax = 0;
    int ampType = 1;
    long intensityMode = 0;
    int scalingFlag = 0;
};
PointsSource pointsSourceFromImage(const typParamImage& image, int ampType);

// A refused field: 0, 1 the display values, 2, 3 the output values.
struct PointsFailure {
    int field = 0;
    long messageId = 0;
    QString insert1;
    QString insert2;
};

enum class PointsPreset { Default, OneToFiveVolts, ZeroToFiveVolts };

// One parameter of the write: code and the value sent (signed format).
struct PointWrite {
    QString code;
    double value = 0;
};

class AnalogPoints {
public:
    PointsSource source;
    std::array<QString, 2> display;   // txtHyouji(0), txtHyouji(1)
    std::array<QString, 2> output;    // txtSyutsuryoku(0), txtSyutsuryoku(1)
    int kind = kCurrentOutput;         // the option selected (m_intOutputKind)
    int loadedKind = kCurrentOutput;   // what the last load found (m_intLoadedKind)

    // The fields from the source; the kind from the first output value (subLoadMonitorFields).
    void loadFields();
    // The option of a kind was clicked: a change of kind converts both output fields.
    // A field that holds no whole number is left as it is.
    void switchKind(int newKind);

    // The stored values as the fields show them: display value / factor, output value
    // in the unit of the loaded kind.
    double storedDisplay(int point) const;
    double storedOutput(int point) const;
    // A point row is marked (yellow) when its field differs from the stored value, holds
    // no number, or the loaded kind is no longer selected.
    bool displayDiffers(int point) const;
    bool outputDiffers(int point) const;
    // Set's test: nothing differs.
    bool unchanged() const;
    // Close's test: a field holds no number or differs; the kind counts for the first
    // output value.
    bool changedForClose() const;

    // The checks in field order; the first failure.
    std::optional<PointsFailure> check() const;
    // The limits of the display values: the display range, narrowed to what a write can
    // carry.
    double lowestDisplay() const;
    double highestDisplay() const;

    void applyPreset(PointsPreset preset);
    // One spin step (direction 0 up, 1 down) of a field; a field that holds no number,
    // or a step past the limit, leaves the field as it is.
    void stepDisplay(int point, int direction);
    void stepOutput(int point, int direction);

    // C017, C019, C01B, C01D as the amplifier takes them (fields checked before).
    std::vector<PointWrite> writes() const;

    // Unit of the display values (lblHyoujimm).
    QString displayUnit() const;
    // The input-range text (lblNyuuryoku) of the selected kind.
    QString rangeText() const;
    // The current-settings grid: item and value of each row (5 rows, 6 for type 0, none
    // for type 6), and the grid row of the first point row.
    std::vector<std::array<QString, 2>> gridRows() const;
    int firstPointRow() const;
};

} // namespace wiz
