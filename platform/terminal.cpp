/*
 * Turns code page 437 text into bytes for the terminal and hands them to a sink, by default
 * standard output, flushed after each piece. Control bytes are escaped first, the result becomes
 * UTF-8, and iconv recodes it where the codeset is another one. The clear sequence goes to the
 * sink directly, since escaping would spoil it.
 */
#include "platform/terminal.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

std::string localeCodeset() {
  // Without this call the codeset would be that of the "C" locale a process starts in.
  std::setlocale(LC_CTYPE, "");
  return nl_langinfo(CODESET);
}

// Control bytes other than the line feed as "\x1B": a text taken from a
// file (a path, an account number) cannot drive the terminal.
std::string controlsEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that characters from 0x80 up pass instead of comparing as negative and being
    // escaped.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte != 0x7F) || c == '\n') {
      out.push_back(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    }
  }
  return out;
}

}  // namespace

Terminal::Terminal()
    : Terminal(
          [](std::string_view bytes) {
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
            std::fflush(stdout);
          },
          isatty(STDOUT_FILENO) != 0) {}

Terminal::Terminal(Sink sink, bool isTty, std::string codeset)
    : sink_(std::move(sink)), isTty_(isTty), codeset_(codeset.empty() ? localeCodeset() : std::move(codeset)) {}

std::string Terminal::encode(std::string_view text) const {
  std::string utf8 = cp437::toUtf8(controlsEscaped(text));
  if (codeset_ == "UTF-8") return utf8;
  // Other encodings through iconv, with transliteration where a character is missing.
  iconv_t cd = iconv_open((codeset_ + "//TRANSLIT").c_str(), "UTF-8");
  // An encoding iconv does not know gets the UTF-8 text unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
  std::string out(utf8.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* o = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1)) break;
    // Ends on a truncated sequence or a full buffer; what was converted so far is still returned.
    if (errno != EILSEQ || outLeft == 0) break;
    std::size_t skipped = 0;  // a character the encoding lacks becomes "?"
    cp437::decodeUtf8(std::string_view(in, inLeft), skipped);
    in += skipped, inLeft -= skipped;
    *o++ = '?', --outLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

void Terminal::clearScreen() {
  if (isTty_) sink_("\033[H\033[2J");
}

void Terminal::write(std::string_view text) { sink_(encode(text)); }

void Terminal::writeLine(std::string_view text) {
  write(text);
  sink_("\n");
}

}  // namespace platform
