/*
 * Plays a script against the machine in virtual time. poll moves the clock itself, then takes
 * steps off the script until one of them is input, which deliver passes to the keyboard, the mouse
 * or the machine; checks and waits are used up on the way. waitUntil_ holds steps back, and
 * timeline_ is the point from which the next wait counts.
 */
#include "platform/scripted/scripted_backend.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform::scripted {

void VirtualClock::delay(Machine& machine, std::uint32_t ms) {
  machine.present();
  now_ += ms;
}

bool ScriptedDisplay::open(Machine&) {
  if (!available_) {
    error_ = "no display";
    return false;
  }
  open_ = true;
  return true;
}

void ScriptedInput::poll(Machine& machine, int waitMs) {
  if (waitMs == 0) return;  // steps come when the program waits for input
  ++waits_;
  const std::uint32_t start = clock_.millis();
  const auto wait = static_cast<std::uint32_t>(waitMs);
  // With start at 100 and no wait steps pending, an endless wait gets its step at 120 and a wait
  // of 5 at 105. If waitUntil_ is 200, the wait of 5 ends first, at 105, without a step.
  const std::uint32_t stepAt =
      std::max(start + (waitMs == kUntilInput ? kStepAfterMs : std::min(wait, kStepAfterMs)), waitUntil_);
  if (waitMs != kUntilInput && stepAt - start > wait) {  // the program's wait ends first
    clock_.advance(wait);
    return;
  }
  clock_.advance(stepAt - start);
  const std::uint32_t now = clock_.millis();
  if (machine.mouse.releaseGivenInBatch()) return;  // the release of a click is this poll's input
  auto& steps = script_.steps();
  for (;;) {
    if (now < waitUntil_) return;
    if (steps.empty()) {
      // Checks behind the last input step have run by now, as this same loop takes them.
      throw ScriptEnded("the script ran out while the program waits for input (last step: " + lastStep_ + ")");
    }
    Step step = std::move(steps.front());
    steps.pop_front();
    lastStep_ = step.description;
    if (step.kind == Step::Kind::Check) {
      step.check(machine);
      continue;  // looking is not input: go on to the next step
    }
    if (step.kind == Step::Kind::Wait) {
      // After input at 100, waits of 50 and 30 hold the next step until 150 and then 180, however
      // late the polls that take them come.
      waitUntil_ = timeline_ + step.ms;  // waits add up from the last input on
      timeline_ = waitUntil_;
      continue;
    }
    deliver(machine, step);
    timeline_ = now;
    return;
  }
}

void ScriptedInput::deliver(Machine& machine, Step& step) {
  switch (step.kind) {
    case Step::Kind::Key:
      if (step.namedKey) {
        if (auto k = biosKeyOf(*step.namedKey, machine.keyboard.flags())) machine.keyboard.push(*k);
      } else {
        machine.keyboard.push(step.key);
      }
      break;
    case Step::Kind::Move: machine.mouse.hostMove(step.x, step.y); break;
    case Step::Kind::Press: machine.mouse.hostButton(step.button, true); break;
    case Step::Kind::Release: machine.mouse.hostButton(step.button, false); break;
    case Step::Kind::Click:
      machine.mouse.hostMove(step.x, step.y);
      machine.mouse.hostButton(step.button, true);
      machine.mouse.hostButton(step.button, false);
      break;
    case Step::Kind::Drop: machine.dropFile(step.file); break;
    case Step::Kind::Wait:
    case Step::Kind::Check: break;
  }
}

}  // namespace platform::scripted
