// The card list, the card file TALOZYK.DAT and the due-date rule.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/dos_error.h"
#include "fixcost/card_file.h"
#include "fixcost/card_list.h"
#include "fixcost/due_date.h"
#include "records/real48.h"
#include "tests/support/card_files.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using fixcost::CardFileLoad;
using fixcost::CardList;
using fixcost::FixedCostCard;
using namespace testing_support;

// Only the four fields set here differ from a default card. The zero date in autoBooking stands
// for a card that has not been booked yet, the same value the due-date cases use for "never
// booked".
FixedCostCard card(const std::string& text, double amount = 10) {
  FixedCostCard c;
  c.bookingText = text;
  c.amount = amount;
  c.autoBooking = "00.00.0000";
  c.paymentsPerYear = "12";
  return c;
}

// Flattens the list to its booking texts in stored order, so one comparison checks both which
// cards remain and their sequence.
std::vector<std::string> texts(const CardList& list) {
  std::vector<std::string> out;
  for (const FixedCostCard& c : list.cards()) out.push_back(c.bookingText);
  return out;
}

// An empty list has no current card, so the null pointer is turned into "-" before anything is
// dereferenced.
std::string currentText(const CardList& list) { return list.current() ? list.current()->bookingText : "-"; }

TEST(CardList, AppendRemoveAndPaging) {
  CardList list;
  // An empty list answers with a null card and index 0. Real positions start at 1, so 0 cannot be
  // mistaken for a card.
  EXPECT_EQ(list.current(), nullptr);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_FALSE(list.selectNext());

  // Appending also moves the selection to the new card, which is why the index goes to 1 here and
  // to 4 after B, C and D.
  ASSERT_TRUE(list.appendCard(card("A")));
  EXPECT_EQ(currentText(list), "A");
  EXPECT_EQ(list.currentIndex(), 1);
  // One card: no move at all.
  EXPECT_FALSE(list.selectFirst());
  EXPECT_FALSE(list.selectLast());
  EXPECT_FALSE(list.selectPrevious());

  for (const char* t : {"B", "C", "D"}) ASSERT_TRUE(list.appendCard(card(t)));
  EXPECT_TRUE(list.saved());  // appending alone leaves saved to the caller
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list.currentIndex(), 4);

  // One navigation step: the member function to call, whether it should report a move, and the
  // 1-based position afterwards.
  struct Step {
    const char* name;
    bool (CardList::*move)();
    bool moves;
    int index;
  };
  // The rows build on each other and must stay in this order. They start at card 4, left current
  // by the last append, and each row begins where the previous one ended. A move that cannot
  // change the position returns false and leaves the index alone.
  const Step steps[] = {
      {"next on the last", &CardList::selectNext, false, 4},
      {"previous", &CardList::selectPrevious, true, 3},
      {"previous", &CardList::selectPrevious, true, 2},
      {"first", &CardList::selectFirst, true, 1},
      {"previous on the first", &CardList::selectPrevious, false, 1},
      {"first on the first", &CardList::selectFirst, false, 1},
      {"next", &CardList::selectNext, true, 2},
      {"last", &CardList::selectLast, true, 4},
      {"last on the last", &CardList::selectLast, false, 4},
  };
  for (const Step& s : steps) {
    EXPECT_EQ((list.*s.move)(), s.moves) << s.name;
    EXPECT_EQ(list.currentIndex(), s.index) << s.name;
    // The letter follows from the position: index 3 gives 'A' + 3 - 1, which is "C". This catches
    // an index and a current card that have drifted apart.
    EXPECT_EQ(currentText(list), std::string(1, static_cast<char>('A' + s.index - 1))) << s.name;
  }

  // Removing the last, a middle and the first card: the first card is current.
  list.removeCurrentCard();
  // Unlike appending, removing a card clears the saved flag itself.
  EXPECT_FALSE(list.saved());
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(currentText(list), "A");
  // The previous removal left A current, so one step forward selects B and the next removal hits a
  // middle card.
  list.selectNext();
  list.removeCurrentCard();
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "C"}));
  list.removeCurrentCard();
  EXPECT_EQ(texts(list), (std::vector<std::string>{"C"}));
  EXPECT_EQ(currentText(list), "C");
  // Removing the only card brings back the state of a new list: null card and index 0.
  list.removeCurrentCard();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.current(), nullptr);
  EXPECT_EQ(list.currentIndex(), 0);

  ASSERT_TRUE(list.appendCard(card("E")));
  EXPECT_EQ(list.currentIndex(), 1);
  // Clearing also sets saved back to true, although the removals above had made it false.
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(list.saved());
}

TEST(CardList, StopsAtWhatItsCountHolds) {
  CardList list;
  for (int i = 0; i < CardList::kMaxCards; ++i) ASSERT_TRUE(list.appendCard(card("X")));
  // The refused card must change nothing: the count stays at the limit and the last accepted card
  // remains current.
  EXPECT_FALSE(list.appendCard(card("Y")));
  EXPECT_EQ(list.count(), CardList::kMaxCards);
  EXPECT_EQ(list.currentIndex(), CardList::kMaxCards);
}

