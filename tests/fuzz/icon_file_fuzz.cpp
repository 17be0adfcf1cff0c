// TALOBUCH.ICN as the programs load it, and every icon drawn.
#include <cstddef>
#include <cstdint>

#include "platform/machine.h"
#include "platform/scripted/scripted_backend.h"
#include "tests/fuzz/fuzz_input.h"
#include "toolkit/icons.h"
#include "toolkit/ui.h"

// Loads the input as an icon file, draws each loaded icon at the origin and then asks for the name
// NONE at 600, 440. Backend, machine and ui are static, so they are built once and carry their
// state from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::scripted::ScriptedBackend backend;
  static platform::Machine machine(backend, fuzzing::inputDirectory());
  static toolkit::Ui ui(machine);
  const std::string path = fuzzing::writeInput("TALOBUCH.ICN", {data, size});
  if (!toolkit::loadIcons(ui, path)) return 0;
  for (const toolkit::IconRecord& icon : ui.icons) toolkit::drawIcon(ui, icon.name, 0, 0);
  toolkit::drawIcon(ui, "NONE", 600, 440);
  return 0;
}
