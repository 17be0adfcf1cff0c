// The account files and KONTO.LST of a data directory written out for other
// programs, read as they are on disk: opened for reading only, never
// changed, and streamed booking by booking, so an account of any length
// takes the same memory.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "account/booking.h"
#include "export/csv_rows.h"

namespace exporter {

// How reading a file ended.
struct FileRead {
  enum Status {
    Done,
    NotFound,    // no such file
    NotAFile,    // a directory, device or pipe
    Malformed,   // its length is not a whole number of records
    Unreadable,  // it could not be opened or read (DOS code kept)
  } status = Done;
  long size = 0;  // its length in bytes, once known
};

// Hands every booking of the account file at path to each, in file order.
// Nothing is handed over from a file that is not whole records.
FileRead readBookings(std::string_view path, const std::function<void(const account::Booking&)>& each);

// The account file as CSV in the style.
FileRead writeCsv(std::string_view path, const CsvStyle& style, std::ostream& out);

// The account file as one statement of all its bookings, the lines of the
// printed statement in UTF-8, each ended by a line feed.
FileRead writeStatement(std::string_view path, std::string_view number, std::string_view today, std::ostream& out);

// The entries of KONTO.LST in the data directory, one line each with the
// number of bookings and the balance when last saved, and a note where the
// account file is missing.
FileRead writeAccountList(std::string_view dataPath, std::ostream& out);

}  // namespace exporter
