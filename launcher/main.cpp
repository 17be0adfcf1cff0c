// The entry of every program of the product. The build compiles it once for
// each program of cmake/programs.cmake, with TALO_PROGRAM_HEADER naming the
// header that declares the program's entry and TALO_PROGRAM_ENTRY the entry.
#include TALO_PROGRAM_HEADER
#include "launcher/command_line.h"
#include "launcher/launcher.h"

int main(int argc, char** argv) { return launcher::start(TALO_PROGRAM_ENTRY, argc, argv); }
