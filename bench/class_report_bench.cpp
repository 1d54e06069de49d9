// The class report over a folder of 1,000 score files: every file read and checked, the
// report's lines and its CSV export made. Once on files in memory (the report's own work)
// and once on a real directory of the disk (with the file system's reads).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/console/headless.hpp"
#include "common/devices/posix_files.hpp"
#include "launcher/teacher/class_report.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/records/score_parse.hpp"

namespace {

constexpr int studentCount = 1000;

// A score file as the tutor writes it, with counts that differ from student to student.
std::string scoreFile(int student) {
    std::string out = "STUDENT " + std::to_string(student) + " NAME\r\n03-14-1991\r\n09:26:53\r\n";
    auto number = [](long long v) { return " " + std::to_string(v) + " \r\n"; };
    for (size_t k = 1; k <= tutor::categoryCount; ++k) {
        out += number(tutor::generatedTypeCount[k]);
        for (int t = 1; t <= tutor::generatedTypeCount[k]; ++t) {
            const int right = (student * 7 + static_cast<int>(k) * 3 + t) % 13;
            const int wrong = (student * 5 + static_cast<int>(k) + t * 2) % 7;
            out += number(right) + number(wrong) +
                   number(static_cast<long long>(tutor::scorePercent(static_cast<float>(right), static_cast<float>(wrong))));
        }
    }
    return out;
}

void report(common::FileSystem& files, benchmark::State& state) {
    size_t bytes = 0, students = 0;
    for (auto _ : state) {
        const auto r = launcher::teacher::readClassReport(files);
        const auto lines = launcher::teacher::reportLines(r);
        const std::string csv = launcher::teacher::reportCsv(r);
        benchmark::DoNotOptimize(lines.data());
        bytes = csv.size();
        students = r.students.size();
    }
    if (students != studentCount) state.SkipWithError("a score file was skipped");
    state.counters["students"] = static_cast<double>(students);
    state.counters["csv_bytes"] = static_cast<double>(bytes);
}

void ClassReportInMemory(benchmark::State& state) {
    common::MemoryFileSystem files;
    for (int i = 0; i < studentCount; ++i) files.files["S" + std::to_string(i) + ".ZOR"] = scoreFile(i);
    report(files, state);
}
BENCHMARK(ClassReportInMemory)->Unit(benchmark::kMillisecond);

void ClassReportOnDisk(benchmark::State& state) {
    namespace fs = std::filesystem;
    char dir[] = "/tmp/class-report-bench-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (int i = 0; i < studentCount; ++i) std::ofstream(fs::path(dir) / ("S" + std::to_string(i) + ".ZOR")) << scoreFile(i);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    common::PosixFileSystem files;
    report(files, state);
    fs::current_path(before);
    fs::remove_all(dir);
}
BENCHMARK(ClassReportOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
