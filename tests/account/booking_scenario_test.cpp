// Booking entry, change, cancellation and the booking window, typed into
// TALOBUCH on the scripted backend.
#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/talobuch_run.h"

using account::Booking;
using platform::Machine;
using platform::scripted::rowText;

namespace {

// Clicks on the booking window and the icons.
constexpr int kSollX = 595, kHabenX = 560, kEntryY = 200;

class BookingTest : public ::testing::Test {
 protected:
  account::Account& account() { return t.talobuch.account; }

  // The texts of the value fields, as the window shows them.
  struct Card {
    std::string position, count, date, kind, text, amount, direction;
  };
  Card card() const {
    const auto& s = t.machine.screen;
    return {rowText(s, 74, 141, 189, 3), rowText(s, 74, 271, 319, 3),  rowText(s, 94, 141, 259, 3),
            rowText(s, 94, 271, 409, 3), rowText(s, 114, 141, 409, 3), rowText(s, 134, 141, 259, 3),
            rowText(s, 134, 321, 409, 3)};
  }
  int thumbTop() const {
    for (int y = 82; y < 190; ++y)
      if (t.px(440, y) == 7) return y - 2;  // the thumb's light top edge is 2 below its top
    return -1;
  }

  // A new booking: the direction's icon, then date, kind, text, amount and the answer.
  void enter(int iconX, std::string_view date, std::string_view kind, std::string_view text, std::string_view amount,
             std::string_view answer = "J") {
    t.script().click(iconX, kEntryY).key("Ctrl-L");  // the field starts with today's date
    t.script().type(date).key("Enter").type(kind).key("Enter").type(text).key("Enter").type(amount).key("Enter");
    t.script().type(answer);
  }
  void quitWithoutSaving() { t.script().key("Alt-X").key("N"); }

  static Booking booking(const std::string& date, double amount, const std::string& sign, std::string text = "T") {
    return {date, std::move(text), records::roundToReal48(amount), sign, "1"};
  }
  // Loads bookings straight into the account and shows the last one.
  void preload(std::vector<Booking> bookings) {
    t.script().check([this, bookings](Machine&) {
      for (const Booking& b : bookings) ASSERT_TRUE(account().appendBooking(b));
      account().selectLast();
      account::showCurrentBooking(t.talobuch.session, true);
      account::showBalance(t.talobuch.session);
    });
  }

  TalobuchRun t;
};

}  // namespace

