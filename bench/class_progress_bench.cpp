// The class's progress over a folder of 1,000 students with 200 problems worked each: every
// history read and parsed, the mastery of each type, the weeks and the item analysis
// worked out, and the three views laid out, as the screen does (ClassProgressView); the
// same with both CSV files made (ClassProgressCsv); and the view from a real directory of
// the disk, with the file system's reads (ClassProgressOnDisk); and the histories' lines
// parsed alone (HistoriesParsed). The folder is made once, before the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/console/headless.hpp"
#include "common/devices/posix_files.hpp"
#include "launcher/teacher/class_progress.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/history.hpp"

namespace {

using namespace launcher::teacher;

constexpr int studentCount = 1000;
constexpr int attemptsEach = 200;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 200 attempts over ten weeks of December to February, in sessions of ten, of every area
// and type, right at the first try two times in three; statements and solutions of the
// length the tutor's have.
std::string historyOf(int student) {
    std::uint32_t seed = 2654435761u * static_cast<std::uint32_t>(student + 1);
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    const std::string name = "Student " + std::to_string(student) + " Name";
    std::string out;
    for (int i = 0; i < attemptsEach; ++i) {
        const int day = 1 + (i / 10) * 3;  // a session every third day
        const std::string date = day <= 31 ? "2026-12-" + twoDigits(day) : "2027-01-" + twoDigits(day - 31);
        tutor::Attempt a;
        a.session = date + " 10:00:00";
        a.when = date + " 10:" + twoDigits(i % 10 * 5 + 1) + ":00";
        a.student = name;
        a.category = 1 + static_cast<int>(next(tutor::categoryCount));
        a.type = 1 + static_cast<int>(next(static_cast<std::uint32_t>(tutor::generatedTypeCount[static_cast<size_t>(a.category)])));
        const std::uint32_t roll = next(9);
        a.rightAtTry = roll < 6 ? 1 : roll < 7 ? 2 : roll < 8 ? 3 : 0;
        a.seconds = 30 + static_cast<int>(next(300));
        a.hints = a.rightAtTry == 1 ? 0 : 2;
        a.key = std::to_string(10 + next(90));
        // An answer per try: the wrong ones, then the right one; three wrong for a miss.
        const int wrong = a.rightAtTry == 0 ? 3 : a.rightAtTry - 1;
        for (int t = 0; t < wrong; ++t) a.typed.push_back(std::to_string(10 + next(90)));
        if (a.rightAtTry > 0) a.typed.push_back(a.key);
        a.statement = "The sum of two numbers is " + std::to_string(100 + next(900)) +
                      ". The larger number is 12 more than three times the smaller number. "
                      "Find the smaller number, and give it as a whole number or a decimal.";
        a.solution = "Let x be the smaller number; then 3x + 12 is the larger.\x1f"
                     "x + (3x + 12) = " + std::to_string(100 + next(900)) + "\x1f" "4x = 88, so x = " + a.key;
        out += tutor::historyLine(a);
    }
    return out;
}

std::string scoreFileOf(int student) {
    std::string out = "Student " + std::to_string(student) + " Name\r\n12-31-2026\r\n09:26:53\r\n";
    for (size_t k = 1; k <= tutor::categoryCount; ++k) {
        out += " " + std::to_string(tutor::generatedTypeCount[k]) + " \r\n";
        for (int t = 1; t <= tutor::generatedTypeCount[k]; ++t) out += " 0 \r\n 0 \r\n 0 \r\n";
    }
    return out;
}

std::string fileStem(int student) { return "S" + std::to_string(10000 + student); }

const common::MemoryFileSystem& memoryFolder() {
    static const common::MemoryFileSystem folder = [] {
        common::MemoryFileSystem files;
        for (int i = 0; i < studentCount; ++i) {
            files.files[fileStem(i) + ".ZOR"] = scoreFileOf(i);
            files.files[fileStem(i) + ".HIS"] = historyOf(i);
        }
        return files;
    }();
    return folder;
}

size_t folderBytes(const common::MemoryFileSystem& folder) {
    size_t bytes = 0;
    for (const auto& [name, text] : folder.files) bytes += text.size();
    return bytes;
}

void view(common::FileSystem& files, benchmark::State& state, bool csv) {
    size_t students = 0, attempts = 0, lines = 0, csvBytes = 0;
    for (auto _ : state) {
        const ClassProgress p = readClassProgress(files);
        lines = 0;
        for (ProgressView v : {ProgressView::Mastery, ProgressView::Weeks, ProgressView::Items})
            lines += progressLines(p, v).size();
        if (csv) csvBytes = attemptsCsv(p).size() + masteryCsv(p).size();
        students = p.students.size();
        attempts = p.attempts;
        benchmark::DoNotOptimize(lines);
    }
    if (students != studentCount || attempts != static_cast<size_t>(studentCount) * attemptsEach)
        state.SkipWithError("a student or an attempt was not read");
    state.counters["students"] = static_cast<double>(students);
    state.counters["attempts"] = static_cast<double>(attempts);
    state.counters["lines"] = static_cast<double>(lines);
    if (csv) state.counters["csv_bytes"] = static_cast<double>(csvBytes);
}

void ClassProgressView(benchmark::State& state) {
    common::MemoryFileSystem files = memoryFolder();
    state.counters["folder_bytes"] = static_cast<double>(folderBytes(files));
    view(files, state, false);
}
BENCHMARK(ClassProgressView)->Unit(benchmark::kMillisecond);

void ClassProgressCsv(benchmark::State& state) {
    common::MemoryFileSystem files = memoryFolder();
    view(files, state, true);
}
BENCHMARK(ClassProgressCsv)->Unit(benchmark::kMillisecond);

void ClassProgressOnDisk(benchmark::State& state) {
    namespace fs = std::filesystem;
    char dir[] = "/tmp/class-progress-bench-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (const auto& [name, text] : memoryFolder().files) std::ofstream(fs::path(dir) / name, std::ios::binary) << text;
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    common::PosixFileSystem files;
    view(files, state, false);
    fs::current_path(before);
    fs::remove_all(dir);
}
BENCHMARK(ClassProgressOnDisk)->Unit(benchmark::kMillisecond);

// The histories' lines parsed alone: the share of the view that reading them takes.
void HistoriesParsed(benchmark::State& state) {
    const common::MemoryFileSystem& folder = memoryFolder();
    size_t attempts = 0;
    for (auto _ : state) {
        attempts = 0;
        for (const auto& [name, text] : folder.files)
            if (name.ends_with(".HIS")) attempts += tutor::readHistory(text).attempts.size();
        benchmark::DoNotOptimize(attempts);
    }
    state.counters["attempts"] = static_cast<double>(attempts);
}
BENCHMARK(HistoriesParsed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
