/*
 * Wraps a POSIX descriptor for reading and writing fixed-size records, and walks whole files
 * record by record. The open functions go through openHost, which first closes what was open;
 * failures set the DOS code where they happen. Reads, writes and seeks share the descriptor's
 * position, while the size functions leave it alone. readRecords checks the size first, then fills
 * blocks with readSome and lets forEachRecord cut them into records.
 */
#include "files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <vector>

#include "files/fault_injection.h"
#include "files/host_path.h"

namespace files {

namespace {

// The size of the blocks readRecords reads.
constexpr std::size_t kReadBlockBytes = 64 * 1024;

}  // namespace

RecordFile::~RecordFile() { close(); }

bool RecordFile::fail(FileOp op) { return failWithErrno(errno, op, hostPath_); }

bool RecordFile::open(std::string_view path, int flags, FileOp op) {
  close();
  const auto host = resolveHostPath(path);
  if (!host) return false;
  return openHost(*host, flags, op);
}

bool RecordFile::openHost(const std::string& hostPath, int flags, FileOp op) {
  close();
  hostPath_ = hostPath;
  if ((flags & O_ACCMODE) != O_RDONLY) {
    struct stat st;
    if (stat(hostPath_.c_str(), &st) == 0 && isReadOnly(st)) return failWith(dos::kAccessDenied);
  }
  if ((flags & O_CREAT) != 0 && !fault::allowStep(fault::Step::Create)) return fail(op);
  // O_NONBLOCK keeps the open from waiting at a FIFO. The type is checked on the opened
  // descriptor, so the name cannot come to mean another file in between.
  fd_ = ::open(hostPath_.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) return fail(op);
  struct stat st;
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return failWith(dos::kAccessDenied);
  }
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  return true;
}

bool RecordFile::openHostRead(const std::string& hostPath) { return openHost(hostPath, O_RDONLY, FileOp::Open); }

bool RecordFile::createNewHost(const std::string& hostPath) {
  return openHost(hostPath, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, FileOp::CreateNew);
}

bool RecordFile::openRead(std::string_view path) { return open(path, O_RDONLY, FileOp::Open); }

bool RecordFile::openReadWrite(std::string_view path) { return open(path, O_RDWR, FileOp::Open); }

std::size_t RecordFile::readSome(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  readSome(out, done);
  return done;
}

