/*
 * Moves a selection through a list by arithmetic on first and row alone; drawing is left to the
 * caller, told by the result. Line moves shift the row before they scroll the window.
 */
#include "toolkit/scroll_list.h"

#include <algorithm>

namespace toolkit {

bool ScrollList::lineUp() {
  if (row > 1) {
    --row;
  } else if (first > 0) {
    --first;
  } else {
    return false;
  }
  return true;
}

bool ScrollList::lineDown() {
  if (row < height && row < size) {
    ++row;
  } else if (first + height < size) {
    ++first;
  } else {
    return false;
  }
  return true;
}

bool ScrollList::pageUp() {
  if (row == 1) first = first > height ? first - height : 0;
  row = 1;
  return true;
}

bool ScrollList::pageDown() {
  if (row < height) {
    row = std::min(size, height);
  } else if (first + height <= size - height) {
    first += height;
  } else {
    first = size < height ? 0 : size - height;
  }
  return true;
}

bool ScrollList::toStart() {
  if (first == 0) return false;
  first = 0;
  row = 1;
  return true;
}

bool ScrollList::toEnd() {
  if (size - height == first) return false;
  if (size >= height) first = size - height;
  return true;
}

bool ScrollList::pick(int line) {
  if (!shows(line) || line == row) return false;
  row = line;
  return true;
}

bool ScrollList::toTrough(int y, const Trough& trough) {
  if (size <= height) return false;
  // For size 50, span 200 and a click 100 below the origin, 50 / (200 / 100) gives 25. A click on
  // the origin gives 0 through a floating-point infinity.
  const int value = static_cast<int>(size / (trough.span / (y - trough.origin)));
  const int entry = trough.names == Trough::Names::SelectedEntry ? value - 1 : value;
  first = std::clamp(entry, 0, size - height);
  row = 1;
  return true;
}

int ScrollList::thumbPercent() const {
  // Returning here also keeps the division below from meeting zero.
  if (size <= height) return allFit == AllFit::ThumbAtEnd ? 100 : 0;
  return static_cast<int>((100.0 / (size - height)) * first);
}

}  // namespace toolkit
