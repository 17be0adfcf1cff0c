/*
 * Streams account files out as CSV or as a statement, and the account list as a table, one record
 * at a time. Each export opens its file through openRecords, which settles most errors before any
 * output, and then has readAll hand every record to a callback that formats it into a BlockOutput.
 * Running balances build up in that callback, so records must come in file order. A failure midway
 * leaves the lines already made, so a caller has to look at the returned status.
 */
#include "export/account_export.h"

#include <sys/stat.h>

#include <cerrno>
#include <span>
#include <string>

#include "account/account_files.h"
#include "account/account_list.h"
#include "export/block_output.h"
#include "export/export_text.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "files/record_file.h"
#include "records/amount_text.h"
#include "reports/report_columns.h"
#include "reports/report_lines.h"

namespace exporter {

namespace {

// The export streams booking by booking and takes any account file a
// program may have written, also one longer than a program loads; only an
// absurd one (52 MB and more) is refused at once.
constexpr std::size_t kMaxExportedBookings = 1'000'000;

// Opens the file for reading after making sure it is a regular file (a pipe
// would block the open) of whole records.
FileRead openRecords(files::RecordFile& file, std::string_view path, std::size_t recordSize) {
  const auto host = files::resolveHostPath(path);
  if (!host) return {FileRead::NotFound};
  struct stat st;
  if (::stat(host->c_str(), &st) != 0) {
    // Settled before failWithErrno is called, since a later call may change errno. ENOTDIR means
    // that a directory named in the path is a file, so the target is missing as well.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    files::failWithErrno(errno, files::FileOp::Open, *host);
    return {missing ? FileRead::NotFound : FileRead::Unreadable};
  }
  if (!S_ISREG(st.st_mode)) return {FileRead::NotAFile};
  if (!file.openRead(path)) return {FileRead::Unreadable};
  const long size = file.sizeInBytes();
  if (size < 0) return {FileRead::Unreadable};
  // A remainder means a cut or foreign file: with records of 52 bytes, 130 bytes leave 26 over. An
  // empty file has no remainder and counts as one with no records.
  if (size % static_cast<long>(recordSize) != 0) return {FileRead::Malformed, size};
  return {FileRead::Done, size};
}

// At most maxRecords records: a longer file is unreadable (code 8).
FileRead readAll(files::RecordFile& file, FileRead opened, std::size_t recordSize, std::size_t maxRecords,
                 const std::function<void(std::span<const std::uint8_t>)>& each) {
  const files::ReadEnd end =
      files::readRecords(file, recordSize, maxRecords, [&](std::span<const std::uint8_t> record) {
        each(record);
        return true;
      });
  // A file that grew by a part of a record while it was read.
  if (end == files::ReadEnd::ShortRecord) opened.status = FileRead::Malformed;
  // The records before the failure have already gone to each; only the status tells that the rest
  // is absent. The size stays the one found on opening.
  if (end == files::ReadEnd::Failed || end == files::ReadEnd::TooLarge) opened.status = FileRead::Unreadable;
  return opened;
}

// The columns of the account list.
enum class AccountListField { Number, Count, Balance, Sign };

// Ties a column's layout to the value that accountListLine puts into it.
struct AccountListColumn {
  AccountListField field = AccountListField::Number;
  reports::TextColumn line;
};

// The heading and the entry lines both walk these rows, so their order here is the order on the
// page. A new field also needs its case in accountListLine, or its cell stays empty.
constexpr AccountListColumn kAccountListColumnRows[] = {
    {AccountListField::Number, {10, "KONTO", reports::Align::Left}},
    {AccountListField::Count, {9, "BUCHUNGEN", reports::Align::Right, ' ', 2}},
    {AccountListField::Balance, {13, "SALDO", reports::Align::Right, ' ', 2}},
    {AccountListField::Sign, {1, "", reports::Align::Left, ' ', 1}},
};
constexpr std::span<const AccountListColumn> kAccountListColumns = kAccountListColumnRows;

// The heading line, without the blanks at its end.
std::string accountListHeading() {
  std::string line = reports::headingLine(kAccountListColumns, &AccountListColumn::line);
  // For a line of blanks only, npos + 1 wraps to 0 and the whole line goes.
  line.erase(line.find_last_not_of(' ') + 1);
  return line + '\n';
}

// The entry's columns, in code page 437.
std::string accountListLine(const account::AccountListEntry& entry) {
  const std::string balance = records::amountText(entry.balance, 0);
  std::string line;
  reports::appendColumns(line, kAccountListColumns, &AccountListColumn::line, [&](const AccountListColumn& c) {
    switch (c.field) {
      case AccountListField::Number:
        return reports::Cell{.kind = reports::Cell::Kind::Text, .text = entry.accountNumber};
      case AccountListField::Count: return reports::Cell{.kind = reports::Cell::Kind::Number, .number = entry.count};
      case AccountListField::Balance: return reports::Cell{.kind = reports::Cell::Kind::Text, .text = balance};
      case AccountListField::Sign:
        // Anything other than "-" shows as "+", an empty sign too.
        return reports::Cell{.kind = reports::Cell::Kind::Text, .text = entry.sign == "-" ? "-" : "+"};
    }
    return reports::Cell{};
  });
  // Without a line end, as writeAccountList may still add a note.
  return line;
}

// The directory has a file (or directory) called name that can be reached.
bool hasFile(const files::DirectoryNames& names, std::string_view name) {
  const auto host = names.find(name);
  struct stat st;
  // stat follows symbolic links, so a link whose target is gone counts as no file.
  return host && ::stat(host->c_str(), &st) == 0;
}

}  // namespace

FileRead readBookings(std::string_view path, const std::function<void(const account::Booking&)>& each) {
  files::RecordFile file(account::Booking::kSize);
  const FileRead opened = openRecords(file, path, account::Booking::kSize);
  if (opened.status != FileRead::Done) return opened;
  // One object serves all records: the reference given to each is overwritten by the next record,
  // so a caller must copy what it keeps.
  account::Booking booking;
  return readAll(file, opened, account::Booking::kSize, kMaxExportedBookings,
                 [&](std::span<const std::uint8_t> record) {
                   booking.read(record.first<account::Booking::kSize>());
                   each(booking);
                 });
}

FileRead writeCsv(std::string_view path, const CsvStyle& style, std::ostream& out) {
  BlockOutput output(out);
  output.text = csvHead(style);
  reports::BalanceSums sums;
  int position = 0;
  const FileRead read = readBookings(path, [&](const account::Booking& booking) {
    // Added before the row is made, so that its balance includes the booking itself: 100,00 in and
    // then 30,00 out show 100,00 and 70,00.
    sums.addRow(booking);
    appendCsvRow(output.text, style, {++position, booking, sums.balance()});
    output.lineDone();
  });
  // The head was set before the file was opened. With no row yet it still stands in output.text
  // and can be withdrawn, so a file that cannot be read gives no CSV; an account without bookings
  // keeps its head.
  if (read.status != FileRead::Done && position == 0) output.text.clear();
  return read;
}

FileRead writeStatement(std::string_view path, std::string_view number, std::string_view today, std::ostream& out) {
  BlockOutput output(out);
  reports::BalanceSums sums;
  int position = 0;
  // Stands in the closing lines when there is no booking; otherwise the last booking read replaces
  // it, whether or not it has the latest date.
  std::string lastDate(reports::kOpeningDate);
  const auto head = [&] {
    for (const std::string& line : reports::statementHeadLines(number, today, reports::kOpeningDate, 0, 0)) {
      output.line(line);
    }
  };
  const FileRead read = readBookings(path, [&](const account::Booking& booking) {
    // The head waits for the first booking, so that a file that cannot be opened writes nothing.
    if (position == 0) head();
    sums.addRow(booking);
    ++position;
    lastDate = booking.date;
    output.line(reports::statementBookingLine({position, booking, sums.balance()}));
  });
  // After a failure midway the closing lines are left out, as their balance would cover only part
  // of the account.
  if (read.status != FileRead::Done) return read;
  // An account without bookings never ran the callback, so its head is written here, before the
  // closing lines.
  if (position == 0) head();
  for (const std::string& line : reports::statementTailLines(lastDate, position, sums.balance())) output.line(line);
  return read;
}

FileRead writeAccountList(std::string_view dataPath, std::ostream& out) {
  files::RecordFile file(account::AccountListEntry::kSize);
  const FileRead opened = openRecords(file, std::string(dataPath) + std::string(account::kAccountListName),
                                      account::AccountListEntry::kSize);
  if (opened.status != FileRead::Done) return opened;
  BlockOutput output(out);
  output.text = accountListHeading();
  const files::DirectoryNames names(dataPath);  // one look at the directory for all entries
  return readAll(file, opened, account::AccountListEntry::kSize, account::kMaxListRecords,
                 [&](std::span<const std::uint8_t> record) {
                   account::AccountListEntry entry;
                   entry.read(record.first<account::AccountListEntry::kSize>());
                   // Only the columns are in code page 437; the notes below are literals and are
                   // added after the conversion.
                   std::string line = exportText(accountListLine(entry));
                   // The name comes back with dataPath in front, which is cut off below because
                   // the directory is searched by bare names. An entry with a note is still listed
                   // with its count and balance.
                   const auto fileName = account::accountFileName(dataPath, entry.accountNumber, false);
                   if (!fileName) {
                     line += "  (unzulässige Kontonummer)";
                   } else if (!hasFile(names, fileName->substr(dataPath.size()))) {
                     line += "  (keine Kontodatei)";
                   }
                   output.text += line;
                   output.text += '\n';
                   output.lineDone();
                 });
}

}  // namespace exporter
