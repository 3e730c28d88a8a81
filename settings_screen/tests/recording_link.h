#pragma once
// The amplifier as the page engine reaches it, scripted: every call is recorded in order
// ("C009=50" for a write, with "b" after the code for the byte form when asked; "probe",
// "block", "group<page>", "all", "97"); a write of the refused code answers "2203".
#include "settings_screen/cfg_engine.h"

#include <QStringList>

namespace cfgtest {

struct RecordingLink : cfgscr::CfgLink {
    QStringList calls;
    QString refuse;
    bool probeAnswers = true;
    bool markBytes = false;

    QString writeParam(const QString& code, double value, int byteFlag) override
    {
        const QString form = markBytes && byteFlag ? QStringLiteral("b") : QString();
        calls << code + form + QLatin1Char('=') + cfgscr::CfgModel::numText(value);
        return code == refuse ? QStringLiteral("2203") : QStringLiteral("0000");
    }
    bool probeChannel() override
    {
        calls << QStringLiteral("probe");
        return probeAnswers;
    }
    bool readTypeBlock(int) override
    {
        calls << QStringLiteral("block");
        return true;
    }
    bool readGroup(cfgscr::SettingsPage&, int page) override
    {
        calls << QStringLiteral("group%1").arg(page);
        return true;
    }
    bool readAllSettings() override
    {
        calls << QStringLiteral("all");
        return true;
    }
    void sendAfterChange() override { calls << QStringLiteral("97"); }
};

} // namespace cfgtest
