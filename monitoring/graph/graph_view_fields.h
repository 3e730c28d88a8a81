#pragma once
// The graph screen's settings as the view file keeps them (section GRAPH).
#include "frame/config/view_file_fields.h"
#include "monitoring/shared/graph/graph_model.h"

#include <memory>

namespace lnk {
struct SystemImage;
}

namespace mon {

// The view file's table of a graph model's settings, with the rules that derive values
// from them; the display range it writes is that of the parameter image of image while
// image knows it. The model and image must outlive it; the table is registered with the
// view file while both live.
class GraphViewFields {
public:
    GraphViewFields(GraphModel& model, const lnk::SystemImage& image);
    ~GraphViewFields();
    GraphViewFields(const GraphViewFields&) = delete;
    GraphViewFields& operator=(const GraphViewFields&) = delete;

    const cfg::ViewFieldTable& table() const { return table_; }

private:
    class Rules;
    std::unique_ptr<Rules> rules_;
    cfg::ViewFieldTable table_;
};

// The display range the view file keeps back to none stored (tests).
void resetGraphDisplayRange(GraphModel& model);

} // namespace mon
