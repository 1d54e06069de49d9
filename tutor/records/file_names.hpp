// The names the tutor's files take in the current directory, and the channel they are
// written through.
#pragma once

#include <string>
#include <string_view>

namespace tutor {

// The console's file channel that every file the tutor writes goes through (score files,
// worksheets); the error trap and a hang-up drop what is still open on it.
inline constexpr int fileChannel = 1;

// What a score file's name ends in, and its history file's beside it.
inline const std::string scoreExtension = ".ZOR";
inline const std::string historyExtension = ".HIS";

inline bool endsWith(std::string_view name, std::string_view extension) {
    return name.size() >= extension.size() && name.substr(name.size() - extension.size()) == extension;
}

// The name as typed, with the extension appended unless it already ends in it (exactly,
// capitals and all: "smith.zor" becomes "smith.zor.ZOR").
inline std::string withExtension(const std::string& typed, std::string_view extension) {
    return endsWith(typed, extension) ? typed : typed + std::string(extension);
}

}  // namespace tutor