bool RecordFile::readSome(std::span<std::uint8_t> out, std::size_t& done) {
  done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd_, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(FileOp::Read);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool RecordFile::read(std::span<std::uint8_t> record) {
  assert(record.size() == recordSize_);
  if (fd_ < 0) return failWith(dos::kInvalidHandle);
  const int before = lastDosError();
  const std::size_t n = readSome(record);
  if (n == record.size()) return true;
  // This readSome returns only a count: 0 bytes with the code unchanged is taken as the end of the
  // file, and part of a record is a read fault too.
  if (lastDosError() == before || n > 0) setLastDosError(dos::kReadFault);
  return false;
}

bool RecordFile::write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return failWith(dos::kInvalidHandle);
  std::size_t done = 0;
  // A write may take only part of the bytes, so the rest is offered again. After a failure the
  // part already written stays in the file.
  while (done < bytes.size()) {
    const ssize_t n =
        fault::allowStep(fault::Step::Write) ? ::write(fd_, bytes.data() + done, bytes.size() - done) : -1;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(FileOp::Write);
    if (n == 0) return failWith(dos::kWriteFault);
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The count rounds down, so a short tail is overwritten: with 100-byte records and 250 bytes, the
// new record starts at offset 200 and the file ends at 300.
bool RecordFile::append(std::span<const std::uint8_t> record) {
  const long records = sizeInRecords();
  return records >= 0 && seek(records) && write(record);
}

bool RecordFile::seek(long index) {
  if (fd_ < 0) return failWith(dos::kInvalidHandle);
  if (index < 0) return failWith(dos::kSeekError);
  if (lseek(fd_, static_cast<off_t>(index) * static_cast<off_t>(recordSize_), SEEK_SET) < 0) return fail(FileOp::Read);
  return true;
}

long RecordFile::sizeInBytes() {
  struct stat st;
  if (fd_ < 0) {
    failWith(dos::kInvalidHandle);
    return -1;
  }
  if (fstat(fd_, &st) != 0) {
    fail(FileOp::Read);
    return -1;
  }
  return static_cast<long>(st.st_size);
}

long RecordFile::sizeInRecords() {
  const long bytes = sizeInBytes();
  return bytes < 0 ? -1 : bytes / static_cast<long>(recordSize_);
}

FileState RecordFile::state() const {
  struct stat st;
  return fd_ >= 0 && fstat(fd_, &st) == 0 ? fileStateOf(st) : FileState{};
}

bool RecordFile::sync() {
  if (fd_ < 0) return failWith(dos::kInvalidHandle);
  if (!fault::allowStep(fault::Step::Sync) || fsync(fd_) != 0) return fail(FileOp::Write);
  return true;
}

bool RecordFile::close() {
  if (fd_ < 0) return true;
  const int result = ::close(fd_);
  // Cleared before the result is checked, so a failed close is not repeated on a number that may
  // by then belong to another file.
  fd_ = -1;
  if (result != 0 && errno != EINTR) return fail(FileOp::Write);
  return true;
}

// size must not be negative: -1 would turn into a huge unsigned number, so callers test for
// failure first.
bool fitsIn(long size, std::size_t maxBytes) {
  return static_cast<unsigned long>(size) <= maxBytes || failWith(dos::kInsufficientMemory);
}

ReadEnd readRecords(std::string_view path, std::size_t recordSize, std::size_t maxRecords,
                    const std::function<bool(std::span<const std::uint8_t>)>& each) {
  RecordFile file(recordSize);
  if (!file.openRead(path)) return ReadEnd::Failed;
  return readRecords(file, recordSize, maxRecords, each);
}

ReadEnd readRecords(RecordFile& file, std::size_t recordSize, std::size_t maxRecords,
                    const std::function<bool(std::span<const std::uint8_t>)>& each) {
  const long size = file.sizeInBytes();
  if (size < 0) return ReadEnd::Failed;
  // With 100-byte records and a limit of 3, 399 bytes pass and 400 are refused.
  if (!fitsIn(size, maxFileBytes(recordSize, maxRecords))) return ReadEnd::TooLarge;
  // Whole records in blocks of about 64 KB: one read for many records.
  std::vector<std::uint8_t> block(std::max<std::size_t>(1, kReadBlockBytes / recordSize) * recordSize);
  // The block holds whole records, so none straddles two blocks: 100-byte records go 655 to a
  // block, 65500 bytes. A record above 64 KB gets a block of its own size.
  for (;;) {
    std::size_t n = 0;
    if (!file.readSome(block, n)) return ReadEnd::Failed;
    const ReadEnd end = forEachRecord(std::span<const std::uint8_t>(block.data(), n), recordSize, each);
    // A file that exactly fills its last block takes one more read, which gives 0 bytes and ends
    // as Complete. After Stopped the position is behind the block, not behind the last record
    // handed over.
    if (end != ReadEnd::Complete || n < block.size()) return end;  // readSome stops short only at the end
  }
}

ReadEnd forEachRecord(std::span<const std::uint8_t> bytes, std::size_t recordSize,
                      const std::function<bool(std::span<const std::uint8_t>)>& each) {
  std::size_t at = 0;
  // 250 bytes in records of 100 give two calls; at is then 200, and the 50 left make a
  // ShortRecord.
  for (; at + recordSize <= bytes.size(); at += recordSize) {
    if (!each(bytes.subspan(at, recordSize))) return ReadEnd::Stopped;
  }
  if (at == bytes.size()) return ReadEnd::Complete;
  setLastDosError(dos::kReadFault);
  return ReadEnd::ShortRecord;
}

}  // namespace files
