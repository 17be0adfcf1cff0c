#include "toolkit/colours.h"

namespace toolkit {

void setColourRegister(Ui& ui, int index, int red, int green, int blue) {
  ui.pc.setColourRegister(index, red, green, blue);
}

void setSteadySignalColour(Ui& ui) {
  setColourRegister(ui, kSignal, kSteadySignal.r, kSteadySignal.g, kSteadySignal.b);
}

platform::Rgb colourRegister(const Ui& ui, int index) { return ui.pc.screen.colourOf(index); }

void blankDisplay(Ui& ui) { ui.pc.screen.setBlanked(true); }

void unblankDisplay(Ui& ui) { ui.pc.screen.setBlanked(false); }

}  // namespace toolkit
