// Failures carry the error number that the student is told to look up.
#pragma once

#include <exception>
#include <string>

namespace common {

// Error numbers shared by both programs.
namespace err {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int divisionByZero = 11;
inline constexpr int typeMismatch = 13;  // a score file that is not what the tutor writes
inline constexpr int outOfStringSpace = 14;
inline constexpr int printerTimeout = 24;
inline constexpr int printerFault = 25;
inline constexpr int outOfPaper = 27;
inline constexpr int internalError = 51;
inline constexpr int badFileNumber = 52;
inline constexpr int fileNotFound = 53;
inline constexpr int badFileMode = 54;
inline constexpr int fileAlreadyOpen = 55;
inline constexpr int deviceIoError = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int badFileName = 64;
inline constexpr int tooManyFiles = 67;
inline constexpr int deviceUnavailable = 68;
inline constexpr int permissionDenied = 70;
inline constexpr int diskNotReady = 71;
inline constexpr int diskMediaError = 72;
inline constexpr int pathFileAccessError = 75;
inline constexpr int pathNotFound = 76;
}  // namespace err

// The one exception type of a failed operation; the error trap of each program catches it.
class ProgramError : public std::exception {
public:
    explicit ProgramError(int number, std::string detail = {});
    int number() const noexcept { return number_; }
    const std::string& detail() const noexcept { return detail_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int number_;
    std::string detail_;
    std::string message_;
};

[[noreturn]] void raiseError(int number, std::string detail = {});

// The error number for a failed system call on a file, from its errno value.
int fileErrorNumber(int errnoValue);

// Raises the error number that errno stands for.
[[noreturn]] void raiseFileError(int errnoValue, const std::string& what);

// The number of any exception that reaches an error trap.
int errorNumberOf(const std::exception& e);

}  // namespace common
