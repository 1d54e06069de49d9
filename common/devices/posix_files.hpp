// The current directory's files on Linux.
#pragma once

#include "common/console/devices.hpp"

namespace common {

class PosixFileSystem : public FileSystem {
public:
    // `anonymousFiles` false writes through a hidden temporary name even where the file
    // system could hold an unnamed file (for the tests of that way).
    explicit PosixFileSystem(bool anonymousFiles = true) : anonymousFiles_(anonymousFiles) {}

    std::string readFile(const std::string& name, std::size_t limit) override;
    // Writes a new file beside the target, unnamed where the file system allows it, else
    // under a short hidden temporary name, and renames it into place on commit, so an old
    // file is never lost to a failed or interrupted save and nothing is left behind. A file
    // the student may not write is not replaced (70); a replaced file keeps its mode when
    // it was the student's own.
    std::unique_ptr<FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override;
    std::vector<DirectoryEntry> listDirectory() override;
    double freeBytes() override;

private:
    bool anonymousFiles_;
};

}  // namespace common
