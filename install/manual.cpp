/*
 * Reads the manual from the installer's source directory and shows it in a scrolling viewer or
 * prints it. readTextLines splits the file into lines, and readManualLines adds the path and the
 * message for a file too large. loadManual keeps the lines in Installer::manual, cut to the screen
 * width, and the viewer walks them by index. Printing reads the file afresh, so its lines are not
 * cut. Both ways end with the installer's menu drawn again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "files/record_file.h"
#include "install/installer.h"
#include "install/text_fields.h"
#include "toolkit/window.h"

namespace install {

namespace {

constexpr std::size_t kLineWidth = 80;
// One less than the 23 rows of the viewer's window (2 to 24): the line end after the last line
// needs a free row, or the window would scroll and lose its first line.
constexpr int kViewerRows = 22;
constexpr std::uint32_t kErrorMs = 1500;
constexpr std::uint8_t kEsc = 0x1B;

std::string manualPath(const Installer& in) { return in.sourceDirectory + std::string(kManualName); }

void manualMissing(Installer& in) {
  showMessage(in.pc, "FEHLER: DATEI " + std::string(kManualName) + " FEHLT!");
  in.pc.delay(kErrorMs);
}

// The line, and a line end unless it fills the row (the cursor has then
// gone on to the next row already).
void writeViewerLine(platform::TextScreen& t, const std::string& line) {
  t.write(line);
  if (line.size() != kLineWidth) t.write("\r\n");
}

enum class ManualRead { Read, Unreadable, TooLarge };

// The lines of the manual; one too long to be held is reported.
ManualRead readManualLines(Installer& in, std::vector<std::string>& lines) {
  const auto host = files::resolveHostPath(manualPath(in));
  if (!host) return ManualRead::Unreadable;
  // Reset first, so that an error left by an earlier call is not taken for a file too large.
  files::setLastDosError(0);
  if (readTextLines(*host, kMaxManualBytes, lines)) return ManualRead::Read;
  if (files::lastDosError() != files::dos::kInsufficientMemory) return ManualRead::Unreadable;
  showMessage(in.pc, files::dosErrorText());
  in.pc.delay(kErrorMs);
  return ManualRead::TooLarge;
}

}  // namespace

bool readTextLines(std::string_view path, std::size_t maxBytes, std::vector<std::string>& lines) {
  lines.clear();
  // Only a regular file, opened without waiting on a FIFO in its place.
  const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  if (fd < 0) return false;
  // Tested on the open descriptor, not on the path, so the file checked is the file read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !files::fitsIn(static_cast<long>(st.st_size), maxBytes)) {
    ::close(fd);
    return false;
  }
  std::FILE* f = fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return false;
  }
  std::string line;
  bool open = false;  // a line has begun
  for (int c; (c = std::fgetc(f)) != EOF && c != 0x1A;) {
    if (c == '\r' || c == '\n') {
      if (c == '\r') {
        // CR LF, a lone CR and a lone LF each end one line; a byte after CR that is not LF goes
        // back to be read as the next line's first.
        const int next = std::fgetc(f);
        if (next != '\n' && next != EOF) std::ungetc(next, f);
      }
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    } else {
      line.push_back(static_cast<char>(c));
      open = true;
    }
  }
  // A last line without a line end still counts, while a final line end adds no empty line:
  // "A\r\n" gives one line.
  if (open) lines.push_back(std::move(line));
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

bool loadManual(Installer& in) {
  showMessage(in.pc, "BITTE WARTEN: LADE DATEI..");
  in.pc.present();
  in.manual.clear();
  const std::string path = manualPath(in);
  if (!files::fileExists(path, files::kAllAttributes)) {
    manualMissing(in);
    drawInstallMenu(in);
    return false;
  }
  std::vector<std::string> lines;
  const ManualRead read = readManualLines(in, lines);
  if (read == ManualRead::TooLarge) {
    drawInstallMenu(in);
    return false;
  }
  // An unreadable file leaves the manual empty and the result true: the viewer then opens without
  // lines.
  if (read == ManualRead::Read) {
    for (std::string& line : lines) {
      // The viewer counts one row for each line; a line of 95 characters would wrap onto a second
      // row and upset the scrolling.
      if (line.size() > kLineWidth) line.resize(kLineWidth);
      in.manual.push_back(std::move(line));
    }
  }
  drawInstallMenu(in);
  return true;
}

namespace {

// The lines top to bottom of the manual are on the screen.
struct ManualViewer {
  Installer& in;
  int top = 0;
  int bottom = 0;
  bool closed = false;
  const std::string& line(int i) const { return in.manual[static_cast<std::size_t>(i)]; }
};

void scrollUp(ManualViewer& v) {
  if (v.top == 0) return;
  platform::TextScreen& t = v.in.pc.text;
  t.gotoXY(1, 1);
  // The lowest line moves down to row 23, where a later scrollDown writes the same line over it.
  t.insLine();
  --v.top, --v.bottom;
  writeViewerLine(t, v.line(v.top));
}

void scrollDown(ManualViewer& v) {
  if (v.bottom + 1 >= static_cast<int>(v.in.manual.size())) return;
  platform::TextScreen& t = v.in.pc.text;
  t.gotoXY(1, 23);
  ++v.top, ++v.bottom;
  // The line end, or the wrap of a full row, scrolls the window by one and leaves row 23 free
  // again.
  writeViewerLine(t, v.line(v.bottom));
}

const toolkit::KeyCommand<ManualViewer> kViewerKeys[] = {
    {toolkit::evEscape, toolkit::closeWindow<ManualViewer>},
    {toolkit::evUp, scrollUp},
    {toolkit::evDown, scrollDown},
};
const toolkit::WindowTable<ManualViewer> kViewerWindow{.keys = kViewerKeys,
                                                       .read = [](ManualViewer& v) { return readTextKey(v.in.pc); }};

}  // namespace

void showManual(Installer& in) {
  if (!loadManual(in)) return;
  platform::TextScreen& t = in.pc.text;
  t.window(1, 25, 80, 25);
  t.textBackground(textIndex(kBlue));
  t.textColor(textIndex(kCyan));
  t.write(" [PFEIL OBEN] & [PFEIL UNTEN] = SCROLLEN");
  t.gotoXY(65, 1);
  t.write("[ESC] = MENUE");
  t.window(1, 2, 80, 24);
  t.textBackground(textIndex(kLightGrey));
  t.textColor(textIndex(kBlack));
  t.clrScr();
  // bottom is the index of the last line shown: 100 lines give 21, 5 give 4, and none give -1,
  // with which the loop writes nothing and scrollDown returns at once.
  ManualViewer viewer{.in = in, .bottom = std::min(static_cast<int>(in.manual.size()), kViewerRows) - 1};
  for (int i = viewer.top; i <= viewer.bottom; ++i) writeViewerLine(t, viewer.line(i));
  toolkit::runWindow(viewer, kViewerWindow);
  drawInstallScreen(in);
  drawInstallMenu(in);
}

void printManual(Installer& in) {
  showMessage(in.pc, "BITTE WARTEN: DRUCKE..");
  in.pc.present();
  const std::string path = manualPath(in);
  platform::Printer& printer = in.pc.printer;
  std::vector<std::string> lines;
  if (!files::fileExists(path, files::kAllAttributes)) {
    manualMissing(in);
  } else if (!files::printerReady(printer)) {
    showMessage(in.pc, "FEHLER: DRUCKER NICHT BEREIT");
    in.pc.delay(kErrorMs);
  } else if (readManualLines(in, lines) == ManualRead::Read) {
    // One job: an empty line, then each line indented by four blanks, up to
    // the line during which Esc was pressed.
    std::string job = "\r\n";
    for (const std::string& line : lines) {
      // Takes at most one key for each line; a key other than Esc is dropped. Esc does not discard
      // the job: pressed at the third line, it still prints three.
      const bool stop = in.pc.keyWaiting() && in.pc.readBiosKey().ch == kEsc;
      job += "    " + line + "\r\n";
      if (stop) break;
    }
    if (!printer.printJob(job)) {
      showMessage(in.pc, "FEHLER: DRUCKER NICHT BEREIT");
      in.pc.delay(kErrorMs);
    }
  }
  drawInstallScreen(in);
  drawInstallMenu(in);
}

}  // namespace install
