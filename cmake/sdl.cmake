# SDL built from its source tree (TALO_SDL_SOURCE, which ./build.sh unpacks)
# and linked into the programs: only the X11 libraries are linked, the
# Wayland, KMS/DRM, OpenGL, Vulkan, D-Bus and input method libraries are
# loaded when they are tried, and the subsystems the programs never start
# are left out. The system's shared SDL links about fifty libraries,
# audio among them, which every start has to load and bind first.
# Included before the project's compile options, so SDL keeps its own.
foreach(subsystem AUDIO JOYSTICK HAPTIC HIDAPI SENSOR POWER)
  set(SDL_${subsystem} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_STATIC_PIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL_X11_SHARED OFF CACHE BOOL "" FORCE)
add_subdirectory(${TALO_SDL_SOURCE} ${CMAKE_BINARY_DIR}/sdl EXCLUDE_FROM_ALL)
set(TALO_SDL_LIBRARY SDL2::SDL2-static)
