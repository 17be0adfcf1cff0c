// Entering, changing and deleting cards on TALOZYK's form, typed on the
// scripted backend.
#include "fixcost/card_file.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/card_files.h"
#include "tests/support/talozyk_run.h"

using fixcost::FixedCostCard;

namespace {

constexpr int kNewX = 415, kDeleteX = 450, kIconY = 55;

// What is typed into the seventeen fields of a new card, in form order; a
// field that is asked again takes the next text of its list.
struct Typed {
  std::vector<std::string> bankCode{"100200"};
  std::vector<std::string> firstPayment{"1.1.95"};
  std::vector<std::string> autoBooking{"JA"};
  std::string amount = "12.5";
  std::vector<std::string> perYear{"4"};
};

class CardEntryTest : public ::testing::Test {
 protected:
  void type(const std::string& text) { t.script().key("Ctrl-L").type(text).key("Enter"); }
  void typeAll(const std::vector<std::string>& texts) {
    for (const std::string& s : texts) type(s);
  }
  void enterCard(const Typed& in, const std::string& answer = "J") {
    t.script().click(kNewX, kIconY);
    typeAll({"MIETE", "V-1", "EMPF", "WEG 1", "77", "ORT"});
    type("BANK E");
    typeAll(in.bankCode);
    type("100");
    typeAll({"ZAHLER", "BANK Z", "300400", "200"});
    typeAll(in.firstPayment);
    typeAll(in.autoBooking);
    type(in.amount);
    typeAll(in.perYear);
    t.script().key(answer);
  }
  const FixedCostCard& last() const { return t.talozyk.cards.cards().back(); }
  void writeCards(int n) {
    fixcost::CardList list;
    FixedCostCard c;
    c.bookingText = "ALT";
    c.autoBooking = "NEIN";
    c.paymentsPerYear = "1";
    for (int i = 0; i < n; ++i) ASSERT_TRUE(list.appendCard(c));
    ASSERT_TRUE(testing_support::writeCardFile(list, fixcost::cardFilePath(t.programDir.path())));
  }
  std::string counters() const { return t.fieldText(120, 40, 170) + "/" + t.fieldText(240, 40, 290); }
  TalozykRun t;
};

TEST_F(CardEntryTest, NewCardFieldRules) {
  struct Case {
    const char* name;
    Typed typed;
    std::string bankCode, firstPayment, autoBooking;
    double amount;
    std::string perYear;
  };
  const Case cases[] = {
      {"JA", {}, "100200", "01.01.1995", "00.00.0000", 12.5, "4"},
      {"empty", {.autoBooking = {""}}, "100200", "01.01.1995", "00.00.0000", 12.5, "4"},
      {"NEIN", {.autoBooking = {"nein"}}, "100200", "01.01.1995", "NEIN", 12.5, "4"},
      {"a date", {.autoBooking = {"1.3.95"}}, "100200", "01.01.1995", "01.03.1995", 12.5, "4"},
      {"MORGEN asked again", {.autoBooking = {"MORGEN", "JA"}}, "100200", "01.01.1995", "00.00.0000", 12.5, "4"},
      {"ZAHLBAR 3 refused", {.perYear = {"3", "2"}}, "100200", "01.01.1995", "00.00.0000", 12.5, "2"},
      {"ZAHLBAR empty", {.perYear = {""}}, "100200", "01.01.1995", "00.00.0000", 12.5, "12"},
      {"ZAHLBAR 1", {.perYear = {"1"}}, "100200", "01.01.1995", "00.00.0000", 12.5, "1"},
      {"ten-digit bank code", {.bankCode = {"1234567890"}}, "12345678", "01.01.1995", "00.00.0000", 12.5, "4"},
      {"no first payment, no amount",
       {.firstPayment = {""}, .amount = ""},
       "100200",
       "15.03.1995",
       "00.00.0000",
       0,
       "4"},
  };
  for (const Case& c : cases) {
    enterCard(c.typed);
    t.look([this, &c] {
      const FixedCostCard& card = last();
      EXPECT_EQ(card.payeeBankCode, c.bankCode) << c.name;
      EXPECT_EQ(card.firstPaymentDate, c.firstPayment) << c.name;
      EXPECT_EQ(card.autoBooking, c.autoBooking) << c.name;
      EXPECT_EQ(card.amount, records::roundToReal48(c.amount)) << c.name;
      EXPECT_EQ(card.paymentsPerYear, c.perYear) << c.name;
      EXPECT_EQ(card.bookingText, "MIETE") << c.name;
      EXPECT_EQ(card.payerAccount, "200") << c.name;
      // The accepted card is current, shown as card n of n.
      const std::string n = std::to_string(t.talozyk.cards.count());
      EXPECT_EQ(counters(), n + "/" + n) << c.name;
      EXPECT_FALSE(t.talozyk.cards.saved());
    });
  }
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(t.talozyk.cards.count(), 10);
}

TEST_F(CardEntryTest, NewCardAbortedDiscardedAndCapacity) {
  writeCards(499);
  auto& s = t.script();
  s.click(kNewX, kIconY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "BITTE GEBEN SIE DIE NEUE KARTE EIN  [ESC] = ABBRUCH");
    EXPECT_EQ(counters(), "500/499");
    EXPECT_EQ(t.fieldText(300, 90, 560), "");
  });
  // Esc in the last field drops the whole card.
  for (int i = 0; i < 16; ++i) type("1");
  s.key("Esc");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "EINGABE ABGEBROCHEN..");
    EXPECT_EQ(t.talozyk.cards.count(), 499);
    EXPECT_EQ(counters(), "499/499");
    EXPECT_EQ(t.fieldText(300, 90, 560), "ALT");
  });
  enterCard({}, "N");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "KARTE VERWORFEN..");
    EXPECT_EQ(t.talozyk.cards.count(), 499);
    EXPECT_TRUE(t.talozyk.cards.saved());
  });
  enterCard({});  // the 500th
  s.key("Home");
  s.click(kNewX, kIconY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    EXPECT_EQ(t.talozyk.cards.count(), 500);
    EXPECT_EQ(counters(), "1/500");
  });
  s.key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

