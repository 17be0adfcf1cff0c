// The booking run of TALOZYK on account files and KONTO.LST written by
// TALOBUCH's own save code, typed on the scripted backend.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "files/fault_injection.h"
#include "files/record_file.h"
#include "fixcost/booking_record.h"
#include "fixcost/card_file.h"
#include "fixcost/due_date.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/card_files.h"
#include "tests/support/child_process.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talobuch_run.h"
#include "tests/support/talozyk_run.h"

using account::AccountListEntry;
using account::Booking;
using fixcost::FixedCostCard;
using testing_support::Bytes;
using testing_support::readBytes;

namespace {

constexpr int kBookX = 535, kIconY = 55;

Bytes bytesOf(const Booking& b) {
  std::array<std::uint8_t, Booking::kSize> r;
  b.write(r);
  return Bytes(r.begin(), r.end());
}

Bytes operator+(Bytes a, const Bytes& b) {
  testing_support::append(a, b);
  return a;
}

FixedCostCard card(const std::string& text, const std::string& payer, const std::string& payee, double amount,
                   const std::string& autoBooking = "00.00.0000", const std::string& perYear = "12") {
  FixedCostCard c;
  c.bookingText = text;
  c.payerAccount = payer;
  c.payeeAccount = payee;
  c.amount = records::roundToReal48(amount);
  c.firstPaymentDate = "01.01.2000";  // in the future: not looked at
  c.autoBooking = autoBooking;
  c.paymentsPerYear = perYear;
  return c;
}

class BookingRunTest : public ::testing::Test {
 protected:
  std::string data(const std::string& name) const { return t.programDir / name; }
  std::string fileOf(const std::string& number) const {
    return *account::accountFileName(t.programDir.path(), number, false);
  }
  // An account saved as TALOBUCH saves it: the account file and its entry.
  void saveAccount(const std::string& number, const std::vector<Booking>& bookings) {
    account::Account a;
    a.number = number;
    for (const Booking& b : bookings) ASSERT_TRUE(a.appendBooking(b));
    ASSERT_EQ(account::saveAccount(a, {.current = fileOf(number), .askFirst = false}).result,
              account::SaveResult::Saved);
    ASSERT_TRUE(account::updateAccountList(a, t.programDir.path()));
  }
  void writeCards(const std::vector<FixedCostCard>& cards) {
    fixcost::CardList list;
    for (const FixedCostCard& c : cards) ASSERT_TRUE(list.appendCard(c));
    ASSERT_TRUE(testing_support::writeCardFile(list, fixcost::cardFilePath(t.programDir.path())));
  }
  std::vector<AccountListEntry> list() const { return *account::readAccountListFile(t.programDir.path(), 100); }
  const FixedCostCard& cardAt(int i) const { return *std::next(t.talozyk.cards.cards().begin(), i); }
  // The run looks for a pressed key before each card: a card without a
  // question takes one input step that is no key.
  void nextCard() { t.script().move(320, 230); }
  // Answers the question once it is asked. The pointer move comes first, so
  // that the run's test for a pressed key before each card finds none.
  void answer(const std::string& question, const std::string& key, std::string_view status = "-") {
    t.script().move(320, 230);
    t.look([this, question, expected = std::string(status)] {
      EXPECT_EQ(t.question(), question);
      if (expected != "-") {
        EXPECT_EQ(t.statusText(), expected) << question;
      }
    });
    t.script().key(key);
  }

  static Booking booked(const std::string& text, double amount, const std::string& sign) {
    return {"15.03.1995", text, records::roundToReal48(amount), sign, "6"};
  }

