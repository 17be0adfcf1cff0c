// The card file reader, the list operations, the due-date rule and the
// printed sheet on what it read, and the written file read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fixcost/card_file.h"
#include "fixcost/due_date.h"
#include "fixcost/ui/card_sheet.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/card_files.h"

// Writes the input out as a card file, loads it and stops at once when the reader refuses it. A
// load that succeeds must give one card per kSize bytes; the cards then go through the due-date
// rule and the sheet, whose results are dropped because the calls just have to return. Last, the
// list is written under a second name, read back and compared, and its last card is removed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::writeInput("TALOZYK.DAT", {data, size});
  fixcost::CardList cards;
  if (fixcost::readCardFile(cards, path) != fixcost::CardFileLoad::Loaded) return 0;
  if (static_cast<std::size_t>(cards.count()) != size / fixcost::FixedCostCard::kSize) std::abort();
  cards.selectFirst();
  for (bool more = cards.count() > 0; more; more = cards.selectNext()) {
    const fixcost::FixedCostCard& card = *cards.current();
    static_cast<void>(fixcost::isCardDue(card.autoBooking, card.paymentsPerYear, "15.03.1995"));
    static_cast<void>(fixcost::cardSheetLines(card, cards.currentIndex()));
  }

  const std::string copy = fuzzing::inputDirectory() + "TALOZYK.NEW";
  if (!testing_support::writeCardFile(cards, copy)) std::abort();
  fixcost::CardList back;
  if (fixcost::readCardFile(back, copy) != fixcost::CardFileLoad::Loaded || back.count() != cards.count()) std::abort();
  // The two lists are walked in step; their counts were found equal above, so a does not run past
  // the end.
  auto a = cards.cards().begin();
  for (const fixcost::FixedCostCard& b : back.cards()) {
    if (a->bookingText != b.bookingText || a->autoBooking != b.autoBooking || a->payerAccount != b.payerAccount ||
        a->paymentsPerYear != b.paymentsPerYear) {
      std::abort();
    }
    ++a;
  }
  if (cards.count() > 0) {
    cards.selectLast();
    cards.removeCurrentCard();
  }
  return 0;
}
