# The layer map: every folder of the source tree, bottom up. A row names a
# folder (or a program's main file), the library or program built there and
# the targets of the rows above it that it uses. A folder may include the
# headers and link the libraries of what it uses and of what those use; a
# folder with two targets has two rows.
#
#   talo_layer(FOLDER [TARGET target [USES targets...]])
#   talo_layer(FOLDER ANYTHING)   the folder and its subfolders may use every layer
#
# Read by the top CMakeLists (talo_link_layer links a target as its row says),
# by tests/layers/check_layers.cmake (includes and link edges) and by
# tests/layers/check_readme.cmake (the README's layout table).

set(TALO_LAYER_FOLDERS "")   # every folder and file row, in table order
set(TALO_LAYER_TARGETS "")   # every target of the table, in table order
set(TALO_LAYER_ANYTHING "")  # folders whose subtree may use every layer

function(talo_layer folder)
  cmake_parse_arguments(ARG "ANYTHING" "TARGET" "USES" ${ARGN})
  if(NOT folder IN_LIST TALO_LAYER_FOLDERS)
    set(TALO_LAYER_FOLDERS ${TALO_LAYER_FOLDERS} ${folder} PARENT_SCOPE)
  endif()
  if(ARG_ANYTHING)
    set(TALO_LAYER_ANYTHING ${TALO_LAYER_ANYTHING} ${folder} PARENT_SCOPE)
  endif()
  if(NOT ARG_TARGET)
    return()
  endif()
  # What a target may use: its own row's targets and all they may use. Only
  # rows above can be named, so the map has no cycle.
  set(closure ${ARG_USES})
  foreach(used IN LISTS ARG_USES)
    if(NOT used IN_LIST TALO_LAYER_TARGETS)
      message(FATAL_ERROR "Layer table: ${ARG_TARGET} (${folder}) uses ${used}, which is not a row above it")
    endif()
    list(APPEND closure ${TALO_LAYER_CLOSURE_${used}})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(TALO_LAYER_TARGETS ${TALO_LAYER_TARGETS} ${ARG_TARGET} PARENT_SCOPE)
  set(TALO_LAYER_FOLDER_${ARG_TARGET} ${folder} PARENT_SCOPE)
  set(TALO_LAYER_USES_${ARG_TARGET} ${ARG_USES} PARENT_SCOPE)
  set(TALO_LAYER_CLOSURE_${ARG_TARGET} ${closure} PARENT_SCOPE)
  set(TALO_LAYER_TARGETS_OF_${folder} ${TALO_LAYER_TARGETS_OF_${folder}} ${ARG_TARGET} PARENT_SCOPE)
endfunction()

# The emulated PC and its hosts; only programs, tools and tests pick a host.
talo_layer(platform          TARGET platform)
talo_layer(platform/scripted TARGET platform_scripted USES platform)
talo_layer(platform/sdl      TARGET platform_sdl      USES platform)
talo_layer(platform/curses   TARGET platform_curses   USES platform)
talo_layer(platform/browser  TARGET platform_browser  USES platform)
talo_layer(records           TARGET records)
talo_layer(files             TARGET files             USES platform)
talo_layer(text              TARGET text              USES platform records)
talo_layer(toolkit           TARGET icon_record       USES records)
talo_layer(toolkit           TARGET toolkit           USES platform files records icon_record)
talo_layer(fields            TARGET fields            USES text toolkit records)
# The data halves: file formats and the loaded account, no screens.
talo_layer(account           TARGET account_data      USES files text records)
talo_layer(settings          TARGET settings_data     USES account_data files records)
talo_layer(reports           TARGET report_lines      USES account_data text files settings_data toolkit)
talo_layer(fixcost           TARGET fixcost_data      USES account_data files text records)
talo_layer(bankimport        TARGET bankimport        USES account_data settings_data files text records platform)
# The screen halves.
talo_layer(account/ui        TARGET account_ui        USES account_data fields toolkit)
talo_layer(settings/ui       TARGET palette           USES toolkit)
talo_layer(settings/ui       TARGET settings_ui       USES settings_data palette fields files toolkit)
talo_layer(reports/ui        TARGET reports           USES report_lines account_ui settings_data fields toolkit records)
talo_layer(program           TARGET program           USES toolkit settings_data palette files)
# The programs: none uses another.
# Their libraries' rows are in the program list, cmake/programs.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/programs.cmake)
foreach(program IN LISTS TALO_PROGRAMS)
  talo_layer(${TALO_PROGRAM_${program}_LIBRARY_FOLDER} TARGET ${TALO_PROGRAM_${program}_LIBRARY} USES ${TALO_PROGRAM_${program}_USES})
endforeach()
# The launcher: the command line of every program, the host of each program
# with a screen (a build makes the hosts it runs on and leaves the others
# empty), and the executables of the program list, each made from the
# one launcher/main.cpp with its program's library.
talo_layer(launcher          TARGET launcher_command  USES files platform)
talo_layer(launcher          TARGET launcher          USES launcher_command files platform_sdl platform_curses platform_browser)
set(screen_libraries "")
foreach(program IN LISTS TALO_PROGRAMS)
  if(TALO_PROGRAM_${program}_COMMAND_LINE)
    set(start launcher_command)
  else()
    set(start launcher)
    list(APPEND screen_libraries ${TALO_PROGRAM_${program}_LIBRARY})
  endif()
  talo_layer(launcher/main.cpp TARGET ${TALO_PROGRAM_${program}_TARGET} USES ${TALO_PROGRAM_${program}_LIBRARY} ${start})
endforeach()
talo_layer(launcher          TARGET screen_programs   USES ${screen_libraries} launcher)
# No code of the product: the build's own scripts, the installed tree, the
# manual, the icon pictures.
talo_layer(cmake)
talo_layer(desktop)
talo_layer(doc)
talo_layer(icons)
# Around the product.
talo_layer(tools             ANYTHING)
talo_layer(tests             ANYTHING)

# Links a target of the table to the targets its row uses.
function(talo_link_layer target)
  if(NOT target IN_LIST TALO_LAYER_TARGETS)
    message(FATAL_ERROR "${target} has no row in cmake/layers.cmake")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE ${TALO_LAYER_USES_${target}})
  else()
    target_link_libraries(${target} PUBLIC ${TALO_LAYER_USES_${target}})
  endif()
endfunction()
