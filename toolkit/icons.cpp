#include "toolkit/icons.h"

#include "files/record_file.h"
#include "toolkit/draw.h"

namespace toolkit {

namespace {

// Far more icons than the programs ask for, and more than a DOS program's
// memory held: a longer file is refused unread.
constexpr std::size_t kMaxIcons = 1024;

}  // namespace

bool loadIcons(Ui& ui, const std::string& path) {
  ui.icons.clear();
  const auto end = files::readRecords(path, IconRecord::kSize, kMaxIcons, [&](std::span<const std::uint8_t> bytes) {
    ui.icons.emplace_back().read(bytes.first<IconRecord::kSize>());
    return true;
  });
  return end == files::ReadEnd::Complete;
}

void drawIcon(Ui& ui, std::string_view name, int x, int y) {
  drawPanel(ui, kRaised, kPanelFace, kPanelFace, x, y, x + kIconButtonSide - 1, y + kIconButtonSide - 1);
  if (ui.icons.empty()) return;  // a file without records: the bare button
  const IconRecord* icon = &ui.icons.back();
  for (const IconRecord& candidate : ui.icons) {
    if (candidate.name == name) {
      icon = &candidate;
      break;
    }
  }
  for (int row = 0; row < IconRecord::kSide; ++row) {
    for (int col = 0; col < IconRecord::kSide; ++col) {
      ui.pc.graphics.putPixel(x + 1 + col, y + 1 + row, icon->pixel(col, row));
    }
  }
}

IconPressed::IconPressed(Ui& ui, int x, int y)
    : ui_(ui), frame_{x, y, x + kIconButtonSide - 1, y + kIconButtonSide - 1} {
  drawFrame(ui_, kPressed, frame_);
}

IconPressed::~IconPressed() { drawFrame(ui_, kRaised, frame_); }

}  // namespace toolkit
