/*
 * Applies the editing rules to one line of text without drawing. LineEdit::key handles control
 * keys itself, hands a zero character with its scan code to extended, and sends the rest through
 * producedChar to place, which applies the width and the insert flag. A result of true ends the
 * pass; acceptText is a separate step that checks or rewrites the finished text.
 */
#include "text/line_editor_keys.h"

#include "text/date.h"
#include "text/text.h"

namespace fields {

char producedChar(std::uint8_t c, FieldKind kind) {
  const bool free = kind == FieldKind::Date || kind == FieldKind::Text || kind == FieldKind::Path;
  switch (c) {
    case 0x84:
    case 0x8E: return '\x8E';  // Ä
    case 0x94:
    case 0x99: return '\x99';  // Ö
    case 0x81:
    case 0x9A: return '\x9A';  // Ü
    case 0xE1: return '\xE1';  // ß
    // "12,50" typed in an amount thus reaches acceptText as the decimal number "12.50".
    case ',': return kind == FieldKind::Amount || kind == FieldKind::Date ? '.' : ',';
    case '.': return kind == FieldKind::Digits ? 0 : '.';
    case '/': return kind == FieldKind::Path ? '/' : 0;
    default: break;
  }
  if (c >= '0' && c <= '9') return static_cast<char>(c);
  if (!free) return 0;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  // Amount and Digits have returned by now, so a sign can be typed in the free kinds only.
  if ((c >= 0x20 && c <= 0x2B) || c == '-' || (c >= 0x3A && c <= 0x60)) return static_cast<char>(c);
  return 0;
}

bool acceptText(std::string& text, FieldKind kind) {
  // This comes before the kinds are looked at: a digit field would refuse the marker, and a date
  // field would turn it into kNoDate.
  if (text.empty() || text == kAbortMarker) return true;
  switch (kind) {
    case FieldKind::Digits: return classifyText(text) == TextClass::DigitsOnly;
    case FieldKind::Amount: {
      const TextClass c = classifyText(text);
      return c == TextClass::DigitsOnly || c == TextClass::DecimalNumber;
    }
    // The text is replaced on refusal too and then holds kNoDate.
    case FieldKind::Date: text = parseDate(text); return text != kNoDate;
    case FieldKind::Text:
    case FieldKind::Path: return true;
  }
  return true;
}

// The cursor is stored as given and must lie in 0 to the text's length, since erase and insert use
// it as an index.
void LineEdit::start(std::string_view text, int cursor) {
  text_ = text;
  cursor_ = cursor;
}

bool LineEdit::key(std::uint8_t ch, std::uint8_t scan) {
  switch (ch) {
    case 0x0D: return true;
    case 0x1B: text_ = kAbortMarker; return true;
    case 0x08:
      if (cursor_ > 0) text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
      cursor_ = length();
      return false;
    case 0x07: text_ = toUpperText(text_); return false;
    case 0x0B:
      if (rules_.caseKeys) text_ = toLowerText(text_);
      return false;
    case 0x15:
      if (rules_.caseKeys) text_ = reverseText(text_);
      return false;
    case 0x0C: text_.clear(), cursor_ = 0; return false;
    case 0x00: extended(scan); return false;
    default: break;
  }
  if (const char c = producedChar(ch, rules_.kind)) place(c);
  return false;
}

void LineEdit::extended(std::uint8_t scan) {
  switch (scan) {
    case 0x47: cursor_ = 0; break;
    case 0x4F: cursor_ = rules_.endOnLastChar && length() > 0 ? length() - 1 : length(); break;
    case 0x4B:
      if (cursor_ > 0) --cursor_;
      break;
    case 0x4D:
      if (cursor_ < length()) ++cursor_;
      break;
    case 0x52: insert_ = !insert_; break;
    case 0x53:
      if (cursor_ < length()) text_.erase(static_cast<std::size_t>(cursor_), 1);
      break;
    default: break;
  }
}

void LineEdit::place(char c) {
  const auto at = static_cast<std::size_t>(cursor_);
  if (length() < width_) {
    if (cursor_ >= length()) {
      text_.push_back(c);
    } else if (insert_) {
      text_.insert(at, 1, c);
    } else {
      text_[at] = c;
    }
  } else if (rules_.fullFieldOverwrites && !insert_ && cursor_ < length()) {
    text_[at] = c;
  } else {
    return;
  }
  // With width 5 and cursorStaysInField the cursor stops at 4; if fullFieldOverwrites is set too,
  // further keys in overwrite mode replace the last character.
  if (!rules_.cursorStaysInField || cursor_ + 1 < width_) ++cursor_;
}

}  // namespace fields
