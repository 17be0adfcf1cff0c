/*
 * Works the calculator one key character at a time. calculatorKeyOf maps a keyboard character to a
 * key, press edits the typed text in input_ or has it evaluated, and calculatorResultText formats
 * the result for the display. evaluate combines accumulator_ with the typed number and keeps the
 * result as the next accumulator_. digits_ tells whether a number is being typed; without one, '='
 * and the operators calculate nothing.
 */
#include "shell/calculator_engine.h"

#include <algorithm>
#include <cmath>

#include "records/decimal_text.h"
#include "records/real48.h"

namespace shell {

using records::roundToReal48;

namespace {

int digitCount(long long n) {
  int g = 1;
  for (; n >= 10; n /= 10) ++g;
  return g;
}

// The value of the typed text; a lone "." reads as 0.
double valueOf(const std::string& input) { return records::decimalValue(input).value_or(0); }

}  // namespace

char calculatorKeyOf(std::uint8_t c) {
  if (c >= '0' && c <= '9') return static_cast<char>(c);
  switch (c) {
    case '.':
    case ',': return '.';
    case '+':
    case '-':
    case '*': return static_cast<char>(c);
    case '/':
    case 'G':
    case 'g': return '/';
    case 'P':
    case 'p':
    case '%': return 'P';
    case 'C':
    case 'c': return 'C';
    // Enter, Backspace and Esc in this order.
    case 0x0D: return '=';
    case 0x08: return '<';
    case 0x1B: return 'E';
    default: return 0;
  }
}

std::string calculatorResultText(double result) {
  const double magnitude = std::fabs(result);
  const int g = digitCount(static_cast<long long>(magnitude));
  // With g integer digits and the point, 11 - g decimals fill 12 characters.
  const std::string s = records::fixedDecimals(magnitude, std::max(11 - g, 0));
  const auto point = s.find('.');
  std::string decimals = point == std::string::npos ? std::string() : s.substr(point + 1);
  std::reverse(decimals.begin(), decimals.end());
  // The decimals stand reversed, so this drops the last three: one integer digit keeps 10 - 3 = 7,
  // two keep 9 - 3 = 6, and three keep all 8.
  if (decimals.size() > 8) decimals.erase(0, 3);
  const auto firstNonZero = decimals.find_first_not_of('0');
  // For 0.5 the reversed decimals are now 0000005; the first non-zero stands at 6, so d = 7 - 6 =
  // 1 and the text becomes "0.5".
  const int d = firstNonZero == std::string::npos ? 0 : static_cast<int>(decimals.size() - firstNonZero);
  std::string text = records::fixedDecimals(result, d);
  // Rounding to d decimals can carry (0.12999999 to 0.1300000): the zeros it
  // leaves at the end go as well.
  if (d > 0) {
    // Done only with decimals present, as it would otherwise strip the zeros of 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative rest (10.2-10-0.2) is zero at the shown precision: "0".
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text;
}

void CalculatorEngine::clear() {
  first_ = true;
  point_ = false;
  digits_ = false;
  accumulator_ = 0;
  result_ = 0;
  input_.clear();
  display_ = "0";
}

void CalculatorEngine::evaluate(Outcome& outcome) {
  double number = roundToReal48(valueOf(input_));
  if (percent_) {
    // A percentage is taken of the accumulator: 200 + 10 followed by 'P' gives 200 / 100 * 10 = 20
    // here and 200 + 20 = 220 below.
    number = roundToReal48(roundToReal48(accumulator_ / 100) * number);
    percent_ = false;
  }
  if (first_) {
    first_ = false;
    result_ = number;
  } else {
    switch (operator_) {
      case '+': result_ = roundToReal48(accumulator_ + number); break;
      case '-': result_ = roundToReal48(accumulator_ - number); break;
      case '*': result_ = roundToReal48(accumulator_ * number); break;
      default:
        if (number != 0) {
          result_ = roundToReal48(accumulator_ / number);
        } else {
          // Division by zero starts afresh: clear leaves result_ at 0, which passes the limit test
          // and is shown as 0 without the error flag.
          clear();
        }
        break;
    }
  }
  if (std::fabs(result_) < kCalculatorLimit) {
    outcome.evaluated = true;
    display_ = calculatorResultText(result_);
    accumulator_ = result_;
  } else {
    outcome.error = true;
    clear();
  }
  // With digits_ false a second '=' calculates nothing and '<' is ignored, so a shown result
  // cannot be edited.
  input_.clear();
  digits_ = false;
  point_ = false;
}

CalculatorEngine::Outcome CalculatorEngine::press(char key) {
  Outcome outcome;
  const bool digit = key >= '0' && key <= '9';
  switch (key) {
    case '.':
      if (point_) return outcome;
      digits_ = true;
      break;
    case '+':
    case '-':
    case '*':
    case '/': operator_ = key; break;
    case 'P': percent_ = true; break;
    case 'C': clear(); break;
    case 'E': ended_ = true; break;
    case '=': break;
    case '<':
      if (!digits_) return outcome;
      break;
    default:
      if (!digit) return outcome;
      digits_ = true;
      break;
  }
  outcome.accepted = true;

  if (key == '<') {
    if (input_.size() < 2) {
      input_ = "0";
      point_ = false;  // a lone "." deleted: the next "." is allowed again
    } else {
      if (input_.back() == '.') point_ = false;
      input_.pop_back();
    }
    display_ = input_;
  } else if (digit || key == '.') {
    if (input_.size() < kCalculatorInputLength) {
      // At full length the key still counts as accepted but adds nothing, so point_ may be set
      // only here, where the point really went in.
      input_ += key;
      if (key == '.') point_ = true;
    }
    display_ = input_;
  } else if (key != 'E' && digits_) {
    // 'C' does not get here, because clear has already reset digits_.
    evaluate(outcome);
  }
  return outcome;
}

}  // namespace shell
