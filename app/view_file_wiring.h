#pragma once
// The composition root's registration of the view file's tables: each owner of values
// kept in the file declares its table beside its own code; they are registered here, in
// the order the file holds their sections.
namespace startup {

// Registers every table anew (earlier registrations are forgotten).
void registerViewFileFields();

} // namespace startup
