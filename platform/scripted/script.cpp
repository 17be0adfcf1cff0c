/*
 * Builds a queue of input steps, by chained calls or from text. Each building method fills a Step
 * with its kind, its arguments and a description and hands it to add, which appends it to steps_;
 * nothing is carried out here, the steps wait there until the input side takes them off the front.
 * parse calls the same methods line by line, so both ways give the same steps. Keys found in the
 * name table stay a Key until delivery, the others become BIOS pairs at once.
 */
#include "platform/scripted/script.h"

#include <cassert>
#include <charconv>
#include <map>
#include <sstream>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/scripted/png.h"

namespace platform::scripted {

namespace {

const std::map<std::string_view, Key>& namedKeys() {
  static const std::map<std::string_view, Key> keys = {
      {"Enter", Key::Enter},
      {"Esc", Key::Escape},
      {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},
      {"Up", Key::Up},
      {"Down", Key::Down},
      {"Left", Key::Left},
      {"Right", Key::Right},
      {"Home", Key::Home},
      {"End", Key::End},
      {"PgUp", Key::PageUp},
      {"PgDn", Key::PageDown},
      {"Ins", Key::Insert},
      {"Del", Key::Delete},
      {"F1", Key::F1},
      {"F2", Key::F2},
      {"F3", Key::F3},
      {"F4", Key::F4},
      {"F5", Key::F5},
      {"F6", Key::F6},
      {"F7", Key::F7},
      {"F8", Key::F8},
      {"F9", Key::F9},
      {"F10", Key::F10},
      {"KP0", Key::Keypad0},
      {"KP1", Key::Keypad1},
      {"KP2", Key::Keypad2},
      {"KP3", Key::Keypad3},
      {"KP4", Key::Keypad4},
      {"KP5", Key::Keypad5},
      {"KP6", Key::Keypad6},
      {"KP7", Key::Keypad7},
      {"KP8", Key::Keypad8},
      {"KP9", Key::Keypad9},
      {"KP.", Key::KeypadPoint},
      {"KP+", Key::KeypadPlus},
      {"KP-", Key::KeypadMinus},
      {"KP*", Key::KeypadMultiply},
      {"KP/", Key::KeypadDivide},
      {"KPEnter", Key::KeypadEnter},
  };
  return keys;
}

bool parseInt(std::string_view s, int& value) {
  // The end test refuses trailing characters: "12x" reads as 12 but stops before the x. An empty
  // word fails in from_chars; a minus sign is accepted.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

int buttonOf(std::string_view word) { return word == "right" ? 1 : 0; }

Step makeStep(Step::Kind kind, std::string description) {
  Step step;
  step.kind = kind;
  step.description = std::move(description);
  return step;
}

}  // namespace

Script& Script::add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

// The step is added only once the name is resolved, so a false return leaves the script as it was.
bool Script::tryKey(std::string_view name) {
  Step step = makeStep(Step::Kind::Key, "key " + std::string(name));
  if (auto it = namedKeys().find(name); it != namedKeys().end()) {
    step.namedKey = it->second;
  } else if (name == "Space") {
    step.key = biosKeyOfChar(' ');
  } else if (name == "Close") {
    step.key = {0, kCloseRequestScan};
  } else if ((name.starts_with("Alt-") && name.size() == 5) || (name.starts_with("Ctrl-") && name.size() == 6)) {
    // The length tests leave exactly one byte after the dash: "Alt-X" has 5, its first byte sets
    // alt and its last is the letter.
    Modifiers mods;
    (name[0] == 'A' ? mods.alt : mods.ctrl) = true;
    const auto k = biosKeyOfLetter(name.back(), mods);
    if (!k) return false;
    step.key = *k;
  } else {
    // The length is tested after the conversion, since one character can take several bytes of
    // UTF-8: "ä" has two there but one in code page 437.
    const std::string ch = cp437::fromUtf8(name);
    if (ch.size() != 1) return false;
    step.key = biosKeyOfChar(static_cast<std::uint8_t>(ch[0]));
  }
  add(std::move(step));
  return true;
}

Script& Script::key(std::string_view name) {
  // The call stands outside the assert, which vanishes with its argument under NDEBUG; inside it,
  // no key would be added then.
  [[maybe_unused]] const bool known = tryKey(name);
  assert(known && "unknown key name");
  return *this;
}

Script& Script::type(std::string_view utf8) {
  for (const char ch : cp437::fromUtf8(utf8)) {
    Step step = makeStep(Step::Kind::Key, "type " + cp437::toUtf8(std::string(1, ch)));
    step.key = biosKeyOfChar(static_cast<std::uint8_t>(ch));
    add(std::move(step));
  }
  return *this;
}

Script& Script::move(int x, int y) {
  Step step = makeStep(Step::Kind::Move, "move " + std::to_string(x) + " " + std::to_string(y));
  step.x = x, step.y = y;
  return add(std::move(step));
}

Script& Script::press(int button) {
  Step step = makeStep(Step::Kind::Press, "press");
  step.button = button;
  return add(std::move(step));
}

Script& Script::release(int button) {
  Step step = makeStep(Step::Kind::Release, "release");
  step.button = button;
  return add(std::move(step));
}

Script& Script::click(int x, int y, int button) {
  Step step = makeStep(Step::Kind::Click, "click " + std::to_string(x) + " " + std::to_string(y));
  step.x = x, step.y = y, step.button = button;
  return add(std::move(step));
}

Script& Script::wait(std::uint32_t ms) {
  Step step = makeStep(Step::Kind::Wait, "wait " + std::to_string(ms));
  step.ms = ms;
  return add(std::move(step));
}

Script& Script::drop(std::string hostPath) {
  Step step = makeStep(Step::Kind::Drop, "drop " + hostPath);
  step.file = std::move(hostPath);
  return add(std::move(step));
}

Script& Script::check(std::function<void(Machine&)> fn, std::string description) {
  Step step = makeStep(Step::Kind::Check, std::move(description));
  step.check = std::move(fn);
  return add(std::move(step));
}

Script& Script::shot(const std::string& pngPath) {
  // Runs when the script reaches it, so the path is captured by value and the kind of screen is
  // chosen at that moment.
  return check(
      [pngPath](Machine& m) { m.showsTextScreen() ? writeTextScreenPng(pngPath, m) : writeScreenPng(pngPath, m); },
      "shot " + pngPath);
}

// Appends to what the script already holds and stops at the first bad line; the steps of the lines
// before it stay in the script.
bool Script::parse(std::string_view text, Script& script, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Cut before the words are read, so typed text cannot contain a #, and the error message shows
    // the line without its comment.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string verb, a, b, c;
    words >> verb >> a >> b >> c;
    int x = 0, y = 0;
    bool ok = true;
    if (verb.empty()) {
      continue;
    } else if (verb == "key") {
      ok = script.tryKey(a);
    } else if (verb == "type") {
      // Taken from the raw line, because splitting into words would lose runs of blanks: in "type
      // a  b" the search starts at 4, just after the verb, and finds the text at 5, with both
      // inner blanks kept.
      const auto start = line.find_first_not_of(' ', line.find("type") + 4);
      script.type(start == std::string::npos ? "" : std::string_view(line).substr(start));
    } else if (verb == "move" && parseInt(a, x) && parseInt(b, y)) {
      script.move(x, y);
    } else if (verb == "press") {
      script.press(buttonOf(a));
    } else if (verb == "release") {
      script.release(buttonOf(a));
    } else if (verb == "click" && parseInt(a, x) && parseInt(b, y)) {
      script.click(x, y, buttonOf(c));
    } else if (verb == "wait" && parseInt(a, x) && x >= 0) {
      script.wait(static_cast<std::uint32_t>(x));
    } else if (verb == "shot" && !a.empty()) {
      script.shot(a);
    } else if (verb == "drop" && !a.empty()) {
      script.drop(a);
    } else {
      // Also reached by a known verb whose arguments fail its test: "move 10" leaves b empty,
      // which parseInt refuses, and "wait -5" fails x >= 0, which keeps the cast to unsigned from
      // wrapping.
      ok = false;
    }
    if (!ok) {
      error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace platform::scripted
