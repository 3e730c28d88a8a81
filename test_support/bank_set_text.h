#pragma once
// What a read of a bank configuration file set, as one text for comparing two reads:
// the header fields and every bank in range with its units. Shared by the bank file
// tests and the bank file fuzz target.
#include "frame/config/app_config_types.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace banktext {

inline QString setText(const typAppConfig& r, const BankArray& banks)
{
    QStringList t;
    for (const int32_t v : {r.lngAmpCount, r.lngCalcNeighbor, r.lngKeyLock, r.lngShowDigit, r.lngShowReverse,
                            r.lngBankChange, r.lngBankBits, r.lngMeasureCycle, int32_t{r.bytPositionMode},
                            r.lngCurrentBank})
        t << QString::number(v);
    t << r.strPosFileName << r.strGroupName;
    for (int32_t n = 0; n < (1 << std::clamp(r.lngBankBits, 0, 3)); ++n) {
        const typBank& b = banks[n];
        t << QStringLiteral("B%1 %2 %3 %4 %5 %6 %7")
                 .arg(n)
                 .arg(b.lngNumber)
                 .arg(b.strName)
                 .arg(b.lngTriggerMode)
                 .arg(b.lngTriggerDetect)
                 .arg(b.lngTriggerCh)
                 .arg(b.lngTriggerLevel);
        for (int32_t m = 0; m < kSlotCount; ++m) {
            const typBankUnit& u = b.typUnit[m];
            QString unit = QStringLiteral("U%1 %2 %3 %4 [%5]").arg(m).arg(u.lngUnit).arg(u.lngItem).arg(u.lngPairCount).arg(u.strReplaceString);
            for (int p = 0; p < std::max(u.lngPairCount, 0); ++p)
                unit += QStringLiteral(" %1=%2").arg(u.lngPair[p][0]).arg(u.lngPair[p][1]);
            t << unit;
        }
    }
    return t.join(QLatin1Char('\n'));
}

} // namespace banktext
