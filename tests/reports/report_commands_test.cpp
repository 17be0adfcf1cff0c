// The reports as TALOBUCH opens them: the booking printout from Ctrl-D,
// Ctrl-P and the DRUCKER icon, the statement from its icon.
#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/talobuch_run.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Machine;

class ReportCommands : public ::testing::Test {
 protected:
  account::Account& account() { return t.talobuch.account; }
  platform::scripted::Script& script() { return t.script(); }

  // Twelve bookings straight into the account; the third one is current.
  void preloadTwelve() {
    script().check([this](Machine&) {
      for (int i = 1; i <= 12; ++i) {
        const std::string date = (i < 10 ? "0" : "") + std::to_string(i) + ".05.1995";
        ASSERT_TRUE(account().appendBooking(i == 3 ? account::Booking{date, "MIETE", 12.50, "-", "5"}
                                                   : account::Booking{date, "X", 1, "+", "1"}));
      }
      account().selectFirst();
      account().selectNext();
      account().selectNext();
      account::showCurrentBooking(t.talobuch.session, true);
    });
  }
  std::string spool() const {
    if (!std::filesystem::exists(t.programDir / "LPT1.TXT")) return "";
    const auto bytes = testing_support::readBytes(t.programDir / "LPT1.TXT");
    return {bytes.begin(), bytes.end()};
  }
  void quit() { script().key("Alt-X").key("N"); }

  TalobuchRun t;
};

TEST_F(ReportCommands, BookingPrintoutFromBothKeysAndTheIcon) {
  preloadTwelve();
  script().check([this](Machine&) { t.talobuch.settings.options[settings::kFormFeed] = 1; });
  script().key("Ctrl-D").key("Ctrl-P").click(55, 185);
  quit();
  ASSERT_TRUE(t.run());
  const std::string job =
      "\r\n"
      "       BUCHUNG NR.    3 VON   12\r\n"
      "       ----------------------------------------------\r\n"
      "       DATUM  : 03.05.1995\r\n"
      "       TEXT   : MIETE\r\n" +
      std::string("       ART    : ÜBERWEISUNG\r\n"_cp) +
      "       WERT   :     12.50 SOLL\r\n"
      "       ----------------------------------------------\r\n"
      "\x0C";
  EXPECT_EQ(spool(), job + job + job);
}

TEST_F(ReportCommands, BookingPrintoutWithoutBookingOrPrinter) {
  script().key("Ctrl-D");
  script().check([this](Machine&) {
    EXPECT_EQ(spool(), "");
    EXPECT_EQ(t.statusText(), "");
    std::filesystem::create_directory(t.programDir / "LPT1.TXT");
  });
  preloadTwelve();
  script().click(55, 185);
  script().check([this](Machine&) { EXPECT_EQ(t.statusText(), "FEHLER: DRUCKER NICHT BEREIT"); });
  quit();
  ASSERT_TRUE(t.run());
}

// The pointer stays where the dialogs held it, as the mouse driver keeps
// it: a failed statement printout stays readable on the status line, and
// leaving the statement does not bring back its icon's help text.
TEST_F(ReportCommands, AFailedStatementPrintStaysOnTheStatusLine) {
  preloadTwelve();
  script().move(595, 235).wait(10);
  script().check([this](Machine&) { EXPECT_EQ(t.statusText(), "KONTOSTAND: AUSZUG"); });
  script().click(595, 235);           // the statement, the pointer left on its icon
  script().move(700, 235).wait(100);  // the host pointer pushes on out of the window
  script().check([this](Machine& m) {
    EXPECT_EQ(m.mouse.x(), 520);  // held at the window's right edge
    std::filesystem::create_directory(t.programDir / "LPT1.TXT");
  });
  script().key("Ctrl-D").key("J").wait(500);
  script().check([this](Machine& m) {
    EXPECT_EQ(t.statusText(), "FEHLER: DRUCKER NICHT BEREIT");
    EXPECT_EQ(m.mouse.x(), 470);  // where the question held it
  });
  script().key("Esc").wait(500);
  script().check([this](Machine& m) {
    EXPECT_EQ(t.statusText(), "FEHLER: DRUCKER NICHT BEREIT");
    EXPECT_EQ(m.mouse.x(), 470);  // not back on the icon
    EXPECT_EQ(m.mouse.y(), 235);
  });
  quit();
  ASSERT_TRUE(t.run());
}

TEST_F(ReportCommands, StatementFromItsIcon) {
  preloadTwelve();
  script().click(595, 235);
  script().check([](Machine& m) {
    using platform::scripted::textAt;
    EXPECT_EQ(platform::scripted::findText(m.screen, 10, 90, 520, 110, 11), "AUSZUG");
    EXPECT_EQ(textAt(m.screen, 108, 175, 5, 0), "MIETE");
    EXPECT_EQ(textAt(m.screen, 340, 284, 4, 0), "  12");
    EXPECT_EQ(textAt(m.screen, 436, 284, 9, 4), "     1.50");
  });
  script().key("Esc");
  quit();
  ASSERT_TRUE(t.run());
}

TEST_F(ReportCommands, GraphFromItsIcon) {
  preloadTwelve();
  script().click(560, 235);
  script().check([](Machine& m) {
    EXPECT_EQ(platform::scripted::findText(m.screen, 40, 110, 500, 130, 11), "GRAFIK");
    EXPECT_EQ(platform::scripted::findText(m.screen, 116, 391, 214, 404, 3), "12.05.1995");
  });
  script().key("Esc");
  quit();
  ASSERT_TRUE(t.run());
}

}  // namespace