  const std::string soll = cp437::fromUtf8("[SOLL] BUCHUNG DURCHFÜHREN");
  const std::string haben = cp437::fromUtf8("[HABEN] BUCHUNG DURCHFÜHREN");
  const Booking salary{"01.03.1995", "LOHN", 60, "+", "1"};
  const Booking rent{"02.03.1995", "MIETE", 100, "-", "1"};
  TalozykRun t;
};

TEST_F(BookingRunTest, BooksDueCardsIntoBothAccountsAndKontoLst) {
  saveAccount("100", {salary});                                 // +60
  saveAccount("200", {rent});                                   // -100
  saveAccount("300", {{"01.03.1995", "LOHN", 100, "+", "1"}});  // +100
  writeCards({card("MIETE", "100", "200", 100), card("STROM", "300", "999", 100), card("NIE", "100", "200", 5, "NEIN"),
              card("GAS", "888", "200", 7), card("WASSER", "100", "200", 9, "01.03.1995")});
  const Bytes file100 = readBytes(fileOf("100")), file200 = readBytes(fileOf("200")),
              file300 = readBytes(fileOf("300"));

  t.script().key("Home").key("Ctrl-B");
  answer(soll, "J");
  answer(haben, "J");
  answer(soll, "J");                                                            // STROM: the payee's file is missing
  nextCard();                                                                   // NIE is passed over
  answer(haben, "N", "FEHLER: KONTO ZAHLUNGSPFLICHTIGER NICHT GEFUNDEN.."_cp);  // GAS
  nextCard();                                                                   // WASSER was booked this month
  const Bytes afterFirst100 = file100 + bytesOf(booked("MIETE", 100, "-"));
  const Bytes afterFirst200 = file200 + bytesOf(booked("MIETE", 100, "+"));
  const Bytes afterFirst300 = file300 + bytesOf(booked("STROM", 100, "-"));
  t.look([&, this] {
    EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..");
    // STROM's payee file is missing: shown during the pause after it.
    EXPECT_TRUE(t.statusWasShown("FEHLER:  KONTO ZAHLUNGSEMPFÄNGER NICHT GEFUNDEN.."_cp));
    EXPECT_EQ(t.fieldText(120, 40, 170), "5");
    EXPECT_EQ(t.talozyk.cards.currentIndex(), 5);
    EXPECT_EQ(readBytes(fileOf("100")), afterFirst100);
    EXPECT_EQ(readBytes(fileOf("200")), afterFirst200);
    EXPECT_EQ(readBytes(fileOf("300")), afterFirst300);
    const auto entries = list();
    ASSERT_EQ(entries.size(), 3u);
    struct Expected {
      const char* number;
      int count;
      double balance;
      const char* sign;
    };
    // A debit of 100 into +60 gives 40 "-"; a credit of 100 into -100 and a
    // debit of 100 into +100 give 0 "+".
    const Expected expected[] = {{"100", 2, 40, "-"}, {"200", 2, 0, "+"}, {"300", 2, 0, "+"}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(entries[i].accountNumber, expected[i].number);
      EXPECT_EQ(entries[i].count, expected[i].count) << expected[i].number;
      EXPECT_EQ(entries[i].balance, expected[i].balance) << expected[i].number;
      EXPECT_EQ(entries[i].sign, expected[i].sign) << expected[i].number;
    }
    const char* dates[] = {"15.03.1995", "15.03.1995", "NEIN", "00.00.0000", "01.03.1995"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cardAt(i).autoBooking, dates[i]) << i;
    EXPECT_FALSE(t.talozyk.cards.saved());
  });

  // The same day again: GAS is asked again, nothing else is due.
  t.script().click(kBookX, kIconY);
  for (int card = 0; card < 3; ++card) nextCard();
  answer(haben, "N");
  nextCard();
  t.look([&, this] {
    EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..");
    EXPECT_EQ(readBytes(fileOf("100")), afterFirst100);
    EXPECT_EQ(readBytes(fileOf("200")), afterFirst200);
    EXPECT_EQ(readBytes(fileOf("300")), afterFirst300);
    EXPECT_EQ(list()[0].count, 2);
  });
  t.script().key("Alt-X");
  answer("TALOZYK UPDATE SPEICHERN", "J");
  ASSERT_TRUE(t.run());
  fixcost::CardList saved;
  ASSERT_EQ(fixcost::readCardFile(saved, fixcost::cardFilePath(t.programDir.path())), fixcost::CardFileLoad::Loaded);
  EXPECT_EQ(saved.cards().front().autoBooking, "15.03.1995");

  // TALOBUCH loads the account as its own and shows the new balance.
  TalobuchRun talobuch;
  for (const char* name : {"KONTO.LST", "Y0000000.100", "Y0000000.200", "Y0000000.300"}) {
    std::filesystem::copy_file(data(name), talobuch.programDir / name);
  }
  talobuch.script().click(560, 70);
  talobuch.script().check([&talobuch](platform::Machine&) {
    EXPECT_EQ(platform::scripted::biosTextAt(talobuch.machine.screen, 15, 14, 30, 15),
              "100            2      40.00 - ");
  });
  talobuch.script().key("Enter");
  talobuch.script().check([&talobuch](platform::Machine&) {
    const account::Account& a = talobuch.talobuch.account;
    EXPECT_EQ(a.number, "100");
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(a.balance(), -40);
    EXPECT_EQ(a.bookings().back().text, "MIETE");
    EXPECT_EQ(a.bookings().back().type, "6");
  });
  talobuch.script().key("Alt-X");
  ASSERT_TRUE(talobuch.run());
}

TEST_F(BookingRunTest, KontoLstMissingOrWithoutTheEntry) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  writeCards({card("MIETE", "100", "200", 100), card("STROM", "200", "100", 100)});
  const Bytes withEntries = readBytes(data("KONTO.LST"));
  std::filesystem::remove(data("KONTO.LST"));
  t.script().key("Ctrl-B");
  answer(soll, "J");
  answer(haben, "N", "FEHLER: KONTO.LST NICHT VORHANDEN..");
  // Only the entry of 100 is in the list now: 200 has none.
  t.look([&, this] {
    testing_support::writeBytes(data("KONTO.LST"), Bytes(withEntries.begin(), withEntries.begin() + 21));
  });
  answer(soll, "J");
  answer(haben, "N", "FEHLER: KEIN UPDATE IN KONTO.LST MÖGLICH..."_cp);
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  // The bookings stay written; the list is as it was.
  EXPECT_EQ(readBytes(fileOf("100")).size(), 2 * Booking::kSize);
  EXPECT_EQ(readBytes(fileOf("200")).size(), 2 * Booking::kSize);
  EXPECT_EQ(readBytes(data("KONTO.LST")), Bytes(withEntries.begin(), withEntries.begin() + 21));
}

