// A scripted screen with a loaded account and settings, for the report
// windows, and small helpers to fill the account and read the spool.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "account/ui/session.h"
#include "records/real48.h"
#include "settings/settings.h"
#include "shell/session_settings.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"

struct ReportFixture : ::testing::Test, ScriptedUi {
  // A mouse and the desktop colour everywhere, as under the main screen.
  ReportFixture() {
    account.number = "4711";
    toolkit::mouseReset(ui);
    toolkit::fillRect(ui, toolkit::kDesktop, {0, 0, 639, 479});
  }

  // count bookings dated in January and February 1995, each of amount
  // amount(i) with sign sign(i) and the text "TEXT i".
  template <class Amount, class Sign>
  void fill(int count, Amount amount, Sign sign) {
    for (int i = 1; i <= count; ++i) {
      char date[16];  // room for any int, so the compiler sees no truncation
      std::snprintf(date, sizeof date, "%02d.%02d.1995", (i - 1) % 28 + 1, (i - 1) / 28 % 12 + 1);
      account::Booking b{date, "TEXT " + std::to_string(i), records::roundToReal48(amount(i)), sign(i), "1"};
      ASSERT_TRUE(account.appendBooking(b));
    }
    account.selectFirst();
  }
  void fillCredits(int count) {
    fill(
        count, [](int) { return 1.0; }, [](int) { return "+"; });
  }

  std::string spool() const {
    const auto bytes = testing_support::readBytes(programDir / "LPT1.TXT");
    return {bytes.begin(), bytes.end()};
  }
  std::vector<std::uint8_t> screenCopy() const {
    return {machine.screen.pixels(), machine.screen.pixels() + platform::kScreenWidth * platform::kScreenHeight};
  }
  // The input leaves the screen as it was, when the window next waits.
  void expectUnchanged(const std::function<void(platform::scripted::Script&)>& input, const std::string& what) {
    script().check([this](platform::Machine&) { before_ = screenCopy(); });
    input(script());
    script().check([this, what](platform::Machine&) { EXPECT_TRUE(before_ == screenCopy()) << what; });
  }
  void expectUnchanged(const char* key) {
    expectUnchanged([key](platform::scripted::Script& s) { s.key(key); }, key);
  }

  std::vector<std::uint8_t> before_;
  account::Account account;
  settings::Settings settings;
  account::Session session{ui, account, settings::sessionSettingsOf(settings)};
};
