#include "graph_control/graph_state.h"

#include "platform/com/ole_color.h"

namespace quillet {

void storeColor(StoredColor& color, OleColor passed)
{
    color.passed = passed;
    // The outcome is ignored: an untranslatable colour leaves the RGB form as it was.
    (void)qcom::translateOleColor(passed, &color.rgb);
}

} // namespace quillet
