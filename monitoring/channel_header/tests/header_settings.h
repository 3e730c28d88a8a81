#pragma once
// The settings as the channel headers reach them: the area reads of the model box are
// noted as "D5 2" (area and channel) and answer what the test set, a load of defaults as
// "defaults 6"; anything else a header has no business asking fails the test (a test
// that expects more overrides it).
#include "link/settings_access.h"
#include "link/system_image.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace headertest {

class HeaderSettings : public lnk::SettingsAccess {
public:
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

public:
    QString readParam(const QString& code, int, double&, int) override { return unexpected(code); }
    QString writeParam(const QString& code, int, double, int) override { return unexpected(code); }
    QString sendOperation(const QString& op, int, const QString&, int) override { return unexpected(op); }
    QString sendAfterChange() override { return unexpected(QStringLiteral("after change")); }
    bool probeChannel(int) override { return unexpected(QStringLiteral("probe")).isEmpty(); }
    bool readTypeBlock(int, int16_t) override { return unexpected(QStringLiteral("type block")).isEmpty(); }
    bool readGroup(int, int16_t) override { return unexpected(QStringLiteral("group")).isEmpty(); }
    bool readAllSettings() override { return unexpected(QStringLiteral("read all")).isEmpty(); }
    bool setCalculationMode(long) override { return unexpected(QStringLiteral("calculation mode")).isEmpty(); }
    QString writeParamWithHeader(const QString& code, int, double, int, const QString&) override { return unexpected(code); }
    QString sendOperationValue(const QString& op, int, double) override { return unexpected(op); }
    QString readSlotParam(const QString&, QString&, int, double&, int) override { return unexpected(QStringLiteral("slot read")); }
    QString writeSlotParam(const QString&, QString&, int, double, int) override { return unexpected(QStringLiteral("slot write")); }
    void closeFromResponseBox() override { unexpected(QStringLiteral("close from response box")); }
    void rescaleOnPointChange(int16_t, int32_t, int32_t) override { unexpected(QStringLiteral("rescale")); }
    void logBankStep(const QString&) override { unexpected(QStringLiteral("bank step")); }
    QString readSwitchingMethod(long&) override { return unexpected(QStringLiteral("switching method")); }
    QString readSystemBank(long&) override { return unexpected(QStringLiteral("system bank")); }
    QString selectBank(long, long) override { return unexpected(QStringLiteral("select bank")); }
    bool readProcessTime(double&, QString*) override { return unexpected(QStringLiteral("process time")).isEmpty(); }
    bool readCurrentBank(lnk::BankConfigSets&, int) override { return unexpected(QStringLiteral("current bank")).isEmpty(); }
    bool bankConfigFromAmps(lnk::BankConfigSets&, int) override { return unexpected(QStringLiteral("banks from amplifiers")).isEmpty(); }
    bool bankConfigToAmps(lnk::BankConfigSets&, int) override { return unexpected(QStringLiteral("banks to amplifiers")).isEmpty(); }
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
    lnk::Answer readRangeArea(const QString& area, int) override { return {unexpected(area), {}}; }
    void loadDefaults(int16_t type) override { calls << QStringLiteral("defaults %1").arg(type); }

    QStringList calls;
    lnk::Answer typeCode{QStringLiteral("9999"), {}};
    lnk::Answer firmware{QStringLiteral("9999"), {}};

protected:
    static QString unexpected(const QString& what)
    {
        ADD_FAILURE() << "the amplifier's settings were asked for " << what.toStdString();
        return QStringLiteral("9999");
    }
};

} // namespace headertest
