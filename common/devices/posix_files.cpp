#include "common/devices/posix_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "common/devices/posix_handles.hpp"
#include "common/errors.hpp"

namespace common {

namespace {

// Termination signals are held (SignalsHeld) across the link and rename of a commit, so a
// file is never left half in place (a linked temporary name without the rename after it).
constexpr const char* tempPrefix = ".meridox-";  // short, so no legal name becomes too long

// A name for a temporary file beside the target that is not in use, as the pattern that
// mkostemp and our own linking fill in.
std::string tempName() {
    static unsigned counter = 0;
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned long v = (static_cast<unsigned long>(::getpid()) << 16) ^ (++counter * 2654435761u) ^
                      static_cast<unsigned long>(::time(nullptr));
    std::string name = tempPrefix;
    for (int i = 0; i < 6; ++i, v /= 36) name += digits[v % 36];
    return name;
}

// Whether the student may write an existing file, as the system would judge it for an
// ordinary user: root passes every check, so for root a file with no write bit at all
// counts as read-only.
bool mayReplace(const std::string& name, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

// The folder a name of a file stands in: "." for a name without a path.
std::string folderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// A temporary name in the folder of `name`, so that the rename stays in one folder.
std::string tempBeside(const std::string& name, const std::string& base) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? base : name.substr(0, slash + 1) + base;
}

// Removes the temporary files of earlier saves in `folder` that were cut off between the
// link and the rename (a kill at that moment): names of our pattern, plain files of this
// user, older than a few seconds and locked by no writer. Every writer holds a lock on
// its file until it is done, so a save still running elsewhere keeps its file.
[[maybe_unused]] void removeLeftovers(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;  // the save itself reports what is wrong with the folder
    const size_t patternLength = std::strlen(tempPrefix) + 6;
    const int dirFd = ::dirfd(dir.get());
    while (dirent* e = ::readdir(dir.get())) {
        const std::string name = e->d_name;
        if (name.size() != patternLength || name.rfind(tempPrefix, 0) != 0) continue;
        FileDescriptor fd(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) continue;
        struct stat opened {}, named {};
        if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) continue;
        if (::time(nullptr) - opened.st_mtime < 5) continue;  // a save may be just starting
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a running save holds it
        // Still the same file under that name: remove it.
        if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev)
            ::unlinkat(dirFd, name.c_str(), 0);
    }
}

void syncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // best effort: the file is already in place
}

// Writes a file without a name (O_TMPFILE) where the file system allows it, so that no way
// out before commit() leaves anything behind; elsewhere into a hidden temporary file that
// the destructor removes. commit() gives the file its name in place of any old one.
class PosixWriter : public FileWriter {
public:
    // `name` is the name on disk, `shown` the program's own for its error reports.
    PosixWriter(std::string name, std::string shown, std::string temp, int fd)
        : name_(std::move(name)), shown_(std::move(shown)), temp_(std::move(temp)), fd_(fd) {}
    ~PosixWriter() override {
        fd_.reset();
        if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    }
    void write(std::string_view bytes) override {
        buffer_.append(bytes);
        if (buffer_.size() >= 65536) flush();
    }
    void commit() override {
        flush();
        if (::fsync(fd_.get()) != 0) raiseFileError(errno, shown_);
        SignalsHeld held;
        if (temp_.empty()) linkAnonymous();
        if (::rename(temp_.c_str(), name_.c_str()) != 0) {
            const int e = errno;
            ::unlink(temp_.c_str());
            temp_.clear();
            raiseFileError(e, shown_);
        }
        committed_ = true;
        const int fd = fd_.release();
        if (::close(fd) != 0 && errno != EINTR) raiseFileError(errno, shown_);
        syncFolder(folderOf(name_));
    }
    bool commitIfAbsent() override {
        flush();
        if (::fsync(fd_.get()) != 0) raiseFileError(errno, shown_);
        SignalsHeld held;
        // A link never replaces a file: the name is taken only where none exists.
        int rc;
        if (temp_.empty()) {
            const std::string path = "/proc/self/fd/" + std::to_string(fd_.get());
            rc = ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name_.c_str(), AT_SYMLINK_FOLLOW);
        } else {
            rc = ::link(temp_.c_str(), name_.c_str());
        }
        if (rc != 0) {
            const int e = errno;
            if (e == EEXIST) return false;  // the destructor drops the new file
            raiseFileError(e, shown_);
        }
        if (!temp_.empty()) ::unlink(temp_.c_str());
        committed_ = true;
        const int fd = fd_.release();
        if (::close(fd) != 0 && errno != EINTR) raiseFileError(errno, shown_);
        syncFolder(folderOf(name_));
        return true;
    }

