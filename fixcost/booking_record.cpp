#include "fixcost/booking_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "account/account_files.h"
#include "account/account_list.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "records/record_fields.h"

namespace fixcost {

namespace {

using Bytes = std::vector<std::uint8_t>;
using BookingRecord = std::array<std::uint8_t, account::Booking::kSize>;
using EntryRecord = std::array<std::uint8_t, account::AccountListEntry::kSize>;

// The file: a tag, the card's place in the card file (-1: not in it), its
// record there before the booking, the new date, the account number, how
// many of the account file's bookings were the booking's record before, that
// record, and the account's entry in KONTO.LST before (a flag: 1 when there
// was one). Numbers are 32 bits, low byte first.
constexpr std::string_view kTag = "TZRUN\r\n\x1a";
constexpr std::size_t kDateCapacity = 10, kNumberCapacity = 10;
constexpr std::size_t kRecordSize = kTag.size() + 4 + FixedCostCard::kSize + 1 + kDateCapacity + 1 + kNumberCapacity +
                                    4 + account::Booking::kSize + 1 + account::AccountListEntry::kSize;

struct RunRecord {
  int cardPosition = -1;
  CardRecord cardBefore{};
  std::string newDate;
  std::string accountNumber;
  std::uint32_t copiesBefore = 0;
  BookingRecord booking{};
  std::optional<EntryRecord> entryBefore;
};

void writeNumber(records::RecordWriter& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t readNumber(records::RecordReader& in) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
  return value;
}

Bytes recordBytes(const RunRecord& r) {
  Bytes bytes(kRecordSize);
  records::RecordWriter out(bytes);
  out.bytes(std::span(reinterpret_cast<const std::uint8_t*>(kTag.data()), kTag.size()));
  writeNumber(out, static_cast<std::uint32_t>(r.cardPosition));
  out.bytes(r.cardBefore);
  out.string(r.newDate, kDateCapacity);
  out.string(r.accountNumber, kNumberCapacity);
  writeNumber(out, r.copiesBefore);
  out.bytes(r.booking);
  out.byte(r.entryBefore ? 1 : 0);
  out.bytes(r.entryBefore.value_or(EntryRecord{}));
  return bytes;
}

// The record in bytes, or nothing when they are not one.
std::optional<RunRecord> parseRecord(const Bytes& bytes) {
  if (bytes.size() != kRecordSize || !std::equal(kTag.begin(), kTag.end(), bytes.begin())) return std::nullopt;
  records::RecordReader in{std::span<const std::uint8_t>(bytes).subspan(kTag.size())};
  RunRecord r;
  r.cardPosition = static_cast<std::int32_t>(readNumber(in));
  in.bytes(r.cardBefore);
  r.newDate = in.string(kDateCapacity);
  r.accountNumber = in.string(kNumberCapacity);
  r.copiesBefore = readNumber(in);
  in.bytes(r.booking);
  const std::uint8_t hasEntry = in.byte();
  EntryRecord entry;
  in.bytes(entry);
  if (hasEntry == 1) r.entryBefore = entry;
  if (r.cardPosition < -1 || r.cardPosition >= CardList::kMaxCards || hasEntry > 1) return std::nullopt;
  return r;
}

// The first entry of number in KONTO.LST as its bytes; nothing when there
// is none. unreadable as readAccountListFile sets it.
std::optional<EntryRecord> entryOf(std::string_view dataPath, std::string_view number, bool& unreadable) {
  const auto entries = account::readAccountListFile(dataPath, account::kMaxListRecords, &unreadable);
  if (!entries) return std::nullopt;
  const auto found = std::find_if(entries->begin(), entries->end(),
                                  [&](const account::AccountListEntry& e) { return e.accountNumber == number; });
  if (found == entries->end()) return std::nullopt;
  EntryRecord bytes;
  found->write(bytes);
  return bytes;
}

account::Booking bookingOf(const BookingRecord& bytes) {
  account::Booking b;
  b.read(bytes);
  return b;
}

// Everything the booking in the account file still lacks; false (DOS code
// kept) when a file could not be read or written.
bool completeBooking(const files::FileLock& held, std::string_view dataPath, const RunRecord& r, bool& cardChanged) {
  if (r.entryBefore) {
    bool unreadable = false;
    const auto entry = entryOf(dataPath, r.accountNumber, unreadable);
    if (unreadable) return false;
    const account::Booking booking = bookingOf(r.booking);
    if (entry == r.entryBefore &&
        account::addBookingsToAccountList(held, dataPath, r.accountNumber, std::span(&booking, 1)) ==
            account::ListBookingResult::Failed) {
      return false;
    }
  }
  if (r.cardPosition < 0) return true;
  switch (completeCardDate(held, cardFilePath(dataPath), r.cardPosition, r.cardBefore, r.newDate)) {
    case CardDateCompletion::Written:
    case CardDateCompletion::Unchanged: return true;
    case CardDateCompletion::NotThere: cardChanged = true; return true;
    case CardDateCompletion::Failed: return false;
  }
  return false;
}

}  // namespace

std::string runRecordPath(std::string_view dataPath) { return std::string(dataPath) + std::string(kRunRecordName); }

SideBooking bookCardSide(const files::FileLock& held, std::string_view dataPath, CardFileOrigin& origin,
                         const FixedCostCard& card, std::string_view number, const account::Booking& booking) {
  SideBooking out;
  RunRecord r;
  const auto accountPath = account::accountFileName(dataPath, number, false);
  if (!accountPath) {
    files::setLastDosError(files::dos::kPathNotFound);
    return out;
  }
  r.accountNumber = std::string(number);
  booking.write(r.booking);
  const auto copies = account::countBookingRecords(held, *accountPath, r.booking);
  if (!copies) return out;
  r.copiesBefore = static_cast<std::uint32_t>(*copies);
  const std::string cardPath = cardFilePath(dataPath);
  if (const auto before = cardRecordAt(held, cardPath, card.filePosition)) {
    r.cardPosition = card.filePosition;
    r.cardBefore = *before;
  }
  r.newDate = card.autoBooking;
  bool unreadable = false;
  r.entryBefore = entryOf(dataPath, number, unreadable);
  const std::string recordPath = runRecordPath(dataPath);
  if (files::replaceFile(held, recordPath, recordBytes(r)) != files::ReplaceResult::Replaced) return out;
  out.recorded = true;
  out.booking = account::bookIntoAccount(held, dataPath, number, std::span(&booking, 1));
  if (out.booking.file == account::AppendResult::Appended) {
    out.dated = card.filePosition < 0 || recordCardDate(held, cardPath, origin, card);
    // What could not be written is completed from the record by the next run.
    if (!out.dated || out.booking.list == account::ListBookingResult::Failed) return out;
  }
  // A record that cannot be removed names a booking that is complete or
  // never happened: the next run finds that out and removes it then.
  const int code = files::lastDosError();
  files::deleteFile(recordPath);
  files::setLastDosError(code);
  return out;
}

RunRecordCheck completeRunRecord(const files::FileLock& held, std::string_view dataPath) {
  const std::string recordPath = runRecordPath(dataPath);
  bool failed = false;
  const auto bytes = files::readFile(held, recordPath, 4 * kRecordSize, failed);
  if (failed) return RunRecordCheck::Failed;
  if (!bytes) return RunRecordCheck::None;
  const auto r = parseRecord(*bytes);
  const auto accountPath = r ? account::accountFileName(dataPath, r->accountNumber, false) : std::nullopt;
  if (!accountPath) return RunRecordCheck::Foreign;
  const auto copies = account::countBookingRecords(held, *accountPath, r->booking);
  if (!copies) return RunRecordCheck::Failed;
  const bool booked = *copies > r->copiesBefore;
  bool cardChanged = false;
  if (booked && !completeBooking(held, dataPath, *r, cardChanged)) return RunRecordCheck::Failed;
  if (!files::deleteFile(recordPath)) return RunRecordCheck::Failed;
  if (!booked) return RunRecordCheck::Undone;
  return cardChanged ? RunRecordCheck::CardChanged : RunRecordCheck::Completed;
}

}  // namespace fixcost
