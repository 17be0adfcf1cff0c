/*
 * Converts claims to tab-separated text and back, dropping on reading those that no booking stands
 * behind. memoryText writes the lines that claimOf parses; validClaims then checks each parsed
 * booking against a tally of the account's bookings. Both sides go through idOf, so amounts are
 * compared as whole cents, not as floating point.
 */
#include "bankimport/import_memory.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "records/real48.h"

namespace bankimport {

namespace {

using BookingId = std::tuple<std::string, std::string, std::int64_t, std::string>;

BookingId idOf(const account::Booking& b) { return {b.date, b.sign, centsOf(b.amount), b.text}; }

// The first four tabs split the line and the remainder is the text, which may therefore hold tabs
// itself. A malformed line gives nothing, and validClaims passes over it.
std::optional<ImportClaim> claimOf(std::string_view line) {
  std::vector<std::string_view> parts;
  for (int i = 0; i < 4; ++i) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    parts.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  if (parts[0].empty() || parts[1].size() != 10 || (parts[2] != "-" && parts[2] != "+") || parts[3].empty() ||
      line.size() > 30) {
    return std::nullopt;
  }
  std::int64_t cents = 0;
  for (const char c : parts[3]) {
    // Tested before multiplying, the bound keeps cents at 1,000,000,000,009 or less, far from
    // overflow.
    if (c < '0' || c > '9' || cents > 100'000'000'000) return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  return ImportClaim{std::string(parts[0]),
                     {std::string(parts[1]), std::string(line),
                      records::roundToReal48(static_cast<double>(cents) / 100), std::string(parts[2]), "9"}};
}

}  // namespace

// Rounds because a product can fall just short: 19.99 * 100 is slightly below 1999, and truncation
// would give 1998.
std::int64_t centsOf(double amount) { return std::llround(amount * 100); }

std::vector<ImportClaim> validClaims(std::string_view content, const std::vector<account::Booking>& bookings) {
  std::map<BookingId, int> inFile;
  for (const account::Booking& b : bookings) ++inFile[idOf(b)];
  std::vector<ImportClaim> claims;
  while (!content.empty()) {
    std::size_t end = content.find('\n');
    if (end == std::string_view::npos) end = content.size();
    const std::string_view line = content.substr(0, end);
    content.remove_prefix(std::min(end + 1, content.size()));
    auto claim = claimOf(line);
    if (!claim) continue;
    const auto found = inFile.find(idOf(claim->booking));
    if (found == inFile.end() || found->second == 0) continue;
    // Uses the booking up: of two equal lines with one such booking, only the earlier is kept.
    --found->second;
    claims.push_back(std::move(*claim));
  }
  return claims;
}

std::string memoryText(const std::vector<ImportClaim>& claims) {
  std::string text;
  for (const ImportClaim& c : claims) {
    text += c.key + '\t' + c.booking.date + '\t' + c.booking.sign + '\t' + std::to_string(centsOf(c.booking.amount)) +
            '\t' + c.booking.text + '\n';
  }
  return text;
}

}  // namespace bankimport
