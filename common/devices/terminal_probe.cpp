#define NCURSES_NOMACROS 1
#include "common/devices/terminal_probe.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>

#include "common/devices/terminal_signals.hpp"

// Last, and without the capability macros whose short names clash with ours.
#include <term.h>
#undef columns
#undef lines

namespace common::terminal {

namespace {

bool mentionsUtf8(const char* value) {
    if (value == nullptr) return false;
    std::string v(value);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v.find("utf-8") != std::string::npos || v.find("utf8") != std::string::npos;
}

// Puts the terminal in raw mode for a short exchange and gives the shell's modes back.
class RawExchange {
public:
    explicit RawExchange(int fd) : fd_(fd) {
        if (::tcgetattr(fd_, &saved_) != 0) return;
        termios raw = saved_;
        ::cfmakeraw(&raw);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        ok_ = ::tcsetattr(fd_, TCSANOW, &raw) == 0;
    }
    ~RawExchange() {
        if (ok_) ::tcsetattr(fd_, TCSANOW, &saved_);
    }
    bool ok() const { return ok_; }

private:
    int fd_;
    termios saved_{};
    bool ok_ = false;
};

// The column of a cursor position report (ESC [ row ; column R) read within `limit`, or
// nullopt when the terminal does not answer. Other bytes that arrive meanwhile are dropped.
std::optional<int> reportedColumn(int fd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string got;
    for (;;) {
        size_t start = got.rfind("\x1b[");
        if (start != std::string::npos) {
            size_t semi = got.find(';', start);
            size_t r = got.find('R', start);
            if (semi != std::string::npos && r != std::string::npos && semi < r)
                return std::atoi(got.c_str() + semi + 1);
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || got.size() > 4096) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !(p.revents & POLLIN)) return std::nullopt;
        char buf[256];
        ssize_t k = ::read(fd, buf, sizeof buf);
        if (k <= 0) return std::nullopt;
        got.append(buf, static_cast<size_t>(k));
    }
}

constexpr std::chrono::milliseconds probeLimit{400};

// Asks where the cursor stands after a two-byte UTF-8 character at column 1: one column
// on a UTF-8 terminal, two on an 8-bit one (which shows two Latin letters, never a control
// code). nullopt when the terminal does not answer. The row is blanked again.
std::optional<bool> probeUtf8(int inFd, int outFd) {
    RawExchange raw(inFd);
    if (!raw.ok()) return std::nullopt;
    writeAll(outFd, std::string("\r\xc3\xa9\x1b[6n"));
    auto column = reportedColumn(inFd, probeLimit);
    writeAll(outFd, std::string("\r  \r"));
    if (!column) return std::nullopt;
    return *column == 2;
}

// Whether the terminal answers a cursor position request, as every xterm-like one does.
bool answersLikeXterm(int inFd, int outFd) {
    RawExchange raw(inFd);
    if (!raw.ok()) return false;
    writeAll(outFd, std::string("\x1b[6n"));
    return reportedColumn(inFd, probeLimit).has_value();
}

// 0 when the terminfo entry exists, 1 when it does not, 2 when it cannot place the cursor.
int checkTerminalType(const char* name, int fd) {
    int err = 0;
    if (::setupterm(name, fd, &err) != OK) return 1;
    const bool canMove = validString(tigetstr("cup")) && tigetflag("hc") <= 0;
    del_curterm(cur_term);
    return canMove ? 0 : 2;
}

}  // namespace

// The terminal type to use, or throws with what the student should do.
std::string chooseTerminalType(int inFd, int outFd) {
    const char* env = std::getenv("TERM");
    std::string term = env ? env : "";
    int check = term.empty() ? 1 : checkTerminalType(term.c_str(), outFd);
    if (check == 2 || term == "dumb")
        throw std::runtime_error("the terminal type \"" + term +
                                 "\" (TERM) cannot place the cursor, and this program needs a full-screen "
                                 "terminal. Run it in a terminal window such as xterm, with TERM set to "
                                 "that terminal's type (for example TERM=xterm-256color).");
    if (check == 0) return term;
    const std::string fallback = "xterm-256color";
    if (answersLikeXterm(inFd, outFd) && checkTerminalType(fallback.c_str(), outFd) == 0) {
        ::setenv("TERM", fallback.c_str(), 1);  // for the programs this one starts
        return fallback;
    }
    if (term.empty())
        throw std::runtime_error("TERM is not set and the terminal does not answer like an xterm. Set TERM "
                                 "to the type of your terminal, for example: export TERM=xterm-256color");
    throw std::runtime_error("the terminal type \"" + term +
                             "\" (TERM) has no terminfo entry on this system and the terminal does not "
                             "answer like an xterm. Install the entry (Debian: apt-get install ncurses-term), "
                             "or set TERM to a type this system knows, for example: export TERM=xterm-256color");
}

Charset chooseCharset(int inFd, int outFd) {
    std::setlocale(LC_ALL, "");
    Charset cs;
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return cs;
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    const bool plain = ctype == nullptr || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0;
    if (plain) {
        bool utf8 = mentionsUtf8(std::getenv("LC_ALL")) || mentionsUtf8(std::getenv("LC_CTYPE")) ||
                    mentionsUtf8(std::getenv("LANG"));
        if (!utf8) utf8 = probeUtf8(inFd, outFd).value_or(false);
        if (utf8 && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
            // The programs started from here need not ask the terminal again.
            ::setenv("LC_CTYPE", "C.UTF-8", 1);
            return cs;
        }
    }
    cs.utf8 = false;
    for (int b = 0xA0; b <= 0xFF; ++b) {
        wint_t w = std::btowc(b);
        cs.upperHalf[static_cast<size_t>(b - 0xA0)] = w == WEOF ? 0 : static_cast<char32_t>(w);
    }
    return cs;
}

}  // namespace common::terminal
