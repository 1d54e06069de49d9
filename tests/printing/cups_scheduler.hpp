// A CUPS scheduler of the test's own: cupsd with a private configuration under a fresh
// directory, listening on a local socket there, with PDF queues of the cups-pdf driver on
// Letter (the default) and on A4. The scheduler keeps each job's bytes; each queue writes
// its jobs as PDF files into a folder of its own. CUPS_SERVER names the socket for lp and
// lpstat while it runs; the scheduler is stopped when the object goes.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "terminal/process_helpers.hpp"

namespace printtest {

class CupsScheduler {
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Empty when the scheduler and its queues are up, else what went wrong.
    const std::string& failure() const { return failure_; }

    // Waits until `count` jobs have been printed to PDF files in all and no job is pending;
    // false when that does not happen within the limit.
    bool waitForJobs(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(60));
    // The PDF files the queue "Letter" or "A4" wrote, in the order of their jobs.
    std::vector<std::string> pdfs(const std::string& queue) const;
    // The jobs the scheduler knows, in any state.
    size_t jobCount() const;
    // The bytes of job n (from 1) as the scheduler took them and keeps them.
    std::string jobBytes(int n) const;
    // The pages of a PDF file and the text of each, as pdftotext gives it.
    static int pageCount(const std::string& pdf);
    static std::string pageText(const std::string& pdf, int page);

    const std::string& socket() const { return socket_; }
    const termtest::TempDir& dir() const { return dir_; }

private:
    void start();
    bool addQueue(const std::string& name, const std::string& pageSize);
    std::string lpstat(const std::vector<std::string>& args) const;

    termtest::TempDir dir_;
    std::string socket_, failure_;
    std::vector<std::string> queueConfigs_;  // cups-pdf reads its own from /etc/cups
    int pid_ = -1;
};

}  // namespace printtest
