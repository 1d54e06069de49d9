#include "common/devices/posix_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/errors.hpp"
#include "support/run_unprivileged.hpp"

using namespace common;
namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh temporary directory.
class PosixFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        char pattern[] = "/tmp/posix-files-XXXXXX";
        dir_ = mkdtemp(pattern);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    static std::string slurp(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const ProgramError& e) {
            return e.number();
        }
        return 0;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path old_, dir_;
    PosixFileSystem files;
};

}  // namespace

TEST_F(PosixFiles, WriterReplacesOnlyOnCommit) {
    std::ofstream("S.ZOR") << "old";
    {
        auto w = files.createFile("S.ZOR");
        w->write("new content");
        EXPECT_EQ(slurp("S.ZOR"), "old");
        // dropped without commit
    }
    EXPECT_EQ(slurp("S.ZOR"), "old");
    EXPECT_EQ(entries(), 1u);  // no temporary left behind
    auto w = files.createFile("S.ZOR");
    w->write("new");
    w->commit();
    EXPECT_EQ(files.readFile("S.ZOR", 100), "new");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(PosixFiles, ReadOnlyDirectoryRefusesAndKeepsTheOldFile) {
    if (geteuid() == 0) {
        // Root writes into a read-only directory regardless, so the test runs as nobody.
        auto child = testsupport::runTestAsNobody("PosixFiles.ReadOnlyDirectoryRefusesAndKeepsTheOldFile");
        EXPECT_EQ(child.status, 0) << child.output;
        EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
        return;
    }
    std::ofstream("S.ZOR") << "old";
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(errorOf([&] { files.createFile("S.ZOR"); }), err::permissionDenied);
    EXPECT_EQ(slurp("S.ZOR"), "old");
}

TEST_F(PosixFiles, ErrorsAndListing) {
    EXPECT_EQ(errorOf([&] { files.readFile("NONE.ZOR", 100); }), err::fileNotFound);
    fs::create_directory("SUB.ZOR");
    EXPECT_EQ(errorOf([&] { files.readFile("SUB.ZOR", 100); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.createFile("SUB.ZOR"); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.createFile(std::string(300, 'x')); }), err::badFileName);
    std::ofstream("A.ZOR") << "";
    bool sawDir = false, sawFile = false;
    for (const auto& e : files.listDirectory()) {
        if (e.name == "SUB.ZOR") sawDir = e.isDirectory;
        if (e.name == "A.ZOR") sawFile = !e.isDirectory;
    }
    EXPECT_TRUE(sawDir);
    EXPECT_TRUE(sawFile);
    EXPECT_EQ(files.currentDirectory(), fs::canonical(dir_).string());
    EXPECT_GT(files.freeBytes(), 0);
}

TEST_F(PosixFiles, ReadingTakesOnlyRegularFilesAndStopsPastTheLimit) {
    // A FIFO with no writer would block an ordinary open for good.
    ASSERT_EQ(::mkfifo("PIPE.ZOR", 0600), 0);
    EXPECT_EQ(errorOf([&] { files.readFile("PIPE.ZOR", 100); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.readFile("/dev/zero", 100); }), err::pathFileAccessError);
    std::ofstream("BIG.ZOR") << std::string(200000, 'x');
    EXPECT_EQ(files.readFile("BIG.ZOR", 100), std::string(101, 'x'));
    EXPECT_EQ(files.readFile("BIG.ZOR", 200000).size(), 200000u);
    EXPECT_EQ(files.readFile("BIG.ZOR", std::string::npos).size(), 200000u);
}
