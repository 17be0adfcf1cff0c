#include "settings/filter_settings.h"

#include "records/real48.h"
#include "records/record_fields.h"

namespace settings {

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

}  // namespace settings
