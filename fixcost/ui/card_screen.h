// TALOZYK's card screen: the form that shows one card at a time.
#pragma once

#include "fixcost/card_list.h"
#include "toolkit/ui.h"

namespace fixcost {

// The screen but the icons, the menu bar, the key legend, the status line
// and the date panel: the background, the title window, the card panel,
// the labels and every field empty.
void drawCardForm(toolkit::Ui& ui);

// Every field box with the current card's value, the counters included.
// With hideMouse the pointer is hidden while drawing. There must be a
// current card.
void showCurrentCard(toolkit::Ui& ui, const CardList& cards, bool hideMouse);

// The nineteen field boxes empty.
void clearCardFields(toolkit::Ui& ui);

}  // namespace fixcost
