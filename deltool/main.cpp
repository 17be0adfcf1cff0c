// TALOWEG [Kontonummer]
#include <string>
#include <vector>

#include "deltool/delete_tool.h"
#include "files/program_places.h"
#include "platform/cp437.h"
#include "platform/machine.h"

// With argc 0 the range of arguments is empty instead of running backwards. The directories are
// converted because runDeleteTool takes program paths, while the arguments stay in UTF-8.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  platform::Terminal terminal;
  const platform::ProgramPlaces places = files::findProgramPlaces(platform::executableDirectory());
  return deltool::runDeleteTool(arguments, cp437::fromUtf8(places.settingsDirectory),
                                cp437::fromUtf8(places.dataDirectory), terminal);
}