TEST_F(BookingRunTest, KontoLstMessagesAfterThePayeeBookingStandDuringAPause) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  const Bytes withEntries = readBytes(data("KONTO.LST"));
  const Bytes payerOnly(withEntries.begin(), withEntries.begin() + 21);
  struct Case {
    const char* why;
    std::optional<Bytes> list;
    std::string_view message;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "FEHLER: KONTO.LST NICHT VORHANDEN.."},
      {"no entry", payerOnly, "FEHLER: KEIN UPDATE IN KONTO.LST MÖGLICH..."_cp},
  };
  writeCards({card("MIETE", "100", "200", 100)});
  for (const Case& c : cases) {
    t.look([&, this] {
      std::filesystem::remove(data("KONTO.LST"));
      if (c.list) testing_support::writeBytes(data("KONTO.LST"), *c.list);
      t.talozyk.cards.current()->autoBooking = "00.00.0000";
    });
    t.script().key("Ctrl-B");
    answer(soll, "N");  // only the payee side books
    answer(haben, "J");
    t.look([&, this] {
      EXPECT_TRUE(t.statusWasShown(c.message)) << c.why;
      EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..") << c.why;
      EXPECT_EQ(cardAt(0).autoBooking, "15.03.1995") << c.why;
      t.forgetStatusHistory();
    });
  }
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  // Both runs wrote the payee's booking.
  EXPECT_EQ(readBytes(fileOf("100")).size(), Booking::kSize);
  EXPECT_EQ(readBytes(fileOf("200")).size(), 3 * Booking::kSize);
}

TEST_F(BookingRunTest, AKeyAsksToStopAfterTheCardShown) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  writeCards({card("EINS", "100", "200", 1), card("ZWEI", "100", "200", 2), card("DREI", "100", "200", 3)});
  t.script().key("Ctrl-B").key("X");  // a key pressed while the run goes on
  answer("BUCHUNGEN BEENDEN", "J");
  answer(soll, "J");  // the first card still finishes
  answer(haben, "N");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..");
    EXPECT_EQ(t.talozyk.cards.currentIndex(), 3);
    EXPECT_EQ(cardAt(0).autoBooking, "15.03.1995");
    EXPECT_EQ(cardAt(1).autoBooking, "00.00.0000");
    EXPECT_EQ(cardAt(2).autoBooking, "00.00.0000");
  });
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(fileOf("100")).size(), 2 * Booking::kSize);
  EXPECT_EQ(readBytes(fileOf("200")).size(), Booking::kSize);
}

