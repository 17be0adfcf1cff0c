// INSTALL: copies the product files from its own directory into a target
// directory, shows and prints the manual and shows the contact address, on
// the 80 x 25 text screen.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace install {

// The product files, copied from entry i of the source names to entry i of
// the target names; empty entries are skipped. The build writes them from
// the program list.
inline constexpr std::size_t kFileCount = 10;
using FileNames = std::array<std::string_view, kFileCount>;
extern const FileNames kSourceNames;
extern const FileNames kTargetNames;

inline constexpr std::string_view kDefaultTarget = "C:\\KONTO\\";
inline constexpr std::string_view kManualName = "TALOBUCH.DOC";
inline constexpr int kBarLength = 48;

struct Installer {
  Installer(platform::Machine& machine, std::uint32_t seed) : pc(machine), random(seed) {}

  platform::Machine& pc;
  std::minstd_rand random;      // where the background's names stand
  std::string sourceDirectory;  // a program path (files/host_path.h) ending in the separator
  std::string targetDirectory;  // the same
  std::uint32_t bytesWritten = 0;
  std::uint32_t bytesExpected = 1;  // all source files together
  std::vector<std::string> manual;  // lines of at most 80 characters
};

// The program entry; always 0.
int runInstaller(platform::Machine& pc);

void drawInstallScreen(Installer& in);
void drawInstallMenu(Installer& in);
// Shows the menu entry (1-5) as selected or not.
void markMenuEntry(Installer& in, int entry, bool selected);

void installFiles(Installer& in);
bool copyProductFile(Installer& in, std::string_view sourceName, std::string_view targetName);
// The bar after the bytes written so far.
void drawProgress(Installer& in);
// The bytes of the product files in the source directory together (at least 1).
std::uint32_t sizeOfProductFiles(const Installer& in);

bool loadManual(Installer& in);
void showManual(Installer& in);
void printManual(Installer& in);
void showContactAddress(Installer& in);

// The manual is held in memory as a whole: a longer one is refused unread.
// 1 MiB is ten times the delivered manual and more than a DOS program had.
inline constexpr std::size_t kMaxManualBytes = 1 << 20;

// The lines of a text file, whole; Ctrl-Z ends the text. False when the
// file cannot be read, and with code 8 when it is longer than maxBytes.
bool readTextLines(std::string_view path, std::size_t maxBytes, std::vector<std::string>& lines);

}  // namespace install