// Two cards with every field used, as the file holds them.
std::vector<FixedCostCard> twoCards() {
  // The second card has empty fields as well as filled ones. Its amount is rounded to the six-byte
  // real format beforehand because 123.45 has no exact binary form; without that, the exact
  // comparison after reading back would fail. 750 needs no rounding.
  return {
      {"MIETE", "V-1", "VERMIETER", "HAUPTSTRASSE 1", "1234", "12345 ORT", "BANK A", "10020030", "4711", "MIETER",
       "BANK B", "30040050", "0815", "01.01.1995", "00.00.0000", 750.0, "12"},
      {"VERSICHERUNG", "POLICE 99", "VERSICHERER", "", "", "50667 KOELN", "BANK C", "", "12345", "MIETER", "BANK B",
       "30040050", "0815", "15.03.1995", "NEIN", records::roundToReal48(123.45), "4"},
  };
}

// Offsets count from the start of a record. A field occupies one byte more than its capacity, so
// bookingText with capacity 30 fills bytes 0 to 30 and the next field starts at 31.
struct Field {
  std::size_t offset, capacity;
  std::string FixedCostCard::*member;
};
// The fields follow each other without gaps up to byte 283. The amount takes bytes 284 to 289 and
// is checked separately because it is not text, then paymentsPerYear follows at 290.
const Field kTextFields[] = {
    {0, 30, &FixedCostCard::bookingText},    {31, 25, &FixedCostCard::contractNumber},
    {57, 25, &FixedCostCard::payeeName},     {83, 25, &FixedCostCard::payeeStreet},
    {109, 8, &FixedCostCard::payeePostBox},  {118, 25, &FixedCostCard::payeeTown},
    {144, 25, &FixedCostCard::payeeBank},    {170, 8, &FixedCostCard::payeeBankCode},
    {179, 10, &FixedCostCard::payeeAccount}, {190, 25, &FixedCostCard::payerName},
    {216, 25, &FixedCostCard::payerBank},    {242, 8, &FixedCostCard::payerBankCode},
    {251, 10, &FixedCostCard::payerAccount}, {262, 10, &FixedCostCard::firstPaymentDate},
    {273, 10, &FixedCostCard::autoBooking},  {290, 2, &FixedCostCard::paymentsPerYear},
};

// Googletest builds a new fixture for each test, so each one works in its own directory and no
// card file carries over.
class CardFileTest : public ::testing::Test {
 protected:
  std::string path() const { return fixcost::cardFilePath(dir.path()); }
  TempDir dir;
};

TEST_F(CardFileTest, TwoCardsFieldByField) {
  CardList list;
  for (const FixedCostCard& c : twoCards()) ASSERT_TRUE(list.appendCard(c));
  ASSERT_TRUE(testing_support::writeCardFile(list, path()));
  EXPECT_EQ(path(), dir.path() + "TALOZYK.DAT");
  const Bytes file = readBytes(path());
  ASSERT_EQ(file.size(), 2 * FixedCostCard::kSize);
  const std::vector<FixedCostCard> cards = twoCards();
  for (std::size_t r = 0; r < 2; ++r) {
    const FixedCostCard& c = cards[r];
    const std::size_t base = r * FixedCostCard::kSize;
    for (const Field& f : kTextFields) {
      const std::string& value = c.*f.member;
      const Bytes field(file.begin() + static_cast<long>(base + f.offset),
                        file.begin() + static_cast<long>(base + f.offset + 1 + f.capacity));
      // The value is padded with zeros to the full field width, so the comparison also requires
      // the unused tail of a short text to be zero in the file, not leftover bytes.
      Bytes expected = text(value);
      expected.resize(1 + f.capacity, 0);
      EXPECT_EQ(field, expected) << "card " << r << " offset " << f.offset;
    }
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(base + 284), file.begin() + static_cast<long>(base + 290)),
              real48(c.amount));
  }

  CardList back;
  EXPECT_EQ(fixcost::readCardFile(back, path()), CardFileLoad::Loaded);
  ASSERT_EQ(back.count(), 2);
  // Reading leaves the last card current, as appending does, and the list counts as saved.
  EXPECT_EQ(back.currentIndex(), 2);
  EXPECT_TRUE(back.saved());
  auto it = back.cards().begin();
  for (const FixedCostCard& c : cards) {
    for (const Field& f : kTextFields) EXPECT_EQ((*it).*f.member, c.*f.member) << f.offset;
    EXPECT_EQ(it->amount, c.amount);
    ++it;
  }
}

