/*
 * Keeps the current card both as an iterator and as a 1-based index, which every change moves
 * together; index 0 goes with an empty list and an iterator at the end.
 */
#include "fixcost/card_list.h"

#include <cassert>

namespace fixcost {

void CardList::clear() {
  cards_.clear();
  current_ = cards_.end();
  index_ = 0;
  saved_ = true;
}

bool CardList::appendCard(const FixedCostCard& card) {
  // One card more than 32767 would not fit the 16-bit value count() returns.
  if (count() >= kMaxCards) return false;
  cards_.push_back(card);
  current_ = std::prev(cards_.end());
  index_ = count();
  return true;
}

void CardList::removeCurrentCard() {
  assert(index_ != 0);
  cards_.erase(current_);
  saved_ = false;
  // The erase made the old iterator invalid; begin() equals end() when no card remains.
  current_ = cards_.begin();
  index_ = cards_.empty() ? 0 : 1;
}

bool CardList::selectFirst() {
  if (count() < 2 || index_ == 1) return false;
  current_ = cards_.begin();
  index_ = 1;
  return true;
}

bool CardList::selectLast() {
  if (count() < 2 || index_ == count()) return false;
  current_ = std::prev(cards_.end());
  index_ = count();
  return true;
}

bool CardList::selectNext() {
  if (count() < 2 || index_ == count()) return false;
  ++current_;
  ++index_;
  return true;
}

bool CardList::selectPrevious() {
  if (count() < 2 || index_ == 1) return false;
  --current_;
  --index_;
  return true;
}

}  // namespace fixcost
