// The output gathered in blocks of about 64 KB, each written to the stream
// at once; the rest when it goes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "export/export_text.h"

namespace exporter {

class BlockOutput {
 public:
  explicit BlockOutput(std::ostream& out) : out_(out) { text.reserve(kBlockBytes + 1024); }
  ~BlockOutput() { write(); }
  BlockOutput(const BlockOutput&) = delete;
  BlockOutput& operator=(const BlockOutput&) = delete;

  // After each line or row appended to text.
  void lineDone() {
    if (text.size() >= kBlockBytes) write();
  }
  // A line of code page 437 and its line feed.
  void line(std::string_view cp437Line) {
    appendExportText(text, cp437Line);
    text += '\n';
    lineDone();
  }

  std::string text;

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  void write() {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
  }

  std::ostream& out_;
};

}  // namespace exporter
