// What the teacher's desk says of a failure, and the files of the command line, whose
// names may carry a path.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/console/devices.hpp"

namespace launcher::teacher {

// A failure in words for the teacher: "QUIZ-B.TXT: the file is read-only (error 70)",
// "../A.CSV: the folder is not there (error 76)". The detail the failure carries comes
// first, with the number's reason when the detail is only a name.
std::string failureText(const std::exception& e);

// The current directory's files, with some names standing for files elsewhere: the
// command line's targets given with a path ("../marks/WEEK1.CSV" is written, checked and
// listed under "WEEK1.CSV"). Everything else is the current directory's.
class TargetFiles : public common::FileSystem {
public:
    explicit TargetFiles(common::FileSystem& inner) : inner_(inner) {}
    // Takes a path and gives the name it is used under; false when that name already
    // stands for another path.
    bool add(const std::string& path, std::string& name);

    std::string readFile(const std::string& name, std::size_t limit) override;
    std::unique_ptr<common::FileWriter> createFile(const std::string& name) override;
    std::string currentDirectory() override { return inner_.currentDirectory(); }
    // The current directory's entries, a target's name only where its own file exists.
    std::vector<common::DirectoryEntry> listDirectory() override;
    double freeBytes() override { return inner_.freeBytes(); }

private:
    std::string pathOf(const std::string& name) const;
    common::FileSystem& inner_;
    std::map<std::string, std::string> paths_;
};

}  // namespace launcher::teacher
