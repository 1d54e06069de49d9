/*
 * Swaps the running process for another program with execv. Path, file type and execute permission
 * are tested before the terminal is released; a failed test or exec turns its errno into a program
 * error through fail. startProgram supplies the directory, taken from /proc/self/exe.
 */
#include "common/devices/program_start.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/errors.hpp"

namespace common {

namespace {

int startErrorNumber(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR: return err::fileNotFound;
    case EMFILE:
    case ENFILE: return err::tooManyFiles;
    case ENOMEM: return err::outOfMemory;
    default: return err::pathFileAccessError;
    }
}

[[noreturn]] void fail(int e, const std::string& path) {
    raiseError(startErrorNumber(e), path + ": " + std::strerror(e));
}

}  // namespace

std::string programDirectory() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) raiseError(err::pathFileAccessError, "the running program file is unknown");
    // readlink writes no terminating null, so the length comes from n.
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    // A slash at index 0 means the root, where substr would give an empty string; "/opt/app/menu"
    // gives "/opt/app".
    return slash == 0 ? "/" : path.substr(0, slash);
}

void replaceProgram(Terminal& terminal, const Screen& screen, const std::string& directory,
                    const std::string& name) {
    std::string path = directory + (directory.ends_with('/') ? "" : "/") + name;

    // The checks that can be made while the terminal is still ours.
    int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) fail(errno, path);
    struct stat st {};
    int statRc = ::fstat(fd, &st);
    // Kept now because close may overwrite errno.
    int statErrno = errno;
    ::close(fd);
    if (statRc != 0) fail(statErrno, path);
    if (!S_ISREG(st.st_mode)) fail(EACCES, path);
    if (::access(path.c_str(), X_OK) != 0) fail(errno, path);

    terminal.release();
    // exec discards unwritten stdio buffers, so they are flushed first.
    std::fflush(nullptr);
    char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
    ::execv(path.c_str(), argv);
    // Reached only when execv failed; show may change errno.
    int e = errno;
    terminal.show(screen);
    fail(e, path);
}

void startProgram(Console& console, const std::string& name) {
    replaceProgram(console.terminal(), console.screen(), programDirectory(), name);
}

}  // namespace common
