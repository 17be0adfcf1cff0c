// The statement readers on statements written after the published message
// layouts (ISO 20022 camt.053 versions 02 and 08, SWIFT MT940 with the
// German ?-subfields, two German bank CSV layouts), the values and texts
// they meet, and XML that must fail safely.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "bankimport/bank_text.h"
#include "bankimport/bank_values.h"
#include "bankimport/booking_mapping.h"
#include "bankimport/camt_reader.h"
#include "bankimport/csv_layout.h"
#include "bankimport/csv_reader.h"
#include "bankimport/mt940_reader.h"
#include "bankimport/statement_file.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace bankimport;

// Returns the bytes as they are in the file. The Windows-1252 fixtures therefore reach the readers
// undecoded unless a test converts them first.
std::string fixture(const std::string& name) {
  const auto bytes = testing_support::readBytes(std::string(TALO_STATEMENTS) + "/" + name);
  return std::string(bytes.begin(), bytes.end());
}

// What an entry says, in one line, for comparing tables.
std::string summary(const StatementEntry& e) {
  // The sign comes from the debit flag and the amount is in cents, so a card payment of 12.50
  // starts "01.12.2025 -1250 EUR". Empty fields stay visible as "[]" or as two blanks in a row.
  // Value date and line number are not part of it, so tests that care about them check them
  // separately.
  return e.bookingDate + " " + (e.debit ? "-" : "+") + std::to_string(e.amountCents) + " " + e.currency + " [" +
         e.counterparty + "] [" + e.purpose + "] [" + e.bookingText + "] " + e.transactionCode + " ref=" + e.reference +
         (e.booked ? "" : " PENDING");
}

// Keeps the order of the entries, so comparing the lists also checks that the reader has not
// rearranged them.
std::vector<std::string> summaries(const Statement& s) {
  std::vector<std::string> out;
  for (const StatementEntry& e : s.entries) out.push_back(summary(e));
  return out;
}

TEST(StatementReaders, CamtVersion02WithBalancesAndAPendingEntry) {
  const std::string text = fixture("dezember_1.camt053.001.02.xml");
  // The format is recognised from the content; no file name is passed in.
  EXPECT_EQ(formatOf(text), StatementFormat::Camt);
  const ReadResult r = readCamt(text);
  ASSERT_FALSE(r.error) << r.error->text;
  ASSERT_EQ(r.statements.size(), 1u);
  const Statement& s = r.statements[0];
  EXPECT_EQ(s.iban, "DE02500105170000012345");
  EXPECT_EQ(s.currency, "EUR");
  // Both balances are optional and are dereferenced below, so the test has to stop here if one is
  // missing.
  ASSERT_TRUE(s.opening && s.closing);
  // The balances are in cents too: 1000.00 at the start and 2631.10 at the end. The pending 40.00
  // is not contained in the closing balance.
  EXPECT_EQ(s.opening->cents, 100000);
  EXPECT_EQ(s.closing->cents, 263110);
  EXPECT_EQ(s.closing->date, "04.12.2025");
  // The pending entry is returned as well, marked and without a booking date or reference. Leaving
  // it out is the task of the import, which counts it as refused.
  EXPECT_EQ(summaries(s), (std::vector<std::string>{
                              "01.12.2025 -1250 EUR [Bäckerei Müller] [Filiale 7 am 29.11.] [Kartenzahlung] "
                              "PMNT-CCRD-POSD ref=2025120100001",
                              "02.12.2025 +250000 EUR [Łódź Żuraw sp. z o.o.] [Gehalt Dezember] [Lohn/Gehalt] "
                              "PMNT-RCDT-SALA ref=2025120200007",
                              "03.12.2025 -320 EUR [Café Zentral] [Kaffee] [Kartenzahlung] PMNT-CCRD-POSD "
                              "ref=2025120300011",
                              "03.12.2025 -320 EUR [Café Zentral] [Kaffee] [Kartenzahlung] PMNT-CCRD-POSD "
                              "ref=2025120300012",
                              "04.12.2025 -85000 EUR [Hausverwaltung Süd] [Miete Dezember Whg. 3] [Dauerauftrag] "
                              "PMNT-ICDT-STDO ref=2025120400003",
                              " -4000 EUR [] [Kartenzahlung vorgemerkt] [Kartenzahlung vorgemerkt] PMNT-CCRD-POSD ref= "
                              "PENDING",
                          }));
  // The card was used on 29.11. and booked on 01.12. The reader must keep the two dates apart.
  EXPECT_EQ(s.entries[0].valueDate, "29.11.2025");
}

