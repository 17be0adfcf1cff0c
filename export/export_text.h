// Texts of the account files as UTF-8 for other programs: code page 437,
// with the control characters shown as the pictures the screen font has for
// them, so that no control character reaches a spreadsheet or a terminal.
#pragma once

#include <string>
#include <string_view>

namespace exporter {

// Appends text in UTF-8 to out.
void appendExportText(std::string& out, std::string_view text);

std::string exportText(std::string_view text);

}  // namespace exporter
