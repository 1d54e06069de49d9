// The files of the browser page: the current directory is a folder in memory kept in the
// browser's own storage (IndexedDB, web/page.js), loaded before the program starts. A save
// stores only its own file, in one transaction, before commit() puts it in the folder, so
// a saved file survives a reload, an old one is never lost, and tabs of the same site keep
// each other's files. Listings and loads first take in what other tabs stored. Only in the
// WebAssembly build.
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
    std::string readFile(const std::string& name, std::size_t limit) override;
    // Its commit raises 61 (disk full) when the browser's storage is full and 57 (device
    // I/O error) when it fails otherwise; the folder then keeps the old file. Where the
    // browser refuses storage altogether, files live in the folder until the page closes.
    std::unique_ptr<FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override { return folder_.currentDirectory(); }
    std::vector<DirectoryEntry> listDirectory() override;
    double freeBytes() override;

private:
    // The page's names are UTF-8, as its download and upload buttons read and write them.
    PosixFileSystem folder_{true, LocaleCharset::Utf8};
};

// Makes the folder `path` the current directory and loads it from the browser's storage;
// a browser that refuses storage leaves it empty (the page says so on the screen).
void openStoredFolder(const std::string& path);

}  // namespace common
