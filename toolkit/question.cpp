/*
 * Asks a modal yes/no question through a window table that runWindow works from. Keys and button
 * clicks both end in answer(), which stores the result and sets closed to stop the loop. The
 * popup's destructor restores the screen only after the result has been read for the return.
 */
#include "toolkit/question.h"

#include "toolkit/draw.h"
#include "toolkit/popup.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

constexpr Rect kYes{180, 235, 280, 250}, kNo{360, 235, 460, 250};

struct QuestionWindow {
  Ui& ui;
  bool answer = false;
  bool closed = false;
};

void answer(QuestionWindow& w, bool yes) {
  w.answer = yes;
  w.closed = true;
}

void yes(QuestionWindow& w) { answer(w, true); }
void no(QuestionWindow& w) { answer(w, false); }

const KeyCommand<QuestionWindow> kKeys[] = {{evEnter, yes}, {evYes, yes}, {evEscape, no}, {evNo, no}};
// Every click pauses a moment before it answers or is let go.
const Control<QuestionWindow> kControls[] = {
    {.area = kYes,
     .command =
         [](QuestionWindow& w) {
           pause(w.ui, 10);
           yes(w);
         }},
    {.area = kNo,
     .command =
         [](QuestionWindow& w) {
           pause(w.ui, 10);
           no(w);
         }},
    {.area = kWholeScreen, .command = [](QuestionWindow& w) { pause(w.ui, 10); }},
};
// The default hit mode runs the first matching area, so the whole-screen row must stay last or it
// would take the clicks on both buttons.
const WindowTable<QuestionWindow> kQuestionWindow{.keys = kKeys, .controls = kControls};

}  // namespace

bool askYesNo(Ui& ui, std::string_view question) {
  constexpr Rect kWindow{170, 200, 470, 260};
  // Callers have hidden the pointer; it stays hidden afterwards.
  Popup popup(ui, {.window = kWindow, .saved = {165, 200, 470, 265}, .hidePointer = false, .pointerAfter = false});
  drawRaisedLabel(ui, kWindow);
  drawRaisedLabel(ui, kYes, "[J] A");
  drawRaisedLabel(ui, kNo, "[N] EIN");
  drawSunkenField(ui, {180, 210, 460, 225});
  // Centres the text on x 320 at 8 pixels a character: 20 characters start at 240.
  writeText(ui, kSignal, 320 - 4 * static_cast<int>(question.size()), 214, question);
  popup.confine();
  QuestionWindow window{.ui = ui};
  runWindow(window, kQuestionWindow);
  return window.answer;
}

}  // namespace toolkit
