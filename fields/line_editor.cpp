#include "fields/line_editor.h"

#include <cstdio>
#include <cstdlib>

#include "fields/amount_text.h"
#include "fields/booking_type_words.h"
#include "fields/date.h"
#include "fields/date_panel.h"
#include "fields/text.h"
#include "records/real48.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"

namespace fields {

using namespace toolkit;

namespace {

// The character a typed key gives in a field of the kind, or 0 for none.
char produced(std::uint8_t c, FieldKind kind) {
  const bool free = kind == FieldKind::Date || kind == FieldKind::Text;
  switch (c) {
    case 0x84: case 0x8E: return '\x8E';  // Ä
    case 0x94: case 0x99: return '\x99';  // Ö
    case 0x81: case 0x9A: return '\x9A';  // Ü
    case 0xE1: return '\xE1';             // ß
    case ',': return kind == FieldKind::Amount || kind == FieldKind::Date ? '.' : ',';
    case '.': return kind == FieldKind::Digits ? 0 : '.';
    case '/': return 0;
    default: break;
  }
  if (c >= '0' && c <= '9') return static_cast<char>(c);
  if (!free) return 0;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if ((c >= 0x20 && c <= 0x2B) || c == '-' || (c >= 0x3A && c <= 0x60)) return static_cast<char>(c);
  return 0;
}

bool accepted(std::string& text, FieldKind kind) {
  if (text.empty() || text == kAbortMarker) return true;
  switch (kind) {
    case FieldKind::Digits:
      return classifyText(text) == TextClass::DigitsOnly;
    case FieldKind::Amount: {
      const TextClass c = classifyText(text);
      return c == TextClass::DigitsOnly || c == TextClass::DecimalNumber;
    }
    case FieldKind::Date:
      text = parseDate(text);
      return text != kNoDate;
    case FieldKind::Text:
      return true;
  }
  return true;
}

class LineEditor {
 public:
  LineEditor(Ui& ui, int width, FieldKind kind, std::string_view initial)
      : ui_(ui), g_(ui.pc.graphics), width_(width), kind_(kind), initial_(initial), x0_(g_.getX()), y0_(g_.getY()) {}

  std::string run() {
    flushKeyboard(ui_);
    drawPanel(ui_, kRaised, 0, 8, 500, 460, 639, 479);
    drawInsertIndicator(ui_, counter(initial_.size()), insert_);
    g_.setColor(7);
    do {
      editPass();
    } while (!accepted(text_, kind_));
    eraseCursor();
    redrawText();
    drawDatePanel(ui_);
    return text_;
  }

 private:
  std::string counter(std::size_t length) const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%3d", width_ - static_cast<int>(length));
    return buf;
  }

  void drawCursor() {
    g_.line(x0_ + 8 * cursor_, y0_ + 8, x0_ + 8 * cursor_ + 8, y0_ + 8);
    cursorDrawn_ = cursor_;
  }

  void eraseCursor() {
    g_.setColor(0);
    g_.line(x0_ + 8 * cursorDrawn_, y0_ + 8, x0_ + 8 * cursorDrawn_ + 8, y0_ + 8);
    g_.setColor(7);
  }

  void redrawText() {
    g_.moveTo(x0_, y0_);
    g_.bar(x0_, y0_, x0_ + 8 * width_, y0_ + 8);
    if (text_ != kAbortMarker) g_.outTextXY(x0_, y0_, text_);
  }

  void editPass() {
    g_.moveTo(x0_, y0_);
    g_.bar(x0_, y0_, x0_ + 8 * width_, y0_ + 8);
    text_ = initial_;
    cursor_ = 0;
    g_.outTextXY(x0_, y0_, text_);
    for (bool done = false; !done;) {
      drawCursor();
      done = handleKey(ui_.pc.readKey());
      drawInsertIndicator(ui_, counter(text_.size()), insert_);
      eraseCursor();
      redrawText();
    }
  }

  int length() const { return static_cast<int>(text_.size()); }

