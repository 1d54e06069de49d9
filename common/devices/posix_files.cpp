#include "common/devices/posix_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/errors.hpp"

namespace common {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

class PosixWriter : public FileWriter {
public:
    PosixWriter(std::string name, std::string temp, int fd) : name_(std::move(name)), temp_(std::move(temp)), fd_(fd) {}
    ~PosixWriter() override {
        if (!committed_) {
            fd_.reset();
            ::unlink(temp_.c_str());
        }
    }
    void write(std::string_view bytes) override {
        buffer_.append(bytes);
        if (buffer_.size() >= 65536) flush();
    }
    void commit() override {
        flush();
        if (::fsync(fd_.get()) != 0) raiseFileError(errno, name_);
        int fd = fd_.release();
        if (::close(fd) != 0) raiseFileError(errno, name_);
        if (::rename(temp_.c_str(), name_.c_str()) != 0) raiseFileError(errno, name_);
        committed_ = true;
    }

private:
    void flush() {
        size_t done = 0;
        while (done < buffer_.size()) {
            ssize_t n = ::write(fd_.get(), buffer_.data() + done, buffer_.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                raiseFileError(errno, name_);
            }
            done += static_cast<size_t>(n);
        }
        buffer_.clear();
    }

    std::string name_, temp_;
    FileDescriptor fd_;
    std::string buffer_;
    bool committed_ = false;
};

}  // namespace

std::string PosixFileSystem::readFile(const std::string& name, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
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

std::unique_ptr<FileWriter> PosixFileSystem::createFile(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) raiseError(err::pathFileAccessError, name);
    std::string temp = "." + name + ".XXXXXX";
    std::string pattern = temp;
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENAMETOOLONG) raiseError(err::badFileName, name);
        raiseFileError(errno, name);
    }
    // Keep the permissions of a file being replaced; a new file gets the usual ones.
    mode_t mode = 0666;
    if (::stat(name.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    return std::make_unique<PosixWriter>(name, pattern, fd);
}

std::string PosixFileSystem::currentDirectory() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) raiseFileError(errno, "current directory");
    return buf;
}

std::vector<DirectoryEntry> PosixFileSystem::listDirectory() {
    DIR* dir = ::opendir(".");
    if (dir == nullptr) raiseFileError(errno, "current directory");
    std::vector<DirectoryEntry> entries;
    while (dirent* e = ::readdir(dir)) {
        DirectoryEntry entry{e->d_name, false};
        if (e->d_type == DT_DIR) {
            entry.isDirectory = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            entry.isDirectory = ::stat(e->d_name, &st) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

double PosixFileSystem::freeBytes() {
    struct statvfs s {};
    if (::statvfs(".", &s) != 0) raiseFileError(errno, "free space");
    return static_cast<double>(s.f_bavail) * static_cast<double>(s.f_frsize);
}

}  // namespace common
