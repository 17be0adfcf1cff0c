cmake_minimum_required(VERSION 3.25)
# Prints the folders of the layer map that build the product, one a line.
# Run as: cmake -DSOURCE_DIR=<root> -P product_folders.cmake
include("${SOURCE_DIR}/cmake/layers.cmake")
foreach(target IN LISTS TALO_LAYER_TARGETS)
  string(REGEX REPLACE "/[^/]*\\.[a-z]+$" "" folder "${TALO_LAYER_FOLDER_${target}}")
  list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  message(NOTICE "${folder}")
endforeach()
