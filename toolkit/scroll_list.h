// A list of entries shown a window of lines at a time, with a scroll bar:
// entry first + row (first 0-based, row 1 ... height) is the selected one.
// A list shown one entry at a time has the height 1. Each move returns
// whether the window must be redrawn.
#pragma once

namespace toolkit {

struct ScrollList {
  // Where the thumb stands while every entry fits into the window.
  enum class AllFit { ThumbAtStart, ThumbAtEnd };

  // A click at pointer row y on the bar's trough stands for the value
  // size / (span / (y - origin)), computed in floating point in that order;
  // it names the first entry shown (0-based) or the selected entry (1-based).
  struct Trough {
    enum class Names { FirstShown, SelectedEntry };
    int origin = 0;
    double span = 1;
    Names names = Names::FirstShown;
  };

  int size = 0;
  int height = 1;
  int first = 0;
  int row = 1;
  AllFit allFit = AllFit::ThumbAtStart;

  // 1-based number of the selected entry.
  int selected() const { return first + row; }
  // Whether window line `line` shows an entry.
  bool shows(int line) const { return line >= 1 && line <= height && first + line <= size; }
  // The cursor to window line `line` when it shows an entry; true when the
  // cursor moved.
  bool pick(int line);

  bool lineUp();
  bool lineDown();
  // The cursor to the window's first line, or the window a page back when
  // it is there already.
  bool pageUp();
  // The cursor to the window's last line, or the window a page on when it
  // is there already; the last page is never left partly empty.
  bool pageDown();
  bool toStart();
  // The last page, the cursor on its line; true also when nothing is left
  // to scroll but the window is not at size - height.
  bool toEnd();
  // A click on the trough at pointer row y: the entry it stands for comes
  // into the window's first line. Nothing while every entry fits.
  bool toTrough(int y, const Trough& trough);

  // The thumb's position in percent: trunc((100 / (size - height)) * first).
  int thumbPercent() const;
};

}  // namespace toolkit
