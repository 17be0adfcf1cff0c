// The balance graph: the running balance of 31 bookings at a time as a
// curve on a grid, with a stretchable scale, a cursor on one booking and its
// date, amount and text below.
#pragma once

#include "account/ui/session.h"
#include "reports/ui/graph_geometry.h"
#include "toolkit/colours.h"

namespace reports {

// Opens the graph on the last window of the account, runs it and closes it;
// an empty account gets "FEHLER: KEINE DATEN.." and no window.
void balanceGraph(account::Session& s);

// The grid and the curve in the colour (0 erases the curve drawn before),
// and the scroll thumb for the window at first.
void plotBalances(toolkit::Ui& ui, toolkit::Colour colour, const GraphSamples& samples, int first, int count,
                  int scale);
// The ten labels beside the grid lines.
void drawScaleLabels(toolkit::Ui& ui, int scale);
void drawGraphCursor(toolkit::Ui& ui, int cursor, bool shown);
// Date, signed amount and text of the booking cursor places after the start.
void showGraphBooking(toolkit::Ui& ui, int cursor, const GraphSamples& samples);

}  // namespace reports
