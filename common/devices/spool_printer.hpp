// The printer: each print job goes to the system print spooler through `lp`.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "common/console/devices.hpp"

namespace common {

// A job is one run of the spooler command, started without a shell at the first bytes of
// the job, to the default destination (lp itself honours LPDEST and PRINTER), and fed
// through a pipe as the program prints. The text goes as UTF-8; carriage returns, line
// feeds and form feeds go as they are. The page is asked for in a size that holds 66 lines
// of 80 columns on both Letter and A4 paper, so the program's own page ejects fall where
// a page ends.
//
// Error numbers:
//   25  the command cannot be started (no spooler on PATH), or it ends before it has taken
//       the first bytes of the job (no default destination, scheduler not running,
//       destination not accepting jobs), or it ends before the job is complete, or it ends
//       with a failure status when the job is handed over (a refused job);
//   24  the command neither takes the first bytes nor ends within the timeout, leaves a
//       later part of the job untaken for that long, or does not finish within it once the
//       job is handed over;
//   27  never: a printer out of paper keeps its jobs in the spooler's queue, and lp has no
//       way to tell the program about it.
// A spooler that ends successfully has only queued the job.
class SpoolPrinter : public Printer {
public:
    // `command` is looked up on PATH unless it holds a slash; `timeout` is how long the
    // spooler may take to answer.
    explicit SpoolPrinter(std::string command = "lp",
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~SpoolPrinter() override;
    SpoolPrinter(const SpoolPrinter&) = delete;
    SpoolPrinter& operator=(const SpoolPrinter&) = delete;

    // Raises 24 or 25 as above. After a failure the job takes nothing more and raises the
    // same number again until it is ended.
    void send(std::string_view bytes) override;
    // Closes the job's input, so that the spooler prints what it was given (also after a
    // failure), and waits for the spooler's answer. Raises 24 or 25 only for a job that had
    // not failed before.
    void endJob() override;

    // The arguments given to the command after its name.
    static std::vector<std::string> jobArguments();

private:
    struct Job;
    void open();
    void fail(int number, std::string detail);
    void writeAll(std::string_view bytes);
    void waitUntilTaken();
    void reapFinished();

    std::string command_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<Job> job_;
    std::vector<pid_t> unfinished_;  // spoolers still running after their job was given up
};

}  // namespace common
