// Where the tests that start real programs find them: under the build directory that
// MERIDOX_BIN_DIR names (ctest sets it), else the one this test binary was built in
// (build/tests/<name>_tests), so that a test binary run by hand finds the same files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path buildDirectory() {
    if (const char* dir = std::getenv("MERIDOX_BIN_DIR"); dir && *dir) return dir;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path().parent_path();
}

// The built file at `relative` (such as "tutor/VENTRIK"), or an empty path when it is not
// there.
inline std::filesystem::path builtProgram(const std::string& relative) {
    std::filesystem::path p = buildDirectory() / relative;
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
}

// The message a test fails with when it cannot find a program it runs.
inline std::string notBuilt(const std::string& relative) {
    return relative + " is not built under " + buildDirectory().string() +
           " (MERIDOX_BIN_DIR names the build directory; build every target first)";
}

}  // namespace testsupport