// The bank books two direct debits as one entry of 60.00. The reader returns them as 25.00 and
// 35.00 and makes their references distinct by adding -1 and -2 to the one of the entry.
TEST(StatementReaders, CamtVersion08SplitsABatchIntoItsTransactions) {
  const ReadResult r = readCamt(fixture("dezember_2.camt053.001.08.xml"));
  ASSERT_FALSE(r.error) << r.error->text;
  const Statement& s = r.statements.at(0);
  ASSERT_TRUE(s.closing);
  EXPECT_EQ(s.closing->cents, 242610);
  EXPECT_EQ(s.closing->date, "07.12.2025");
  // This statement opens before the rent, which is why it repeats it: 348110 - 85000 - 2500 - 3500
  // - 10000 - 4500 = 242610, the closing balance above.
  EXPECT_EQ(s.opening->cents, 348110);
  EXPECT_EQ(summaries(s), (std::vector<std::string>{
                              "04.12.2025 -85000 EUR [Hausverwaltung Süd] [Miete Dezember Whg. 3] [Dauerauftrag] "
                              "PMNT-ICDT-STDO ref=2025120400003",
                              "05.12.2025 -2500 EUR [Stadtwerke] [Strom Abschlag 12/2025] [Lastschrift] PMNT-IDDT-ESDD "
                              "ref=2025120500020-1",
                              "05.12.2025 -3500 EUR [Telefon GmbH] [Rechnung Dezember] [Lastschrift] PMNT-IDDT-ESDD "
                              "ref=2025120500020-2",
                              "06.12.2025 -10000 EUR [] [Geldautomat Hauptbahnhof] [Geldautomat Hauptbahnhof] "
                              "PMNT-CCRD-CWDL ref=2025120600004",
                              "07.12.2025 -4500 EUR [Autowerkstatt Kühn] [Scheck Nr. 123] [] PMNT-ICHQ-CCHQ "
                              "ref=2025120700001",
                          }));
}

TEST(StatementReaders, CamtBatchWhoseTransactionsDoNotAddUpStaysOneEntry) {
  std::string text = fixture("dezember_2.camt053.001.08.xml");
  const std::size_t at = text.find("<Amt Ccy=\"EUR\">35.00</Amt>");
  // Without this stop, a fixture that no longer has the amount would make replace throw instead of
  // giving a clear failure.
  ASSERT_NE(at, std::string::npos);
  // The transactions now add up to 25.00 + 34.00 = 59.00, while the entry still says 60.00. The 26
  // is the length of the element being replaced.
  text.replace(at, 26, "<Amt Ccy=\"EUR\">34.00</Amt>");
  const ReadResult r = readCamt(text);
  ASSERT_FALSE(r.error);
  // One entry fewer than with the split. The batch keeps the amount of the entry, 6000 cents, and
  // its reference without a suffix.
  ASSERT_EQ(r.statements[0].entries.size(), 4u);
  EXPECT_EQ(r.statements[0].entries[1].amountCents, 6000);
  EXPECT_EQ(r.statements[0].entries[1].reference, "2025120500020");
}

// Every start and end tag of an element named with a letter given the prefix.
std::string withPrefixedNames(const std::string& xml, std::string_view prefix) {
  // Copies the text character by character and puts the prefix in after "<" or "</". With "c:",
  // "</Stmt>" becomes "</c:Stmt>".
  std::string out;
  for (std::size_t i = 0; i < xml.size(); ++i) {
    out += xml[i];
    if (xml[i] != '<') continue;
    // The name starts one place further on in an end tag, behind the slash.
    const std::size_t name = i + 1 < xml.size() && xml[i + 1] == '/' ? i + 2 : i + 1;
    // The XML declaration and comments go on with "?" or "!" and not with a letter, so they are
    // copied unchanged.
    if (name < xml.size() && std::isalpha(static_cast<unsigned char>(xml[name]))) {
      // Copies what lies between "<" and the name: the slash of an end tag, or nothing for a start
      // tag.
      out.append(xml, i + 1, name - i - 1);
      out += prefix;
      // The loop adds one, so copying goes on with the first letter of the name.
      i = name - 1;
    }
  }
  return out;
}

// The search goes on behind the inserted text. This matters below, where the replacement contains
// the search text itself and searching from the same place would not end. The search text must not
// be empty.
std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Element names with a prefix read as without one; the root's own name
// space decides, not another one declared beside it.
TEST(StatementReaders, CamtWithPrefixedNames) {
  const std::string plain = fixture("dezember_2.camt053.001.08.xml");
  // The elements get the prefix and the default name space becomes the one bound to it. The
  // document means the same as before, so the entries must be equal.
  const std::string declared = replacedAll(withPrefixedNames(plain, "c:"), "xmlns=", "xmlns:c=");
  const ReadResult expected = readCamt(plain), r = readCamt(declared);
  ASSERT_FALSE(r.error) << r.error->text;
  ASSERT_EQ(r.statements.size(), 1u);
  EXPECT_EQ(r.statements[0].iban, "DE02500105170000012345");
  EXPECT_EQ(summaries(r.statements[0]), summaries(expected.statements.at(0)));
  // The prefix now belongs to another name space and the camt one becomes the default. The root is
  // still written with the prefix, so it is no bank statement any more, although the right name
  // space appears in the same tag.
  const std::string foreign = replacedAll(declared, "xmlns:c=", "xmlns:c=\"urn:example:other\" xmlns=");
  const ReadResult refused = readCamt(foreign);
  ASSERT_TRUE(refused.error);
  EXPECT_NE(refused.error->text.find("kein Kontoauszug"), std::string::npos) << refused.error->text;
}