TEST_F(CardFileTest, TrailingBytesAreIgnoredAndGoneAfterTheNextSave) {
  CardList list;
  for (const FixedCostCard& c : twoCards()) ASSERT_TRUE(list.appendCard(c));
  ASSERT_TRUE(testing_support::writeCardFile(list, path()));
  Bytes file = readBytes(path());
  const Bytes twoRecords = file;
  // The 100 extra bytes are less than one record, so they cannot be taken for a third card.
  file.resize(file.size() + 100, 0x41);
  writeBytes(path(), file);

  CardList back;
  EXPECT_EQ(fixcost::readCardFile(back, path()), CardFileLoad::Loaded);
  EXPECT_EQ(texts(back), (std::vector<std::string>{"MIETE", "VERSICHERUNG"}));
  // Saving writes the file from the list alone, so the result must match the two original records
  // byte for byte.
  ASSERT_TRUE(testing_support::writeCardFile(back, path()));
  EXPECT_EQ(readBytes(path()), twoRecords);
}

TEST_F(CardFileTest, EmptyMissingAndUnreadableFiles) {
  CardList list;
  // A card is put in first so that the empty file has something to replace. An empty file is a
  // valid list of no cards, not an error.
  ASSERT_TRUE(list.appendCard(card("OLD")));
  writeBytes(path(), {});
  EXPECT_EQ(fixcost::readCardFile(list, path()), CardFileLoad::Loaded);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_TRUE(list.saved());

  std::filesystem::remove(path());
  EXPECT_EQ(fixcost::readCardFile(list, path()), CardFileLoad::OpenFailed);
  EXPECT_EQ(files::dosErrorText(), "FEHLER: DATEI NICHT GEFUNDEN");
  EXPECT_EQ(list.count(), 0);

  // A directory under the file's name exists but cannot be opened as a file, which gives a
  // different error text from the missing file above.
  std::filesystem::create_directory(path());
  EXPECT_EQ(fixcost::readCardFile(list, path()), CardFileLoad::OpenFailed);
  EXPECT_EQ(files::dosErrorText(), "FEHLER: ZUGRIFF VERWEIGERT");
  EXPECT_EQ(list.count(), 0);
}

TEST_F(CardFileTest, FailedSaveLeavesTheOldFile) {
  CardList list;
  for (const FixedCostCard& c : twoCards()) ASSERT_TRUE(list.appendCard(c));
  ASSERT_TRUE(testing_support::writeCardFile(list, path()));
  const Bytes before = readBytes(path());
  // The list must differ from the file before the failing save. With one card in memory and two on
  // disk, unchanged bytes prove that nothing was written.
  list.removeCurrentCard();
  chmod(path().c_str(), 0444);
  EXPECT_FALSE(testing_support::writeCardFile(list, path()));
  EXPECT_EQ(files::dosErrorText(), "FEHLER: ZUGRIFF VERWEIGERT");
  EXPECT_EQ(readBytes(path()), before);
  EXPECT_EQ(list.count(), 1);
  // The directory may hold nothing but the card file, so a failed save must not leave a temporary
  // file behind.
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"TALOZYK.DAT"});
}

TEST(DueDate, MonthsAfterTheLastBooking) {
  struct Case {
    const char *last, *perYear, *today;
    bool due;
  };
  // Only months and years decide, not days. The interval is 12 divided by the payments per year,
  // and a card falls due when the month that many months after the last booking begins. For
  // 10.11.1995 with 4 payments, 11 + 3 = 14, which is month 2 of 1996: 31.01.1996 is too early and
  // 01.02.1996 is due.
  const Case cases[] = {
      // Monthly: due from the next month on, whatever the day.
      {"31.01.1995", "12", "01.01.1995", false},
      {"31.01.1995", "12", "31.01.1995", false},
      {"31.01.1995", "12", "01.02.1995", true},
      {"15.12.1995", "12", "01.01.1996", true},
      // Quarterly: November 1995 becomes month 1 of 1996.
      {"10.11.1995", "4", "31.01.1996", false},
      {"10.11.1995", "4", "01.02.1996", true},
      {"10.05.1995", "4", "01.07.1995", false},
      {"10.05.1995", "4", "01.08.1995", true},
      // Half-yearly.
      {"01.02.1995", "2", "31.07.1995", false},
      {"01.02.1995", "2", "01.08.1995", true},
      {"01.09.1995", "2", "01.02.1996", false},
      {"01.09.1995", "2", "01.03.1996", true},
      // Yearly: March 1995 becomes month 2 of 1996.
      {"01.03.1995", "1", "28.02.1996", false},
      {"01.03.1995", "1", "01.03.1996", true},
      {"01.01.1995", "1", "31.12.1995", false},
      {"01.01.1995", "1", "01.01.1996", true},
      // Never booked: due at once (the first payment date is not looked at).
      {"00.00.0000", "12", "01.01.1995", true},
      {"00.00.0000", "1", "01.01.1995", true},
      // Booked today: not due again today.
      {"24.12.2026", "12", "24.12.2026", false},
      {"24.12.2026", "1", "24.12.2026", false},
      // A later year is always due, an earlier never.
      {"24.12.2026", "1", "01.01.2028", true},
      {"01.01.2027", "12", "24.12.2026", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixcost::isCardDue(c.last, c.perYear, c.today), c.due) << c.last << " " << c.perYear << " " << c.today;
  }
}

}  // namespace
