/*
 * Shows the account's balance as a curve in a popup, with a cursor that picks one booking and
 * fields that show its data. Keys and controls run small commands that forward to Graph, which
 * holds the window's first booking, the cursor, the scale and the computed samples. There is no
 * full redraw: a change paints the old curve in black, updates the state and plots again. The
 * drawing functions outside Graph take what they need as parameters and keep no state.
 */
#include "reports/ui/balance_graph.h"

#include <iterator>
#include <string>

#include "records/amount_text.h"
#include "reports/report_lines.h"
#include "toolkit/draw.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace reports {

using namespace toolkit;

namespace {

constexpr Rect kGraphIcon{545, 220, 576, 251};
constexpr Rect kScaleValue{50, 381, 105, 402};

void drawGrid(Ui& ui) {
  // The zero line, then rows of dots 15 pixels apart, five below it and five above, one dot at
  // each sample's column.
  drawLine(ui, kShadow, {56, kZeroLine}, {489, kZeroLine});
  for (int k = 1; k <= 5; ++k) {
    for (int j = 1; j <= kGraphWindow - 1; ++j) {
      ui.pc.graphics.putPixel(sampleX(j), kZeroLine + 15 * k, colourIndex(kDesktop));
      ui.pc.graphics.putPixel(sampleX(j), kZeroLine - 15 * k, colourIndex(kDesktop));
    }
  }
}

void drawLayout(Ui& ui) {
  drawSunkenField(ui, {50, 140, 490, 330});
  drawPanel(ui, kPressed, kFieldText, kDesktop, {115, 335, 490, 345});
  drawHScrollBar(ui, 0, 17, kDesktop, {115, 350, 490, 380});
  drawVScrollBar(ui, 0, 4, kPanelFace, {50, 335, 105, 425});
  drawRaisedLabel(ui, {50, 358, 105, 380}, "SKALA");
  // Only a first value; Graph::open writes the current one over it.
  drawSunkenField(ui, kScaleValue, "100");
}

// The state of one opening.
class Graph {
 public:
  // Starts at the same place that toEnd jumps to.
  explicit Graph(account::Session& s)
      : ui_(s.ui),
        account_(s.account),
        first_(lastGraphWindow(s.account.count())),
        cursor_(lastGraphCursor(s.account.count())) {}

  void open() {
    drawScaleLabels(ui_, scale_);
    drawGrid(ui_);
    // The samples come before showGraphBooking and plot, which both read them.
    samples_ = computeSamples(account_, first_);
    showGraphBooking(ui_, cursor_, samples_);
    plot(kFieldText);
    drawGraphCursor(ui_, cursor_, true);
    drawSunkenField(ui_, kScaleValue, std::to_string(scale_ / kScaleStep));
  }

  // The commands; each draws with the pointer hidden.
  void left() {
    PointerHidden hidden(ui_);
    // The cursor moves first, and the window only once the cursor is at the edge: with cursor 0
    // and first_ 5 the window moves to 4 and the cursor stays.
    if (cursor_ > 0) {
      moveCursor(cursor_ - 1);
    } else if (first_ > 1) {
      shiftWindow(first_ - 1);
    }
  }
  void right() {
    PointerHidden hidden(ui_);
    // The cursor stops at the last booking or the last column, whichever comes first. The window
    // then shifts until the last booking stands in its last column; an account smaller than the
    // window never shifts.
    if (cursor_ < account_.count() - 1 && cursor_ < kGraphWindow - 1) {
      moveCursor(cursor_ + 1);
    } else if (first_ < account_.count() - (kGraphWindow - 1)) {
      shiftWindow(first_ + 1);
    }
  }
  void rescale(int by) {
    const int scale = scale_ + by;
    if (scale < kMinScale || scale > kMaxScale) return;
    PointerHidden hidden(ui_);
    // The old curve has to be erased while scale_ still holds the scale it was drawn with.
    plot(kBlack);
    scale_ = scale;
    drawScaleLabels(ui_, scale_);
    plot(kFieldText);
    drawSunkenField(ui_, kScaleValue, std::to_string(scale_ / kScaleStep));
  }
  void jump(int first, int cursor) {
    PointerHidden hidden(ui_);
    // Curve and cursor are both erased from the old state before first_, cursor_ and samples_
    // change.
    plot(kBlack);
    drawGraphCursor(ui_, cursor_, false);
    first_ = first;
    cursor_ = cursor;
    samples_ = computeSamples(account_, first_);
    showGraphBooking(ui_, cursor_, samples_);
    drawGraphCursor(ui_, cursor_, true);
    plot(kFieldText);
  }
  void toStart() { jump(1, 0); }
  void toEnd() { jump(lastGraphWindow(account_.count()), lastGraphCursor(account_.count())); }
  void pick(int x) {
    PointerHidden hidden(ui_);
    moveCursor(pickedCursor(x, account_.count()));
  }

