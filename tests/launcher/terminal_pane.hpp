// The end-to-end tests of the launcher: the real programs, built side by side as they are
// installed, in a tmux window of their own (the terminal tests' driver).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/built_programs.hpp"
#include "terminal/process_helpers.hpp"
#include "terminal/tmux_pane.hpp"

namespace launcher_e2e {

namespace fs = std::filesystem;
using termtest::TmuxPane;

// An 80x25 window running `program` in `directory`, in UTF-8.
inline TmuxPane paneRunning(const fs::path& directory, const fs::path& program) {
    return TmuxPane(80, 25,
                    "cd " + termtest::shellQuote(directory.string()) + " && TERM=tmux-256color LANG=C.UTF-8 exec " +
                        termtest::shellQuote(program.string()));
}

class LauncherEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TmuxPane::available()) << "tmux is not installed (scripts/install-deps.sh test)";
        launcher_ = testsupport::builtProgram("tutor/OSPELT");
        tutor_ = testsupport::builtProgram("tutor/VENTRIK");
        ASSERT_FALSE(launcher_.empty()) << testsupport::notBuilt("tutor/OSPELT");
        ASSERT_FALSE(tutor_.empty()) << testsupport::notBuilt("tutor/VENTRIK");
        work_ = fs::path(dir_.path());
    }
    termtest::TempDir dir_;
    fs::path launcher_, tutor_, work_;
};

}  // namespace launcher_e2e