TEST_F(BookingRunTest, DecliningOrFailingBooksNothingAndLeavesTheCardDue) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  writeCards({card("MIETE", "100", "200", 100), card("WEG", "../X", "200", 1)});
  const Bytes file100 = readBytes(fileOf("100")), file200 = readBytes(fileOf("200"));
  const Bytes listBefore = readBytes(data("KONTO.LST"));
  auto unchanged = [&, this](const char* why) {
    t.look([&, this, why] {
      EXPECT_EQ(readBytes(fileOf("100")), file100) << why;
      EXPECT_EQ(readBytes(fileOf("200")), file200) << why;
      EXPECT_EQ(readBytes(data("KONTO.LST")), listBefore) << why;
      EXPECT_EQ(cardAt(0).autoBooking, "00.00.0000") << why;
      EXPECT_TRUE(t.talozyk.cards.saved()) << why;
    });
  };
  // Both questions declined; then the payee side of WEG is declined too.
  t.script().key("Ctrl-B");
  answer(soll, "N");
  answer(haben, "N");
  answer(haben, "N", account::kBadAccountNumberText);
  unchanged("declined");

  // A read-only payer file is refused when it is opened, before the question.
  t.look([this] { chmod(fileOf("100").c_str(), 0444); });
  t.script().key("Ctrl-B");
  answer(haben, "N", "FEHLER: ZUGRIFF VERWEIGERT");
  answer(haben, "N");
  unchanged("read-only");
  t.look([this] { chmod(fileOf("100").c_str(), 0644); });

  // A write that fails after the question: reported, nothing booked.
  t.script().key("Ctrl-B");
  t.script().move(320, 230);
  t.look([] { files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Write, ENOSPC); });
  t.script().key("J");
  answer(haben, "N", "FEHLER: SCHREIBFEHLER");
  t.look([] { files::fault::disarm(); });
  answer(haben, "N");
  unchanged("write failed");
  t.script().key("Alt-X");  // nothing booked: no question
  ASSERT_TRUE(t.run());
}

// The card's new date goes into the card file together with each booking:
// a run that ends before the cards are saved books nothing twice.
TEST_F(BookingRunTest, EachBookingPutsTheCardsDateIntoTheCardFileAtOnce) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  writeCards({card("MIETE", "100", "200", 100), card("STROM", "100", "200", 7)});
  t.script().key("Ctrl-B");
  answer(soll, "J");
  answer(haben, "J");
  answer(soll, "N");
  answer(haben, "N");
  t.look([this] {
    const Bytes cards = readBytes(data("TALOZYK.DAT"));
    ASSERT_EQ(cards.size(), 2 * FixedCostCard::kSize);
    fixcost::CardList onDisk;
    ASSERT_EQ(fixcost::readCardFile(onDisk, data("TALOZYK.DAT")), fixcost::CardFileLoad::Loaded);
    EXPECT_EQ(onDisk.cards().front().autoBooking, "15.03.1995");
    EXPECT_EQ(onDisk.cards().back().autoBooking, "00.00.0000");
  });
  t.script().key("Alt-X");
  answer("TALOZYK UPDATE SPEICHERN", "N");  // the cards are not saved: the date is on disk anyway
  ASSERT_TRUE(t.run());

  TalozykRun again;
  for (const char* name : {"KONTO.LST", "Y0000000.100", "Y0000000.200", "TALOZYK.DAT"}) {
    std::filesystem::copy_file(data(name), again.programDir / name);
  }
  again.script().key("Ctrl-B");
  again.script().move(320, 230);  // MIETE is not due
  again.script().move(320, 230);
  again.look([&again] { EXPECT_EQ(again.question(), "[SOLL] BUCHUNG DURCHFÜHREN"_cp); });  // STROM still is
  again.script().key("N").move(320, 230).key("N");
  again.script().key("Alt-X");
  ASSERT_TRUE(again.run());
  EXPECT_TRUE(again.statusWasShown("MIETE SCHON GEBUCHT.."));
  EXPECT_EQ(readBytes(again.programDir / "Y0000000.100").size(), 2 * Booking::kSize);
  EXPECT_EQ(readBytes(again.programDir / "Y0000000.200").size(), 2 * Booking::kSize);
}

