// A file of fixed-size records (a byte stream is a file of 1-byte records),
// opened and closed within one operation. Every failure returns false and
// leaves its DOS code for dosErrorText(), the same way for every call.
// Only regular files are opened, and without waiting: a FIFO, a device or a
// directory in the file's place is refused at once (code 5).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/dos_error.h"
#include "files/file_state.h"

namespace files {

class RecordFile {
 public:
  explicit RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool openRead(std::string_view path);
  // A read-only file is refused (code 5).
  bool openReadWrite(std::string_view path);
  // The same for a path of the host, used as it is.
  bool openHostRead(const std::string& hostPath);
  // Creates a new file at hostPath for reading and writing: never through an
  // existing name or link (code 80 when the name exists).
  bool createNewHost(const std::string& hostPath);

  // Reads the next record; span size is the record size. At the end of the
  // file, and for a short last record, false with code 30 (read fault).
  bool read(std::span<std::uint8_t> record);
  // Reads up to out.size() bytes from the position; the number read.
  std::size_t readSome(std::span<std::uint8_t> out);
  // The same, with the number read in done; false (code set) when a read
  // failed, the code left alone otherwise.
  bool readSome(std::span<std::uint8_t> out, std::size_t& done);

  // Writes at the position and moves past what it wrote.
  bool write(std::span<const std::uint8_t> bytes);
  bool append(std::span<const std::uint8_t> record);
  bool seek(long index);

  // Whole records in the file, or -1 on failure; a short tail does not count.
  long sizeInRecords();
  long sizeInBytes();  // -1 on failure
  // The written data has reached the disk.
  bool sync();
  // False when the last writes could not be completed.
  bool close();

  bool isOpen() const { return fd_ >= 0; }
  // The state of the open file; not existing when it cannot be had.
  FileState state() const;

 private:
  bool open(std::string_view path, int flags, FileOp op);
  bool openHost(const std::string& hostPath, int flags, FileOp op);
  bool fail(FileOp op);

  std::size_t recordSize_;
  int fd_ = -1;
  std::string hostPath_;
};

// How readRecords ended.
enum class ReadEnd {
  Complete,     // every record of the file was handed over
  ShortRecord,  // every whole record was handed over; a short one followed (code 30)
  Stopped,      // the callback asked to stop
  TooLarge,     // the file holds more than the records allowed; none was read (code 8)
  Failed,       // the file could not be opened or read (code kept)
};

// Reads the file at path record by record from its start and hands each
// record to each, which returns false to stop there. A file longer than
// maxRecords records is refused before anything of it is read.
ReadEnd readRecords(std::string_view path, std::size_t recordSize, std::size_t maxRecords,
                    const std::function<bool(std::span<const std::uint8_t>)>& each);
// The same over the bytes of a whole file already read.
ReadEnd forEachRecord(std::span<const std::uint8_t> bytes, std::size_t recordSize,
                      const std::function<bool(std::span<const std::uint8_t>)>& each);
// The same from the position of a file opened by the caller, which closes it.
ReadEnd readRecords(RecordFile& file, std::size_t recordSize, std::size_t maxRecords,
                    const std::function<bool(std::span<const std::uint8_t>)>& each);
// The longest file of at most maxRecords whole records and a short one
// after them (which readers report as such).
constexpr std::size_t maxFileBytes(std::size_t recordSize, std::size_t maxRecords) {
  return maxRecords * recordSize + recordSize - 1;
}
// A file of size bytes is no longer than maxBytes; otherwise false with
// code 8, as DOS said when memory could not take what was asked for.
bool fitsIn(long size, std::size_t maxBytes);
// The records of a list one after another, as their write() lays them out.
template <class Records>
std::vector<std::uint8_t> recordBytes(const Records& records) {
  using Record = typename Records::value_type;
  std::vector<std::uint8_t> bytes(records.size() * Record::kSize);
  std::size_t at = 0;
  for (const Record& r : records) {
    r.write(std::span<std::uint8_t, Record::kSize>(bytes.data() + at, Record::kSize));
    at += Record::kSize;
  }
  return bytes;
}

}  // namespace files
