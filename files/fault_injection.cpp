/*
 * Keeps one process-wide plan for a single fault, which arm replaces and allowStep consults.
 */
#include "files/fault_injection.h"

#include <unistd.h>

#include <cerrno>

namespace files::fault {

namespace {

struct Armed {
  int n = 0;  // 0: unarmed
  Effect effect = Effect::Fail;
  Step kind = Step::Any;
  int errnoValue = EIO;
  int ofKind = 0;
  int taken = 0;
};

Armed armed;

}  // namespace

void arm(int n, Effect effect, Step kind, int errnoValue) { armed = {n, effect, kind, errnoValue, 0, 0}; }

void disarm() { armed = {}; }

int stepsTaken() { return armed.taken; }

bool allowStep(Step step) {
  ++armed.taken;
  if (armed.n == 0 || (armed.kind != Step::Any && armed.kind != step)) return true;
  // Only steps of the armed kind advance this count: with n 2 and kind Write, the second write is
  // hit and later ones succeed.
  if (++armed.ofKind != armed.n) return true;
  // _exit runs no destructors and flushes no stdio buffers, much as a power loss would.
  if (armed.effect == Effect::EndRun) _exit(kEndRunExitCode);
  errno = armed.errnoValue;
  return false;
}

}  // namespace files::fault
