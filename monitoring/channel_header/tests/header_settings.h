#pragma once
// The settings as the channel headers reach them: the area reads of the model box are
// noted as "D5 2" (area and channel) and answer what the test set, a load of defaults as
// "defaults 6"; anything else a header has no business asking fails the test (a test
// that expects more overrides it).
#include "link/channel_identity.h"
#include "link/image_defaults.h"
#include "test_support/refusing_settings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace headertest {

class HeaderSettings : public testsupport::RefusingSettings, public lnk::ChannelIdentity, public lnk::ImageDefaults {
public:
    lnk::Answer readTypeCode(int channel) override
    {
        calls << QStringLiteral("D5 %1").arg(channel);
        return typeCode;
    }
    lnk::Answer readFirmware(int channel) override
    {
        calls << QStringLiteral("D4 %1").arg(channel);
        return firmware;
    }
    void loadDefaults(int16_t type) override { calls << QStringLiteral("defaults %1").arg(type); }
    void rescaleOnPointChange(int16_t, int32_t, int32_t) override { refused(QStringLiteral("rescaleOnPointChange")); }

    QStringList calls;
    lnk::Answer typeCode{QStringLiteral("9999"), {}};
    lnk::Answer firmware{QStringLiteral("9999"), {}};
};

} // namespace headertest
