// The key rules of the line editor, apart from any drawing: which character
// a typed key gives in a field of each kind, what the control and extended
// keys do to the text and the cursor, and which texts a field accepts. The
// graphics editor and the text-mode editor both run on these rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fields {

// Path is a free text that also takes "/", the directory separator of the host.
enum class FieldKind { Digits, Amount, Date, Text, Path };

// What a field returns when the user leaves it with Esc.
inline constexpr std::string_view kAbortMarker = "\xC8";

// The character a typed key gives in a field of the kind, or 0 for none.
char producedChar(std::uint8_t key, FieldKind kind);

// True when the kind accepts the text at Enter; a date is replaced by its
// DD.MM.YYYY form. An empty text and the abort marker are always accepted.
bool acceptText(std::string& text, FieldKind kind);

// Where the two editors differ.
struct EditRules {
  FieldKind kind = FieldKind::Text;
  bool caseKeys = true;             // Ctrl-K lower case, Ctrl-U reverse
  bool endOnLastChar = true;        // End: on the last character, else after it
  bool fullFieldOverwrites = true;  // a full field in overwrite mode takes characters
  bool cursorStaysInField = true;   // a placed character moves it only within the width
};

// One line being edited: the text, the cursor (0 ... length) and the insert
// flag, changed by one key at a time.
class LineEdit {
 public:
  LineEdit(int width, EditRules rules) : width_(width), rules_(rules) {}

  // A new pass on text with the cursor at cursor; the insert flag stays.
  void start(std::string_view text, int cursor);
  // Handles one key: a character, or 0 and the extended key's scan code.
  // True when it ends the pass (Enter, or Esc with the abort marker as text).
  bool key(std::uint8_t ch, std::uint8_t scan = 0);

  const std::string& text() const { return text_; }
  std::string& text() { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  int cursor() const { return cursor_; }
  bool insert() const { return insert_; }
  void setInsert(bool insert) { insert_ = insert; }
  int width() const { return width_; }

 private:
  void extended(std::uint8_t scan);
  void place(char c);

  int width_;
  EditRules rules_;
  std::string text_;
  int cursor_ = 0;
  bool insert_ = false;
};

}  // namespace fields