// Another copy of TALOZYK booked the card since this one loaded the cards:
// the card file says so under the lock, and the card is not booked again.
TEST_F(BookingRunTest, ACardBookedByAnotherCopyMeanwhileIsNotBookedAgain) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  writeCards({card("MIETE", "100", "200", 100), card("STROM", "100", "200", 7)});
  const Bytes file100 = readBytes(fileOf("100")), file200 = readBytes(fileOf("200"));
  t.look([this] { writeCards({card("MIETE", "100", "200", 100, "15.03.1995"), card("STROM", "100", "200", 7)}); });
  t.script().key("Ctrl-B");
  answer(soll, "J");  // MIETE: booked by the other copy, no payee question follows
  answer(soll, "J");
  answer(haben, "J");
  t.look([&, this] {
    EXPECT_TRUE(t.statusWasShown("MIETE SCHON GEBUCHT.."));
    EXPECT_EQ(cardAt(0).autoBooking, "15.03.1995");
    EXPECT_EQ(readBytes(fileOf("100")), file100 + bytesOf(booked("STROM", 7, "-")));
    EXPECT_EQ(readBytes(fileOf("200")), file200 + bytesOf(booked("STROM", 7, "+")));
    fixcost::CardList onDisk;
    ASSERT_EQ(fixcost::readCardFile(onDisk, data("TALOZYK.DAT")), fixcost::CardFileLoad::Loaded);
    EXPECT_EQ(onDisk.cards().back().autoBooking, "15.03.1995");
    EXPECT_EQ(list()[0].count, 2);
    EXPECT_EQ(list()[1].count, 2);
  });
  // A card file whose cards are others now: the run stops at the first
  // booking and books nothing.
  t.look([this] {
    t.talozyk.cards.current()->autoBooking = "00.00.0000";
    writeCards({card("GAS", "100", "200", 3)});
  });
  t.script().key("Ctrl-B");
  nextCard();
  answer(soll, "J");
  t.look([&, this] {
    EXPECT_TRUE(t.statusWasShown("WARNUNG: FIXKOSTENDATEI WURDE GEÄNDERT"_cp));
    EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..");
    EXPECT_EQ(readBytes(fileOf("100")), file100 + bytesOf(booked("STROM", 7, "-")));
  });
  t.script().key("Alt-X");
  answer("TALOZYK UPDATE SPEICHERN", "N");
  ASSERT_TRUE(t.run());
}

// Cards that were not all loaded cannot be saved with their new dates: the
// run books nothing.
TEST_F(BookingRunTest, ARunIsRefusedWhenTheCardFileWasNotLoadedWhole) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  {
    fixcost::CardList many;
    for (int i = 0; i < fixcost::CardList::kMaxCards; ++i) ASSERT_TRUE(many.appendCard(card("MIETE", "100", "200", 1)));
    Bytes cards = files::recordBytes(many.cards());
    testing_support::append(cards, files::recordBytes(std::vector<FixedCostCard>{card("MIETE", "100", "200", 1)}));
    testing_support::writeBytes(data("TALOZYK.DAT"), cards);
  }
  const Bytes file100 = readBytes(fileOf("100")), listBefore = readBytes(data("KONTO.LST"));
  t.script().key("Ctrl-B");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(fileOf("100")), file100);
  EXPECT_EQ(readBytes(data("KONTO.LST")), listBefore);
}

