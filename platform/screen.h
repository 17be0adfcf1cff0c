// The emulated VGA screen: 640 x 480 pixels of 16 colour indices, the DAC with
// its 256 colour registers, the display blank switch and the off-screen part
// of video memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kPlaneBytesPerRow = kScreenWidth / 8;                    // 80
inline constexpr int kVisiblePlaneBytes = kPlaneBytesPerRow * kScreenHeight;  // 38400

// A DAC colour register: red, green, blue, each 0-63.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The DAC register that shows colour index 0-15 (the attribute controller's
// fixed palette of the 16-colour modes).
constexpr int dacRegisterOf(int index) { return index == 6 ? 20 : index >= 8 ? index + 48 : index; }

class Screen {
 public:
  // A black screen with the DAC as the video BIOS leaves it at power-on.
  Screen();

  std::uint8_t pixel(int x, int y) const;            // 0 outside the screen
  void setPixel(int x, int y, std::uint8_t colour);  // ignored outside
  // Fills the rectangle, corners included, clipped to the screen.
  void fill(int x1, int y1, int x2, int y2, std::uint8_t colour);
  const std::uint8_t* pixels() const { return pixels_.data(); }

  Rgb dacRegister(int reg) const { return dac_[static_cast<std::size_t>(reg & 0xFF)]; }
  void setDacRegister(int reg, Rgb rgb);
  // The colour the display shows for an index.
  Rgb colourOf(int index) const { return dacRegister(dacRegisterOf(index & 15)); }

  bool blanked() const { return blanked_; }
  void setBlanked(bool blanked);

  // Copies count bytes of all four planes at once, as a read and a write in
  // write mode 1 do through the latches. Offsets are plane byte offsets with
  // 16-bit wrap-around; offsets below 38400 are the visible screen.
  void copyVideoBytes(std::uint16_t from, std::uint16_t to, std::uint16_t count);

  // Changes whenever anything the display shows has changed.
  std::uint64_t version() const { return version_; }

 private:
  using Latches = std::array<std::uint8_t, 4>;  // one byte of each plane
  Latches readLatches(std::uint16_t offset) const;
  void writeLatches(std::uint16_t offset, const Latches& latches);

  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  std::array<Rgb, 256> dac_{};
  std::vector<Latches> offscreen_;
  bool blanked_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace platform