TEST_F(BookingTest, NewDebitWithTheDefaults) {
  enter(kSollX, "", "bargeld", "", "20");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BUCHUNG ÜBERNOMMEN"_cp);
    ASSERT_EQ(account().count(), 1);
    const Booking& b = *account().current();
    EXPECT_EQ(b.date, "15.03.1995");
    EXPECT_EQ(b.type, "1");
    EXPECT_EQ(b.text, "VERWENDUNG UNBEKANNT");
    EXPECT_EQ(b.amount, 20.0);
    EXPECT_EQ(b.sign, "-");
    EXPECT_EQ(account().balance(), -20.0);
    EXPECT_FALSE(account().saved());
    const Card c = card();
    EXPECT_EQ(c.position, "1");
    EXPECT_EQ(c.count, "1");
    EXPECT_EQ(c.date, "15.03.1995");
    EXPECT_EQ(c.kind, "BAR");
    EXPECT_EQ(c.text, "VERWENDUNG UNBEKANNT");
    EXPECT_EQ(c.amount, "20.00");
    EXPECT_EQ(c.direction, "SOLL");
    EXPECT_EQ(t.px(132, 186), 13);  // dot (2, 5) of the "-" of the balance, in the signal colour
    EXPECT_EQ(t.px(580, 185), 7);   // the SOLL icon raised again
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, NewCreditShowsItsFieldsWhileTyping) {
  t.script().click(kHabenX, kEntryY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BITTE GEBEN SIE DIE NEUE BUCHUNG EIN");
    const Card c = card();
    EXPECT_EQ(c.position, "1");
    EXPECT_EQ(c.count, "0");
    EXPECT_EQ(c.direction, "HABEN");
    EXPECT_EQ(rowText(t.machine.screen, 95, 141, 259, 7), "15.03.1995");  // today's date to edit
    EXPECT_EQ(t.px(545, 185), 0);                                         // the HABEN icon pressed
  });
  t.script().key("Ctrl-L").type("1.3.95").key("Enter");
  t.look([this] { EXPECT_EQ(card().date, "01.03.1995"); });
  t.script().type("Scheck").key("Enter");
  t.look([this] { EXPECT_EQ(card().kind, "SCHECK"); });
  t.script().type("Miete März").key("Enter").type("1234,5").key("Enter");
  t.look([this] { EXPECT_EQ(card().amount, "1234.50"); });
  t.script().key("Enter");
  t.look([this] {
    const Booking& b = *account().current();
    EXPECT_EQ(b.type, "3");
    EXPECT_EQ(b.text, "MIETE MÄRZ"_cp);
    EXPECT_EQ(b.sign, "+");
    EXPECT_EQ(account().balance(), 1234.5);
    EXPECT_EQ(card().direction, "HABEN");
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, AmountOfAMillionOpensTheFieldAgain) {
  t.script().click(kSollX, kEntryY).key("Enter").type("bar").key("Enter").key("Enter");
  t.script().type("1000000").key("Enter");
  t.look([this] { EXPECT_EQ(rowText(t.machine.screen, 135, 141, 259, 7), ""); });  // empty again, no message
  t.script().type("999999,99").key("Enter").key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BUCHUNG ÜBERNOMMEN"_cp);
    EXPECT_EQ(account().balance(), -records::balanceLimit());
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, EscAtEveryStepAbortsAndNoDiscards) {
  const char* steps[][4] = {
      {"<Esc>", "", "", ""}, {"", "<Esc>", "", ""}, {"", "bar", "<Esc>", ""}, {"", "bar", "x", "<Esc>"}};
  for (const auto& st : steps) {
    t.script().click(kSollX, kEntryY);
    for (int i = 0; i < 4; ++i) {
      if (std::string_view(st[i]) == "<Esc>") {
        t.script().key("Esc");
        break;
      }
      t.script().type(st[i]).key("Enter");
    }
    t.look([this] {
      EXPECT_EQ(t.statusText(), "BUCHUNG ABGEBROCHEN..");
      EXPECT_EQ(account().count(), 0);
      EXPECT_EQ(card().count, "");  // the window cleared again
      EXPECT_TRUE(account().saved());
    });
  }
  enter(kSollX, "", "bar", "x", "5", "N");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BUCHUNG VERWORFEN..");
    EXPECT_EQ(account().count(), 0);
  });
  t.script().key("Alt-X");  // nothing to save: no question
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, BalanceLimitRefusesAndChangesNothing) {
  preload({booking("01.01.1995", 999000, "+")});
  enter(kHabenX, "", "bar", "", "999,99");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BUCHUNG ÜBERNOMMEN"_cp);
    EXPECT_EQ(account().balance(), records::balanceLimit());
  });
  enter(kHabenX, "", "bar", "", "0,01");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: SALDOGRENZE ERREICHT");
    EXPECT_EQ(account().count(), 2);
    EXPECT_EQ(account().balance(), records::balanceLimit());
    EXPECT_EQ(card().position, "2");
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, CapacityLimit) {
  std::vector<Booking> many(account::Account::kMaxBookings, booking("01.01.1995", 1, "+"));
  preload(many);
  t.script().click(kSollX, kEntryY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    EXPECT_EQ(t.px(580, 185), 7);  // no entry started
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, DateChangeMovesTheBooking) {
  preload({booking("01.03.1995", 1, "+", "A"), booking("05.03.1995", 2, "+", "B"), booking("09.03.1995", 3, "+", "C")});
  // Ctrl-E on C: a new date before A, then kind, text and amount confirmed unchanged.
  t.script().key("Ctrl-E").key("Ctrl-L").type("28.2.95").key("Enter");
  t.look([this] {
    EXPECT_EQ(account().currentPosition(), 1);
    EXPECT_EQ(account().bookings().front().text, "C");
    const Card c = card();
    EXPECT_EQ(c.position, "1");
    EXPECT_EQ(c.date, "28.02.1995");
  });
  t.script().key("Esc").key("Esc").key("Esc");
  t.look([this] {
    EXPECT_EQ(account().current()->text, "C");
    EXPECT_EQ(account().balance(), 6.0);
    EXPECT_FALSE(account().saved());
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, DateChangeBeyondTheLimitKeepsTheBooking) {
  preload({booking("01.03.1995", 999999.99, "+", "A"), booking("05.03.1995", 5, "+", "B")});
  // The balance lies beyond the limit (amount changes are not limited); B is re-dated.
  t.script().key("Ctrl-E").key("Ctrl-L").type("1.2.95").key("Enter").key("Esc").type("NEU").key("Enter").key("Esc");
  t.look([this] {
    ASSERT_EQ(account().count(), 2);
    EXPECT_EQ(account().bookings().front().text, "NEU");  // moved, and the text edit applied to it
    EXPECT_EQ(account().current()->date, "01.02.1995");
    EXPECT_EQ(account().balance(), records::roundToReal48(999999.99 + 5));
  });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, AmountChangeOfADebit) {
  preload({booking("01.03.1995", 10, "-")});
  t.script().check([this](Machine&) { account().setSaved(true); });
  t.script().key("Ctrl-E").key("Enter").key("Enter").key("Enter").key("Ctrl-L").type("15").key("Enter");
  t.look([this] {
    EXPECT_EQ(account().balance(), -15.0);
    EXPECT_EQ(card().amount, "15.00");
    account().setSaved(true);
  });
  // The same amount again changes nothing; the click into the amount field leaves saved alone.
  t.script().click(200, 137).key("Enter");
  t.look([this] {
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(account().balance(), -15.0);
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, ChangeByClickOnKindAndText) {
  preload({booking("01.03.1995", 10, "-")});
  t.script().click(300, 97).key("Esc");  // Esc in the kind field keeps the type
  t.look([this] { EXPECT_EQ(account().current()->type, "1"); });
  t.script().click(300, 97).key("Ctrl-L").type("lastschrift").key("Enter");
  t.look([this] {
    EXPECT_EQ(account().current()->type, "2");
    EXPECT_EQ(card().kind, "EINZUG");
  });
  t.script().click(300, 117).key("Ctrl-L").type("Strom").key("Enter");
  t.look([this] { EXPECT_EQ(card().text, "STROM"); });
  t.script().click(160, 74);  // the position field: only redrawn
  t.look([this] { EXPECT_EQ(card().position, "1"); });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, MarkingAndUnmarking) {
  Booking transfer = booking("01.03.1995", 10, "-");
  transfer.type = "5";
  preload({transfer});
  t.script().check([this](Machine&) { account().setSaved(true); });
  t.script().key("Enter");
  t.look([this] {
    EXPECT_EQ(account().current()->type, "E");
    EXPECT_EQ(card().kind, "ÜBERWEISUNG"_cp);
    EXPECT_EQ(t.px(400, 78), 2);
    EXPECT_FALSE(account().saved());
  });
  t.script().click(400, 78);
  t.look([this] {
    EXPECT_EQ(account().current()->type, "5");
    EXPECT_EQ(t.px(400, 78), 6);
  });
  // Confirming the kind of a marked booking with its unchanged name removes the mark.
  t.script().key("Enter").key("Ctrl-E").key("Enter").key("Enter");
  t.look([this] { EXPECT_EQ(account().current()->type, "5"); });
  t.script().key("Esc").key("Esc");
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, CancellingTheLastBookingEmptiesTheWindow) {
  preload({booking("01.03.1995", 10, "-")});
  t.script().click(95, 185).key("N");
  t.look([this] { EXPECT_EQ(account().count(), 1); });
  t.script().click(95, 185).key("J");
  t.look([this] {
    EXPECT_EQ(account().count(), 0);
    EXPECT_EQ(account().balance(), 0.0);
    EXPECT_EQ(card().count, "");
    EXPECT_EQ(t.px(140, 182), 3);  // dot (4, 4) of the "+" of "+ 0.00", in colour 3
  });
  t.script().key("Ctrl-E");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KEINE DATEN ZUM EDITIEREN"); });
  t.script().key("Alt-X");  // count 0: no question
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, NavigationAndTheScrollBar) {
  std::vector<Booking> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back(booking("01.03.1995", i, "+", "B" + std::to_string(i)));
  preload(ten);
  t.look([this] { EXPECT_EQ(thumbTop(), 81 + 87); });
  t.script().key("Home").key("Down").key("Down").key("Down").key("Down");
  t.look([this] {
    EXPECT_EQ(card().position, "5");
    EXPECT_EQ(card().text, "B5");
    EXPECT_EQ(thumbTop(), 81 + static_cast<int>(44 * (87 / 100.0)));  // percent trunc(100 / 9 * 4) = 44
  });
  t.script().key("Up").click(480, 115).click(480, 155).click(480, 155).click(480, 155);  // NUP, NDOWN three times
  t.look([this] { EXPECT_EQ(card().position, "6"); });
  t.script().click(480, 75);
  t.look([this] { EXPECT_EQ(card().position, "1"); });
  t.script().click(480, 195);
  t.look([this] { EXPECT_EQ(card().position, "10"); });
  t.script().key("Down").key("End");  // at the end nothing moves
  t.look([this] { EXPECT_EQ(card().position, "10"); });
  t.script().click(440, 189);
  t.look([this] { EXPECT_EQ(card().position, "10"); });  // y 189 is the last booking
  // Holding the button on the up arrow steps back for as long as it is held.
  t.script().move(440, 70).press().wait(4 * platform::Machine::kIdleWaitMs).release();
  t.look([this] { EXPECT_LT(std::stoi(card().position), 10); });
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}

TEST_F(BookingTest, OneBookingAndAHundred) {
  preload({booking("01.03.1995", 1, "+")});
  t.look([this] { EXPECT_EQ(thumbTop(), 81 + 87); });  // 100 with one booking
  t.script().key("Home").key("Up").click(440, 120);
  t.look([this] { EXPECT_EQ(card().position, "1"); });
  std::vector<Booking> more(99, booking("02.03.1995", 1, "+"));
  preload(more);
  t.script().click(440, 81);
  t.look([this] { EXPECT_EQ(card().position, "6"); });  // trunc(100 * 7 / 115)
  quitWithoutSaving();
  EXPECT_TRUE(t.run());
}
