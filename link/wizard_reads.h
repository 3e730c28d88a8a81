#pragma once
// The settings access of the scaling wizards: beside the reads and writes of
// settings_access.h, the display range and the scaling range of the current channel, the
// probe of its high threshold, and its live value as the scaling windows read it.
#include "link/link_types.h"
#include "link/settings_access.h"

#include <QString>
#include <cstdint>

namespace lnk {

class WizardReads : public virtual SettingsAccess {
public:
    // The display range of the current channel for the scaling wizard (fnkReadDisplayRange;
    // end flag as readTypeBlock). A fake reads nothing and gives false.
    virtual bool readDisplayRange(int16_t /*endFlag*/) { return false; }
    // The value range, decimal code and factor of the scaling wizards (fnkReadScalingRange);
    // a failed read stops with the outputs as set so far. A fake leaves them as they are.
    virtual void readScalingRange(double& /*upper*/, double& /*lower*/, int32_t& /*decimalCode*/,
                                  double& /*factor*/) {}
    // "C000" of the current channel; true when it answered (fnkProbeHighThreshold). A fake
    // gives false.
    virtual bool probeHighThreshold() { return false; }
    // The scaling windows' live read of a channel (lnk::readScalingLive: area "C0" for the
    // types that read it wide, else livePrefix). A link that cannot read it (a fake)
    // answers with a null code, as offline.
    virtual Answer readScalingLive(int /*ampType*/, int /*channel*/, const QString& /*livePrefix*/) { return {}; }

protected:
    ~WizardReads() = default;
};

} // namespace lnk
