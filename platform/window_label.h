// What a window shows of the program beside its picture: in its title,
// after the program's name, what the program is working on (the loaded
// account), and the program's own icon. The program sets them; a display
// with a window takes them when it next presents, a terminal shows neither.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class WindowLabel {
 public:
  // UTF-8; empty: the program's name alone.
  void setSubject(std::string utf8) {
    if (utf8 == subject_) return;
    subject_ = std::move(utf8);
    ++version_;
  }
  // size x size pixels of red, green, blue bytes, row by row.
  void setIcon(std::vector<std::uint8_t> rgb, int size) {
    iconRgb_ = std::move(rgb);
    iconSize_ = size;
    ++version_;
  }
  const std::string& subject() const { return subject_; }
  const std::vector<std::uint8_t>& iconRgb() const { return iconRgb_; }
  int iconSize() const { return iconSize_; }
  // Changes whenever the subject or the icon has changed.
  std::uint64_t version() const { return version_; }

 private:
  std::string subject_;
  std::vector<std::uint8_t> iconRgb_;
  int iconSize_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace platform
