#include "toolkit/icons.h"

#include "files/record_file.h"
#include "toolkit/draw.h"
#include "toolkit/icon_button.h"

namespace toolkit {

namespace {

// Far more icons than the programs ask for, and more than a DOS program's
// memory held: a longer file is refused unread.
constexpr std::size_t kMaxIcons = 1024;

// The icon of that name, else the file's last one; none in a file without records.
const IconRecord* iconNamed(const Ui& ui, std::string_view name) {
  if (ui.icons.empty()) return nullptr;
  for (const IconRecord& candidate : ui.icons) {
    if (candidate.name == name) return &candidate;
  }
  return &ui.icons.back();
}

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
  drawPanel(ui, kRaised, kPanelFace, kPanelFace, {x, y, x + kIconButtonSide - 1, y + kIconButtonSide - 1});
  const IconRecord* icon = iconNamed(ui, name);
  if (!icon) return;  // a file without records: the bare button
  for (int row = 0; row < IconRecord::kSide; ++row) {
    for (int col = 0; col < IconRecord::kSide; ++col) {
      ui.pc.graphics.putPixel(x + 1 + col, y + 1 + row, icon->pixel(col, row));
    }
  }
}

void setWindowIcon(Ui& ui, std::string_view name) {
  constexpr int kSize = 64;
  const IconRecord* icon = name.empty() ? nullptr : iconNamed(ui, name);
  if (icon) ui.pc.window.setIcon(iconButtonPicture(*icon, ui.pc.screen, kSize), kSize);
}

IconPressed::IconPressed(Ui& ui, int x, int y)
    : ui_(ui), frame_{x, y, x + kIconButtonSide - 1, y + kIconButtonSide - 1} {
  drawFrame(ui_, kPressed, frame_);
}

IconPressed::~IconPressed() { drawFrame(ui_, kRaised, frame_); }

}  // namespace toolkit