private:
    // Gives the unnamed file a temporary name beside the target.
    void linkAnonymous() {
        const std::string path = "/proc/self/fd/" + std::to_string(fd_.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string temp = tempBeside(name_, tempName());
            if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temp_ = std::move(temp);
                return;
            }
            if (errno != EEXIST) raiseFileError(errno, shown_);
        }
        raiseFileError(EEXIST, shown_);
    }
    void flush() {
        size_t done = 0;
        while (done < buffer_.size()) {
            ssize_t n = ::write(fd_.get(), buffer_.data() + done, buffer_.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                raiseFileError(errno, shown_);
            }
            done += static_cast<size_t>(n);
        }
        buffer_.clear();
    }

    std::string name_, shown_, temp_;
    FileDescriptor fd_;
    std::string buffer_;
    bool committed_ = false;
};

}  // namespace

std::string PosixFileSystem::readFile(const std::string& name, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    FileDescriptor fd(::open(onDisk(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) raiseFileError(errno, name);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) raiseFileError(errno, name);
    if (!S_ISREG(st.st_mode)) raiseError(err::pathFileAccessError, name + ": not a regular file");
    std::string content;
    char buf[65536];
    while (content.size() <= limit) {
        const size_t left = limit - content.size();  // one byte more tells a longer file
        const size_t room = left < sizeof buf ? left + 1 : sizeof buf;
        ssize_t n = ::read(fd.get(), buf, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseFileError(errno, name);
        }
        if (n == 0) break;
        content.append(buf, static_cast<size_t>(n));
    }
    return content;
}

std::unique_ptr<FileWriter> PosixFileSystem::createFile(const std::string& shownName) {
    const std::string name = onDisk(shownName);
    if (name.size() > NAME_MAX) raiseError(err::badFileName, shownName);
    // A new file gets the usual permissions; one that replaces a file of the student's own
    // keeps that file's. A file the student may not write is not replaced.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) raiseError(err::pathFileAccessError, shownName + ": not a regular file");
        if (!mayReplace(name, st)) raiseError(err::permissionDenied, shownName + ": the file is read-only");
        if (st.st_uid == ::geteuid()) mode = st.st_mode & 07777;
    }

    std::string temp;
    int fd = -1;
    if (anonymousFiles_ && ::access("/proc/self/fd", X_OK) == 0) {
        fd = ::open(folderOf(name).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        // EISDIR or EOPNOTSUPP: the kernel or the file system has no unnamed files.
        if (fd < 0 && errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL) raiseFileError(errno, shownName);
    }
    if (fd < 0) {
        // No unnamed files here: a hidden temporary name, removed on every way out.
        SignalsHeld held;
        temp = tempBeside(name, std::string(tempPrefix) + "XXXXXX");
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) raiseFileError(errno, shownName);
    }
    auto writer = std::make_unique<PosixWriter>(name, shownName, temp, fd);
#ifndef __EMSCRIPTEN__
    // Held until the writer is done, so that no other save takes the file for a leftover.
    // (The page's folder has one program at a time and nothing to clean.)
    if (::flock(fd, LOCK_EX) != 0) raiseFileError(errno, shownName);
    removeLeftovers(folderOf(name));
#endif
    if (::fchmod(fd, mode) != 0) raiseFileError(errno, shownName);
    return writer;
}

std::string PosixFileSystem::currentDirectory() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) raiseFileError(errno, "current directory");
    return localeToCp437(buf, names_);
}

std::vector<DirectoryEntry> PosixFileSystem::listDirectory() {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
    if (!dir) raiseFileError(errno, "current directory");
    std::vector<DirectoryEntry> entries;
    while (dirent* e = ::readdir(dir.get())) {
        DirectoryEntry entry{localeToCp437(e->d_name, names_), false};
        if (e->d_type == DT_DIR) {
            entry.isDirectory = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            entry.isDirectory = ::stat(e->d_name, &st) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

double PosixFileSystem::freeBytes() {
    struct statvfs s {};
    if (::statvfs(".", &s) != 0) raiseFileError(errno, "free space");
    return static_cast<double>(s.f_bavail) * static_cast<double>(s.f_frsize);
}

}  // namespace common
