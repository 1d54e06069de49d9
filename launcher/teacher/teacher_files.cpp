/*
 * Serves the command line in two ways: it words exceptions for the teacher, and it lets functions
 * that know only bare file names reach files in other folders. TargetFiles stands in front of
 * another FileSystem; add stores a path under its last part, and reading, creating and listing
 * then look names up in that store. Targets have to be added before the names are used.
 */
#include "launcher/teacher/teacher_files.hpp"

#include "common/errors.hpp"

namespace launcher::teacher {

namespace {

std::string reasonOf(int number) {
    namespace err = common::err;
    switch (number) {
    case err::badFileName: return "not a usable file name (empty, too long, starting with a dot, or holding a /)";
    case err::badFileNumber: return "not a usable file name";
    case err::permissionDenied: return "may not be written here (permissions), or the file is read-only";
    case err::diskFull: return "the disk is full; any old file of that name is kept";
    case err::pathFileAccessError: return "not a plain file (a folder, a device or a pipe)";
    case err::fileNotFound: return "no such file";
    case err::pathNotFound: return "the folder is not there";
    case err::tooManyFiles: return "too many files are open";
    case err::deviceUnavailable: return "the device is not available";
    case err::deviceIoError: return "a device error";
    case err::printerTimeout: return "the printer did not answer in time";
    case err::printerFault: return "the printer is not on line (no spooler, no default printer, or the job was refused)";
    case err::outOfMemory: return "memory ran out";
    case err::typeMismatch: return "not a file the programs write";
    default: return "a fault inside the launcher";
    }
}

}  // namespace

// With a full disk, the bare detail MARKS.CSV becomes "MARKS.CSV: the disk is full; any old file
// of that name is kept", followed by the error number. An exception that is not a ProgramError has
// no detail and gets the reason alone.
std::string failureText(const std::exception& e) {
    const int number = common::errorNumberOf(e);
    const auto* p = dynamic_cast<const common::ProgramError*>(&e);
    const std::string detail = p ? p->detail() : "";
    const std::string numberText = " (error " + std::to_string(number) + ")";
    // A detail of the form "NAME: what is wrong" says it all; a bare name gets the reason.
    if (detail.find(": ") != std::string::npos) return detail + numberText;
    return (detail.empty() ? "" : detail + ": ") + reasonOf(number) + numberText;
}

// False means the name already leads elsewhere: after out/a.CSV, tmp/a.CSV is refused, while
// out/a.CSV again is accepted. `name` is set in either case, for the caller's message. A path
// without '/' is not stored.
bool TargetFiles::add(const std::string& path, std::string& name) {
    const size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (slash == std::string::npos) return paths_.count(name) == 0;
    const auto [at, added] = paths_.emplace(name, path);
    return added || at->second == path;
}

std::string TargetFiles::pathOf(const std::string& name) const {
    const auto at = paths_.find(name);
    return at == paths_.end() ? name : at->second;
}

std::string TargetFiles::readFile(const std::string& name, std::size_t limit) {
    return inner_.readFile(pathOf(name), limit);
}

std::unique_ptr<common::FileWriter> TargetFiles::createFile(const std::string& name) {
    try {
        return inner_.createFile(pathOf(name));
    } catch (const common::ProgramError& e) {
        // Named as the teacher gave it.
        if (pathOf(name) != name) common::raiseError(e.number(), pathOf(name));
        throw;
    }
}

std::vector<common::DirectoryEntry> TargetFiles::listDirectory() {
    std::vector<common::DirectoryEntry> entries;
    for (auto& e : inner_.listDirectory())
        if (paths_.count(e.name) == 0) entries.push_back(std::move(e));
    for (const auto& [name, path] : paths_) {
        try {
            // Read only to learn whether the target exists; the contents are dropped.
            inner_.readFile(path, 0);
            entries.push_back({name, false});
        } catch (const common::ProgramError& e) {
            // A folder or another thing of that name is there too: the write refuses it.
            if (e.number() != common::err::fileNotFound && e.number() != common::err::pathNotFound)
                entries.push_back({name, false});
        }
    }
    return entries;
}

}  // namespace launcher::teacher
