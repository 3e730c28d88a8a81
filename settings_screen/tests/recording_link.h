#pragma once
// The amplifier's settings as the page engine and the page models reach them, scripted:
// every call is recorded in order ("C009=50" for a write, with "b" after the code for the
// byte form when asked; "probe", "block", "group<page>", "all", "97"); a write of the
// refused code answers "2203"; an operation answers what `operation` gives (nothing when
// unset). Each call is checked to go where the settings window sends it: the current
// channel, information "0000" with its messages, the after-change operation without
// them; the end flag of each group read is kept in groupFlags.
#include "link/link_codes.h"
#include "link/settings_access.h"
#include "settings_screen/cfg_model.h"
#include "link/system_image.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace cfgtest {

struct RecordingLink : lnk::SettingsAccess {
    lnk::SystemImage& image() override { return systemImage; }
    lnk::SystemImage systemImage;

    QStringList calls;
    QString refuse;
    bool probeAnswers = true;
    bool markBytes = false;
    std::function<QString(const QString& op)> operation;
    std::map<int, int16_t> groupFlags;   // page -> end flag of its last group read

    QString readParam(const QString& code, int channel, double& value, int format) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh) << code.toStdString();
        EXPECT_EQ(format, FormatSigned) << code.toStdString();
        calls << QStringLiteral("read") + code;
        value = 0;
        return QStringLiteral("0000");
    }
    QString writeParam(const QString& code, int channel, double value, int byteFlag) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh) << code.toStdString();
        const QString form = markBytes && byteFlag ? QStringLiteral("b") : QString();
        calls << code + form + QLatin1Char('=') + cfgscr::CfgModel::numText(value);
        return code == refuse ? QStringLiteral("2203") : QStringLiteral("0000");
    }
    QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh) << op.toStdString();
        EXPECT_EQ(info, QStringLiteral("0000")) << op.toStdString();
        EXPECT_EQ(noDialog, 0) << op.toStdString();
        return operation ? operation(op) : QString();
    }
    QString sendAfterChange() override
    {
        calls << QStringLiteral("97");
        return QStringLiteral("0000");
    }
    bool probeChannel(int channel) override
    {
        EXPECT_EQ(channel, systemImage.gIntCurCh);
        calls << QStringLiteral("probe");
        return probeAnswers;
    }
    bool readTypeBlock(int type, int16_t endFlag) override
    {
        EXPECT_EQ(type, systemImage.ampTypeOf(systemImage.gIntCurCh));
        EXPECT_EQ(endFlag, 0);
        calls << QStringLiteral("block");
        return true;
    }
    bool readGroup(int page, int16_t endFlag) override
    {
        calls << QStringLiteral("group%1").arg(page);
        groupFlags[page] = endFlag;
        return true;
    }
    bool readAllSettings() override
    {
        calls << QStringLiteral("all");
        return true;
    }
    bool setCalculationMode(long mode) override
    {
        calls << QStringLiteral("calc%1").arg(mode);
        return true;
    }
    // The pages ask nothing else: anything else is noted by name and refused.
    QString writeParamWithHeader(const QString&, int, double, int, const QString&) override { return refused(QStringLiteral("writeParamWithHeader")); }
    QString sendOperationValue(const QString&, int, double) override { return refused(QStringLiteral("sendOperationValue")); }
    QString readSlotParam(const QString&, QString&, int, double&, int) override { return refused(QStringLiteral("readSlotParam")); }
    QString writeSlotParam(const QString&, QString&, int, double, int) override { return refused(QStringLiteral("writeSlotParam")); }
    void closeFromResponseBox() override { refused(QStringLiteral("closeFromResponseBox")); }
    void loadDefaults(int16_t) override { refused(QStringLiteral("loadDefaults")); }
    void rescaleOnPointChange(int16_t, int32_t, int32_t) override { refused(QStringLiteral("rescaleOnPointChange")); }
    void logBankStep(const QString&) override { refused(QStringLiteral("logBankStep")); }
    QString readSwitchingMethod(long&) override { return refused(QStringLiteral("readSwitchingMethod")); }
    QString readSystemBank(long&) override { return refused(QStringLiteral("readSystemBank")); }
    QString selectBank(long, long) override { return refused(QStringLiteral("selectBank")); }
    bool readProcessTime(double&, QString*) override { return refused(QStringLiteral("readProcessTime")).isEmpty(); }
    bool readCurrentBank(lnk::BankConfigSets&, int) override { return refused(QStringLiteral("readCurrentBank")).isEmpty(); }
    bool bankConfigFromAmps(lnk::BankConfigSets&, int) override { return refused(QStringLiteral("bankConfigFromAmps")).isEmpty(); }
    bool bankConfigToAmps(lnk::BankConfigSets&, int) override { return refused(QStringLiteral("bankConfigToAmps")).isEmpty(); }
    QString refused(const QString& what)
    {
        calls << what;
        return QStringLiteral("9999");
    }
    lnk::Answer readTypeCode(int channel) override
    {
        calls << QStringLiteral("D5 %1").arg(channel);
        return {QStringLiteral("9999"), {}};
    }
    lnk::Answer readFirmware(int channel) override
    {
        calls << QStringLiteral("D4 %1").arg(channel);
        return {QStringLiteral("9999"), {}};
    }
    lnk::Answer readRangeArea(const QString& area, int channel) override
    {
        calls << QStringLiteral("%1 %2").arg(area).arg(channel);
        return {QStringLiteral("9999"), {}};
    }
};

} // namespace cfgtest
