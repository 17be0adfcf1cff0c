// The form on the card screen: where each field of a card is shown and how
// it is edited.
#pragma once

#include <span>
#include <string>

#include "fields/line_editor.h"
#include "fixcost/card_list.h"
#include "toolkit/rect.h"

namespace fixcost {

// How a change dialog edits a field.
enum class Editor { TextField, Line, Date, Amount };

struct CardField {
  toolkit::Rect box;
  std::string FixedCostCard::*text;  // nullptr for the amount
  Editor editor;
  int width;  // characters the user may type
  fields::FieldKind kind;
  std::size_t stored;  // characters kept of the text

  // Where the line editor writes: inside the box's upper left corner.
  int penX() const { return box.x1 + 10; }
  int penY() const { return box.y1 + 7; }
};

// The editable fields in form order (the order of the record).
std::span<const CardField> cardFields();

// The boxes of the two counters "KARTE NR" and "VON".
inline constexpr toolkit::Rect kNumberBox{120, 40, 170, 60};
inline constexpr toolkit::Rect kOfBox{240, 40, 290, 60};

// What the field box shows for the card.
std::string fieldText(const FixedCostCard& card, const CardField& field);

}  // namespace fixcost
