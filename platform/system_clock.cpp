/*
 * Gives the program elapsed milliseconds, the local calendar date and a delay that keeps the
 * machine pumped while it waits.
 */
#include <chrono>
#include <ctime>

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {

namespace {

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

std::uint32_t SystemClock::millis() { return static_cast<std::uint32_t>((steadyNs() - startNs_) / 1000000); }

Date SystemClock::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SystemClock::delay(Machine& machine, std::uint32_t ms) {
  const std::uint32_t end = millis() + ms;
  for (;;) {
    // The signed difference survives the wrap of the 32-bit counter: end 5 and now 0xFFFFFFFB give
    // 10 left. A delay of 0 still pumps once.
    const auto left = static_cast<std::int32_t>(end - millis());
    machine.pump(left > 0 ? left : 0);
    if (left <= 0) return;
  }
}

}  // namespace platform
