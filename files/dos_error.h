// DOS extended error codes: the code of the last failed file operation, the
// German text of a code, and how host errno values become codes.
#pragma once

#include <string>

namespace files {

// The code of the last failed file operation (0 before any failure). Every
// file service sets it when it fails and leaves it alone when it succeeds,
// as DOS does with its extended error information.
int lastDosError();
void setLastDosError(int code);

// "FEHLER: ..." for the code; codes without a text of their own give
// "FEHLER: ALLGEMEINER FEHLER". Code 8 (a file too large to be held) gives
// the programs' capacity text.
std::string dosErrorText(int code);
// The text of lastDosError().
std::string dosErrorText();
// The same without its "FEHLER: ", to follow a message's own "FEHLER: NAME: ".
std::string dosErrorReason();

// What the host call was doing when it failed; some errno values mean
// different DOS errors for different calls.
enum class FileOp { Open, Create, CreateNew, Read, Write, Rename, Delete, MakeDirectory };

// The DOS code of a host errno value. A missing file (ENOENT) gives 2 here;
// the file services make it 3 when a directory of the path is missing.
int dosErrorOfErrno(int errnoValue, FileOp op);

// DOS codes the file services set themselves.
namespace dos {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
// A file larger than its format allows: more than the program may hold.
inline constexpr int kInsufficientMemory = 8;
// A file that is not a whole number of its records.
inline constexpr int kInvalidFormat = 11;
inline constexpr int kUnknownDrive = 15;
inline constexpr int kNoMoreFiles = 18;
inline constexpr int kSeekError = 25;
inline constexpr int kWriteFault = 29;
inline constexpr int kReadFault = 30;
inline constexpr int kGeneralFailure = 31;
}  // namespace dos

}  // namespace files
