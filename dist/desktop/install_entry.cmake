# Writes an installed menu entry (run by `cmake --install`): QEL_ENTRY_TEMPLATE is the
# entry's .desktop.in, QEL_ENTRY_NAME its name and QEL_ENTRY_PROGRAM the launcher it
# starts from <prefix>/bin. The launcher's path is one quoted argument of Exec, escaped
# as desktop menu entries require: inside the quotes a backslash, double quote,
# backquote and dollar sign get a backslash; the value's own escaping then doubles every
# backslash, and a percent sign is written twice (it would start a field code). So a
# prefix with blanks or such characters still gives a valid entry.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/${QEL_ENTRY_PROGRAM}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${QEL_ENTRY_TEMPLATE}" text)
string(REPLACE "@QEL_EXEC@" "\"${exec}\"" text "${text}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${QEL_ENTRY_NAME}.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${text}")
