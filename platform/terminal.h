// Text output to the terminal the program was started from (the start line,
// fatal messages, TALOWEG): code page 437 converted to the terminal's
// encoding, UTF-8 where the locale says so. Control characters other than
// the line feed are written escaped (ESC as \x1B).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Terminal {
 public:
  using Sink = std::function<void(std::string_view)>;

  Terminal();  // standard output
  // Bytes in the terminal's encoding go to sink; an empty codeset means the
  // one of the locale.
  explicit Terminal(Sink sink, bool isTty = false, std::string codeset = {});

  void clearScreen();  // only on a real terminal; redirected output stays plain
  void write(std::string_view text);
  void writeLine(std::string_view text = {});

 private:
  std::string encode(std::string_view text) const;

  Sink sink_;
  bool isTty_ = false;
  std::string codeset_;
};

}  // namespace platform
