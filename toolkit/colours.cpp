/*
 * Passes named colours to the display as palette indexes, programs their registers through the
 * machine, reads them back from its screen, and switches that screen's blanking.
 */
#include "toolkit/colours.h"

namespace toolkit {

void setColourRegister(Ui& ui, Colour colour, int red, int green, int blue) {
  ui.pc.setColourRegister(colourIndex(colour), red, green, blue);
}

void setSteadySignalColour(Ui& ui) {
  setColourRegister(ui, kSignal, kSteadySignal.r, kSteadySignal.g, kSteadySignal.b);
}

platform::Rgb colourRegister(const Ui& ui, Colour colour) { return ui.pc.screen.colourOf(colourIndex(colour)); }

void blankDisplay(Ui& ui) { ui.pc.screen.setBlanked(true); }

void unblankDisplay(Ui& ui) { ui.pc.screen.setBlanked(false); }

}  // namespace toolkit
