// A script of user input for the scripted backend: keys by name, typed text,
// pointer moves, button presses and releases, clicks and waits, and steps
// that look at the machine (a check, a screenshot) when the program next
// waits for input.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_map.h"

namespace platform {
class Machine;
}

namespace platform::scripted {

struct Step {
  enum class Kind { Key, Move, Press, Release, Click, Wait, Check, Drop };
  Kind kind = Kind::Key;
  std::optional<Key> namedKey;  // resolved when delivered: the keypad follows Num Lock
  BiosKey key;
  int x = 0, y = 0, button = 0;
  std::uint32_t ms = 0;
  std::function<void(Machine&)> check;
  std::string file;         // a dropped file's host path
  std::string description;  // for error messages
};

class Script {
 public:
  // Key names: Enter, Esc, Backspace, Tab, Space, Up, Down, Left, Right,
  // Home, End, PgUp, PgDn, Ins, Del, F1-F10, KP0-KP9, KP., KP+, KP-, KP*, KP/,
  // KPEnter, Alt-A ... Alt-Z, Ctrl-A ... Ctrl-Z, Close (the window's close
  // request) and any single character. False for an unknown name.
  bool tryKey(std::string_view name);
  Script& key(std::string_view name);   // an unknown name is a programming error
  Script& type(std::string_view utf8);  // one key per character
  Script& move(int x, int y);
  Script& press(int button = 0);
  Script& release(int button = 0);
  Script& click(int x, int y, int button = 0);  // move, press and release at once
  Script& wait(std::uint32_t ms);
  // A file (its host path) dropped on the window.
  Script& drop(std::string hostPath);
  Script& check(std::function<void(Machine&)> check, std::string description = "check");
  // The screen the display shows, graphics or text, as a PNG file.
  Script& shot(const std::string& pngPath);

  // A script in text form, one step a line ("key Enter", "type 1.3.95",
  // "move X Y", "press [left|right]", "release [left|right]",
  // "click X Y [left|right]", "wait MS", "shot FILE.png", "drop FILE"; "#" starts a
  // comment). Returns false with a message naming the line on an error.
  static bool parse(std::string_view text, Script& script, std::string& error);

  std::deque<Step>& steps() { return steps_; }

 private:
  Script& add(Step step);
  std::deque<Step> steps_;
};

}  // namespace platform::scripted
