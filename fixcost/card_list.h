// The cards of TALOZYK in memory: a doubly linked list in file order with
// one current card, the count and whether the list equals the card file.
#pragma once

#include <cstdint>
#include <list>

#include "fixcost/fixed_cost_card.h"

namespace fixcost {

// A std::list is the linked list of card nodes: appending, removing the
// current card and moving it by one never move the other cards.
class CardList {
 public:
  // New card entry stops at this count.
  static constexpr int kEntryCapacity = 500;
  // What the 16-bit count can hold: loading stops there.
  static constexpr int kMaxCards = 32767;

  CardList() = default;
  // The current card refers into the list: a list is never copied.
  CardList(const CardList&) = delete;
  CardList& operator=(const CardList&) = delete;

  // Releases every card; nothing current, saved.
  void clear();

  // Adds a copy at the end and makes it current; saved stays as it is.
  // False, with nothing added, when the count has no room for it.
  [[nodiscard]] bool appendCard(const FixedCostCard& card);

  // Takes out the current card (there must be one) and clears saved; the
  // first card becomes current when cards remain.
  void removeCurrentCard();

  // Moving the current card; false when it does not move (fewer than two
  // cards, or already at that end).
  bool selectFirst();
  bool selectLast();
  bool selectNext();
  bool selectPrevious();

  std::int16_t count() const { return static_cast<std::int16_t>(cards_.size()); }
  // 1-based position of the current card; 0 when the list is empty.
  int currentIndex() const { return index_; }
  // The current card, or nullptr when the list is empty.
  FixedCostCard* current() { return index_ == 0 ? nullptr : &*current_; }
  const FixedCostCard* current() const { return index_ == 0 ? nullptr : &*current_; }
  const std::list<FixedCostCard>& cards() const { return cards_; }

  bool saved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }

 private:
  std::list<FixedCostCard> cards_;
  std::list<FixedCostCard>::iterator current_ = cards_.end();
  int index_ = 0;
  bool saved_ = true;
};

}  // namespace fixcost
