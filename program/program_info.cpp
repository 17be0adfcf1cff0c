/*
 * Shows the information window as a popup over the current screen and runs it until it is closed.
 * The constant tables bind Esc and both click areas to the same closeWindow command, which works
 * on the InfoWindow that showProgramInfo hands to runWindow.
 */
#include "program/program_info.h"

#include "program/version.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/window.h"

namespace program {

using namespace toolkit;

namespace {

struct InfoWindow {
  Ui& ui;
  bool closed = false;
};

const KeyCommand<InfoWindow> kKeys[] = {{evEscape, closeWindow<InfoWindow>}};
// The second control has no icon, so drawControlIcons skips it; its area is the window's top-left
// corner.
const Control<InfoWindow> kControls[] = {
    {.area = {445, 270, 475, 300}, .icon = "OK", .command = closeWindow<InfoWindow>},
    {.area = {155, 145, 185, 165}, .command = closeWindow<InfoWindow>},
};
const WindowTable<InfoWindow> kInfoWindow{.keys = kKeys, .controls = kControls};

}  // namespace

void showProgramInfo(Ui& ui, const ProgramInfo& info) {
  Popup popup(ui, {.legend = info.legend,
                   .icon = info.icon,
                   .window = {155, 145, 485, 315},
                   .title = info.title,
                   .savedInVideo = info.savedInVideo,
                   .range = {150, 145, 490, 300}});
  drawControlIcons(ui, kInfoWindow.controls);
  popup.confine();

  {
    // The block ends this object's life before runWindow starts.
    PointerHidden hidden(ui);
    drawSunkenField(ui, {165, 175, 475, 260});
    writeText(ui, kFieldText, 190, 190, info.programLine);
    writeText(ui, kFieldText, 190, 205, "VERSION ........");
    writeText(ui, kFieldText, 326, 205, kVersion);
  }
  InfoWindow window{.ui = ui};
  runWindow(window, kInfoWindow);
}

}  // namespace program
