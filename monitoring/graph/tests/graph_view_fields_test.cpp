// The graph's keys of the view file: the display range it writes is the current
// channel's, in device units, from the state it was made over, while that state knows it.
#include "link/system_image.h"
#include "monitoring/graph/graph_view_fields.h"

#include <gtest/gtest.h>

namespace {

QString textOf(const cfg::ViewFieldTable& table, const char* key)
{
    for (const cfg::ViewField& field : table.fields)
        if (field.section == QLatin1String("GRAPH") && field.key == QLatin1String(key))
            return field.text();
    ADD_FAILURE() << "no key " << key;
    return {};
}

TEST(GraphViewFields, TheDisplayRangeIsTheOneOfTheStateItWasMadeOver)
{
    mon::GraphModel model;
    model.settings.gDblDpMin = 3;
    model.settings.gDblDpMax = -1;
    lnk::SystemImage image;
    image.gTypParamImage.dblRangeMin = -0.5;
    image.gTypParamImage.dblRangeMax = 2147.5;
    image.gTypParamImage.dblPointFactor = 10000;
    const mon::GraphViewFields fields(model, image);
    // A range never read keeps the one stored.
    EXPECT_EQ(textOf(fields.table(), "DPMIN"), QStringLiteral("3"));
    EXPECT_EQ(textOf(fields.table(), "DPMAX"), QStringLiteral("-1"));
    image.displayRangeKnown = true;
    EXPECT_EQ(textOf(fields.table(), "DPMIN"), QStringLiteral("-5000"));
    EXPECT_EQ(textOf(fields.table(), "DPMAX"), QStringLiteral("21475000"));
}

} // namespace
