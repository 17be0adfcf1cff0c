/*
 * Holds the booking filter as a fixed record, decides whether a booking passes it, and keeps it in
 * a file of its own. Reading fills a buffer first and hands it to the filter only when complete;
 * writing builds the whole record in memory before the file is touched.
 */
#include "settings/filter_settings.h"

#include <array>

#include "account/date_key.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "records/real48.h"
#include "records/record_fields.h"

namespace settings {

namespace {

std::string filterPath(std::string_view settingsDirectory) {
  return std::string(settingsDirectory) + std::string(kFilterFileName);
}

}  // namespace

// The order and capacities are the file layout and must agree with write. Each string takes a
// length byte more than its capacity: 21 + 11 + 11 + 6 + 6 = 55.
void FilterSettings::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  searchText = in.string(20);
  dateFrom = in.string(10);
  dateTo = in.string(10);
  amountFrom = in.real48();
  amountTo = in.real48();
}

void FilterSettings::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(searchText, 20);
  out.string(dateFrom, 10);
  out.string(dateTo, 10);
  out.real48(amountFrom);
  out.real48(amountTo);
}

FilterSettings defaultFilterSettings() {
  return {"", "01.01.1900", "31.12.2199", -records::balanceLimit(), records::balanceLimit()};
}

bool bookingMatchesFilter(const FilterSettings& filter, bool active, const account::Booking& booking) {
  if (!active) return true;
  if (!filter.searchText.empty() && booking.text.find(filter.searchText) == std::string::npos) return false;
  // A debit of 50 counts as -50 and passes bounds of -100 and 0. Bookings with another sign skip
  // the amount test but still face the dates.
  if (booking.sign == "-" || booking.sign == "+") {
    const double value = booking.effect();
    if (value < filter.amountFrom || value > filter.amountTo) return false;
  }
  const double key = account::dateKey(booking.date);
  return key >= account::dateKey(filter.dateFrom) && key <= account::dateKey(filter.dateTo);
}

bool readFilterFile(FilterSettings& filter, std::string_view settingsDirectory) {
  const std::string path = filterPath(settingsDirectory);
  if (!files::fileExists(path, files::kAllAttributes)) return false;
  files::RecordFile file(FilterSettings::kSize);
  if (!file.openRead(path)) return false;
  std::array<std::uint8_t, FilterSettings::kSize> bytes;
  const bool complete = file.read(bytes);
  if (!complete) {
    // Closing the file may change the DOS code, so the code of the failed read is put back
    // afterwards.
    const int code = files::lastDosError();
    file.close();
    files::setLastDosError(code);
    return false;
  }
  file.close();
  filter.read(bytes);
  return true;
}

bool writeFilterFile(const FilterSettings& filter, std::string_view settingsDirectory) {
  std::array<std::uint8_t, FilterSettings::kSize> bytes{};
  filter.write(bytes);
  return files::writeFileSafely(filterPath(settingsDirectory), bytes);
}

}  // namespace settings
