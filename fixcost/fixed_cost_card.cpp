/*
 * Converts a card between its members and its 293-byte record by walking the record front to back.
 * No offsets are named, so read and write must list the same fields in the same order with the
 * same widths; a change of width in one alone shifts the fields after it.
 */
#include "fixcost/fixed_cost_card.h"

#include "records/record_fields.h"

namespace fixcost {

// filePosition is not part of the record and keeps its value here, so the caller has to set it.
void FixedCostCard::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  bookingText = in.string(30);
  contractNumber = in.string(25);
  payeeName = in.string(25);
  payeeStreet = in.string(25);
  payeePostBox = in.string(8);
  payeeTown = in.string(25);
  payeeBank = in.string(25);
  payeeBankCode = in.string(8);
  payeeAccount = in.string(10);
  payerName = in.string(25);
  payerBank = in.string(25);
  payerBankCode = in.string(8);
  payerAccount = in.string(10);
  firstPaymentDate = in.string(10);
  autoBooking = in.string(10);
  amount = in.real48();
  paymentsPerYear = in.string(2);
}

// The 16 texts hold 271 characters and the real48 takes 6 bytes; one further byte for each text
// makes up the 293.
void FixedCostCard::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(bookingText, 30);
  out.string(contractNumber, 25);
  out.string(payeeName, 25);
  out.string(payeeStreet, 25);
  out.string(payeePostBox, 8);
  out.string(payeeTown, 25);
  out.string(payeeBank, 25);
  out.string(payeeBankCode, 8);
  out.string(payeeAccount, 10);
  out.string(payerName, 25);
  out.string(payerBank, 25);
  out.string(payerBankCode, 8);
  out.string(payerAccount, 10);
  out.string(firstPaymentDate, 10);
  out.string(autoBooking, 10);
  out.real48(amount);
  out.string(paymentsPerYear, 2);
}

}  // namespace fixcost
