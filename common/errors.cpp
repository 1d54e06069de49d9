/*
 * Turns failures of different kinds into one set of error numbers: errno values when they are
 * raised, through raiseFileError() and ProgramError, and other exceptions at the trap, through
 * errorNumberOf().
 */
#include "common/errors.hpp"

#include <cerrno>
#include <new>
#include <stdexcept>

namespace common {

// message_ is built from detail_, not from the moved-from parameter, so it must stay declared
// after detail_. Number 53 with detail A gives "error 53: A".
ProgramError::ProgramError(int number, std::string detail)
    : number_(number), detail_(std::move(detail)),
      message_("error " + std::to_string(number) + (detail_.empty() ? "" : ": " + detail_)) {}

void raiseError(int number, std::string detail) { throw ProgramError(number, std::move(detail)); }

int fileErrorNumber(int e) {
    switch (e) {
    case ENOENT: return err::fileNotFound;
    case ENOTDIR: return err::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::permissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::diskFull;
    case EMFILE:
    case ENFILE: return err::tooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return err::badFileName;
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case EBUSY:
    case ELOOP: return err::pathFileAccessError;
    case EIO: return err::deviceIoError;
    case ENXIO:
    case ENODEV: return err::deviceUnavailable;
    case EBADF: return err::badFileNumber;
    case ENOMEM: return err::outOfMemory;
    // Unlisted values, 0 included, still yield a number.
    default: return err::deviceIoError;
    }
}

void raiseFileError(int errnoValue, const std::string& what) {
    raiseError(fileErrorNumber(errnoValue), what);
}

int errorNumberOf(const std::exception& e) {
    // ProgramError comes first as it carries its own number; an unrecognised exception gives 51.
    if (auto* p = dynamic_cast<const ProgramError*>(&e)) return p->number();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return err::outOfMemory;
    if (dynamic_cast<const std::length_error*>(&e)) return err::outOfStringSpace;
    return err::internalError;
}

}  // namespace common
