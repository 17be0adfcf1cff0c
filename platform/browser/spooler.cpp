// A browser tab starts no programs: a job for the spooler fails as on a
// printer that is not ready. The page hands LPT1.TXT to the print dialog.
#include "platform/print_spooler.h"

namespace platform {

bool sendToSpooler(const SpoolerSettings&, std::string_view, std::string_view) { return false; }

}  // namespace platform
