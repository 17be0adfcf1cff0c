// What a host gives the emulated PC, in three parts that combine freely: a
// display that shows the machine's screen, the keyboard and mouse input, and
// a clock with today's date. The SDL window and the terminal are displays;
// the scripted parts of tests and tools stand in for any of them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Machine;

struct Date {
  int year = 0, month = 0, day = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // Starts showing the machine's screen (the graphics screen or the text
  // screen, whichever this display shows); false, with the reason in
  // error(), when the host has no such display.
  virtual bool open(Machine& machine) = 0;
  virtual void close() = 0;
  virtual const std::string& error() const = 0;
  // Shows the screen when it has changed since it was last shown.
  virtual void present(Machine& machine) = 0;
};

class Input {
 public:
  // A wait of poll that ends only with input.
  static constexpr int kUntilInput = -1;

  virtual ~Input() = default;
  // Takes the host's input into the machine, waiting up to waitMs for some
  // when none is pending (kUntilInput: until some comes).
  virtual void poll(Machine& machine, int waitMs) = 0;
  virtual bool hasMouse() const = 0;
  // Ctrl-Break and Ctrl-C no longer end the process.
  virtual void disableBreak() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t millis() = 0;  // monotonic
  virtual Date today() = 0;
  // Waits ms milliseconds; input that arrives meanwhile is taken in.
  virtual void delay(Machine& machine, std::uint32_t ms) = 0;
};

// The three parts of one host, for programs that take them together.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Display& display() = 0;
  virtual Input& input() = 0;
  virtual Clock& clock() = 0;
};

// The host's own clock: a monotonic millisecond count from its creation and
// the local date. Its delay keeps the machine's display and input going.
class SystemClock : public Clock {
 public:
  SystemClock();
  std::uint32_t millis() override;
  Date today() override;
  void delay(Machine& machine, std::uint32_t ms) override;

 private:
  std::int64_t startNs_;
};

}  // namespace platform
