/*
 * Makes one account booking out of one statement entry. The type is sought first in the bank's own
 * wording and, failing that, in the transaction code, which kindOfCode tries as a German, an ISO
 * 20022 and a SWIFT code in turn. The text joins the counterparty with the readable part of the
 * purpose, in upper case of code page 437 and cut to the length used here. bookingOf puts both
 * together with the date, the amount and the sign.
 */
#include "bankimport/booking_mapping.h"

#include <array>
#include <string>
#include <string_view>

#include "bankimport/bank_text.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "text/booking_type_words.h"
#include "text/text.h"

namespace bankimport {

namespace {

struct CodeKind {
  std::string_view code;
  char kind;
};

// ISO 20022 bank transaction codes: sub-families first, then families.
constexpr std::array<CodeKind, 22> kIsoCodes = {{
    {"POSD", account::kCard},        {"POSP", account::kCard},          {"CWDL", account::kCash},
    {"CDPT", account::kCash},        {"STDO", account::kStandingOrder}, {"ESDD", account::kDirectDebit},
    {"BBDD", account::kDirectDebit}, {"PMDD", account::kDirectDebit},   {"ESCT", account::kTransfer},
    {"SALA", account::kTransfer},    {"DMCT", account::kTransfer},      {"CCHQ", account::kCheque},
    {"CCRD", account::kCard},        {"MCRD", account::kCard},          {"RDDT", account::kDirectDebit},
    {"IDDT", account::kDirectDebit}, {"RCDT", account::kTransfer},      {"ICDT", account::kTransfer},
    {"CNTR", account::kCash},        {"ICHQ", account::kCheque},        {"RCHQ", account::kCheque},
    {"DRFT", account::kCheque},
}};

// SWIFT transaction types of MT940 (":61:" "NDDT").
constexpr std::array<CodeKind, 4> kSwiftTypes = {{
    {"DDT", account::kDirectDebit},
    {"TRF", account::kTransfer},
    {"STO", account::kStandingOrder},
    {"CHK", account::kCheque},
}};

// German transaction codes (the first three digits of a structured :86:,
// or the middle of "NDDT+105+...").
struct GermanCodes {
  char kind;
  // A shorter list is filled up with zeros, so 0 marks an unused place and cannot be a code.
  std::array<int, 11> codes;
};
constexpr std::array<GermanCodes, 6> kGermanCodes = {{
    {account::kCheque, {1, 2, 3, 11, 70}},
    {account::kDirectDebit, {4, 5, 6, 104, 105, 107, 108, 109, 171}},
    {account::kStandingOrder, {8, 52, 117, 152}},
    {account::kTransfer, {20, 51, 53, 54, 56, 116, 118, 119, 153, 166, 169}},
    {account::kCash, {82, 83}},
    {account::kCard, {106}},
}};

char kindOfGermanCode(int code) {
  for (const GermanCodes& g : kGermanCodes) {
    for (const int c : g.codes) {
      // Without the test for 0, the code "000" would match the filler of the first row and count
      // as a cheque.
      if (c != 0 && c == code) return g.kind;
    }
  }
  return account::kUnknownType;
}

// Looks at the first three characters only; what follows them is for the caller to check.
std::optional<int> threeDigits(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  int value = 0;
  for (const char c : text.substr(0, 3)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

char kindOfCode(std::string_view code) {
  // Handles "105" and "105+..."; the search for a plus below handles "NDDT+105+...". Once three
  // digits are found, the German table has the last word: an unlisted number gives kUnknownType,
  // and the other tables are not asked.
  if (code.size() == 3 || (code.size() > 3 && code[3] == '+')) {
    if (const auto gvc = threeDigits(code)) return kindOfGermanCode(*gvc);
  }
  if (const std::size_t plus = code.find('+'); plus != std::string_view::npos) {
    if (const auto gvc = threeDigits(code.substr(plus + 1))) return kindOfGermanCode(*gvc);
  }
  // The order of the table decides, not the place in the code: "PMNT-CCRD-CWDL" meets CWDL first
  // and is cash, although CCRD alone means card.
  for (const CodeKind& c : kIsoCodes) {
    if (code.find(c.code) != std::string_view::npos) return c.kind;
  }
  if (code.size() == 4) {
    for (const CodeKind& c : kSwiftTypes) {
      // The first of the four letters is left out of the comparison: "NTRF" is looked up as "TRF"
      // and gives a transfer.
      if (code.substr(1) == c.code) return c.kind;
    }
  }
  return account::kUnknownType;
}

// The keywords of SEPA details in a purpose ("EREF+... SVWZ+Miete").
constexpr std::array<std::string_view, 12> kSepaKeys = {"EREF+", "KREF+", "MREF+", "CRED+", "DEBT+", "SVWZ+",
                                                        "ABWA+", "ABWE+", "IBAN+", "BIC+",  "COAM+", "OAMT+"};

std::size_t nextSepaKey(std::string_view text, std::size_t from) {
  std::size_t first = std::string_view::npos;
  // npos is the largest value of its type, so a keyword that is not found never wins the minimum,
  // and npos remains when none is found.
  for (const std::string_view key : kSepaKeys) first = std::min(first, text.find(key, from));
  return first;
}

std::string purposeOf(std::string_view purpose) {
  // "EREF+123 SVWZ+Miete ABWA+X" gives "Miete " here; singleSpaced later drops the blank. Without
  // SVWZ+ the text before the first keyword counts, which is empty when the purpose begins with
  // one.
  const std::size_t svwz = purpose.find("SVWZ+");
  if (svwz != std::string_view::npos) {
    const std::size_t from = svwz + 5;
    const std::size_t end = nextSepaKey(purpose, from);
    return std::string(purpose.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
  }
  return std::string(purpose.substr(0, nextSepaKey(purpose, 0)));
}

// Blanks at the ends dropped and runs of blanks made one.
std::string singleSpaced(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

char bookingTypeOf(const StatementEntry& entry) {
  std::string words = upperCp437OfUtf8(entry.bookingText);
  // Banks that write UE for Ü are brought to the spelling with the umlaut before the word is
  // looked up; two characters become one.
  if (const std::size_t at = words.find("UEBERW"); at != std::string::npos) words.replace(at, 2, "Ü"_cp);
  // An empty or one-character wording is not looked up as a word, and the transaction code
  // decides.
  if (words.size() > 1) {
    if (const char kind = fields::typeCodeOfWord(words); kind != account::kUnknownType) return kind;
  }
  return kindOfCode(entry.transactionCode);
}

std::string bookingTextOf(const StatementEntry& entry) {
  // The counterparty stands first, so that the cut to 30 characters takes from the purpose before
  // it takes from the name.
  const std::string text = singleSpaced(upperCp437OfUtf8(entry.counterparty + " " + purposeOf(entry.purpose)));
  if (text.empty()) return std::string("VERWENDUNG UNBEKANNT");
  // The cut can fall right behind a blank, so the ends are cleaned once more.
  return singleSpaced(fields::leftText(text, 30));
}

account::Booking bookingOf(const StatementEntry& entry) {
  // Direction and size are stored apart: a debit of 1250 cents becomes the amount 12.50 with the
  // sign "-".
  return {entry.bookingDate, bookingTextOf(entry), records::roundToReal48(static_cast<double>(entry.amountCents) / 100),
          entry.debit ? "-" : "+", std::string(1, bookingTypeOf(entry))};
}

}  // namespace bankimport
