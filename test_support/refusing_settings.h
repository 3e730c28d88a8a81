#pragma once
// The amplifier's settings for a fake that answers a few of them: every read, write and
// operation is refused ("9999", or false) and named to refused(), which fails the test
// unless the fake notes it otherwise; the fake overrides what its test asks for. It holds
// a state of the amplifier system of its own, which its test sets.
//
//     struct Recorded : testsupport::RefusingSettings {
//         bool readAllSettings() override { ... }
//     };
#include "link/settings_access.h"
#include "link/system_image.h"

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

class RefusingSettings : public virtual lnk::SettingsAccess {
public:
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

    QString readParam(const QString&, int, double&, int) override { return refusal("readParam"); }
    QString writeParam(const QString&, int, double, int) override { return refusal("writeParam"); }
    QString sendOperation(const QString&, int, const QString&, int) override { return refusal("sendOperation"); }
    QString sendOperationValue(const QString&, int, double) override { return refusal("sendOperationValue"); }
    QString sendAfterChange() override { return refusal("sendAfterChange"); }
    bool probeChannel(int) override { return refusedFlag("probeChannel"); }
    bool readTypeBlock(int, int16_t) override { return refusedFlag("readTypeBlock"); }
    bool readGroup(int, int16_t) override { return refusedFlag("readGroup"); }
    bool readAllSettings() override { return refusedFlag("readAllSettings"); }
    bool setCalculationMode(long) override { return refusedFlag("setCalculationMode"); }

protected:
    // A call the fake does not expect, by the member's name: by default a failure of the
    // test; a fake that lists the calls notes it there instead.
    virtual void refused(const QString& what)
    {
        ADD_FAILURE() << "the amplifier's settings were asked for " << what.toStdString();
    }
    QString refusal(const char* what)
    {
        refused(QString::fromLatin1(what));
        return QStringLiteral("9999");
    }
    bool refusedFlag(const char* what)
    {
        refused(QString::fromLatin1(what));
        return false;
    }
};

} // namespace testsupport