// A document of several blocks read whole and from its file: the same
// entries on the lines they start on, with line ends of every kind, a
// "\r\n" and a lone "\r" split between blocks and an entry whose start
// tag is split.
TEST(StatementReaders, CamtEntryLinesAcrossBlocks) {
  // The splits below fall on the end of a block only as long as the reader takes blocks of this
  // size, 1048576 bytes. If the reader changes, this number has to follow, or the test passes
  // without testing the splits.
  constexpr std::size_t kBlock = 1 << 20;
  std::string doc =
      "<?xml version=\"1.0\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
      "<BkToCstmrStmt><Stmt>\n";
  long line = 3;
  std::vector<long> lines;
  // Runs until the text is well into a fourth block, so that all three block ends lie inside the
  // list of entries.
  for (int i = 0; doc.size() < 3 * kBlock + 100000; ++i) {
    // Fills with blanks up to the given size, which must not be below the present one, because the
    // subtraction is unsigned. The branches below ensure this: entries are far shorter than 2000
    // bytes, so the window before a block end is met with room to spare.
    const auto padTo = [&](std::size_t end) { doc.append(end - doc.size(), ' '); };
    if (doc.size() + 2000 > kBlock && doc.size() < kBlock) {
      padTo(kBlock - 1);
      // The "\r" is the last byte of the first block and the "\n" the first of the second.
      // Together they are one line end, so the count goes up by one.
      doc += "\r\n";
      ++line;
    } else if (doc.size() + 2000 > 2 * kBlock && doc.size() < 2 * kBlock) {
      // The next entry starts three bytes before the end of the block, so "<Nt" and "ry>" land in
      // different blocks. The line of the entry must still be the one its tag starts on.
      padTo(2 * kBlock - 3);
    } else if (doc.size() + 2000 > 3 * kBlock && doc.size() < 3 * kBlock) {
      padTo(3 * kBlock - 1);
      // A lone "\r" as the last byte of the third block. The reader cannot tell before the next
      // block that no "\n" follows, and must still count one line.
      doc += "\r";
      ++line;
    }
    // Noted after the filling, as two of the branches above add a line end before the entry.
    lines.push_back(line);
    doc +=
        "<Ntry><Amt Ccy=\"EUR\">1.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>2025-12-01</Dt>"
        "</BookgDt><AcctSvcrRef>R" +
        std::to_string(i) + "</AcctSvcrRef></Ntry>";
    // The three kinds of line end take turns, and each of them counts as one line.
    doc += std::array<const char*, 3>{"\r\n", "\n", "\r"}[i % 3];
    ++line;
  }
  doc += "</Stmt></BkToCstmrStmt></Document>\n";
  testing_support::TempDir dir;
  testing_support::writeBytes(dir / "big.xml", std::vector<std::uint8_t>(doc.begin(), doc.end()));
  StatementCollector collector;
  // The reader hands the entries to the collector as it goes and returns the format and an error,
  // if any. The collector needs that error to make up its result.
  const FileRead file = readStatementFile(dir / "big.xml", nullptr, collector);
  EXPECT_EQ(file.format, StatementFormat::Camt);
  // The same checks for both ways of reading: the text in memory first, then the file in blocks.
  for (const ReadResult& r : {readCamt(doc), collector.result(file.error)}) {
    ASSERT_FALSE(r.error) << r.error->text;
    const std::vector<StatementEntry>& entries = r.statements.at(0).entries;
    ASSERT_EQ(entries.size(), lines.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // An ASSERT, since one miscounted line end shifts all later entries and would otherwise
      // print thousands of failures.
      ASSERT_EQ(entries[i].line, lines[i]) << i;
      ASSERT_EQ(entries[i].reference, "R" + std::to_string(i));
    }
  }
}

TEST(StatementReaders, Mt940WithGermanSubfieldsInWindows1252) {
  // The fixture is in Windows-1252 and is converted before it goes to the reader, so SÜD and
  // Rückzahlung can be compared as UTF-8 below.
  const std::string text = utf8TextOf(fixture("dezember_3.mt940.sta"));
  EXPECT_EQ(formatOf(text), StatementFormat::Mt940);
  const ReadResult r = readMt940(text);
  ASSERT_FALSE(r.error) << r.error->text;
  const Statement& s = r.statements.at(0);
  EXPECT_EQ(s.bankCode, "50010517");
  // The account number keeps its leading zeros here. Treating it as equal to 12345 is left to the
  // code that uses the statement.
  EXPECT_EQ(s.accountNumber, "0000012345");
  // This statement goes on where the second camt file ends: 242610 - 480 - 480 - 2999 + 12000 -
  // 5000 = 245651.
  EXPECT_EQ(s.opening->cents, 242610);
  EXPECT_EQ(s.closing->cents, 245651);
  EXPECT_EQ(s.closing->date, "11.12.2025");
  // The purpose is returned raw, with its SEPA marks such as EREF+ and SVWZ+. Taking out the part
  // meant for the reader happens later, in bookingTextOf.
  EXPECT_EQ(
      summaries(s),
      (std::vector<std::string>{
          "08.12.2025 -480 EUR [BACKSTUBE KORN] [SVWZ+2025-12-08T08.15 Debitk.0 2026-12] [KARTENZAHLUNG] 106 ref=",
          "08.12.2025 -480 EUR [BACKSTUBE KORN] [SVWZ+2025-12-08T08.15 Debitk.0 2026-12] [KARTENZAHLUNG] 106 ref=",
          "09.12.2025 -2999 EUR [MOBILFUNK DIENSTE AG] [EREF+RG-77812MREF+M-123CRED+DE98ZZZ09999999999SVWZ+"
          "Mobilfunk Dezember 2025] [FOLGELASTSCHRIFT] 105 ref=ABC123",
          "10.12.2025 +12000 EUR [HAUSVERWALTUNG SÜD] [SVWZ+Rückzahlung Nebenkosten 2024] [GUTSCHRIFT] 166 ref=",
          "11.12.2025 -5000 EUR [TAGESGELD] [SVWZ+Sparen] [DAUERAUFTRAG] 117 ref=",
      }));
}

