#include "common/devices/posix_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <fcntl.h>
#include <clocale>

#include "common/errors.hpp"
#include "support/run_unprivileged.hpp"

using namespace common;
namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh temporary directory.
class PosixFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests use relative names, so the working directory moves into the new folder and
        // must be put back afterwards.
        old_ = fs::current_path();
        // mkdtemp overwrites the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/posix-files-XXXXXX";
        dir_ = mkdtemp(pattern);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        // A test may have taken away write permission on the folder, and without it an ordinary
        // user could not delete the entries inside.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    static std::string slurp(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        // A file that cannot be opened reads as an empty string, so an empty result does not prove
        // that the file exists.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Gives 0 when nothing was thrown; an exception other than ProgramError passes through and
    // fails the test.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const ProgramError& e) {
            return e.number();
        }
        return 0;
    }
    // Hidden files count too, which is how a leftover temporary file is noticed.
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
        // A filter that matches no test also exits with 0, so the output must show that one test
        // really ran.
        EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
        return;
    }
    std::ofstream("S.ZOR") << "old";
    // Read and execute still allow listing and lookup, but no new entry can be made in the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(errorOf([&] { files.createFile("S.ZOR"); }), err::permissionDenied);
    EXPECT_EQ(slurp("S.ZOR"), "old");
}

TEST_F(PosixFiles, ErrorsAndListing) {
    EXPECT_EQ(errorOf([&] { files.readFile("NONE.ZOR", 100); }), err::fileNotFound);
    fs::create_directory("SUB.ZOR");
    EXPECT_EQ(errorOf([&] { files.readFile("SUB.ZOR", 100); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.createFile("SUB.ZOR"); }), err::pathFileAccessError);
    // 300 characters pass the usual limit of 255 bytes for one file name.
    EXPECT_EQ(errorOf([&] { files.createFile(std::string(300, 'x')); }), err::badFileName);
    std::ofstream("A.ZOR") << "";
    // Both flags start false, so an entry missing from the listing fails just like one of the
    // wrong kind.
    bool sawDir = false, sawFile = false;
    for (const auto& e : files.listDirectory()) {
        if (e.name == "SUB.ZOR") sawDir = e.isDirectory;
        if (e.name == "A.ZOR") sawFile = !e.isDirectory;
    }
    EXPECT_TRUE(sawDir);
    EXPECT_TRUE(sawFile);
    // The system reports the path with symbolic links resolved, so the expected one is made
    // canonical first.
    EXPECT_EQ(files.currentDirectory(), fs::canonical(dir_).string());
    EXPECT_GT(files.freeBytes(), 0);
}

TEST_F(PosixFiles, ReadingTakesOnlyRegularFilesAndStopsPastTheLimit) {
    // A FIFO with no writer would block an ordinary open for good.
    ASSERT_EQ(::mkfifo("PIPE.ZOR", 0600), 0);
    EXPECT_EQ(errorOf([&] { files.readFile("PIPE.ZOR", 100); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.createFile("PIPE.ZOR"); }), err::pathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.readFile("/dev/zero", 100); }), err::pathFileAccessError);
    std::ofstream("BIG.ZOR") << std::string(200000, 'x');
    // A limit of 100 gives 101 bytes: the one extra byte lets a caller tell a file that is too big
    // from one that just fits.
    EXPECT_EQ(files.readFile("BIG.ZOR", 100), std::string(101, 'x'));
    EXPECT_EQ(files.readFile("BIG.ZOR", 200000).size(), 200000u);
    // Adding one to npos would wrap to 0, so the largest limit is tried on its own.
    EXPECT_EQ(files.readFile("BIG.ZOR", std::string::npos).size(), 200000u);
}

