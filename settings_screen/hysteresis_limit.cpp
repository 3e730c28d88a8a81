/*
 * Takes the per-type settings facts and falls back to values from the parameter image where the
 * type gives none.
 */
#include "settings_screen/hysteresis_limit.h"

#include "frame/core/common_helpers.h"
#include "link/system_image.h"
#include "settings_screen/amp_type_facts.h"

namespace cfgscr {

int32_t hysteresisDecimalCode(int ampType, const typParamImage& image)
{
    const int code = settingsFacts(ampType).hysteresisDecimalCode;
    // A negative code in the facts means the image's own code is used.
    return code < 0 ? image.lngPoint : code;
}

double hysteresisLimit(int ampType, const typParamImage& image)
{
    const SettingsTypeFacts& f = settingsFacts(ampType);
    if (f.hysteresisFixed)
        return f.hysteresisCap;
    const double cap = f.hysteresisCap > 0 ? f.hysteresisCap : lnk::divideByFactor(59999.0, image.dblPointFactor);
    int decimals = f.hysteresisDecimals;
    if (decimals < 0) {
        // For example, lngPoint 2 gives 2 decimals. A code outside 0..4 gives 0.
        decimals = 4 - image.lngPoint;
        if (decimals < 0 || decimals > 4)
            decimals = 0;
    }
    const double span = core::roundDecimalNumber(image.dblHighThreshold - image.dblLowThreshold, 2, decimals + 1);
    return span > cap ? cap : span;
}

} // namespace cfgscr