TEST(StatementReaders, Mt940EntryDateAcrossTheTurnOfTheYear) {
  // Valued on 2 January, booked on 31 December of the year before; then a
  // reversal of a credit, which takes money out.
  const std::string text =
      ":20:X\n:25:DE02500105170000012345\n:60F:C251231EUR0,00\n:61:2601021231DR1,00NMSCNONREF\n"
      ":61:2601020102RC2,00NTRFNONREF\n:62F:D260102EUR3,00\n-\n";
  // The entry date 1231 has no year. Taking the year of the value date 260102 would give
  // 31.12.2026, almost a year late, so the reader has to step back to 2025.
  const ReadResult r = readMt940(text);
  ASSERT_FALSE(r.error) << r.error->text;
  EXPECT_EQ(r.statements[0].iban, "DE02500105170000012345");
  EXPECT_EQ(r.statements[0].entries.at(0).bookingDate, "31.12.2025");
  // RC is the reversal of a credit, so it counts as a debit even though the mark contains a C.
  EXPECT_TRUE(r.statements[0].entries.at(1).debit);
  // A balance marked D is negative: 0 - 1.00 - 2.00 = -3.00, or -300 cents.
  EXPECT_EQ(r.statements[0].closing->cents, -300);
}

TEST(StatementReaders, SparkasseCsvInWindows1252WithQuotesAndAPendingRow) {
  const std::string bytes = fixture("dezember_4.sparkasse.csv");
  // Shows that the fixture really is in the other encoding. Saved as UTF-8 by mistake, it would no
  // longer test the conversion inside readCsv.
  EXPECT_FALSE(isUtf8(bytes));
  EXPECT_EQ(formatOf(bytes), StatementFormat::Csv);
  // A null pointer for the rules means that the layout is found from the header row.
  const ReadResult r = readCsv(bytes, nullptr);
  ASSERT_FALSE(r.error) << r.error->text;
  const Statement& s = r.statements.at(0);
  EXPECT_EQ(s.iban, "DE02500105170000012345");
  // The ";" within quotes does not end the field, and a doubled quote gives one quote. The pending
  // row is returned with its mark, as for camt. CSV rows have neither a transaction code nor a
  // reference, hence the empty places.
  EXPECT_EQ(summaries(s), (std::vector<std::string>{
                              "12.12.2025 -2345 EUR [Drogerie Grün] [Einkauf; Filiale Nord] [KARTENZAHLUNG]  ref=",
                              "13.12.2025 -5000 EUR [Jörg Weiß] [Geschenk für Jörg \"Weihnachten\"] "
                              "[ONLINE-UEBERWEISUNG]  ref=",
                              "14.12.2025 -20000 EUR [Sparkasse] [GA 4711 Marktplatz] [BARGELDAUSZAHLUNG]  ref=",
                              "15.12.2025 +1999 EUR [Versandhaus Öko] [Rückerstattung Bestellung 55] "
                              "[GUTSCHR. UEBERWEISUNG]  ref=",
                              "16.12.2025 -6120 EUR [Tankstelle West] [Tankstelle] [KARTENZAHLUNG]  ref= PENDING",
                          }));
  EXPECT_EQ(s.entries[2].line, 4);
}

TEST(StatementReaders, GiroCsvWithNotesBeforeTheHeaderAndThousandsSeparators) {
  const ReadResult r = readCsv(fixture("dezember_5.giro.csv"), nullptr);
  ASSERT_FALSE(r.error) << r.error->text;
  // The point in 1.234,56 separates thousands and the comma the cents, which gives 123456 cents.
  // The two equal purchases of 18.12. both stay.
  EXPECT_EQ(summaries(r.statements.at(0)),
            (std::vector<std::string>{
                "17.12.2025 -123456 EUR [Versicherung Œuvre AG] [Beitrag 2026 Police 8812] [Lastschrift]  ref=",
                "18.12.2025 -210 EUR [Kiosk am Markt] [Zeitung] [Kartenzahlung]  ref=",
                "18.12.2025 -210 EUR [Kiosk am Markt] [Zeitung] [Kartenzahlung]  ref=",
                "19.12.2025 +10000 EUR [Oma Ilse] [Zum Fest; liebe Grüße] [Gutschrift]  ref=",
                "20.12.2025 -31000 EUR [Finanzamt] [Steuer 2024] [Überweisung]  ref=",
            }));
  // The notes above the header count as lines, so the number is the one in the file and not the
  // one in the table.
  EXPECT_EQ(r.statements[0].entries[0].line, 11);
}

