# Writes a desktop entry at install time, when the prefix is known: the Exec
# line names the installed program by its full path, quoted as desktop
# entries want it. Expects TALO_ENTRY_TEMPLATE, TALO_ENTRY_OUTPUT and
# TALO_PROGRAM (the program's path in the installed tree).
set(exec "${TALO_PROGRAM}")
if(exec MATCHES "[ \t\"'`$\\\\<>~|&;*?#()%]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# In the desktop file format a backslash in a value is itself escaped once more.
string(REPLACE "\\" "\\\\" TALO_EXEC "${exec}")
configure_file("${TALO_ENTRY_TEMPLATE}" "${TALO_ENTRY_OUTPUT}" @ONLY)
