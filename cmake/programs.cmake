# The programs of the product, in the order INSTALL copies them. The build,
# the install rules and desktop entries, INSTALL's file list and the layer
# check all read this list (it also works in script mode, cmake -P).
#
# talo_program(NAME FOLDER folder LIBRARY target [IN folder] USES targets...
#              ENTRY header symbol [TARGET target] [COMMAND_LINE]
#              [DESKTOP_ICON icon] [BRINGS file...] [NOT_INSTALLED])
#   NAME          the program's file name, window title and print job name
#   TARGET        the executable's target when NAME cannot be one (INSTALL
#                 is CMake's own); NAME by default
#   FOLDER        its folder: the library, the entry header, the tests in
#                 tests/FOLDER/ and, for a desktop program, the desktop
#                 entry template FOLDER/<name in lower case>.desktop.in
#   LIBRARY       the library target of the folder the program links: its
#                 row of the layer map (cmake/layers.cmake), in FOLDER or in
#                 the subfolder IN names, using the targets USES names
#   ENTRY         the header declaring the program's entry, and the entry: a
#                 platform::ScreenProgram, or with COMMAND_LINE a
#                 platform::CommandProgram (a tool without a screen)
#   DESKTOP_ICON  the icon of TALOBUCH.ICN its desktop entry shows; only the
#                 programs with one get a desktop entry
#   BRINGS        product files INSTALL copies right after the program
#   NOT_INSTALLED neither installed by `cmake --install` nor copied by INSTALL
# Defines TALO_PROGRAMS (the names), TALO_PROGRAM_FOLDERS (their folders) and
# TALO_PROGRAM_<NAME>_<FIELD>, the library's folder as LIBRARY_FOLDER.
include_guard(GLOBAL)

set(TALO_PROGRAMS "")
set(TALO_PROGRAM_FOLDERS "")
function(talo_program name)
  cmake_parse_arguments(ARG "COMMAND_LINE;NOT_INSTALLED" "FOLDER;LIBRARY;IN;TARGET;DESKTOP_ICON" "USES;ENTRY;BRINGS"
                        ${ARGN})
  if(NOT ARG_TARGET)
    set(ARG_TARGET ${name})
  endif()
  set(ARG_LIBRARY_FOLDER ${ARG_FOLDER})
  if(ARG_IN)
    set(ARG_LIBRARY_FOLDER ${ARG_IN})
  endif()
  set(TALO_PROGRAMS ${TALO_PROGRAMS} ${name} PARENT_SCOPE)
  set(TALO_PROGRAM_FOLDERS ${TALO_PROGRAM_FOLDERS} ${ARG_FOLDER} PARENT_SCOPE)
  foreach(field FOLDER LIBRARY LIBRARY_FOLDER USES TARGET ENTRY COMMAND_LINE DESKTOP_ICON BRINGS NOT_INSTALLED)
    set(TALO_PROGRAM_${name}_${field} "${ARG_${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

talo_program(TALOBUCH FOLDER shell
             LIBRARY shell USES program reports account_ui settings_ui bankimport fields toolkit
             ENTRY shell/entry.h shell::kTalobuchEntry DESKTOP_ICON AUSZUG BRINGS TALOBUCH.ICN TALOBUCH.DOC)
talo_program(TALOZYK FOLDER fixcost
             LIBRARY fixcost IN fixcost/ui USES fixcost_data program report_lines account_data fields toolkit
             ENTRY fixcost/ui/entry.h fixcost::kTalozykEntry DESKTOP_ICON KALENDER)
talo_program(TALOWEG FOLDER deltool
             LIBRARY deltool USES account_data settings_data files platform
             ENTRY deltool/entry.h deltool::kTalowegEntry COMMAND_LINE)
talo_program(TALO FOLDER export
             LIBRARY export USES bankimport account_data settings_data report_lines files platform
             ENTRY export/entry.h exporter::kTaloEntry COMMAND_LINE)
talo_program(INSTALL FOLDER install
             LIBRARY installer USES files text platform toolkit
             ENTRY install/entry.h install::kInstallEntry TARGET install_program NOT_INSTALLED)