// A CSV file of several blocks read from its file as from memory, in
// UTF-8 and in Windows-1252: a doubled quote, a quoted line end and a
// letter split between blocks.
TEST(StatementReaders, CsvReadInBlocksAsWhole) {
  // As in the camt test, the offsets below hit the block ends only if the reader's blocks have
  // this size.
  constexpr std::size_t kBlock = 1 << 20;
  // The same letter as two bytes in UTF-8 and as one in Windows-1252. Just the first form can be
  // split between blocks; the second shows that the encoding is recognised for a file read in
  // parts.
  for (const std::string umlaut : {"\xC3\xBC", "\xFC"}) {
    std::string doc = "Buchungstag;Betrag;Verwendungszweck\r\n";
    const std::string start = "01.12.2025;-1,00;\"";
    // A row whose quoted purpose puts the given text at the offset.
    const auto rowAt = [&](std::size_t at, const std::string& text) {
      // The row is opened first and then filled with "x" up to the offset, so the offset must lie
      // behind the opening of the row. The filler is also how these rows are found again at the
      // end.
      doc += start;
      doc.append(at - doc.size(), 'x');
      doc += text + "\"\r\n";
    };
    for (int i = 0; doc.size() < 3 * kBlock + 50000; ++i) {
      // An ordinary row has fewer than 1000 bytes, so the loop cannot jump over this window, and
      // enough room is left for the opening of the special row.
      if (doc.size() + 1000 > kBlock && doc.size() < kBlock) {
        // The first quote of the doubled pair is the last byte of the block. Taken alone it would
        // look like the end of the field.
        rowAt(kBlock - 1, "\"\"Zitat\"\"");
      } else if (doc.size() + 1000 > 2 * kBlock && doc.size() < 2 * kBlock) {
        // In UTF-8 the two bytes of the letter fall on either side of the block end. Decoding each
        // block by itself would spoil it.
        rowAt(2 * kBlock - 1, umlaut + "ber");
      } else if (doc.size() + 1000 > 3 * kBlock && doc.size() < 3 * kBlock) {
        // "Ende" takes four bytes, so the "\r" is the last byte of the third block and the "\n"
        // the first of the next.
        rowAt(3 * kBlock - 5, "Ende\r\nneue");
      } else {
        // The day runs from 01 to 09 and is a valid date in every row. The long purpose fills the
        // blocks with few rows.
        doc += "0" + std::to_string(1 + i % 9) + ".12.2025;" + std::to_string(i) + ",50;\"Rechnung " +
               std::to_string(i) + " f" + umlaut + "r Kunde " + std::string(900, '-') + "\"\n";
      }
    }
    testing_support::TempDir dir;
    testing_support::writeBytes(dir / "big.csv", std::vector<std::uint8_t>(doc.begin(), doc.end()));
    StatementCollector collector;
    const FileRead file = readStatementFile(dir / "big.csv", nullptr, collector);
    // The whole text read from memory is the measure for what the collector has gathered from the
    // blocks.
    const ReadResult whole = readCsv(doc, nullptr), blocks = collector.result(file.error);
    ASSERT_FALSE(whole.error) << whole.error->text;
    ASSERT_FALSE(blocks.error) << blocks.error->text;
    const std::vector<StatementEntry>& a = whole.statements.at(0).entries;
    const std::vector<StatementEntry>& b = blocks.statements.at(0).entries;
    EXPECT_EQ(summaries(blocks.statements.at(0)), summaries(whole.statements.at(0)));
    ASSERT_EQ(a.size(), b.size());
    // Line numbers are not in the summaries and are compared here. The quoted line end makes one
    // row cover two lines, so the rows behind it would show a wrong count.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].line, b[i].line) << i;
    std::vector<std::string> marked;
    for (const StatementEntry& e : b) {
      // Ordinary purposes start with "R", so this picks the three special rows and cuts off their
      // filler.
      if (e.purpose.find_first_not_of('x') != 0) marked.push_back(e.purpose.substr(e.purpose.find_first_not_of('x')));
    }
    // A line end inside quotes stays part of the purpose and is returned as "\n", although the
    // file has "\r\n".
    EXPECT_EQ(marked, (std::vector<std::string>{"\"Zitat\"", "über", "Ende\nneue"})) << umlaut;
    EXPECT_EQ(b.at(1).purpose, "Rechnung 1 für Kunde " + std::string(900, '-'));
  }
}

TEST(StatementReaders, CsvThroughARulesFile) {
  // A layout no header names: no header, "," and decimal points, ISO
  // dates, the sign in a column of its own.
  const std::string csv = "2025-12-01,12.50,S,Tanken\n2025-12-02,1000.00,H,Lohn\n";
  ReadError error;
  // Columns are given by number, starting from 1, because there is no header to name them. A "#"
  // starts a comment, also behind a value.
  const auto rules = parseCsvRules(
      "# Beispielbank\ntrennzeichen = ,\nkopfzeile = nein\ndatum = 1\nbetrag = 2\nsollhaben = 3  # S oder H\n"
      "soll = S\ntext = 4\ndatumsform = JJJJ-MM-TT\ndezimalzeichen = .\n",
      error);
  ASSERT_TRUE(rules) << error.text;
  const ReadResult r = readCsv(csv, &*rules);
  ASSERT_FALSE(r.error) << r.error->text;
  // Fields for which the rules name no column stay empty, and the currency is EUR without being
  // stated.
  EXPECT_EQ(summaries(r.statements.at(0)), (std::vector<std::string>{
                                               "01.12.2025 -1250 EUR [] [Tanken] []  ref=",
                                               "02.12.2025 +100000 EUR [] [Lohn] []  ref=",
                                           }));
}

TEST(StatementReaders, RulesFileFaultsNameTheirLine) {
  struct Case {
    const char* rules;
    long line;
  };
  // A line without "=", an unknown key and a value that is not allowed are reported where they
  // stand. In the last case date and amount are missing altogether; no single line is at fault, so
  // the number is 0.
  for (const Case& c : {Case{"datum = 1\nbetrag\n", 2}, Case{"datum = 1\nbetrag = 2\nfarbe = rot\n", 3},
                        Case{"datum = 1\ndezimalzeichen = x\nbetrag = 2\n", 2}, Case{"text = 3\n", 0}}) {
    ReadError error;
    EXPECT_FALSE(parseCsvRules(c.rules, error)) << c.rules;
    EXPECT_EQ(error.line, c.line) << c.rules;
  }
}

