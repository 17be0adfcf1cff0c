#include "account/booking.h"

#include "records/record_fields.h"

namespace account {

void Booking::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  date = in.string(10);
  text = in.string(30);
  amount = in.real48();
  sign = in.string(1);
  type = in.string(1);
}

void Booking::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(date, 10);
  out.string(text, 30);
  out.real48(amount);
  out.string(sign, 1);
  out.string(type, 1);
}

}  // namespace account
