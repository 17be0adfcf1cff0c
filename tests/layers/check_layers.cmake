cmake_minimum_required(VERSION 3.25)
# Checks the sources against the layer map of cmake/layers.cmake: every folder
# with sources has a row, every #include "folder/..." and every link edge of a
# CMakeLists goes to what the row may use. Run as:
#   cmake -DSOURCE_DIR=<root> -P check_layers.cmake
include("${SOURCE_DIR}/cmake/layers.cmake")

# What the sources of a row may use: its folder and the folders of every
# target its targets may use.
foreach(row IN LISTS TALO_LAYER_FOLDERS)
  set(allowed_${row} ${row})
  foreach(target IN LISTS TALO_LAYER_TARGETS_OF_${row})
    foreach(used IN LISTS TALO_LAYER_CLOSURE_${target})
      list(APPEND allowed_${row} ${TALO_LAYER_FOLDER_${used}})
    endforeach()
  endforeach()
endforeach()

# The row a path (a source file, or the folder of an included header) falls
# under: its own file row, its folder's row, or a folder that may use
# everything above it; empty when none.
function(row_of path is_file out)
  set(${out} "" PARENT_SCOPE)
  if(is_file AND path IN_LIST TALO_LAYER_FOLDERS)
    set(${out} ${path} PARENT_SCOPE)
    return()
  endif()
  set(folder ${path})
  if(is_file)
    get_filename_component(folder ${path} DIRECTORY)
  endif()
  if(folder IN_LIST TALO_LAYER_FOLDERS)
    set(${out} ${folder} PARENT_SCOPE)
    return()
  endif()
  foreach(any IN LISTS TALO_LAYER_ANYTHING)
    if(folder MATCHES "^${any}/")
      set(${out} ${any} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp"
     "${SOURCE_DIR}/*CMakeLists.txt")
list(FILTER sources EXCLUDE REGEX "^(\\.|build|out/|[^/]*$)")  # the root's own files have no layer
foreach(source IN LISTS sources)
  row_of(${source} TRUE own)
  if(own STREQUAL "")
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND failures "${source}: the folder ${folder}/ has no row in cmake/layers.cmake")
    continue()
  endif()
  if(own IN_LIST TALO_LAYER_ANYTHING)
    continue()
  endif()

  if(source MATCHES "CMakeLists.txt$")
    # Link edges: every table target a target_link_libraries names.
    file(READ "${SOURCE_DIR}/${source}" text)
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" call "${call}")
      string(REGEX REPLACE "[ \t\r\n]+" ";" words "${call}")
      list(POP_FRONT words target)
      if(NOT target IN_LIST TALO_LAYER_TARGETS)
        list(APPEND failures "${source}: ${target} links libraries but has no row in cmake/layers.cmake")
        continue()
      endif()
      foreach(linked IN LISTS words)
        if(linked IN_LIST TALO_LAYER_TARGETS AND NOT linked IN_LIST TALO_LAYER_CLOSURE_${target})
          list(APPEND failures
               "${source}: ${target} links ${linked}, which its row in cmake/layers.cmake does not use")
        endif()
      endforeach()
    endforeach()
    continue()
  endif()

  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    get_filename_component(folder "${included}" DIRECTORY)
    if(folder STREQUAL "")
      continue()  # a header of the build, beside the source
    endif()
    row_of(${folder} FALSE theirs)
    if(theirs STREQUAL "")
      list(APPEND failures "${source}: includes ${included}, whose folder has no row in cmake/layers.cmake")
    elseif(NOT theirs IN_LIST allowed_${own})
      list(APPEND failures "${source}: ${own} includes ${included} of ${theirs}, which it may not use")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Against the layer map:\n${text}")
endif()
message(STATUS "Every folder, include and link edge follows the layer map.")
