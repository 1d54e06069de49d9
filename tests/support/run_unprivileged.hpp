// Runs one test of this test binary again as the unprivileged user nobody, for the
// behaviours root does not see (root passes file permissions by). The binary is copied to
// a fresh directory first, so that nobody can run it wherever the build tree lies.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testsupport {

struct ChildRun {
    int status = -1;  // exit status; -1 when it did not end normally
    std::string output;
};

inline ChildRun runTestAsNobody(const std::string& testName) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/meridox-nobody-XXXXXX";
    ChildRun result;
    if (!::mkdtemp(pattern)) return result;
    fs::path dir = pattern;
    fs::path copy = dir / "tests";
    fs::copy_file("/proc/self/exe", copy);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    std::string command = "cd / && setpriv --reuid=65534 --regid=65534 --clear-groups " + copy.string() +
                          " --gtest_filter=" + testName + " 2>&1";
    if (std::FILE* out = ::popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) result.output.append(buf, n);
        int st = ::pclose(out);
        result.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

}  // namespace testsupport
