// The text-mode fields and prompts of the installer: the message line, the
// yes/no prompt with its blinking hint, the line editor for a path and the
// text cursor. Every one writes through text windows and sets the work area
// (14,8,66,16) again before it returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "text/line_editor_keys.h"
#include "toolkit/event_codes.h"

namespace install {

// The text-mode colours the installer writes with. Colour 4 shows dark blue
// while the installer runs.
enum class TextColour : std::uint8_t { kBlack = 0, kBlue = 1, kCyan = 3, kDarkBlue = 4, kLightGrey = 7, kWhite = 15 };
using enum TextColour;
constexpr int textIndex(TextColour c) { return static_cast<int>(c); }

void cursorOn(platform::Machine& pc);   // an underline in scan lines 7 and 8
void cursorOff(platform::Machine& pc);  // hidden
// Writes n blanks from the cursor and puts the cursor back.
void clearChars(platform::Machine& pc, int n);
// Selects the work area of the installer's main box.
void workArea(platform::Machine& pc);
// Selects it and clears it to light grey, for text in the colour.
void clearWorkArea(platform::Machine& pc, TextColour textColour);

// The next key as the installer's windows take it: Enter, Esc and the up
// and down arrows; evNone for every other key.
toolkit::EventCode readTextKey(platform::Machine& pc);

// The message line (16,16,64,16): cleared, then the text in blue on light
// grey.
void showMessage(platform::Machine& pc, std::string_view text);

// The question on the message line and "[J/N]" blinking after it until "J"
// or "N" is typed (either case); the line is cleared again.
bool askYesNoText(platform::Machine& pc, std::string_view question);

// Edits a line of at most width characters at the text cursor, starting
// with the cursor after the initial text. Returns the accepted text, or the
// abort marker on Esc.
std::string editTextLine(platform::Machine& pc, int width, fields::FieldKind kind, std::string_view initial);

}  // namespace install
