// The texts of bank files: telling UTF-8 from Windows-1252, and bringing a
// text into code page 437 so that no letter is lost.
#pragma once

#include <string>
#include <string_view>

namespace bankimport {

// True when the bytes are well-formed UTF-8 (plain ASCII is).
bool isUtf8(std::string_view bytes);

// The same for bytes given piece after piece: a character may be split
// between two pieces.
class Utf8Check {
 public:
  void add(std::string_view bytes);
  // Whether all the bytes added make UTF-8, once the last piece is added.
  bool valid() const { return valid_ && carried_.empty(); }

 private:
  std::string carried_;  // the start of a character at the end of the last piece
  bool valid_ = true;
};

// The UTF-8 form of a Windows-1252 text.
std::string utf8OfWindows1252(std::string_view bytes);

// The text of a file in UTF-8: without a leading byte order mark, and taken
// as Windows-1252 when its bytes are not UTF-8.
std::string utf8TextOf(std::string_view bytes);
// The same without a copy: the bytes themselves when they are UTF-8, else
// converted, which then holds the text.
std::string_view utf8ViewOf(std::string_view bytes, std::string& converted);

// The text in code page 437: a character it has stays itself, a letter it
// lacks becomes its plain form (Š S, ł l, Œ OE), a few signs their usual
// spelling (€ EUR, „ "), and anything else "?", so nothing goes unseen.
// Control characters become blanks.
std::string cp437OfUtf8(std::string_view utf8);

// The same in upper case: "café" gives "CAFÉ", "łódź" "LODZ"; ß stays.
std::string upperCp437OfUtf8(std::string_view utf8);

}  // namespace bankimport
