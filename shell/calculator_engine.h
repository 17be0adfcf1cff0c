// The pocket calculator's arithmetic, apart from its window: key characters
// in, the text of the display out.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

// A result whose magnitude is not below this is an error.
inline constexpr double kCalculatorLimit = 2147483640.0;
inline constexpr std::size_t kCalculatorInputLength = 12;

// The calculator's key character of a character read from the keyboard, or 0
// when it means nothing to the calculator. Key characters: "0"-"9", ".",
// "+", "-", "*", "/", "P" (percent), "C" (clear), "=", "<" (delete the last
// character) and "E" (end).
char calculatorKeyOf(std::uint8_t character);

// A result right-aligned in 12 characters, with its decimals only as far as
// they are not zero (at most 7 with one integer digit).
std::string calculatorResultText(double result);

class CalculatorEngine {
 public:
  struct Outcome {
    bool accepted = false;   // the key did something; an ignored key did not
    bool evaluated = false;  // a result is shown
    bool error = false;      // the result was too large: the error text is shown before the cleared display
  };

  CalculatorEngine() { clear(); }

  Outcome press(char key);
  // What the display shows.
  const std::string& display() const { return display_; }
  bool ended() const { return ended_; }

 private:
  void clear();
  void evaluate(Outcome& outcome);

  std::string input_;
  double accumulator_ = 0, result_ = 0;
  char operator_ = '+';
  bool percent_ = false, first_ = true, digits_ = false, point_ = false, ended_ = false;
  std::string display_;
};

}  // namespace shell
