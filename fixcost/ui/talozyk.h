// TALOZYK: its process-wide state and the card file it keeps (its entry is
// in fixcost/ui/entry.h).
#pragma once

#include <string>

#include "fixcost/card_file.h"
#include "fixcost/card_list.h"
#include "fixcost/ui/card_session.h"
#include "platform/machine.h"
#include "program/context.h"

namespace fixcost {

struct Talozyk : program::Context {
  // The toolkit gets TALOZYK's tables.
  explicit Talozyk(platform::Machine& machine);

  CardList cards;
  // The card file as it was loaded or last written: a save asks before it
  // replaces a file that changed since (another TALOZYK saved it).
  CardFileOrigin cardFile;
  CardSession session{ui, cards, cardFile, settings};
};

// The whole card screen but the key legend, the status line and the date
// panel, every field empty.
void drawCardScreen(Talozyk& t);

// Reads TALOZYK.DAT of the data directory into the empty list and shows
// what went wrong.
void loadCardFile(Talozyk& t);
// Writes the cards to TALOZYK.DAT and releases them; false, with the
// reason shown and the cards kept, when they could not be written or the
// user did not want to replace a file changed since it was loaded.
bool saveCardFile(Talozyk& t);

}  // namespace fixcost
