// The files of the browser page: the current directory is a folder of the browser's own
// storage (IndexedDB), loaded before the program starts. A file is committed as on disk
// (written beside its target, then renamed into place) and then the folder is stored
// before commit() returns, so a saved file survives a reload and an old one is never lost.
// Only in the WebAssembly build.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/console/devices.hpp"
#include "common/devices/posix_files.hpp"

namespace common {

class BrowserFileSystem : public FileSystem {
public:
    std::string readFile(const std::string& name, std::size_t limit) override {
        return folder_.readFile(name, limit);
    }
    // Raises 57 (device I/O error) when the browser refuses to store the folder.
    std::unique_ptr<FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override { return folder_.currentDirectory(); }
    std::vector<DirectoryEntry> listDirectory() override { return folder_.listDirectory(); }
    double freeBytes() override;

private:
    PosixFileSystem folder_;
};

// Mounts the stored folder at `path`, loads it from the browser's storage and makes it the
// current directory. Raises 57 when the storage cannot be read.
void openStoredFolder(const std::string& path);

}  // namespace common
