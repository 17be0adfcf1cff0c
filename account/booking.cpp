/*
 * Converts a booking between its fields and its 52-byte record. Both directions must keep the same
 * field order and capacities, or bookings already saved would be misread.
 */
#include "account/booking.h"

#include "records/record_fields.h"

namespace account {

void Booking::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  in.string(10, date);
  in.string(30, text);
  amount = in.real48();
  in.string(1, sign);
  in.string(1, type);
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
