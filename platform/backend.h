// What a host gives the emulated PC: a display for its screen, keyboard and
// mouse input, a clock and today's date. Two implementations: the SDL window
// of the product and the scripted backend of tests and tools.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Machine;

struct Date {
  int year = 0, month = 0, day = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Starts the graphics display; false, with the reason in error(), when the
  // host has none.
  virtual bool openGraphics(Machine& machine) = 0;
  virtual void closeGraphics() = 0;
  virtual const std::string& error() const = 0;

  // Shows the screen when it has changed, then takes the host's input into
  // the machine, waiting up to waitMs for some when none is pending.
  virtual void pump(Machine& machine, int waitMs) = 0;
  // Waits ms milliseconds; input that arrives meanwhile is taken in.
  virtual void delay(Machine& machine, std::uint32_t ms) = 0;
  virtual std::uint32_t millis() = 0;  // monotonic
  virtual Date today() = 0;

  virtual bool hasMouse() const = 0;
  // Ctrl-Break and Ctrl-C no longer end the process.
  virtual void disableBreak() = 0;
};

}  // namespace platform
