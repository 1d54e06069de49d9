// Score files on the real file system, in a directory of their own: a save replaces an
// old file only when the new one is complete, and a failed save leaves no trace.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/devices/posix_files.hpp"
#include "tests/tutor/records/records_fixture.hpp"
#include "tutor/records/file_names.hpp"

namespace tutor::testing {
namespace {

namespace fs = std::filesystem;

class ScoreFilesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        // mkdtemp writes the final name into this array, so it must be writable and not a pointer
        // to the literal.
        char pattern[] = "/tmp/score-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
        fillTables(t);
        t.settings.fullName = "Ann Lee";
        t.scores.rightCount[1][1] = 4;
        // The percent must agree with the counts (4 right, 0 wrong: 100), or the load would refuse
        // the saved file.
        t.scores.percentRight[1][1] = 100;
    }
    void TearDown() override {
        // The order matters: the directory is left first, the mount is detached before the
        // permissions are set so that they reach the directory underneath, and remove_all needs
        // the write permission that one test takes away.
        fs::current_path(old_);
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }

    // A small file system of its own on the directory (needs the right to mount).
    bool mountTmpfs(const char* size) {
        // A working directory entered before the mount still refers to the directory underneath,
        // so relative names would miss the new file system. Leaving and entering again lands on
        // it.
        fs::current_path(old_);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        fs::current_path(dir_);
        return mounted_;
    }
    bool remountReadOnly() {
        return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // `answer` answers the question a save onto an existing file asks ("2" replaces).
    int save(const std::string& name, const char* answer = "2") {
        keys.line(name);
        if (answer) keys.key(answer);
        keys.enter();  // leaves the confirmation
        int error = 0;
        try {
            saveScores(t);
        } catch (const common::ProgramError& e) {
            error = e.number();
        }
        console.abandonFile(fileChannel);  // as the error trap does
        while (keys.pending() > 0) keys.pollKey();
        return error;
    }
    static std::string slurp(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path old_, dir_;
    bool mounted_ = false;
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::PosixFileSystem files;
    common::FixedClock clock;
    common::Console console{keys, paper, files, clock};
    Tutor t{console};
};

const std::string oldFile = "OLD NAME\r\n01-02-1990\r\n10:00:00\r\n";

TEST_F(ScoreFilesOnDisk, SaveReplacesAndLoadsBack) {
    std::ofstream("ANN.ZOR", std::ios::binary) << oldFile;
    ASSERT_EQ(save("ANN"), 0);
    EXPECT_EQ(entries(), std::vector<std::string>{"ANN.ZOR"});
    const std::string saved = slurp("ANN.ZOR");
    // The 34 characters are 9 for the name line, 12 for the date, 10 for the time and 3 for the
    // first type count.
    EXPECT_EQ(saved.substr(0, 34), "Ann Lee\r\n03-14-1991\r\n09:26:53\r\n 5 ");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 103);

    Tutor other{console};
    fillTables(other);
    keys.line("ANN.ZOR");
    for (int i = 0; i < 3; ++i) keys.enter();
    loadScores(other);
    EXPECT_EQ(other.settings.fullName, "Ann Lee");
    EXPECT_EQ(other.scores.rightCount[1][1], 4);
    EXPECT_EQ(other.scores.scoreTime, "09:26:53");
}

TEST_F(ScoreFilesOnDisk, ReadOnlyDirectoryKeepsTheOldFile) {
    if (geteuid() == 0) {
        // Permissions do not stop root: a file system mounted read-only does.
        if (!mountTmpfs("64k")) FAIL() << "cannot mount a tmpfs (the suite runs as root for this): " << std::strerror(errno);
        std::ofstream("ANN.ZOR", std::ios::binary) << oldFile;
        ASSERT_TRUE(remountReadOnly()) << std::strerror(errno);
    } else {
        std::ofstream("ANN.ZOR", std::ios::binary) << oldFile;
        // Without the write permission no entry can be created or renamed here, while read and
        // execute still allow listing and opening.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_EQ(save("ANN"), common::err::permissionDenied);
    EXPECT_EQ(slurp("ANN.ZOR"), oldFile);
    EXPECT_EQ(entries(), std::vector<std::string>{"ANN.ZOR"});
    EXPECT_EQ(t.scores.scoreDate, "03-14-1991");  // set before the attempt
}

TEST_F(ScoreFilesOnDisk, FullDiskKeepsTheOldFileAndLeavesNoPartialOne) {
    if (!mountTmpfs("16k")) FAIL() << "cannot mount a tmpfs (the suite runs as root for this): " << std::strerror(errno);
    std::ofstream("ANN.ZOR", std::ios::binary) << oldFile;
    {
        // Fill the rest of the disk.
        std::ofstream filler("FILLER", std::ios::binary);
        const std::string block(1024, 'x');
        // 64 blocks of 1 KB are four times the disk's size, so the loop ends by a failed write and
        // not by its count. Flushing each block makes the stream notice the failure at once.
        for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
    }
    EXPECT_EQ(save("ANN"), common::err::diskFull);
    EXPECT_EQ(slurp("ANN.ZOR"), oldFile);
    EXPECT_EQ(entries(), (std::vector<std::string>{"ANN.ZOR", "FILLER"}));

    // With room again the same save goes through.
    fs::remove("FILLER");
    // This also shows that the failed attempt left the console and the tutor fit for another save.
    EXPECT_EQ(save("ANN"), 0);
    EXPECT_EQ(slurp("ANN.ZOR").substr(0, 9), "Ann Lee\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"ANN.ZOR"});
}

}  // namespace
}  // namespace tutor::testing
