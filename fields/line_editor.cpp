/*
 * Reads a line of text from the keyboard in graphics mode and redraws it after each key.
 * LineEditor does the drawing and runs the loop, while its LineEdit takes the keys and supplies
 * text, cursor and insert state. The field editors draw a panel, which also places the pen, then
 * call editLine and, where needed, turn the result into a type code or a number.
 */
#include "fields/line_editor.h"

#include <cstdio>
#include <cstdlib>

#include "fields/date_panel.h"
#include "records/amount_text.h"
#include "records/real48.h"
#include "text/booking_type_words.h"
#include "text/date.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"

namespace fields {

using namespace toolkit;

namespace {

// Takes the pen position at construction as the origin of the whole edit, so the pen must be
// placed before the object is made. Character cells are 8 pixels wide.
class LineEditor {
 public:
  LineEditor(Ui& ui, int width, FieldKind kind, std::string_view initial)
      : ui_(ui),
        g_(ui.pc.graphics),
        width_(width),
        kind_(kind),
        initial_(initial),
        x0_(g_.getX()),
        y0_(g_.getY()),
        edit_(width, EditRules{kind}) {}

  std::string run() {
    flushKeyboard(ui_);
    drawRaisedLabel(ui_, {500, 460, 639, 479});
    drawInsertIndicator(ui_, counter(initial_.size()), edit_.insert());
    g_.setColor(colourIndex(kLight));
    do {
      editPass();
    } while (!acceptText(edit_.text(), kind_));
    eraseCursor();
    redrawText();
    drawDatePanel(ui_);
    return edit_.text();
  }

 private:
  // Free characters, right-aligned to three places: width 30 with 4 characters typed gives " 26".
  std::string counter(std::size_t length) const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%3d", width_ - static_cast<int>(length));
    return buf;
  }

  void drawCursor() {
    const int cursor = edit_.cursor();
    g_.line(x0_ + 8 * cursor, y0_ + 8, x0_ + 8 * cursor + 8, y0_ + 8);
    // Kept because the edit's cursor may have moved by the time eraseCursor runs.
    cursorDrawn_ = cursor;
  }

  // Leaves the colour light again; drawCursor and redrawText set no colour themselves and rely on
  // this.
  void eraseCursor() {
    g_.setColor(colourIndex(kBlack));
    g_.line(x0_ + 8 * cursorDrawn_, y0_ + 8, x0_ + 8 * cursorDrawn_ + 8, y0_ + 8);
    g_.setColor(colourIndex(kLight));
  }

  void redrawText() {
    g_.moveTo(x0_, y0_);
    g_.bar(x0_, y0_, x0_ + 8 * width_, y0_ + 8);
    // After Esc the text is the abort marker, which must not appear on the screen, so the field
    // stays blank.
    if (edit_.text() != kAbortMarker) g_.outTextXY(x0_, y0_, edit_.text());
  }

  void editPass() {
    g_.moveTo(x0_, y0_);
    g_.bar(x0_, y0_, x0_ + 8 * width_, y0_ + 8);
    edit_.start(initial_, 0);
    g_.outTextXY(x0_, y0_, edit_.text());
    for (bool done = false; !done;) {
      drawCursor();
      const auto [ch, scan] = ui_.pc.readBiosKey();
      done = edit_.key(ch, scan);
      drawInsertIndicator(ui_, counter(edit_.text().size()), edit_.insert());
      // The bar in redrawText ends at x0_ + 8 * width_. A cursor standing behind a full line
      // reaches 8 pixels further and would remain on the screen without this separate erase.
      eraseCursor();
      redrawText();
    }
  }

  Ui& ui_;
  platform::Graphics& g_;
  const int width_;
  const FieldKind kind_;
  const std::string initial_;
  const int x0_, y0_;
  LineEdit edit_;
  int cursorDrawn_ = 0;
};

void drawEditField(Ui& ui, const Rect& r) {
  drawPanel(ui, kPressed, kLight, kBlack, r);
  ui.pc.graphics.moveTo(r.x1 + 5, r.y1 + 5);
}

}  // namespace

std::string editLine(Ui& ui, int width, FieldKind kind, std::string_view initial) {
  return LineEditor(ui, width, kind, initial).run();
}

std::string editTextField(Ui& ui, const Rect& r, int width, std::string_view initial, FieldKind kind) {
  drawEditField(ui, r);
  return editLine(ui, width, kind, initial);
}

std::string editTypeField(Ui& ui, const Rect& r, std::string_view initial) {
  drawEditField(ui, r);
  const std::string word = editLine(ui, 10, FieldKind::Text, initial);
  // The abort marker is tested before the conversion, otherwise Esc would come back as the code of
  // some booking type.
  return word == kAbortMarker ? word : std::string(1, typeCodeOfWord(word));
}

double decimalValue(const std::string& text) {
  return text.empty() ? 0.0 : records::roundToReal48(std::strtod(text.c_str(), nullptr));
}

// An initial value of 0 or less starts with an empty field. The -1 for Esc cannot be confused with
// an amount, since accepted texts hold only digits and a point.
double editAmountField(Ui& ui, const Rect& r, int width, double initial) {
  drawEditField(ui, r);
  std::string start;
  if (initial > 0) {
    start = records::amountText(initial);
    // Leading padding would use up part of the field's width: "   12.50" becomes "12.50".
    start.erase(0, start.find_first_not_of(' '));
  }
  const std::string text = editLine(ui, width, FieldKind::Amount, start);
  if (text == kAbortMarker) return -1.0;
  return decimalValue(text);
}

std::string editDateField(Ui& ui, const Rect& r, int width, std::string_view initial) {
  drawEditField(ui, r);
  return editLine(ui, width, FieldKind::Date, initial);
}

// Both panels are redrawn on each call, which is what removes the old number and, when insert is
// off, the word INSERT.
void drawInsertIndicator(Ui& ui, std::string_view counter, bool insert) {
  drawPanel(ui, kPressed, kLight, kBlack, {510, 462, 550, 477});
  drawPanel(ui, kPressed, kLight, kBlack, {555, 462, 630, 477});
  writeText(ui, kLight, 520, 466, counter);
  if (insert) writeText(ui, kLight, 567, 466, "INSERT");
}

}  // namespace fields
