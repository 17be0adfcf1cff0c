/*
 * Builds the names of an account's files from its number, refusing numbers that could lead out of
 * the data directory.
 */
#include "account/account_files.h"

#include <algorithm>

#include "platform/cp437.h"
#include "text/text.h"

namespace account {

bool isSafeAccountNumber(std::string_view number) {
  return number.size() <= 10 && std::none_of(number.begin(), number.end(), [](char c) {
           return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
         });
}

std::optional<std::string> accountNumberOfArgument(std::string_view argument) {
  // Converting first makes the length check count code page 437 characters, not UTF-8 bytes.
  const std::optional<std::string> text = cp437::fromUtf8Exactly(argument);
  if (!text || !isSafeAccountNumber(*text)) return std::nullopt;
  return fields::toUpperText(*text);
}

std::optional<std::string> accountFileName(std::string_view dataPath, std::string_view number, bool backup) {
  if (!isSafeAccountNumber(number)) return std::nullopt;
  // Reversed: the last ten characters padded with "0", then "." after the
  // third of them and the letter at the end.
  const std::string padded = (fields::reverseText(number) + "0000000000").substr(0, 10);
  // 12345 is reversed and padded to 5432100000, becomes 543.2100000Y here, and reversed again
  // gives Y0000012.345.
  const std::string name = padded.substr(0, 3) + "." + padded.substr(3) + (backup ? "Z" : "Y");
  return std::string(dataPath) + cp437::toUtf8(fields::reverseText(name));
}

std::optional<std::string> importMemoryFileName(std::string_view dataPath, std::string_view number) {
  auto name = accountFileName(dataPath, number, false);
  // The data path stands unchanged in front, so its size is the index of the name's first letter.
  if (name) (*name)[dataPath.size()] = 'I';
  return name;
}

}  // namespace account
