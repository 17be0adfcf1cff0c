/*
 * Holds the last error code and translates in two directions: host errno values into DOS codes,
 * and codes into German texts. A failing operation stores its code with setLastDosError;
 * dosErrorText and dosErrorReason read it until another call overwrites it.
 */
#include "files/dos_error.h"

#include <cerrno>
#include <string_view>

#include "platform/cp437.h"

namespace files {

namespace {

// One value per thread: the text must be asked for on the thread whose operation failed.
thread_local int lastError = 0;

struct ErrorText {
  int code;
  std::string_view text;
};

// Texts with umlauts need the _cp suffix to be held in code page 437; plain ASCII texts are the
// same bytes either way.
constexpr ErrorText kTexts[] = {
    {2, "FEHLER: DATEI NICHT GEFUNDEN"},
    {3, "FEHLER: PFAD NICHT GEFUNDEN"},
    {4, "FEHLER: ZUVIELE DATEIEN GEÖFFNET"_cp},
    {5, "FEHLER: ZUGRIFF VERWEIGERT"},
    {8, "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp},
    {11, "FEHLER: FALSCHES FORMAT"},
    {13, "FEHLER: FALSCHE DATEN"},
    {15, "FEHLER: UNBEKANNTES LAUFWERK"},
    {16, "FEHLER: VERZEICHNIS DARF NICHT ENTFERNT WERDEN"},
    {18, "FEHLER: KEINE WEITEREN DATEIEN"},
    {19, "FEHLER: MEDIUM SCHREIBGESCHÜTZT"_cp},
    {21, "FEHLER: GERÄT NICHT BEREIT"_cp},
    {23, "FEHLER: CRC"},
    {24, "FEHLER: FALSCHE DATENLÄNGE"_cp},
    {27, "FEHLER: SEKTOR NICHT GEFUNDEN"},
    {29, "FEHLER: SCHREIBFEHLER"},
    {30, "FEHLER: LESEFEHLER"},
    {34, "FEHLER: DISKETTENWECHSEL"},
    {35, "FEHLER: FCB NICHT VERFÜGBAR"_cp},
    {80, "FEHLER: DATEI EXISTIERT BEREITS"},
    {82, "FEHLER: VERZEICHNIS KANN NICHT ERSTELLT WERDEN"},
};

}  // namespace

int lastDosError() { return lastError; }

void setLastDosError(int code) { lastError = code; }

std::string dosErrorText(int code) {
  for (const ErrorText& e : kTexts) {
    // Only the low byte counts, so 0x0102 finds the text of code 2.
    if (e.code == (code & 0xFF)) return std::string(e.text);
  }
  return "FEHLER: ALLGEMEINER FEHLER";
}

std::string dosErrorText() { return dosErrorText(lastError); }

std::string dosErrorReason() {
  constexpr std::string_view kPrefix = "FEHLER: ";
  std::string text = dosErrorText();
  if (text.starts_with(kPrefix)) text.erase(0, kPrefix.size());
  return text;
}

// The operation matters only for EEXIST, EIO and the group from ENOSPC to EMLINK. EIO gives 30
// while reading and 29 for every other operation. Codes 6, 17 and 31 have no entry in kTexts and
// show the general text.
int dosErrorOfErrno(int errnoValue, FileOp op) {
  switch (errnoValue) {
    case ENOENT: return dos::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos::kPathNotFound;
    case EMFILE:
    case ENFILE: return 4;  // too many open files
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return dos::kAccessDenied;
    case EEXIST: return op == FileOp::CreateNew ? 80 : dos::kAccessDenied;
    case EROFS: return 19;  // write-protected
    case EIO: return op == FileOp::Read ? dos::kReadFault : dos::kWriteFault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EMLINK: return op == FileOp::MakeDirectory ? 82 : dos::kWriteFault;  // 82: cannot make directory entry
    case ENXIO:
    case ENODEV: return 21;  // drive not ready
    case EXDEV: return 17;   // not the same device
    case EBADF: return dos::kInvalidHandle;
    default: return dos::kGeneralFailure;
  }
}

}  // namespace files
