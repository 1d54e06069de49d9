// The names the tutor's files take in the current directory.
#pragma once

#include <string>
#include <string_view>

namespace tutor {

inline bool endsWith(std::string_view name, std::string_view extension) {
    return name.size() >= extension.size() && name.substr(name.size() - extension.size()) == extension;
}

// The name as typed, with the extension appended unless it already ends in it (exactly,
// capitals and all: "smith.zor" becomes "smith.zor.ZOR").
inline std::string withExtension(const std::string& typed, std::string_view extension) {
    return endsWith(typed, extension) ? typed : typed + std::string(extension);
}

}  // namespace tutor