TEST(StatementReaders, CsvFaultsNameTheirLine) {
  struct Case {
    const char* csv;
    long line;
    const char* text;
  };
  for (const Case& c : {
           Case{"Buchungstag;Betrag\n01.12.2025;1,00\n32.12.2025;1,00\n", 3, "Buchungstag"},
           Case{"Buchungstag;Betrag\n01.12.2025;1,0,0\n", 2, "Betrag"},
           Case{"Buchungstag;Betrag\n01.12.2025;\"1,00\n", 2, "Anführungszeichen"},
           Case{"Datum der Zahlung;Summe\n01.12.2025;1,00\n", 1, "Kopfzeile"},
       }) {
    const ReadResult r = readCsv(c.csv, nullptr);
    ASSERT_TRUE(r.error) << c.csv;
    EXPECT_EQ(r.error->line, c.line) << c.csv;
    EXPECT_NE(r.error->text.find(c.text), std::string::npos) << r.error->text;
    // The first case has a good row before the bad one. It must not be returned either, so a
    // caller cannot take over half a file.
    EXPECT_TRUE(r.statements.empty());
  }
}

// Lines before the header, the bank's notes or skipped by the rules, count
// in the line of an open quote and of a column the header lacks.
TEST(StatementReaders, CsvFaultsAfterNotesNameTheirLineInTheFile) {
  const std::string open = "Konto;123\nZeitraum;Dez\nBuchungstag;Betrag;Text\n01.12.2025;1,00;a\n02.12.2025;2,00;\"b\n";
  const ReadResult notes = readCsv(open, nullptr);
  ASSERT_TRUE(notes.error);
  EXPECT_EQ(notes.error->line, 5);
  ReadError error;
  const auto skipping = parseCsvRules("ueberspringen = 2\ndatum = Buchungstag\nbetrag = Betrag\n", error);
  ASSERT_TRUE(skipping) << error.text;
  const ReadResult skipped = readCsv(open, &*skipping);
  ASSERT_TRUE(skipped.error);
  EXPECT_EQ(skipped.error->line, 5);
  const auto missing = parseCsvRules("ueberspringen = 2\ndatum = Buchungstag\nbetrag = Summe\n", error);
  ASSERT_TRUE(missing) << error.text;
  const ReadResult lacking = readCsv(open, &*missing);
  ASSERT_TRUE(lacking.error);
  EXPECT_EQ(lacking.error->line, 3);
  EXPECT_NE(lacking.error->text.find("Summe"), std::string::npos) << lacking.error->text;
}

// XML that is broken or would read from elsewhere: an error with its line,
// nothing read from outside, no entries.
TEST(StatementReaders, XmlThatMustFailSafely) {
  testing_support::TempDir dir;
  testing_support::writeBytes(dir / "secret.txt", {'G', 'E', 'H', 'E', 'I', 'M'});
  const std::string head = "<?xml version=\"1.0\"?>\n";
  const std::string open = "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>";
  // The entry refers to the entity x, so the documents that declare it below would really expand
  // it if declarations were accepted.
  const std::string entry =
      "<Ntry><Amt Ccy=\"EUR\">1.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>2025-12-01</Dt>"
      "</BookgDt><AddtlNtryInf>&x;</AddtlNtryInf></Ntry>";
  std::string deep = open;
  // The elements are not closed either, but the limit on the depth has to stop the reader before
  // it comes to the end of the text and finds that out.
  for (int i = 0; i < 100; ++i) deep += "<a>";
  struct Case {
    std::string xml;
    std::string text;
  };
  // A single reference to x in the entry would unfold through all the levels and multiply the text
  // at each of them. Refusing the DOCTYPE ends this before anything is expanded.
  const std::string bomb =
      "<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
      "<!ENTITY x \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>\n";
  const std::string external = "<!DOCTYPE Document [<!ENTITY x SYSTEM \"file://" + (dir / "secret.txt") + "\">]>\n";
  // The document type itself is to be loaded from elsewhere here, without any entity. It falls
  // under the same refusal.
  const std::string network = "<!DOCTYPE Document SYSTEM \"http://192.0.2.1/camt.dtd\">\n";
  // The closing tags are apart from the rest so that a case can cut them short: the first ten
  // characters end in the middle of the second tag.
  const std::string closed = "</Stmt></BkToCstmrStmt></Document>\n";
  // Behind the DOCTYPE cases come a wrong closing tag, two texts that stop early, an amount with a
  // comma where camt has a point, nesting that is too deep, and a well-formed document of another
  // message type.
  for (const Case& c : {
           Case{head + bomb + open + entry + closed, "DOCTYPE"},
           Case{head + external + open + entry + closed, "DOCTYPE"},
           Case{head + network + open + closed, "DOCTYPE"},
           Case{head + open + "<Ntry><Amt Ccy=\"EUR\">1.00</Amt></Stmt>" + closed, "XML fehlerhaft"},
           Case{head + open + "<Ntry><Amt Ccy=\"EUR\">1.0", "XML fehlerhaft"},
           Case{head + open + entry.substr(0, entry.find("&x;")) + "x</AddtlNtryInf></Ntry>" + closed.substr(0, 10),
                "XML fehlerhaft"},
           Case{head + open + "<Ntry>\n<Amt Ccy=\"EUR\">1,00</Amt></Ntry>" + closed, "Betrag ungültig"},
           Case{head + deep, "zu tief"},
           Case{head + "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\"/>", "kein Kontoauszug"},
       }) {
    const ReadResult r = readCamt(c.xml);
    ASSERT_TRUE(r.error) << c.xml.substr(0, 200);
    EXPECT_NE(r.error->text.find(c.text), std::string::npos) << r.error->text;
    // Every fault in XML has a place, so the line must be at least 1.
    EXPECT_GT(r.error->line, 0);
    for (const Statement& s : r.statements) {
      for (const StatementEntry& e : s.entries) EXPECT_EQ(e.purpose.find("GEHEIM"), std::string::npos);
    }
  }
  const ReadResult amount = readCamt(head + open + "<Ntry>\n<Amt Ccy=\"EUR\">1,00</Amt></Ntry>" + closed);
  EXPECT_EQ(amount.error->line, 3);
  EXPECT_EQ(amount.error->element, "Amt");
}

