#pragma once
// The composition root's registration of the view file's tables: each owner of values
// kept in the file declares its table beside its own code; they are registered here, in
// the order the file holds their sections.
namespace cfg {
struct ViewFieldTable;
}

namespace startup {

// Registers every table anew (earlier registrations are forgotten), the graph's being
// graphFields (the graph screen's, which outlives the registration).
void registerViewFileFields(const cfg::ViewFieldTable& graphFields);

} // namespace startup
