#pragma once
// frmVersion: the firmware versions of the connected amplifiers, the interface unit's
// version and the program's own version.
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

#include <QString>
#include <vector>

namespace ctl {
class CommandButton;
class Label;
}
namespace lnk {
struct SystemImage;
}

// The program's version.
struct ProgramVersion {
    int major = 1;
    int minor = 0;
    int revision = 0;
};
namespace shell {
ProgramVersion programVersion();

// The version texts ("." replaced by the decimal character). Channels run from 1 to
// the last element of the version lists (element 0 is the offline amplifier).
QString ampVersionLines(const std::vector<QString>& versions, const std::vector<QString>& baseVersions,
                           const QString& decimalChar);
// An amplifier's version as the user reads it: its firmware (or an image's) version
// minus the base version of its model, to the thousandth, "0.000" with ".".
QString versionAboveBase(double version, double baseVersion);
QString unitVersionText(const QString& unitVersion, const QString& decimalChar);
QString programVersionText(const ProgramVersion& version, bool formatted, const QString& decimalChar);
} // namespace shell

class FrmVersion : public ctl::Form {
public:
    FrmVersion();

    ctl::ControlArray<ctl::Label> lblVersionT;
    ctl::ControlArray<ctl::Label> lblVersion;
    ctl::ControlArray<ctl::CommandButton> cmdModoru;

    // Fills the version labels from the amplifier system's state and grows the dialog by
    // the height the amplifier lines need beyond one line.
    void fill(const lnk::SystemImage& image);

private:
    // Lays the rows out by their texts and sizes the dialog to them.
    void fitToTexts();
};

// The Version menu: fills and shows the dialog modally.
namespace shell {
void showVersionDialog(const lnk::SystemImage& image);
} // namespace shell
