// Runs a piece of a test in a child process, for what must happen in a
// process of its own: a run that ends in the middle (the fault seam's
// EndRun), or two programs at the same time.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace testing_support {

// Starts body in a child, which ends with the code body returns; the
// child's process id.
inline pid_t startChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  if (pid < 0) std::abort();
  return pid;
}

// The exit code of the child, or -1 when it did not end normally.
inline int waitForChild(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

inline int runInChild(const std::function<int()>& body) { return waitForChild(startChild(body)); }

}  // namespace testing_support
