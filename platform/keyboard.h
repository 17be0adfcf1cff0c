// The BIOS keyboard: the type-ahead buffer of (character, scan code) pairs and
// the shift/lock flag byte of the BIOS data area (40h:17h).
#pragma once

#include <cstdint>
#include <deque>

namespace platform {

struct BiosKey {
  std::uint8_t ch = 0;    // 0 for an extended key
  std::uint8_t scan = 0;  // the key's scan code, read after a 0 character
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// Bits of the keyboard flag byte.
namespace kbflag {
inline constexpr std::uint8_t kRightShift = 0x01;
inline constexpr std::uint8_t kLeftShift = 0x02;
inline constexpr std::uint8_t kCtrl = 0x04;
inline constexpr std::uint8_t kAlt = 0x08;
inline constexpr std::uint8_t kScrollLock = 0x10;
inline constexpr std::uint8_t kNumLock = 0x20;
inline constexpr std::uint8_t kCapsLock = 0x40;
inline constexpr std::uint8_t kInsert = 0x80;
inline constexpr std::uint8_t kLocks = kScrollLock | kNumLock | kCapsLock;
}  // namespace kbflag

class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;  // the BIOS ring buffer's room

  // A key from the host; false when the buffer is full and the key is lost.
  bool push(BiosKey key);
  bool available() const { return !buffer_.empty(); }
  bool full() const { return buffer_.size() >= kCapacity; }
  BiosKey pop();
  // Empties the type-ahead buffer (head := tail) and clears the Ctrl flag.
  void flush();

  std::uint8_t flags() const { return flags_; }
  void setFlags(std::uint8_t flags) { flags_ = flags; }
  // The host's held Shift, Ctrl and Alt keys.
  void setHeldModifiers(bool shift, bool ctrl, bool alt);
  // The host's lock states (kbflag::kLocks bits). Only a change of a host
  // lock key flips the emulated bit, so a state the program set stays until
  // the user presses that lock key.
  void setHostLocks(std::uint8_t locks);

 private:
  std::deque<BiosKey> buffer_;
  std::uint8_t flags_ = 0;
  std::uint8_t hostLocks_ = 0;
  bool hostLocksKnown_ = false;
};

}  // namespace platform
