/*
 * Forgets any view file tables registered before, then registers the digital, the caller's graph,
 * the logging and the window placement tables, in the order the file holds their sections.
 */
#include "app/view_file_wiring.h"

#include "frame/config/view_file_fields.h"
#include "frame/shell/window_place_fields.h"
#include "monitoring/digital/digital_view_fields.h"
#include "monitoring/logging/log_view_fields.h"

void startup::registerViewFileFields(const cfg::ViewFieldTable& graphFields)
{
    cfg::clearViewFieldTables();
    cfg::registerViewFieldTable(mon::digitalViewFields());   // EDIT
    cfg::registerViewFieldTable(graphFields);                // GRAPH
    cfg::registerViewFieldTable(mon::logViewFields());       // LOGGING
    cfg::registerViewFieldTable(shell::windowPlaceFields()); // POSITION
}
