// A test seam in the file services: the n-th step that changes the disk
// (creating, writing, syncing, renaming, linking or deleting) fails as the
// disk would fail it, or the process ends right before it, as when the
// machine loses power there. Unarmed, every step simply happens.
#pragma once

namespace files::fault {

enum class Step { Any, Create, Write, Sync, Rename, Link, Delete };

enum class Effect {
  Fail,    // the step fails with an I/O error and changes nothing
  EndRun,  // the process ends at once with kEndRunExitCode, the step not done
};

inline constexpr int kEndRunExitCode = 86;

// From now on the n-th step (1-based) of the kind has the effect (a failure
// with the host error errnoValue); the steps are counted from this call.
void arm(int n, Effect effect, Step kind = Step::Any, int errnoValue = 5 /* EIO */);
// No step fails; the count starts again.
void disarm();
// Steps of any kind since the last arm or disarm.
int stepsTaken();

// Called by the file services right before a step: false when the step is
// to fail (errno is then set).
bool allowStep(Step step);

}  // namespace files::fault