 private:
  // Draws from the current samples_, first_ and scale_, so black erases the curve only as long as
  // none of them has changed since it was drawn.
  void plot(Colour colour) { plotBalances(ui_, colour, samples_, first_, account_.count(), scale_); }
  void moveCursor(int cursor) {
    drawGraphCursor(ui_, cursor_, false);
    cursor_ = cursor;
    drawGraphCursor(ui_, cursor_, true);
    showGraphBooking(ui_, cursor_, samples_);
  }
  // The cursor keeps its column, but another booking now stands under it, so the booking's fields
  // are written again.
  void shiftWindow(int first) {
    plot(kBlack);
    first_ = first;
    samples_ = computeSamples(account_, first_);
    plot(kFieldText);
    showGraphBooking(ui_, cursor_, samples_);
  }

  Ui& ui_;
  const account::Account& account_;
  // The number of the window's first booking, counted from 1; samples_ must be computed again
  // whenever it changes.
  int first_;
  // The cursor's column in the window, counted from 0.
  int cursor_;
  int scale_ = kMinScale;
  GraphSamples samples_;
};

struct GraphWindow {
  Ui& ui;
  Graph graph;
  bool closed = false;
};

void left(GraphWindow& w) { w.graph.left(); }
void right(GraphWindow& w) { w.graph.right(); }
void scaleUp(GraphWindow& w) { w.graph.rescale(kScaleStep); }
void scaleDown(GraphWindow& w) { w.graph.rescale(-kScaleStep); }

const KeyCommand<GraphWindow> kKeys[] = {
    {evEscape, closeWindow<GraphWindow>},
    {evLeft, left},
    {evRight, right},
    {evUp, scaleUp},
    {evDown, scaleDown},
    {evHome, [](GraphWindow& w) { w.graph.toStart(); }},
    {evEnd, [](GraphWindow& w) { w.graph.toEnd(); }},
};

// The plot's area reaches down to 345, so a click on the cursor's strip at 336 to 344 picks a
// booking too.
const Control<GraphWindow> kControls[] = {
    {.area = {45, 110, 70, 130}, .command = closeWindow<GraphWindow>},
    {.area = {460, 390, 490, 420}, .icon = "OK", .command = closeWindow<GraphWindow>},
    {.area = {50, 335, 105, 355}, .command = scaleUp},    // the scale box's upper arrow
    {.area = {50, 405, 105, 425}, .command = scaleDown},  // and its lower arrow
    {.area = {380, 390, 410, 420}, .icon = "NLEFT", .command = left},
    {.area = {420, 390, 450, 420}, .icon = "NRIGHT", .command = right},
    {.area = {118, 140, 490, 345}, .command = [](GraphWindow& w) { w.graph.pick(mouseX(w.ui)); }},  // the plot
    // The arrows of the horizontal scroll bar, at the held pace.
    {.area = {115, 350, 135, 380}, .command = left, .whileHeld = true, .atHeldPace = true},
    {.area = {470, 350, 490, 380}, .command = right, .whileHeld = true, .atHeldPace = true},
};

// Every control is tested, in this order.
const WindowTable<GraphWindow> kGraphTable{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void plotBalances(Ui& ui, Colour colour, const GraphSamples& samples, int first, int count, int scale) {
  if (count == 0) return;
  // Drawn before the curve so that the curve lies on top; this also restores the dots and the zero
  // line where a black curve wiped them.
  drawGrid(ui);
  platform::Graphics& g = ui.pc.graphics;
  g.setColor(colourIndex(colour));
  // values[0] is where the curve starts and values[i] ends stroke i, so values needs one entry
  // more than bookings.
  g.moveTo(kPlotLeft, samplePoint(samples.values[0], scale).y);
  for (int i = 1; i <= samples.bookings; ++i) {
    const SamplePoint p = samplePoint(samples.values[static_cast<std::size_t>(i)], scale);
    if (p.onScale) {
      g.lineTo(sampleX(i), p.y);
    } else {
      // A stroke up or down to the edge, then along it unseen.
      g.lineTo(sampleX(i - 1), p.y);
      // The black stroke moves the drawing position to this sample's column, where the next stroke
      // has to start.
      g.setColor(colourIndex(kBlack));
      g.lineTo(sampleX(i), p.y);
      g.setColor(colourIndex(colour));
    }
  }
  drawHScrollThumb(ui, graphThumb(first, count), 17, kDesktop, {115, 350, 490, 380});
}

void drawScaleLabels(Ui& ui, int scale) {
  // Also clears the start of the zero line, which begins at x 56, so the grid has to be drawn
  // after the labels.
  fillRect(ui, kBlack, {51, 141, 117, 329});
  for (int k = 1; k <= 5; ++k) {
    // A scale of 100 would give labels from 1000 to 5000. Those below the zero line carry no minus
    // sign; red marks them instead.
    const std::string label = rightAligned(std::to_string(10L * k * scale), 7);
    writeText(ui, kRed, 58, 232 + 15 * k, label);
    writeText(ui, kFieldText, 58, 232 - 15 * k, label);
  }
}

// Hiding fills the same rectangle that showing draws, so it needs the cursor value last shown.
void drawGraphCursor(Ui& ui, int cursor, bool shown) {
  const int x = sampleX(cursor);
  if (shown)
    drawRaisedLabel(ui, {x, 336, x + 10, 344});
  else
    fillRect(ui, kDesktop, {x, 336, x + 10, 344});
}

void showGraphBooking(Ui& ui, int cursor, const GraphSamples& samples) {
  // Steps through the list from the window's first booking; the cursor must stay within the
  // bookings, as the end of the list cannot be read.
  const account::Booking& b = *std::next(samples.start, cursor);
  drawSunkenField(ui, {115, 390, 215, 405}, b.date);
  drawSunkenField(ui, {245, 390, 365, 405}, b.sign + records::amountTextWithin(b.amount, 9));
  drawSunkenField(ui, {115, 410, 365, 425}, b.text);
}

void balanceGraph(account::Session& s) {
  Ui& ui = s.ui;
  // Without bookings there is nothing for showGraphBooking to read, so no Graph is made.
  if (s.account.count() == 0) {
    showKeyLegend(ui, "X   ");
    {
      // The block ends both objects before the main legend returns, pressed first and hidden last.
      PointerHidden hidden(ui);
      IconPressed pressed(ui, kGraphIcon.x1, kGraphIcon.y1);
      showStatus(ui, "FEHLER: KEINE DATEN..");
    }
    showKeyLegend(ui, ui.tables.mainLegend);
    return;
  }
  // Declared before window, so it is destroyed after it.
  Popup popup(ui, {.legend = "X   ",
                   .icon = kGraphIcon,
                   .window = {40, 110, 500, 430},
                   .title = "GRAFIK",
                   .saved = {35, 110, 510, 225},
                   .filled = {35, 226, 510, 435},
                   .rangeAfter = {1, 1, 639, 479}});
  drawLayout(ui);
  drawControlIcons(ui, kGraphTable.controls);
  GraphWindow window{.ui = ui, .graph = Graph(s)};
  // Computes the samples that the commands plot from, so it has to come before runWindow.
  window.graph.open();
  popup.confine();
  runWindow(window, kGraphTable);
}

}  // namespace reports