namespace {

// Keeps only the permission bits and drops the file type; 0 also stands for a failed stat.
mode_t modeOf(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

uid_t ownerOf(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

// umask can only be read by setting it, so it is set to 0 and restored at once. A mask of 022
// gives 0644.
mode_t usualMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void writeWhole(PosixFileSystem& files, const std::string& name, std::string_view bytes) {
    auto w = files.createFile(name);
    w->write(bytes);
    w->commit();
}

}  // namespace

TEST_F(PosixFiles, AReadOnlyFileIsNotReplacedAndAnOwnFileKeepsItsMode) {
    // Root included: a file without any write bit is read-only to the tutor.
    for (mode_t mode : {0444, 0400}) {
        std::ofstream("MARY.ZOR") << "old";
        fs::permissions("MARY.ZOR", static_cast<fs::perms>(mode));
        EXPECT_EQ(errorOf([&] { files.createFile("MARY.ZOR"); }), err::permissionDenied);
        EXPECT_EQ(slurp("MARY.ZOR"), "old");
        EXPECT_EQ(modeOf("MARY.ZOR"), mode);
        EXPECT_EQ(entries(), 1u);
        // Removed so that the next round can create it afresh; an ordinary user could not reopen a
        // read-only file for writing.
        fs::remove("MARY.ZOR");
    }
    std::ofstream("MARY.ZOR") << "old";
    // 0640 differs from the 0644 that a common mask gives, so a kept mode can be told from a
    // default one.
    fs::permissions("MARY.ZOR", static_cast<fs::perms>(0640));
    writeWhole(files, "MARY.ZOR", "new");
    EXPECT_EQ(slurp("MARY.ZOR"), "new");
    EXPECT_EQ(modeOf("MARY.ZOR"), 0640u);
    writeWhole(files, "NEW.ZOR", "new");
    EXPECT_EQ(modeOf("NEW.ZOR"), usualMode());
}

// Files of root in a folder every user may write: the unprivileged run below may not
// replace the 0400 one, and replaces the one everybody may write as a file of its own.
TEST_F(PosixFiles, AnotherUsersFileInASharedFolder) {
    // The root run passes the folder's path to its child through the environment, because the
    // child's SetUp makes a different temporary directory.
    const char* shared = std::getenv("MERIDOX_SHARED_FOLDER");
    if (geteuid() == 0) {
        fs::create_directory("shared");
        // There is no sticky bit, so the system itself would let nobody rename a file over one of
        // root's; the refusal of OTHER.ZOR has to come from createFile.
        fs::permissions("shared", fs::perms::all);
        std::ofstream("shared/OTHER.ZOR") << "other's";
        fs::permissions("shared/OTHER.ZOR", fs::perms::owner_read);
        std::ofstream("shared/OPEN.ZOR") << "open";
        fs::permissions("shared/OPEN.ZOR", static_cast<fs::perms>(0666));
        // mkdtemp makes the folder with mode 0700, and nobody could not pass through it to reach
        // the shared one.
        fs::permissions(dir_, static_cast<fs::perms>(0755));
        ::setenv("MERIDOX_SHARED_FOLDER", (dir_ / "shared").c_str(), 1);
        auto child = testsupport::runTestAsNobody("PosixFiles.AnotherUsersFileInASharedFolder");
        ::unsetenv("MERIDOX_SHARED_FOLDER");
        EXPECT_EQ(child.status, 0) << child.output;
        EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
        EXPECT_EQ(slurp("shared/OTHER.ZOR"), "other's");
        EXPECT_EQ(ownerOf("shared/OTHER.ZOR"), 0u);
        EXPECT_EQ(slurp("shared/OPEN.ZOR"), "replaced");
        // The owner changes to nobody because a new file took the name; writing into the old one
        // would have left it root's.
        EXPECT_EQ(ownerOf("shared/OPEN.ZOR"), 65534u);
        EXPECT_EQ(std::distance(fs::directory_iterator("shared"), {}), 2);
        return;
    }
    ASSERT_NE(shared, nullptr) << "run by the suite as root, which prepares the folder";
    fs::current_path(shared);
    EXPECT_EQ(errorOf([&] { files.createFile("OTHER.ZOR"); }), err::permissionDenied);
    writeWhole(files, "OPEN.ZOR", "replaced");
    // Not the student's own file before: the new one has the usual mode, not 0666.
    EXPECT_EQ(modeOf("OPEN.ZOR"), usualMode());
}

TEST_F(PosixFiles, NothingIsLeftBehindAndNoLegalNameIsTooLong) {
    // Both ways of holding unfinished content are tried: an unnamed file and a hidden temporary
    // one.
    for (bool anonymous : {true, false}) {
        SCOPED_TRACE(anonymous);
        PosixFileSystem disk(anonymous);
        {
            auto w = disk.createFile("S.ZOR");
            w->write(std::string(100000, 'x'));
            // An unnamed file shows nowhere; a hidden temporary one only until the end.
            EXPECT_EQ(entries(), anonymous ? 0u : 1u);
        }
        EXPECT_EQ(entries(), 0u);
        // The longest name the system takes is saved: the temporary name does not grow with it.
        const std::string longest = std::string(251, 'N') + ".ZOR";
        writeWhole(disk, longest, "whole");
        EXPECT_EQ(slurp(longest), "whole");
        EXPECT_EQ(entries(), 1u);
        fs::remove(longest);
    }
}

// The save after a hang-up takes a name only where no file has it.
TEST_F(PosixFiles, CommitIfAbsentNeverReplaces) {
    std::ofstream("S~1.ZOR") << "someone's";
    {
        auto w = files.createFile("S~1.ZOR");
        w->write("new");
        EXPECT_FALSE(w->commitIfAbsent());
    }
    EXPECT_EQ(slurp("S~1.ZOR"), "someone's");
    EXPECT_EQ(entries(), 1u) << "the new file is dropped whole";

    auto w = files.createFile("S~2.ZOR");
    w->write("new");
    EXPECT_TRUE(w->commitIfAbsent());
    // Ends the writer before counting, so that anything it still held would be gone.
    w.reset();
    EXPECT_EQ(slurp("S~2.ZOR"), "new");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(PosixFiles, ASaveCutOffByASignalLeavesNothingBehind) {
    std::ofstream("S.ZOR") << "old";
    // SIGKILL cannot be caught, so no cleanup code runs in the child and the unfinished file must
    // vanish with the process.
    for (int sig : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(sig);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGTERM, SIG_DFL);
            PosixFileSystem disk;
            auto w = disk.createFile("S.ZOR");
            w->write(std::string(200000, 'x'));
            // The byte tells the parent that the content is written but not committed, so the
            // signal lands in the middle of a save.
            [[maybe_unused]] ssize_t n = ::write(ready[1], "r", 1);
            // The child must never return from here, or it would run the rest of the test as a
            // second copy.
            for (;;) ::pause();
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // Shows that the child died from the signal and did not exit by itself.
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(slurp("S.ZOR"), "old");
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(PosixFiles, NamesOnDiskAreInTheLocalesCharacterSet) {
    // "ÉLÈVE.ZOR" in code page 437 (È has no code: its small letter è) is "ÉLèVE.ZOR" in
    // UTF-8 on disk, and listed and read back under the program's own name.
    const std::string name = "\x90L\x8AVE.ZOR";
    auto w = files.createFile(name);
    w->write("scores");
    w->commit();
    EXPECT_TRUE(fs::exists("\xC3\x89L\xC3\xA8VE.ZOR"));
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(files.readFile(name, 100), "scores");
    // A file another program named in UTF-8 is listed in code page 437; ASCII names stay.
    std::ofstream("\xC3\x87" "elik.ZOR") << "x";
    std::ofstream("plain.ZOR") << "y";
    std::set<std::string> listed;
    for (const auto& e : files.listDirectory())
        if (e.name != "." && e.name != "..") listed.insert(e.name);
    EXPECT_EQ(listed, (std::set<std::string>{name, "\x80" "elik.ZOR", "plain.ZOR"}));
    EXPECT_EQ(files.readFile("\x80" "elik.ZOR", 10), "x");
}

TEST_F(PosixFiles, ASaveRemovesLeftoversOfCutOffSavesButNotOneInProgress) {
    // What a kill between a save's link and its rename leaves: a hidden file of the pattern.
    std::ofstream(".meridox-abc123") << "cut off";
    std::ofstream(".meridox-young1") << "just made";
    std::ofstream(".meridox-toolong") << "not of the pattern";
    std::ofstream(".other-abc123") << "not ours";
    const timespec old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    for (const char* n : {".meridox-abc123", ".meridox-toolong", ".other-abc123"})
        ASSERT_EQ(::utimensat(AT_FDCWD, n, old, 0), 0);
    // A save in progress elsewhere (through a hidden temporary name) holds its file, even
    // when that file looks old.
    PosixFileSystem named(false);
    auto running = named.createFile("A.ZOR");
    running->write("a");
    std::string held;
    for (const auto& e : fs::directory_iterator(dir_)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(".meridox-", 0) == 0 && n != ".meridox-abc123" && n != ".meridox-young1" && n != ".meridox-toolong")
            held = n;
    }
    ASSERT_FALSE(held.empty());
    ASSERT_EQ(::utimensat(AT_FDCWD, held.c_str(), old, 0), 0);
    for (bool anonymous : {true, false}) {
        PosixFileSystem saver(anonymous);
        auto w = saver.createFile("B.ZOR");
        w->write("b");
        w->commit();
        EXPECT_FALSE(fs::exists(".meridox-abc123"));
        EXPECT_TRUE(fs::exists(held));
        std::ofstream(".meridox-abc123") << "cut off";
        ASSERT_EQ(::utimensat(AT_FDCWD, ".meridox-abc123", old, 0), 0);
    }
    EXPECT_TRUE(fs::exists(".meridox-young1"));
    EXPECT_TRUE(fs::exists(".meridox-toolong"));
    EXPECT_TRUE(fs::exists(".other-abc123"));
    running->commit();
    EXPECT_EQ(slurp("A.ZOR"), "a");
    EXPECT_EQ(slurp("B.ZOR"), "b");
    EXPECT_FALSE(fs::exists(held));
}
