/*
 * Checks the two ways a failure gets its program error number: fileErrorNumber takes an errno
 * value, and errorNumberOf takes an exception.
 */
#include "common/errors.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>

using namespace common;

TEST(Errors, SystemFileErrorsMapToTheirNumbers) {
    struct Case { int errnoValue; int number; };
    // Several causes may share one number: EACCES, EPERM and EROFS all give 70.
    const Case cases[] = {
        {ENOENT, 53}, {EACCES, 70}, {EPERM, 70}, {EROFS, 70}, {ENOSPC, 61}, {EDQUOT, 61},
        {EMFILE, 67}, {ENFILE, 67}, {ENAMETOOLONG, 64}, {ENOTDIR, 76}, {EIO, 57}, {EISDIR, 75},
        {ENXIO, 68}, {EBADF, 52},
    };
    for (const auto& c : cases) EXPECT_EQ(fileErrorNumber(c.errnoValue), c.number) << c.errnoValue;
}

TEST(Errors, EveryExceptionHasANumber) {
    EXPECT_EQ(errorNumberOf(ProgramError(25)), 25);
    EXPECT_EQ(errorNumberOf(std::bad_alloc()), err::outOfMemory);
    EXPECT_EQ(errorNumberOf(std::length_error("x")), err::outOfStringSpace);
    // A plain runtime_error carries no number, so it counts as an internal error.
    EXPECT_EQ(errorNumberOf(std::runtime_error("x")), err::internalError);
    EXPECT_STREQ(ProgramError(53, "S.ZOR").what(), "error 53: S.ZOR");
}
