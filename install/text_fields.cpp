/*
 * Writes the installer's messages, asks its yes/no questions and edits its input lines, all
 * through the one text screen of the machine. Window, colours and cursor are shared state there:
 * the message functions switch to the message row and select the work area again at their end, but
 * leave their colours set. The line editor selects no window; it draws from wherever the caller
 * has put the cursor.
 */
#include "install/text_fields.h"

#include "toolkit/window.h"

namespace install {

namespace {

constexpr int kMessageLeft = 16, kMessageRow = 16, kMessageRight = 64;
constexpr int kBlinkMs = 400;

void messageWindow(platform::Machine& pc) { pc.text.window(kMessageLeft, kMessageRow, kMessageRight, kMessageRow); }

// The message line cleared and the text on it, in the colour on light grey.
void writeMessageLine(platform::Machine& pc, TextColour textColour, std::string_view text) {
  pc.text.textBackground(textIndex(kLightGrey));
  pc.text.textColor(textIndex(textColour));
  messageWindow(pc);
  pc.text.clrScr();
  pc.text.write(text);
}

}  // namespace

void cursorOn(platform::Machine& pc) { pc.text.setCursorShape(0x0708); }

void cursorOff(platform::Machine& pc) { pc.text.setCursorShape(0xFFFF); }

// n must not be negative, as the cast would make it a huge count, and the blanks must not scroll
// the window, or the saved position would point at other text.
void clearChars(platform::Machine& pc, int n) {
  const int x = pc.text.whereX(), y = pc.text.whereY();
  pc.text.write(std::string(static_cast<std::size_t>(n), ' '));
  pc.text.gotoXY(x, y);
}

void workArea(platform::Machine& pc) { pc.text.window(14, 8, 66, 16); }

void clearWorkArea(platform::Machine& pc, TextColour textColour) {
  workArea(pc);
  pc.text.textBackground(textIndex(kLightGrey));
  pc.text.textColor(textIndex(textColour));
  pc.text.clrScr();
}

toolkit::EventCode readTextKey(platform::Machine& pc) {
  constexpr std::uint8_t kEnter = 0x0D, kEsc = 0x1B, kUp = 0x48, kDown = 0x50;
  const auto [ch, scan] = pc.readBiosKey();
  if (ch == kEnter) return toolkit::evEnter;
  if (ch == kEsc) return toolkit::evEscape;
  // The scan code counts only when there is no character: the keypad's 8 shares scan code 48h with
  // the up arrow but arrives as '8'.
  if (ch != 0) return toolkit::evNone;
  return scan == kUp ? toolkit::evUp : scan == kDown ? toolkit::evDown : toolkit::evNone;
}

void showMessage(platform::Machine& pc, std::string_view text) {
  writeMessageLine(pc, kBlue, text);
  workArea(pc);
}

namespace {

struct YesNoPrompt {
  platform::Machine& pc;
  bool answer = false;
  bool closed = false;
};

// J or N in either case; while no key waits, the hint blinks once.
toolkit::EventCode readAnswer(YesNoPrompt& p) {
  platform::Machine& pc = p.pc;
  if (pc.keyPressed()) {
    const std::uint8_t ch = pc.readBiosKey().ch;
    return ch == 'J' || ch == 'j' ? toolkit::evYes : ch == 'N' || ch == 'n' ? toolkit::evNo : toolkit::evNone;
  }
  // One blink takes 800 ms, and the keyboard is looked at only between blinks, so an answer can
  // take that long to show.
  pc.text.clrScr();
  pc.text.write("[J/N]");
  pc.delay(kBlinkMs);
  pc.text.clrScr();
  pc.text.write("[ / ]");
  pc.delay(kBlinkMs);
  return toolkit::evNone;
}

void answer(YesNoPrompt& p, bool yes) {
  p.answer = yes;
  p.closed = true;
}

const toolkit::KeyCommand<YesNoPrompt> kAnswers[] = {
    {toolkit::evYes, [](YesNoPrompt& p) { answer(p, true); }},
    {toolkit::evNo, [](YesNoPrompt& p) { answer(p, false); }},
};
const toolkit::WindowTable<YesNoPrompt> kYesNoPrompt{.keys = kAnswers, .read = readAnswer};

}  // namespace

bool askYesNoText(platform::Machine& pc, std::string_view question) {
  writeMessageLine(pc, kDarkBlue, question);
  // One blank stays between question and hint: a question of 20 characters fills columns 16 to 35,
  // and the hint starts at 37. The hint has its own window so that the clearing in readAnswer
  // spares the question.
  const int hintLeft = static_cast<int>(question.size()) + kMessageLeft + 1;
  pc.text.window(hintLeft, kMessageRow, hintLeft + 7, kMessageRow);
  YesNoPrompt prompt{.pc = pc};
  toolkit::runWindow(prompt, kYesNoPrompt);
  messageWindow(pc);
  pc.text.clrScr();
  workArea(pc);
  return prompt.answer;
}

std::string editTextLine(platform::Machine& pc, int width, fields::FieldKind kind, std::string_view initial) {
  const fields::EditRules rules{kind, false, false, false, false};
  fields::LineEdit edit(width, rules);
  const int x0 = pc.text.whereX(), y0 = pc.text.whereY();
  const auto showText = [&] {
    pc.text.gotoXY(x0, y0);
    pc.text.write(edit.text());
    // The blank wipes the character left over when the text has become one shorter.
    pc.text.write(" ");
    pc.text.gotoXY(x0 + edit.cursor(), y0);
  };
  cursorOn(pc);
  std::string start(initial);
  // Each round edits from start until a key ends it; a text that acceptText refuses begins another
  // round.
  for (;;) {
    pc.text.gotoXY(x0, y0);
    clearChars(pc, width);
    pc.text.write(start);
    edit.setInsert(false);
    edit.start(start, static_cast<int>(start.size()));
    showText();
    for (bool done = false; !done;) {
      const auto [ch, scan] = pc.readBiosKey();
      done = edit.key(ch, scan);
      // Leaves before showText, so the abort marker is never drawn; it still goes through
      // acceptText below.
      if (edit.text() == fields::kAbortMarker) break;
      // Blanks the whole field, since the single blank of showText covers only one lost character.
      if (ch == 0x0C) {
        pc.text.gotoXY(x0, y0);
        clearChars(pc, width);
      }
      showText();
    }
    // Copied before acceptText runs, so the next round starts from what was typed.
    const std::string typed = edit.text();
    if (fields::acceptText(edit.text(), kind)) break;
    start = typed;  // a rejected text stays in the field
  }
  cursorOff(pc);
  return edit.text();
}

}  // namespace install
