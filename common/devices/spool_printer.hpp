// The printer: each print job goes to the system print spooler through `lp`.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/devices.hpp"

namespace common {

// A job is one run of the spooler command, to the default destination (lp itself honours
// LPDEST and PRINTER). The whole job is written first into a file in memory, which the
// command reads as its standard input, so the spooler never sees a part of a job. The text
// goes as UTF-8; carriage returns, line feeds and form feeds go as they are. The page is
// asked for in a size that holds a little more than 66 lines of 80 columns on both Letter
// and A4 paper, so the program's own page ejects fall where its pages end.
//
// The command runs without a shell, in a process group of its own, and never outlives the
// wait: when it does not finish within the timeout it is killed with its group, so it
// cannot queue the job later, and it is killed too if the program itself dies. While it
// runs, the termination signals are held back; they take effect once it is gone.
//
// Error numbers:
//   25  the command cannot be started (no spooler on PATH), or it ends with a failure
//       status (no default destination, scheduler not running, destination not accepting
//       jobs, a refused job);
//   24  the command does not finish within the timeout and has not said that it queued
//       the job ("request id is ..."); a command that has said so is taken at its word:
//       the job is printed;
//   27  never: a printer out of paper keeps its jobs in the spooler's queue, and lp has no
//       way to tell the program about it.
// A spooler that ends successfully has only queued the job.
class SpoolPrinter : public Printer {
public:
    // `command` is looked up on PATH unless it holds a slash; `timeout` is how long the
    // spooler may take to answer.
    explicit SpoolPrinter(std::string command = "lp",
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));

    void printJob(std::string_view bytes) override;

    // The arguments given to the command after its name.
    static std::vector<std::string> jobArguments();

private:
    std::string command_;
    std::chrono::milliseconds timeout_;
};

}  // namespace common
