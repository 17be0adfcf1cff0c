// SWIFT MT940 account statements as German banks write them: the fields
// :20: :25: :28C: :60F: :61: :86: :62F:, with the structured :86: of
// German banks (a three-digit transaction code, then ?00 booking text,
// ?20-?29 and ?60-?63 purpose, ?30 bank code, ?31 account, ?32-?33 name).
#pragma once

#include <string_view>

#include "bankimport/statement.h"

namespace bankimport {

// True when the text has the fields of such a statement.
bool looksLikeMt940(std::string_view content);

// The statements of the text (UTF-8); each :61: becomes one entry.
ReadResult readMt940(std::string_view content);

}  // namespace bankimport
