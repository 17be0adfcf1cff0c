// Which file a name holds and how it was last written, to tell whether it
// changed since it was read.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace files {

struct FileState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const FileState&) const = default;
};

inline FileState fileStateOf(const struct stat& st) {
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          static_cast<long>(st.st_mtim.tv_sec),
          static_cast<long>(st.st_mtim.tv_nsec)};
}

}  // namespace files
