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
#include "test_support/refusing_settings.h"
#include "settings_screen/cfg_model.h"
#include "link/system_image.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace cfgtest {

struct RecordingLink : testsupport::RefusingSettings {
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
    void refused(const QString& what) override { calls << what; }
};

} // namespace cfgtest
