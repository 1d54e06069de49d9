// The current directory's files on Linux.
#pragma once

#include "common/console/devices.hpp"

namespace common {

class PosixFileSystem : public FileSystem {
public:
    std::string readFile(const std::string& name, std::size_t limit) override;
    // Writes into a hidden temporary file beside the target and renames it into place on
    // commit, so an old file is never lost to a failed or interrupted save.
    std::unique_ptr<FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override;
    std::vector<DirectoryEntry> listDirectory() override;
    double freeBytes() override;
};

}  // namespace common