  // True when the key finishes the pass.
  bool handleKey(std::uint8_t key) {
    switch (key) {
      case 0x0D: return true;
      case 0x1B: text_ = kAbortMarker; return true;
      case 0x08:
        if (cursor_ > 0) text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
        cursor_ = length();
        return false;
      case 0x07: text_ = toUpperText(text_); return false;
      case 0x0B: text_ = toLowerText(text_); return false;
      case 0x15: text_ = reverseText(text_); return false;
      case 0x0C: text_.clear(), cursor_ = 0; return false;
      case 0x00: handleExtended(ui_.pc.readKey()); return false;
      default: break;
    }
    if (const char c = produced(key, kind_)) place(c);
    return false;
  }

  void handleExtended(std::uint8_t scan) {
    switch (scan) {
      case 0x47: cursor_ = 0; break;
      case 0x4F: cursor_ = length() > 0 ? length() - 1 : 0; break;
      case 0x4B: if (cursor_ > 0) --cursor_; break;
      case 0x4D: if (cursor_ < length()) ++cursor_; break;
      case 0x52: insert_ = !insert_; break;
      case 0x53: if (cursor_ < length()) text_.erase(static_cast<std::size_t>(cursor_), 1); break;
      default: break;
    }
  }

  void place(char c) {
    const auto at = static_cast<std::size_t>(cursor_);
    if (length() < width_) {
      if (cursor_ >= length()) {
        text_.push_back(c);
      } else if (insert_) {
        text_.insert(at, 1, c);
      } else {
        text_[at] = c;
      }
    } else if (!insert_ && cursor_ < length()) {
      text_[at] = c;
    } else {
      return;
    }
    if (cursor_ + 1 < width_) ++cursor_;
  }

  Ui& ui_;
  platform::Graphics& g_;
  const int width_;
  const FieldKind kind_;
  const std::string initial_;
  const int x0_, y0_;
  std::string text_;
  int cursor_ = 0;
  int cursorDrawn_ = 0;
  bool insert_ = false;
};

// The value of an accepted amount text: digits with at most one point,
// which may also stand first or last (".5" is 0.5, "5." is 5).
double decimalValue(const std::string& text) {
  return text.empty() ? 0.0 : records::roundToReal48(std::strtod(text.c_str(), nullptr));
}

void drawEditField(Ui& ui, int left, int top, int right, int bottom) {
  drawPanel(ui, kPressed, 7, 0, left, top, right, bottom);
  ui.pc.graphics.moveTo(left + 5, top + 5);
}

}  // namespace

std::string editLine(Ui& ui, int width, FieldKind kind, std::string_view initial) {
  return LineEditor(ui, width, kind, initial).run();
}

std::string editTextField(Ui& ui, int left, int top, int right, int bottom, int width, std::string_view initial) {
  drawEditField(ui, left, top, right, bottom);
  return editLine(ui, width, FieldKind::Text, initial);
}

std::string editTypeField(Ui& ui, int left, int top, int right, int bottom, std::string_view initial) {
  drawEditField(ui, left, top, right, bottom);
  const std::string word = editLine(ui, 10, FieldKind::Text, initial);
  return word == kAbortMarker ? word : std::string(1, typeCodeOfWord(word));
}

double editAmountField(Ui& ui, int left, int top, int right, int bottom, int, double initial) {
  drawEditField(ui, left, top, right, bottom);
  std::string start;
  if (initial > 0) {
    start = amountText(initial);
    start.erase(0, start.find_first_not_of(' '));
  }
  const std::string text = editLine(ui, 9, FieldKind::Amount, start);
  if (text == kAbortMarker) return -1.0;
  return decimalValue(text);
}

std::string editDateField(Ui& ui, int left, int top, int right, int bottom, int width, std::string_view initial) {
  drawEditField(ui, left, top, right, bottom);
  return editLine(ui, width, FieldKind::Date, initial);
}

void drawInsertIndicator(Ui& ui, std::string_view counter, bool insert) {
  drawPanel(ui, kPressed, 7, 0, 510, 462, 550, 477);
  drawPanel(ui, kPressed, 7, 0, 555, 462, 630, 477);
  writeText(ui, 7, 520, 466, counter);
  if (insert) writeText(ui, 7, 567, 466, "INSERT");
}

}  // namespace fields
