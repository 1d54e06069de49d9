// The current directory's files on Linux.
#pragma once

#include "common/console/devices.hpp"
#include "common/devices/locale_text.hpp"

namespace common {

class PosixFileSystem : public FileSystem {
public:
    // `anonymousFiles` false writes through a hidden temporary name even where the file
    // system could hold an unnamed file (for the tests of that way).
    // Names are code page 437 inside the programs and in `names` on disk (the locale's
    // character set unless given), so that a name with accented letters is one that `ls`
    // and the other programs of the system show as typed; ASCII names are the same in both.
    explicit PosixFileSystem(bool anonymousFiles = true, LocaleCharset names = localeCharset())
        : anonymousFiles_(anonymousFiles), names_(names) {}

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
    std::string onDisk(const std::string& name) const { return cp437ToLocale(name, names_); }
    bool anonymousFiles_;
    LocaleCharset names_;
};

}  // namespace common
