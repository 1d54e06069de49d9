/*
 * Runs a private cupsd as a child process and reads its results back through lpstat and from files
 * under dir_. Construction writes the configuration, forks the scheduler, waits until it answers
 * and only then adds the queues. A setup step that fails leaves its reason in failure_, so callers
 * check failure() before anything else. A test then prints, calls waitForJobs and looks at the
 * PDFs or the spooled bytes.
 */
#include "cups_scheduler.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace printtest {

namespace fs = std::filesystem;
using termtest::run;

namespace {

// The job number in a cups-pdf file name "job_12-title.pdf".
int jobOf(const fs::path& p) { return std::atoi(p.filename().string().c_str() + 4); }

}  // namespace

CupsScheduler::CupsScheduler() {
    try {
        // Catching here lets construction finish, so the destructor still runs and stops a cupsd
        // that was forked before the exception.
        start();
    } catch (const std::exception& e) {
        failure_ = e.what();
    }
}

void CupsScheduler::start() {
    for (const char* program : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"})
        if (!fs::exists(program)) {
            failure_ = std::string(program) + " is missing (scripts/install-deps.sh print)";
            return;
        }
    if (::geteuid() != 0) {
        failure_ = "the cups-pdf backend runs only when the scheduler runs as root";
        return;
    }
    const std::string d = dir_.path();
    // Letter and A4 must match the names given to addQueue, which points each queue's output at
    // the folder of that name.
    for (const char* sub : {"spool", "cache", "state", "log", "ppd", "Letter", "A4", "pdf-spool"})
        fs::create_directory(d + "/" + sub);
    // The scheduler runs its filters as the unprivileged lp user: the spool must be theirs.
    fs::permissions(d, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
    socket_ = d + "/cups.sock";
    // jobBytes and jobCount rest on the Preserve lines and on MaxJobs 0, which sets no limit:
    // without them finished jobs could drop out of the spool and the history.
    dir_.write("cupsd.conf",
               "Listen " + socket_ + "\n"
               "LogLevel warn\n"
               "PreserveJobFiles Yes\n"
               "PreserveJobHistory Yes\n"
               "MaxJobs 0\n"
               "Browsing No\n"
               "WebInterface No\n"
               "DefaultAuthType None\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    dir_.write("cups-files.conf",
               "ServerRoot " + d + "\n"
               "RequestRoot " + d + "/spool\n"
               "TempDir " + d + "/spool\n"
               "CacheDir " + d + "/cache\n"
               "StateDir " + d + "/state\n"
               "ErrorLog " + d + "/log/error_log\n"
               "AccessLog " + d + "/log/access_log\n"
               "PageLog " + d + "/log/page_log\n");
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);

    // The -f option keeps cupsd in the foreground, so pid_ stays the scheduler's own process. If
    // exec fails the child exits with 127, and the parent learns of it only when the wait below
    // runs out.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test killed part-way takes its scheduler along
        const std::string conf = d + "/cupsd.conf", files = d + "/cups-files.conf";
        ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
        ::_exit(127);
    }
    if (!termtest::waitUntil([&] { return lpstat({"-r"}) == "scheduler is running\n"; }, std::chrono::seconds(20))) {
        failure_ = "cupsd did not start: " + termtest::readFile(d + "/log/error_log");
        return;
    }
    if (!addQueue("Letter", "Letter") || !addQueue("A4", "A4")) return;
    if (run({"/usr/sbin/lpadmin", "-d", "Letter"}).status != 0) failure_ = "no default queue";
}

// A cups-pdf queue. cups-pdf takes its settings only from /etc/cups/cups-pdf-<name>.conf
// for the device cups-pdf:/<name>, so that file is the one thing the harness puts outside
// its directory; its name is this process's own, and it goes when the scheduler stops.
bool CupsScheduler::addQueue(const std::string& name, const std::string& pageSize) {
    // Process 4321 and queue Letter give meridox-test-4321-Letter. Two schedulers alive in one
    // process would share these names and CUPS_SERVER, so keep one at a time.
    const std::string instance = "meridox-test-" + std::to_string(::getpid()) + "-" + name;
    const std::string config = "/etc/cups/cups-pdf-" + instance + ".conf";
    const std::string out = dir_.path() + "/" + name;
    {
        termtest::TempDir scratch;
        scratch.write("conf", "Out " + out + "\nAnonDirName " + out + "\nSpool " + dir_.path() +
                                  "/pdf-spool\nUserPrefix\nLabel 1\nLog " + dir_.path() + "/log\n");
        fs::copy_file(scratch.file("conf"), config, fs::copy_options::overwrite_existing);
    }
    // Recorded before lpadmin runs, so the destructor removes the file even when adding the queue
    // fails.
    queueConfigs_.push_back(config);
    // lpadmin finds the private scheduler through CUPS_SERVER, which start sets first. After -p,
    // -E enables the queue and makes it accept jobs; before -p it would ask for encryption.
    auto r = run({"/usr/sbin/lpadmin", "-p", name, "-E", "-v", "cups-pdf:/" + instance, "-P",
                  "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd", "-o", "PageSize=" + pageSize});
    if (r.status != 0) failure_ = "lpadmin could not add the queue " + name;
    return r.status == 0;
}

CupsScheduler::~CupsScheduler() {
    // pid_ is -1 when start gave up before the fork or the fork failed, and kill with -1 would
    // signal every process it may reach. Waiting makes sure cupsd is gone before its configuration
    // files are.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int st = 0;
        ::waitpid(pid_, &st, 0);
    }
    for (const auto& c : queueConfigs_) fs::remove(c);
    ::unsetenv("CUPS_SERVER");
}

std::string CupsScheduler::lpstat(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"/usr/bin/lpstat", "-h", socket_};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv).output;
}

size_t CupsScheduler::jobCount() const {
    const std::string out = lpstat({"-W", "all", "-o"});
    // lpstat prints one line per job, so newlines count jobs and empty output gives 0.
    return static_cast<size_t>(std::count(out.begin(), out.end(), '\n'));
}

std::string CupsScheduler::jobBytes(int n) const {
    char name[32];
    // Job 1 is read from spool/d00001-001, the first document of that job.
    std::snprintf(name, sizeof name, "/spool/d%05d-001", n);
    return termtest::readFile(dir_.path() + name);
}

std::vector<std::string> CupsScheduler::pdfs(const std::string& queue) const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir_.path() + "/" + queue))
        if (e.path().extension() == ".pdf") files.push_back(e.path());
    // Numeric order puts job_9 before job_10, which a plain comparison of the names would reverse.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return jobOf(a) < jobOf(b); });
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.string());
    return names;
}

bool CupsScheduler::waitForJobs(size_t count, std::chrono::milliseconds limit) {
    return termtest::waitUntil(
        [&] {
            // The count covers both queues since the scheduler started, not since the last call:
            // after one job, four more are awaited with 5. An empty pending list alone would also
            // hold before anything was submitted.
            return lpstat({"-W", "not-completed", "-o"}).empty() && pdfs("Letter").size() + pdfs("A4").size() >= count;
        },
        limit);
}

int CupsScheduler::pageCount(const std::string& pdf) {
    const std::string info = run({"pdfinfo", pdf}).output;
    const size_t at = info.find("Pages:");
    // The 6 skips "Pages:" and atoi skips the blanks after it; -1 means that pdfinfo gave no such
    // line.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string CupsScheduler::pageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return run({"pdftotext", "-layout", "-f", p, "-l", p, pdf, "-"}).output;
}

}  // namespace printtest