TEST(StatementReaders, SpecialAndMissingFilesAreErrors) {
  testing_support::TempDir dir;
  // Opening a pipe that nobody writes to would block a plain reader, and the test would hang
  // instead of failing.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  testing_support::writeBytes(dir / "empty.xml", {});
  // An empty file can be opened and read without trouble, yet it counts as an error like the
  // others, because it cannot be a statement.
  for (const std::string& name : {dir / "pipe", dir.path(), dir / "missing.xml", dir / "empty.xml"}) {
    const FileBytes file = readBankFile(name);
    EXPECT_TRUE(file.error) << name;
    EXPECT_TRUE(file.bytes.empty());
  }
}

TEST(BankValues, AmountsAndDatesAsBanksWriteThem) {
  // The mark is the decimal mark of the layout. An empty optional stands for an amount that must
  // be refused.
  struct Amount {
    const char* text;
    char mark;
    std::optional<std::int64_t> cents;
  };
  // A sign may stand before or behind the number, and blanks around it are ignored. "1,234" with a
  // decimal comma has three decimals and is refused rather than rounded or read as thousands. The
  // number of twenty digits does not fit 64 bits and must give no value instead of a wrong one.
  for (const Amount& a :
       {Amount{"1.234,56", ',', 123456}, Amount{"-12,50", ',', -1250}, Amount{"+3", ',', 300},
        Amount{"1234.5", '.', 123450}, Amount{" 7,05 ", ',', 705}, Amount{"12,50-", ',', -1250},
        Amount{"1,234.56", '.', 123456}, Amount{"1'234.56", '.', 123456}, Amount{"1,234", ',', std::nullopt},
        Amount{"", ',', std::nullopt}, Amount{"12,5x", ',', std::nullopt}, Amount{"--1", ',', std::nullopt},
        Amount{"99999999999999999999", '.', std::nullopt}, Amount{",50", ',', 50}}) {
    EXPECT_EQ(parseAmountCents(a.text, a.mark), a.cents) << a.text;
  }
  struct Date {
    const char* text;
    DateForm form;
    std::optional<std::string> stored;
  };
  // Years of two digits fall into both centuries: 25 becomes 2025 and 99 becomes 1999, while three
  // digits are refused. The leap day exists in 2024 but not in 2025. A time behind an ISO date is
  // dropped without moving the day.
  for (const Date& d :
       {Date{"01.12.25", DateForm::DayMonthYear, "01.12.2025"}, Date{"1.2.1999", DateForm::DayMonthYear, "01.02.1999"},
        Date{"29.02.2024", DateForm::DayMonthYear, "29.02.2024"},
        Date{"29.02.2025", DateForm::DayMonthYear, std::nullopt},
        Date{"31.04.2025", DateForm::DayMonthYear, std::nullopt},
        Date{"01.12.025", DateForm::DayMonthYear, std::nullopt},
        Date{"2025-12-07T18:00:00+01:00", DateForm::YearMonthDay, "07.12.2025"},
        Date{"2025-13-01", DateForm::YearMonthDay, std::nullopt},
        Date{"0800-01-05", DateForm::YearMonthDay, "05.01.0800"}, Date{"251231", DateForm::Compact, "31.12.2025"},
        Date{"991231", DateForm::Compact, "31.12.1999"}, Date{"25123", DateForm::Compact, std::nullopt}}) {
    EXPECT_EQ(parseBankDate(d.text, d.form), d.stored) << d.text;
  }
  // The way back to text puts in the points for thousands and fills small amounts up with zeros.
  EXPECT_EQ(amountText(-123456789), "-1.234.567,89");
  EXPECT_EQ(amountText(5), "0,05");
}

