# The web build, included by the top CMakeLists when TALO_WEB is on: the
# libraries of TALOBUCH and TALOZYK, the browser host and the two programs,
# linked with Asyncify so that their own waiting loops run unchanged, and
# the site folder site/ a static web server serves.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "TALO_WEB needs the emscripten toolchain (emcmake cmake ...)")
endif()
if(NOT EXISTS ${TALO_NATIVE_BUILD}/dist/TALOBUCH.ICN)
  message(FATAL_ERROR "TALO_NATIVE_BUILD must name a native build of the project (./build.sh web makes one)")
endif()

set(TALO_EXPAT_SOURCE "" CACHE PATH "The expat source the web build compiles (./build.sh web unpacks Debian's)")
if(NOT EXISTS ${TALO_EXPAT_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "TALO_EXPAT_SOURCE must name expat's source (./build.sh web unpacks Debian's)")
endif()

set(TALO_WEB_PROGRAMS TALOBUCH TALOZYK)
set(TALO_SITE_DIR ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${TALO_SITE_DIR})

# Links a program's executable for the tab: its glue site/NAME.js, its
# site/NAME.wasm, the product files in site/NAME.data and its page
# site/NAME.html.
function(talo_web_program target program)
  set(browser ${CMAKE_SOURCE_DIR}/platform/browser)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALO_SITE_DIR} SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_IMPORTS=[taloWait] -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=[_main,_malloc,_free] -sEXIT_RUNTIME=1 -sENVIRONMENT=web -lidbfs.js
    "SHELL:--js-library ${browser}/library.js" "SHELL:--pre-js ${browser}/host.js"
    "SHELL:--preload-file ${TALO_NATIVE_BUILD}/dist/TALOBUCH.ICN@/product/TALOBUCH.ICN"
    "SHELL:--preload-file ${TALO_NATIVE_BUILD}/dist/TALOBUCH.DOC@/product/TALOBUCH.DOC")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${browser}/library.js ${browser}/host.js
               ${TALO_NATIVE_BUILD}/dist/TALOBUCH.ICN ${TALO_NATIVE_BUILD}/dist/TALOBUCH.DOC)
  set(TALO_PAGE_PROGRAM ${program})
  configure_file(${browser}/page.html ${TALO_SITE_DIR}/${program}.html @ONLY)
endfunction()
configure_file(platform/browser/page.js ${TALO_SITE_DIR}/page.js COPYONLY)
configure_file(platform/browser/index.html ${TALO_SITE_DIR}/index.html COPYONLY)

# expat for the bank import's XML, as a static library, without the
# project's warning options.
set(EXPAT_BUILD_TOOLS OFF CACHE BOOL "" FORCE)
set(EXPAT_DTD OFF CACHE BOOL "" FORCE)  # no DTDs in bank statements
set(EXPAT_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(EXPAT_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(EXPAT_BUILD_DOCS OFF CACHE BOOL "" FORCE)
set(EXPAT_BUILD_PKGCONFIG OFF CACHE BOOL "" FORCE)
set(EXPAT_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(EXPAT_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
get_directory_property(talo_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${TALO_EXPAT_SOURCE} expat EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${talo_compile_options}")
add_library(EXPAT::EXPAT ALIAS expat)

foreach(folder IN LISTS TALO_LIBRARY_FOLDERS)
  add_subdirectory(${folder})
endforeach()
foreach(program IN LISTS TALO_WEB_PROGRAMS)
  add_subdirectory(${TALO_PROGRAM_${program}_FOLDER})
endforeach()
add_subdirectory(launcher)
