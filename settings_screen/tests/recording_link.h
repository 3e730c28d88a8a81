#pragma once
// The amplifier as the page engine reaches it, scripted: every call is recorded in order
// ("C009=50" for a write, with "b" after the code for the byte form when asked; "probe",
// "block", "group<page>", "all", "97"); a write of the refused code answers "2203".
#include "settings_screen/cfg_engine.h"

#include <QStringList>

namespace cfgtest {

struct RecordingLink {
    QStringList calls;
    QString refuse;
    bool probeAnswers = true;
    bool markBytes = false;

    cfgscr::CfgLinkOps ops()
    {
        cfgscr::CfgLinkOps ops;
        ops.writeParam = [this](const QString& code, double value, int byteFlag) {
            const QString form = markBytes && byteFlag ? QStringLiteral("b") : QString();
            calls << code + form + QLatin1Char('=') + cfgscr::CfgModel::numText(value);
            return code == refuse ? QStringLiteral("2203") : QStringLiteral("0000");
        };
        ops.probeChannel = [this] {
            calls << QStringLiteral("probe");
            return probeAnswers;
        };
        ops.readTypeBlock = [this](int) {
            calls << QStringLiteral("block");
            return true;
        };
        ops.readGroup = [this](int page) {
            calls << QStringLiteral("group%1").arg(page);
            return true;
        };
        ops.readAllSettings = [this] {
            calls << QStringLiteral("all");
            return true;
        };
        ops.sendAfterChange = [this] { calls << QStringLiteral("97"); };
        return ops;
    }
};

} // namespace cfgtest