TEST_F(CardEntryTest, ChangeAllFieldsAndOneField) {
  enterCard({});
  auto& s = t.script();
  // Every field confirmed as it is: nothing changes, but the card counts as changed.
  s.key("Ctrl-E");
  for (int i = 0; i < 17; ++i) s.key("Enter");
  t.look([this] {
    EXPECT_EQ(last().autoBooking, "00.00.0000");
    EXPECT_EQ(last().paymentsPerYear, "4");
    EXPECT_EQ(last().amount, 12.5);
  });
  // Changing all: an empty "AUTOMATISCHE BUCHUNG" keeps it, Esc keeps a field,
  // an invalid payment count is asked again.
  s.key("Ctrl-E");
  type("STROM");
  for (int i = 1; i < 13; ++i) s.key("Esc");
  type("");      // the first payment: today
  type("");      // automatic booking: kept
  s.key("Esc");  // the amount: kept
  type("5");     // refused
  s.key("Esc");  // kept
  t.look([this] {
    const FixedCostCard& c = last();
    EXPECT_EQ(c.bookingText, "STROM");
    EXPECT_EQ(c.contractNumber, "V-1");
    EXPECT_EQ(c.payerAccount, "200");
    EXPECT_EQ(c.firstPaymentDate, "15.03.1995");
    EXPECT_EQ(c.autoBooking, "00.00.0000");
    EXPECT_EQ(c.amount, 12.5);
    EXPECT_EQ(c.paymentsPerYear, "4");
    EXPECT_EQ(t.fieldText(300, 90, 560), "STROM");
  });
  // The left button held on a field edits that field alone.
  s.move(515, 425).press();
  type("12");
  s.release();
  s.move(100, 425).press();  // on a label: nothing is edited
  s.release();
  s.move(240, 425).press();
  type("nein");
  s.release();
  t.look([this] {
    EXPECT_EQ(last().paymentsPerYear, "12");
    EXPECT_EQ(last().autoBooking, "NEIN");
    EXPECT_EQ(t.fieldText(500, 415, 530), "12");
  });
  s.key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

TEST_F(CardEntryTest, DeleteAndEmptyList) {
  writeCards(1);
  auto& s = t.script();
  s.click(kDeleteX, kIconY).key("N");
  t.look([this] { EXPECT_EQ(t.talozyk.cards.count(), 1); });
  s.click(kDeleteX, kIconY);
  t.look([this] { EXPECT_EQ(t.question(), "KARTE WIRKLICH LOESCHEN"); });
  s.key("J");
  t.look([this] {
    EXPECT_EQ(t.talozyk.cards.count(), 0);
    EXPECT_EQ(counters(), "/");
    EXPECT_EQ(t.fieldText(300, 90, 560), "");
  });
  // With no card the change dialogs and the delete do nothing.
  s.key("Ctrl-E").click(kDeleteX, kIconY).move(400, 100).press().release();
  s.key("Alt-X");  // no card left: no question
  ASSERT_TRUE(t.run());
}

}  // namespace
