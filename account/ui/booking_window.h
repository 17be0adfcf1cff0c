// The booking window of the main screen: one booking of the loaded account
// at a time, with position, count, mark, date, kind, text, amount and
// direction, a scroll bar for the place in the list and the balance below.
#pragma once

#include "account/ui/session.h"
#include "toolkit/rect.h"

namespace account {

// The static frame: shadow, panel, scroll bar, labels, icons, balance field.
void drawBookingWindow(toolkit::Ui& ui);
// All value fields empty and the balance as 0 (in dots when the balance is
// shown, otherwise the empty field).
void clearBookingFields(Session& s);
// The value fields of the current booking and the scroll bar thumb; with
// hideMouse the pointer is hidden while drawing.
void showCurrentBooking(Session& s, bool hideMouse);
// The balance in dots (colour 13 below 0, else 3), or the empty field when
// the balance is not shown.
void showBalance(Session& s);

// After a command: the current booking and the balance, or the cleared
// fields when the account has no bookings.
void showBookingsOrClear(Session& s);

// The scroll bar thumb at the current booking's place.
void showBookingThumb(Session& s);

void goFirstBooking(Session& s);
void goLastBooking(Session& s);
void goNextBooking(Session& s);
void goPreviousBooking(Session& s);
// Jumps to the booking the scroll bar's trough stands for at pointer row y.
void goScrollBarPosition(Session& s, int y);
// Marks or unmarks the current booking.
void toggleMark(Session& s);

// The value fields of the window, for the commands that edit in them.
inline constexpr toolkit::Rect kPositionField{140, 70, 190, 85};
inline constexpr toolkit::Rect kCountField{270, 70, 320, 85};
inline constexpr toolkit::Rect kMarkField{390, 70, 410, 85};
inline constexpr toolkit::Rect kDateField{140, 90, 260, 105};
inline constexpr toolkit::Rect kKindField{270, 90, 410, 105};
inline constexpr toolkit::Rect kTextField{140, 110, 410, 125};
inline constexpr toolkit::Rect kAmountField{140, 130, 260, 145};
inline constexpr toolkit::Rect kDirectionField{320, 130, 410, 145};

// The mark square: fill 2 when marked, 6 when not.
void drawMarkSquare(toolkit::Ui& ui, bool marked);

}  // namespace account