TEST(BankText, LettersOutsideCodePage437AreSpeltPlainlyNeverDropped) {
  struct Case {
    const char* utf8;
    std::string cp437;
  };
  // Letters the code page has, such as ü, ó and Æ, stay, while others lose their stroke or accent.
  // Some signs grow, € to the three letters EUR, so a length must be measured after the
  // conversion. Control characters become blanks, and a sign without any spelling becomes "?".
  for (const Case& c : {
           Case{"Müller Straße", std::string("Müller Straße"_cp)},
           Case{"Łódź Šibenik Ærø", std::string("Lódz Sibenik Æro"_cp)},
           Case{"Œuvre – 5 € „gut“", "OEuvre - 5 EUR \"gut\""},
           Case{"a\tb\x01"
                "c",
                "a b c"},
           Case{"中", "?"},
       }) {
    EXPECT_EQ(cp437OfUtf8(c.utf8), c.cp437) << c.utf8;
  }
  // The code page has É but no capital Ó, so the é keeps its accent and the ó loses it. The ß has
  // no capital and stays.
  EXPECT_EQ(upperCp437OfUtf8("café łódź straße"), std::string("CAFÉ LODZ STRAßE"_cp));
  // 0x80 and 0x8A lie in the range where Windows-1252 has letters and signs and Latin-1 has
  // control codes. The string is broken behind \xDF because the "e" would otherwise be read as
  // part of the hexadecimal number.
  EXPECT_EQ(utf8OfWindows1252("Gr\xFC\xDF"
                              "e \x80 \x8A"),
            "Grüße € Š");
  // The byte order mark at the start is no part of the text and would spoil the comparison with
  // the first column name or tag.
  EXPECT_EQ(utf8TextOf("\xEF\xBB\xBFok"), "ok");
  // An overlong form of "/": the bytes follow the pattern of UTF-8, but the standard forbids them.
  EXPECT_FALSE(isUtf8("\xC0\xAF"));
  EXPECT_FALSE(isUtf8("Gr\xFC\xDF"));
  EXPECT_TRUE(isUtf8("Grüße"));
}

// Date, amount and debit flag keep their defaults, as the mapping tests look at the texts and the
// code alone.
StatementEntry entry(const char* counterparty, const char* purpose, const char* bookingText, const char* code) {
  StatementEntry e;
  e.counterparty = counterparty;
  e.purpose = purpose;
  e.bookingText = bookingText;
  e.transactionCode = code;
  return e;
}

TEST(BookingMapping, KindFromTheBanksWordsThenItsCode) {
  struct Case {
    StatementEntry e;
    char kind;
  };
  // The words match in capitals or small letters, within longer words, and with UE for Ü. Codes
  // come in several forms: the camt families, the three-digit German codes and the SWIFT ones,
  // also with the German code in the middle as in NTRF+117+9310. Whatever neither words nor code
  // explain gets '9'.
  for (const Case& c : {
           Case{entry("", "", "Kartenzahlung", ""), '4'},
           Case{entry("", "", "FOLGELASTSCHRIFT", "105"), '2'},
           Case{entry("", "", "ONLINE-UEBERWEISUNG", ""), '5'},
           Case{entry("", "", "Gutschrift", ""), '5'},
           Case{entry("", "", "Dauerauftrag", ""), '6'},
           Case{entry("", "", "Bargeldauszahlung", ""), '1'},
           Case{entry("", "", "Scheckeinreichung", ""), '3'},
           Case{entry("", "", "Lohn/Gehalt", "PMNT-RCDT-SALA"), '5'},
           Case{entry("", "", "", "PMNT-CCRD-CWDL"), '1'},
           Case{entry("", "", "", "PMNT-CCRD-POSD"), '4'},
           Case{entry("", "", "", "PMNT-ICDT-STDO"), '6'},
           Case{entry("", "", "", "PMNT-IDDT-ESDD"), '2'},
           Case{entry("", "", "", "PMNT-ICHQ-CCHQ"), '3'},
           Case{entry("", "", "", "NTRF+117+9310"), '6'},
           Case{entry("", "", "", "106"), '4'},
           Case{entry("", "", "", "083"), '1'},
           Case{entry("", "", "", "NDDT"), '2'},
           Case{entry("", "", "Zinsen", "805"), '9'},
           Case{entry("", "", "", ""), '9'},
       }) {
    EXPECT_EQ(bookingTypeOf(c.e), c.kind) << c.e.bookingText << " " << c.e.transactionCode;
  }
}

TEST(BookingMapping, TextOfCounterpartyAndPurposeInThirtyCharacters) {
  struct Case {
    StatementEntry e;
    std::string text;
  };
  // Of a purpose with SEPA marks just the part behind SVWZ+ counts, up to the next mark; without
  // that part and without a counterparty a fixed text is used. "MOBILFUNK DIENSTE AG RECHNUNG 12"
  // is cut after 30 characters, which leaves a blank at the end, and that is removed too, so 29
  // remain.
  for (const Case& c : {
           Case{entry("Bäckerei Müller", "Filiale 7", "", ""), std::string("BÄCKEREI MÜLLER FILIALE 7"_cp)},
           Case{entry("MOBILFUNK DIENSTE AG", "EREF+RG-1MREF+M-1SVWZ+Rechnung 12ABWA+Ich", "", ""),
                "MOBILFUNK DIENSTE AG RECHNUNG"},
           Case{entry("", "EREF+X1 KREF+Y2", "", ""), "VERWENDUNG UNBEKANNT"},
           Case{entry("  Kiosk  ", "  Zeitung   und  Kaffee ", "", ""), "KIOSK ZEITUNG UND KAFFEE"},
           Case{entry("Versicherung Œuvre AG", "Beitrag 2026", "", ""), "VERSICHERUNG OEUVRE AG BEITRAG"},
           Case{entry("Hausverwaltung", "Miete Dezember          Whg", "", ""), "HAUSVERWALTUNG MIETE DEZEMBER"},
       }) {
    EXPECT_EQ(bookingTextOf(c.e), c.text) << c.e.counterparty;
    // The text is in code page 437 with one byte for each character, so the size in bytes is the
    // number of characters.
    EXPECT_LE(bookingTextOf(c.e).size(), 30u);
  }
}

}  // namespace