// A booking never goes onto an account file that TALOBUCH would refuse, nor
// makes one: the side is refused with the text TALOBUCH shows, the files stay.
TEST_F(BookingRunTest, ADamagedOrFullAccountFileIsLeftAsItIs) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  const Bytes whole = readBytes(fileOf("100"));
  const Bytes damaged(whole.begin(), whole.begin() + 51);
  testing_support::writeBytes(fileOf("100"), damaged);
  Bytes full;
  for (std::size_t i = 0; i < account::Account::kMaxLoadedBookings; ++i) testing_support::append(full, bytesOf(rent));
  testing_support::writeBytes(fileOf("200"), full);
  const Bytes listBefore = readBytes(data("KONTO.LST"));
  writeCards({card("MIETE", "100", "200", 100)});
  t.script().key("Ctrl-B");
  answer(soll, "J");
  answer(haben, "J", "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp);
  t.look([this] {
    EXPECT_TRUE(t.statusWasShown("FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp));
    EXPECT_EQ(cardAt(0).autoBooking, "00.00.0000");
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(fileOf("100")), damaged);
  EXPECT_EQ(readBytes(fileOf("200")), full);
  EXPECT_EQ(readBytes(data("KONTO.LST")), listBefore);
}

// Account files of 60 GB (sparse, whole records): each side is refused with
// the capacity text before anything is read, the card stays due and the
// files as they were.
TEST_F(BookingRunTest, AccountFilesOfAbsurdSizeAreNotBookedInto) {
  saveAccount("100", {salary});
  saveAccount("200", {rent});
  const std::uintmax_t huge = (60ull << 30) / Booking::kSize * Booking::kSize;
  testing_support::writeSparseFile(fileOf("100"), huge, bytesOf(salary));
  testing_support::writeSparseFile(fileOf("200"), huge, bytesOf(rent));
  const Bytes payer = testing_support::sparseFileBytes(fileOf("100"));
  const Bytes payee = testing_support::sparseFileBytes(fileOf("200"));
  const Bytes listBefore = readBytes(data("KONTO.LST"));
  writeCards({card("MIETE", "100", "200", 100)});
  t.script().key("Ctrl-B");
  answer(soll, "J");
  answer(haben, "J", "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
  t.look([this] { EXPECT_EQ(cardAt(0).autoBooking, "00.00.0000"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(testing_support::sparseFileBytes(fileOf("100")), payer);
  EXPECT_EQ(testing_support::sparseFileBytes(fileOf("200")), payee);
  EXPECT_EQ(readBytes(data("KONTO.LST")), listBefore);
}

// A run that ends right before a step that changes the disk (killed, power
// lost), as the booking run books a card's two sides once both questions
// are answered.
class InterruptedRunTest : public BookingRunTest {
 protected:
  void SetUp() override {
    saveAccount("100", {salary});
    saveAccount("200", {rent});
    writeCards({card("GAS", "100", "200", 3, "15.03.1995"), due});
    file100 = readBytes(fileOf("100"));
    file200 = readBytes(fileOf("200"));
    cards = readBytes(data("TALOZYK.DAT"));
  }
  void TearDown() override { files::fault::disarm(); }

  std::string dataPath() const { return t.programDir.path(); }
  // Both sides of MIETE, the card as the file has it, under one lock each,
  // each after what an earlier side left behind is completed.
  void bookBothSides() const {
    fixcost::CardList list;
    fixcost::CardFileOrigin origin;
    ASSERT_EQ(fixcost::readCardFile(list, fixcost::cardFilePath(dataPath()), &origin.state),
              fixcost::CardFileLoad::Loaded);
    FixedCostCard dated = list.cards().back();
    dated.autoBooking = "15.03.1995";
    for (const auto& [number, sign] : {std::pair{"100", "-"}, std::pair{"200", "+"}}) {
      const auto lock = account::lockDataDirectory(dataPath());
      ASSERT_TRUE(lock);
      fixcost::completeRunRecord(*lock, dataPath());
      fixcost::bookCardSide(*lock, dataPath(), origin, dated, number, booked("MIETE", 100, sign));
    }
  }
  // The run ends right before the n-th step of the kind; its exit code.
  int runEndingAt(int n, files::fault::Step kind = files::fault::Step::Any) const {
    return testing_support::runInChild([&] {
      files::fault::arm(n, files::fault::Effect::EndRun, kind);
      bookBothSides();
      return 0;
    });
  }
  // The run with the n-th step failing as a full disk fails it; the steps
  // the run took in all.
  int runFailingAt(int n) const {
    files::fault::arm(n, files::fault::Effect::Fail, files::fault::Step::Any, ENOSPC);
    bookBothSides();
    const int steps = files::fault::stepsTaken();
    files::fault::disarm();
    return steps;
  }
  fixcost::RunRecordCheck completeRecord() const {
    const auto lock = account::lockDataDirectory(dataPath());
    return fixcost::completeRunRecord(*lock, dataPath());
  }
  // MIETE's record in the card file.
  FixedCostCard cardOnDisk() const {
    fixcost::CardList list;
    EXPECT_EQ(fixcost::readCardFile(list, fixcost::cardFilePath(dataPath())), fixcost::CardFileLoad::Loaded);
    return list.cards().back();
  }
  // KONTO.LST holds what each account file holds.
  void expectListAsFiles(const std::string& when) const {
    const auto entries = list();
    ASSERT_EQ(entries.size(), 2u) << when;
    for (const AccountListEntry& entry : entries) {
      account::Account a;
      ASSERT_EQ(account::readAccountFile(a, fileOf(entry.accountNumber)), account::LoadResult::Loaded) << when;
      a.number = entry.accountNumber;
      const AccountListEntry expected = account::accountListEntryOf(a);
      EXPECT_EQ(entry.count, expected.count) << when << " " << entry.accountNumber;
      EXPECT_EQ(entry.balance, expected.balance) << when << " " << entry.accountNumber;
      EXPECT_EQ(entry.sign, expected.sign) << when << " " << entry.accountNumber;
    }
  }
  // (A temporary file a replacement left goes with the next replacement of its file.)
  bool recordLeft() const { return std::filesystem::exists(data("TALOZYK.RUN")); }

  const FixedCostCard due = card("MIETE", "100", "200", 100);
  const Bytes debit = bytesOf(booked("MIETE", 100, "-")), credit = bytesOf(booked("MIETE", 100, "+"));
  Bytes file100, file200, cards;
};

// Ended at every step in turn, then started again: the record left behind
// is completed, and the run books the card again only while it is due. The
// payer's debit is in its account exactly once; the payee's credit at most
// once, and only missing when the run ended after the debit was complete
// and before the credit reached the payee's file (as when the payee's
// question is declined). KONTO.LST says what the files hold, the card
// carries the date, and no record is left behind.
TEST_F(InterruptedRunTest, EndedAtAnyStepEachSideIsBookedAtMostOnceAndTheCardKnowsIt) {
  int ended = 0;
  for (int n = 1;; ++n) {
    SetUp();
    std::filesystem::remove(data("TALOZYK.RUN"));
    const int code = runEndingAt(n);
    if (code == 0) break;
    ASSERT_EQ(code, files::fault::kEndRunExitCode) << n;
    ++ended;
    const std::string when = "ended before step " + std::to_string(n);
    const bool debitDone = readBytes(fileOf("100")).size() > file100.size();
    const bool creditDone = readBytes(fileOf("200")).size() > file200.size();
    const fixcost::RunRecordCheck check = completeRecord();
    EXPECT_TRUE(check == fixcost::RunRecordCheck::None || check == fixcost::RunRecordCheck::Completed ||
                check == fixcost::RunRecordCheck::Undone)
        << when;
    if (fixcost::isCardDue(cardOnDisk().autoBooking, "12", "15.03.1995")) {
      EXPECT_FALSE(debitDone) << when;
      bookBothSides();
    }
    EXPECT_EQ(readBytes(fileOf("100")), file100 + debit) << when;
    const Bytes now200 = readBytes(fileOf("200"));
    EXPECT_TRUE(now200 == file200 + credit || (debitDone && !creditDone && now200 == file200)) << when;
    expectListAsFiles(when);
    EXPECT_EQ(cardOnDisk().autoBooking, "15.03.1995") << when;
    EXPECT_EQ(readBytes(data("TALOZYK.DAT")).size(), cards.size()) << when;
    EXPECT_FALSE(recordLeft()) << when;
  }
  EXPECT_GT(ended, 0);
}

// A step failing (a full disk) in the run: each side is booked at most
// once, also when the run is repeated after the next start; what the run
// could not write into KONTO.LST or the card file comes from the record
// then, so KONTO.LST says what the files hold, a card with a booking carries
// the date, and no record is left.
TEST_F(InterruptedRunTest, AStepFailingInTheRunLeavesNothingHalfDone) {
  for (int n = 1;; ++n) {
    SetUp();
    std::filesystem::remove(data("TALOZYK.RUN"));
    if (runFailingAt(n) < n) break;
    const std::string when = "step " + std::to_string(n) + " failed";
    EXPECT_NE(completeRecord(), fixcost::RunRecordCheck::Failed) << when;
    if (fixcost::isCardDue(cardOnDisk().autoBooking, "12", "15.03.1995")) bookBothSides();
    const Bytes now100 = readBytes(fileOf("100")), now200 = readBytes(fileOf("200"));
    EXPECT_TRUE(now100 == file100 || now100 == file100 + debit) << when;
    EXPECT_TRUE(now200 == file200 || now200 == file200 + credit) << when;
    EXPECT_NE(now100 == file100 && now200 == file200, cardOnDisk().autoBooking == "15.03.1995") << when;
    expectListAsFiles(when);
    EXPECT_FALSE(recordLeft()) << when;
  }
}

// Ended before the card's date went in (the payer's fourth replacement:
// record, account file, KONTO.LST, card file), TALOZYK starts again: the card
// is booked and not asked again, the account files and KONTO.LST hold the
// debit once. Ended before the debit reached the account file, the card is
// still due and both sides are booked once.
TEST_F(InterruptedRunTest, TalozykStartingAgainCompletesWhatTheRunLeftBehind) {
  ASSERT_EQ(runEndingAt(4, files::fault::Step::Rename), files::fault::kEndRunExitCode);
  EXPECT_TRUE(std::filesystem::exists(data("TALOZYK.RUN")));
  EXPECT_EQ(readBytes(data("TALOZYK.DAT")), cards);
  t.script().key("Ctrl-B");
  nextCard();  // GAS was booked this month
  nextCard();
  t.look([this] {
    EXPECT_TRUE(t.statusWasShown("MIETE SCHON GEBUCHT.."));
    EXPECT_EQ(readBytes(fileOf("100")), file100 + debit);
    EXPECT_EQ(readBytes(fileOf("200")), file200);
    expectListAsFiles("after the start");
    EXPECT_EQ(cardOnDisk().autoBooking, "15.03.1995");
    EXPECT_FALSE(recordLeft());
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());

  SetUp();
  ASSERT_EQ(runEndingAt(2, files::fault::Step::Rename), files::fault::kEndRunExitCode);
  EXPECT_EQ(readBytes(fileOf("100")), file100);
  TalozykRun again;
  for (const char* name : {"KONTO.LST", "Y0000000.100", "Y0000000.200", "TALOZYK.DAT", "TALOZYK.RUN"}) {
    std::filesystem::copy_file(data(name), again.programDir / name);
  }
  again.script().key("Ctrl-B");
  again.script().move(320, 230);  // GAS
  again.script().move(320, 230);
  again.script().key("J").move(320, 230).key("J");
  again.script().key("Alt-X");
  again.script().move(320, 230).key("N");  // the cards are not saved: the date is on disk
  ASSERT_TRUE(again.run());
  EXPECT_EQ(readBytes(again.programDir / "Y0000000.100"), file100 + debit);
  EXPECT_EQ(readBytes(again.programDir / "Y0000000.200"), file200 + credit);
  EXPECT_FALSE(std::filesystem::exists(again.programDir / "TALOZYK.RUN"));
}

// TALOBUCH saved the account between the end of the run and the next start,
// with a booking of an earlier day put before the card's debit: the debit
// is still known as done, so the card gets its date and is not booked
// again; KONTO.LST keeps TALOBUCH's entry.
TEST_F(InterruptedRunTest, ARecordIsCompletedAfterTalobuchSavedTheAccountInBetween) {
  ASSERT_EQ(runEndingAt(4, files::fault::Step::Rename), files::fault::kEndRunExitCode);  // before the card's date
  account::Account a;
  ASSERT_EQ(account::readAccountFile(a, fileOf("100")), account::LoadResult::Loaded);
  a.number = "100";
  const account::Booking interest{"10.03.1995", "ZINS", 1, "+", "1"};
  ASSERT_TRUE(a.mergeBookings(std::span(&interest, 1)));
  ASSERT_EQ(account::saveAccount(a, {.current = fileOf("100"), .dataPath = dataPath()}).result,
            account::SaveResult::Saved);
  const Bytes saved100 = readBytes(fileOf("100")), savedList = readBytes(data("KONTO.LST"));
  ASSERT_NE(saved100, file100 + debit);
  EXPECT_EQ(completeRecord(), fixcost::RunRecordCheck::Completed);
  EXPECT_EQ(cardOnDisk().autoBooking, "15.03.1995");
  EXPECT_EQ(readBytes(fileOf("100")), saved100);
  EXPECT_EQ(readBytes(data("KONTO.LST")), savedList);
  expectListAsFiles("after TALOBUCH's save");
  EXPECT_FALSE(recordLeft());
}

// A record whose card is no longer at its place (the cards were saved over
// after the run ended): the booking's KONTO.LST entry is completed, the card
// file is left as it is, with the warning. A record that is not one is left
// alone, and nothing is booked while it is there.
TEST_F(InterruptedRunTest, ARecordOfAChangedCardFileOrAForeignRecordWritesNoCard) {
  ASSERT_EQ(runEndingAt(3, files::fault::Step::Rename), files::fault::kEndRunExitCode);  // before KONTO.LST
  writeCards({card("STROM", "100", "200", 7)});
  const Bytes otherCards = readBytes(data("TALOZYK.DAT"));
  EXPECT_EQ(completeRecord(), fixcost::RunRecordCheck::CardChanged);
  EXPECT_EQ(readBytes(data("TALOZYK.DAT")), otherCards);
  EXPECT_EQ(readBytes(fileOf("100")), file100 + debit);
  expectListAsFiles("card file changed");
  EXPECT_FALSE(recordLeft());

  SetUp();
  const Bytes foreign(40, 'X');
  testing_support::writeBytes(data("TALOZYK.RUN"), foreign);
  const Bytes list0 = readBytes(data("KONTO.LST"));
  t.look([this] { EXPECT_EQ(t.statusText(), account::kMalformedText); });  // said at start
  t.script().key("Ctrl-B");
  nextCard();
  answer(soll, "J");
  t.look([&, this] {
    EXPECT_TRUE(t.statusWasShown(account::kMalformedText));
    EXPECT_EQ(t.statusText(), "OK: BUCHUNGEN ABGESCHLOSSEN..");
    EXPECT_EQ(readBytes(data("TALOZYK.RUN")), foreign);
    EXPECT_EQ(readBytes(fileOf("100")), file100);
    EXPECT_EQ(readBytes(fileOf("200")), file200);
    EXPECT_EQ(readBytes(data("KONTO.LST")), list0);
    EXPECT_EQ(readBytes(data("TALOZYK.DAT")), cards);
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(BookingRunTest, NoCards) {
  t.script().key("Ctrl-B");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KEINE KARTEN IM SPEICHER"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

}  // namespace
