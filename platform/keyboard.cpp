/*
 * Holds a bounded first-in, first-out queue of keys and a flag byte that the program, the held
 * modifiers and the host's locks all change.
 */
#include "platform/keyboard.h"

namespace platform {

bool Keyboard::push(BiosKey key) {
  if (buffer_.size() >= kCapacity) return false;
  buffer_.push_back(key);
  return true;
}

BiosKey Keyboard::pop() {
  // Reads as an extended key with scan code 0, so callers check available() first.
  if (buffer_.empty()) return {};
  const BiosKey key = buffer_.front();
  buffer_.pop_front();
  return key;
}

void Keyboard::flush() {
  buffer_.clear();
  flags_ &= static_cast<std::uint8_t>(~kbflag::kCtrl);
}

void Keyboard::setHeldModifiers(bool shift, bool ctrl, bool alt) {
  std::uint8_t f =
      flags_ & static_cast<std::uint8_t>(~(kbflag::kLeftShift | kbflag::kRightShift | kbflag::kCtrl | kbflag::kAlt));
  if (shift) f |= kbflag::kLeftShift;
  if (ctrl) f |= kbflag::kCtrl;
  if (alt) f |= kbflag::kAlt;
  flags_ = f;
}

void Keyboard::setHostLocks(std::uint8_t locks) {
  locks &= kbflag::kLocks;
  if (!hostLocksKnown_) {
    flags_ = static_cast<std::uint8_t>((flags_ & ~kbflag::kLocks) | locks);
    hostLocksKnown_ = true;
  } else {
    // The xor leaves just the locks that changed. If the program set Num Lock (20h) and the host
    // then turns on Caps Lock (40h), the flags become 60h.
    flags_ ^= static_cast<std::uint8_t>(locks ^ hostLocks_);
  }
  hostLocks_ = locks;
}

}  // namespace platform
