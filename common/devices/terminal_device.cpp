#define NCURSES_NOMACROS 1
#include "common/devices/terminal_device.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/console/screen.hpp"
#include "common/console/cp437.hpp"
#include "common/devices/key_decoder.hpp"
#include "common/keys.hpp"

// Last, and without the capability macros whose short names clash with ours.
#include <term.h>
#undef columns
#undef lines

namespace common {

namespace {

// What the signal handlers need. Filled before any handler is installed; the handlers only
// set flags, write(2) and tcsetattr(3), which are signal-safe.
struct RestoreData {
    volatile std::sig_atomic_t active = 0;  // curses owns the terminal
    volatile std::sig_atomic_t resized = 0;
    volatile std::sig_atomic_t quitAsked = 0;    // SIGINT, SIGQUIT
    volatile std::sig_atomic_t endSignal = 0;    // SIGHUP, SIGTERM: the signal number
    volatile std::sig_atomic_t suspendAsked = 0; // SIGTSTP
    volatile std::sig_atomic_t continued = 0;    // SIGCONT
    int inFd = 0;
    int outFd = 1;
    int wakeWrite = -1;  // wakes waitForKey when a signal arrives
    termios shellModes{};
    bool haveShellModes = false;
    char bytes[512]{};  // sequences that leave attributes, keypad mode and the alternate screen
    size_t length = 0;
};

RestoreData restore;
bool instanceExists = false;
bool atExitRegistered = false;

constexpr std::array eventSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::array crashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct SavedAction {
    int signal = 0;
    struct sigaction action {};
    bool installed = false;
};
std::array<SavedAction, eventSignals.size() + crashSignals.size()> savedActions;

void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void writeAll(int fd, const std::string& s) { writeAll(fd, s.data(), s.size()); }

// Signal-safe: the terminal as it was found.
void restoreTerminalNow() {
    if (!restore.active) return;
    restore.active = 0;
    writeAll(restore.outFd, restore.bytes, restore.length);
    if (restore.haveShellModes) ::tcsetattr(restore.inFd, TCSANOW, &restore.shellModes);
}

SavedAction* savedFor(int sig) {
    for (auto& s : savedActions)
        if (s.signal == sig) return &s;
    return nullptr;
}

// Gives the terminal back, then lets the signal take the course it had before.
void onCrashSignal(int sig) {
    int saved = errno;
    restoreTerminalNow();
    SavedAction* before = savedFor(sig);
    if (before && before->installed) ::sigaction(sig, &before->action, nullptr);
    else ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered when this handler returns
    errno = saved;
}

void wakeUp() {
    if (restore.wakeWrite >= 0) {
        char c = 'w';
        [[maybe_unused]] ssize_t n = ::write(restore.wakeWrite, &c, 1);
    }
}

// Every other signal becomes an event that the next poll for a key handles.
void onEventSignal(int sig) {
    int saved = errno;
    switch (sig) {
    case SIGINT:
    case SIGQUIT: restore.quitAsked = 1; break;
    case SIGHUP:
    case SIGTERM:
        if (restore.endSignal == 0) restore.endSignal = sig;
        break;
    case SIGTSTP: restore.suspendAsked = 1; break;
    case SIGCONT: restore.continued = 1; break;
    case SIGWINCH: restore.resized = 1; break;
    default: break;
    }
    wakeUp();
    errno = saved;
}

void restoreAtExit() {
    if (restore.active && !isendwin()) endwin();
    restoreTerminalNow();
}

bool validString(const char* s) { return s != nullptr && s != reinterpret_cast<const char*>(-1); }

// A character typed into a line (code page 437), not a control or an extended key.
bool isTypedCharacter(const std::string& key) {
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != 0x7F;
}

// Sends a terminfo string, when the terminal has it, at once (curses keeps its own output
// apart from stdio's).
void sendCapability(const char* name) {
    const char* s = tigetstr(name);
    if (!validString(s)) return;
    putp(s);
    std::fflush(stdout);
}

void appendCapability(std::string& out, const char* name) {
    const char* s = tigetstr(name);
    if (validString(s)) out += s;
}

// The colour of a PC colour number on this terminal: the fixed entries of the 256-colour
// palette where there are 256 colours (themes recolour only the first 16), else the ANSI
// colours.
short cursesColour(int pc, int colourCount) {
    static constexpr std::array<short, 16> palette256 = {16,  19,  34,  37,  124, 127, 130, 248,
                                                         240, 63,  83,  87,  203, 207, 227, 231};
    static constexpr std::array<short, 8> ansi = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    pc &= 15;
    if (colourCount >= 256) return palette256[static_cast<size_t>(pc)];
    short base = ansi[static_cast<size_t>(pc & 7)];
    return (pc >= 8 && colourCount >= 16) ? static_cast<short>(base + 8) : base;
}

// terminfo capabilities of keys and their PC key texts; the decoder knows the common
// encodings itself, these add what an unusual terminal sends.
struct NamedKey {
    const char* capability;
    int scan;  // 0: RETURN
};
constexpr std::array<NamedKey, 30> namedKeys = {{
    {"kcuu1", keys::scanUp},     {"kcud1", keys::scanDown},    {"kcub1", keys::scanLeft},
    {"kcuf1", keys::scanRight},  {"khome", keys::scanHome},    {"kend", keys::scanEnd},
    {"kpp", keys::scanPageUp},   {"knp", keys::scanPageDown},  {"kich1", keys::scanInsert},
    {"kdch1", keys::scanDelete}, {"kcbt", keys::scanBackTab},  {"kb2", keys::scanCentre},
    {"kf1", keys::scanF1},       {"kf2", keys::scanF1 + 1},    {"kf3", keys::scanF1 + 2},
    {"kf4", keys::scanF1 + 3},   {"kf5", keys::scanF1 + 4},    {"kf6", keys::scanF1 + 5},
    {"kf7", keys::scanF1 + 6},   {"kf8", keys::scanF1 + 7},    {"kf9", keys::scanF1 + 8},
    {"kf10", keys::scanF1 + 9},  {"kf11", keys::scanF11},      {"kf12", keys::scanF12},
    {"kent", 0},                 {"kLFT5", keys::scanCtrlLeft}, {"kRIT5", keys::scanCtrlRight},
    {"kHOM5", keys::scanCtrlHome}, {"kEND5", keys::scanCtrlEnd}, {"kNXT5", keys::scanCtrlPageDown},
}};

const char* const tooSmallLines[] = {
    "This window is too small.",
    "Please make it at least",
    "80 columns wide and 24 rows high.",
};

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

// How this terminal takes characters beyond ASCII.
struct Charset {
    bool utf8 = true;
    std::array<char32_t, 96> upperHalf{};  // 8-bit: the characters of bytes 0xA0 to 0xFF
};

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

// How one code page 437 code is drawn on an 8-bit terminal.
struct EightBitGlyph {
    wchar_t wide = L' ';  // a character of the locale's set, or the ASCII stand-in
    char lineDrawing = 0; // else this piece of the line-drawing set
};

EightBitGlyph eightBitGlyph(std::uint8_t code) {
    EightBitGlyph g;
    const char32_t u = code == 0 ? U' ' : cp437::toUnicode(code);
    if (u >= 32 && u < 127) {
        g.wide = static_cast<wchar_t>(u);
        return g;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(u), &state);
    if (n == 1 && static_cast<unsigned char>(bytes[0]) >= 0xA0) {
        g.wide = static_cast<wchar_t>(u);
        return g;
    }
    g.lineDrawing = cp437::lineDrawingOf(code);
    g.wide = static_cast<wchar_t>(cp437::asciiStandIn(code));
    return g;
}

}  // namespace

struct CursesTerminal::State {
    SCREEN* screen = nullptr;
    bool released = false;
    bool colour = false;
    int colourCount = 0;
    std::array<short, 256> pairs{};  // by fg * 16 + bg; 0 when not yet made
    short nextPair = 1;
    Charset charset;
    std::array<EightBitGlyph, 256> glyphs{};  // 8-bit sets only
    std::optional<KeyDecoder> decoder;
    std::string input;  // bytes read and not yet decoded
    std::chrono::steady_clock::time_point inputSince{};
    // Inside a bracketed paste: only typed characters go on, so that a line end pasted into
    // an answer is no RETURN. A paste whose end never came is over once input pauses.
    bool pasting = false;
    std::chrono::steady_clock::time_point lastRead{};

    const Screen* last = nullptr;
    std::uint64_t shownVersion = 0;
    bool fullRedraw = true;
    bool tooSmall = false;
    std::array<std::array<Cell, Screen::columns>, Screen::rows> shown{};
    std::uint8_t shownBorder = 0;
    int wake[2] = {-1, -1};

    short pairFor(int fg, int bg) {
        if (!colour) return 0;
        auto& p = pairs[static_cast<size_t>((fg & 15) * 16 + (bg & 15))];
        if (p == 0 && nextPair < COLOR_PAIRS) {
            init_pair(nextPair, cursesColour(fg, colourCount), cursesColour(bg, colourCount));
            p = nextPair++;
        }
        return p;
    }

    void put(int y, int x, std::uint8_t code, int fg, int bg) {
        attr_t attrs = A_NORMAL;
        if (!colour && bg != 0) attrs |= A_REVERSE;
        if (colour && fg >= 8 && colourCount < 16) attrs |= A_BOLD;
        wchar_t text[2] = {L' ', L'\0'};
        if (charset.utf8) {
            text[0] = code == 0 ? L' ' : static_cast<wchar_t>(cp437::toUnicode(code));
        } else {
            const EightBitGlyph& g = glyphs[code];
            text[0] = g.wide;
            if (g.lineDrawing != 0) {
                // The terminal's line-drawing piece; curses gives an ASCII one where the
                // terminal has none.
                chtype acs = NCURSES_ACS(g.lineDrawing);
                if (acs != 0) {
                    text[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
                    attrs |= (acs & A_ATTRIBUTES);
                }
            }
        }
        cchar_t cc;
        setcchar(&cc, text, attrs, pairFor(fg, bg), nullptr);
        mvwadd_wch(stdscr, y, x, &cc);
    }

    // Row 25 is never written by the programs, so 24 rows show all they draw.
    static constexpr int rowsNeeded = Screen::rows - 1;
    bool windowTooSmall() const { return LINES < rowsNeeded || COLS < Screen::columns; }
    int rowsShown() const { return std::min(LINES, static_cast<int>(Screen::rows)); }

    void drawTooSmall() {
        short pair = pairFor(7, 0);
        wattr_set(stdscr, A_NORMAL, pair, nullptr);
        wbkgdset(stdscr, static_cast<chtype>(' ') | static_cast<chtype>(COLOR_PAIR(pair)));
        werase(stdscr);
        clearok(curscr, TRUE);  // nothing of the earlier screen may show through
        int first = std::max(0, LINES / 2 - 1);
        for (int i = 0; i < 3; ++i) {
            const char* line = tooSmallLines[i];
            int width = static_cast<int>(std::strlen(line));
            mvwaddnstr(stdscr, first + i, std::max(0, (COLS - width) / 2), line, COLS);
        }
        wnoutrefresh(stdscr);
        doupdate();
        tooSmall = true;
    }

    void drawBorder(std::uint8_t border) {
        for (int y = 0; y < LINES; ++y)
            for (int x = (y < Screen::rows ? Screen::columns : 0); x < COLS; ++x) put(y, x, ' ', 7, border);
        shownBorder = border;
    }

    void draw(const Screen& screen) {
        bool full = fullRedraw || tooSmall;
        if (full) clearok(curscr, TRUE);
        const int rows = rowsShown();
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= Screen::columns; ++c) {
                const Cell& cell = screen.cell(r, c);
                Cell& before = shown[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
                if (!full && cell == before) continue;
                before = cell;
                put(r - 1, c - 1, cell.ch, cell.fg, cell.bg);
            }
        }
        if (full || screen.border() != shownBorder) drawBorder(screen.border());
        wmove(stdscr, std::min(screen.cursorRow(), rows) - 1, std::min(screen.cursorColumn(), Screen::columns) - 1);
        wnoutrefresh(stdscr);
        doupdate();
        last = &screen;
        shownVersion = screen.version();
        fullRedraw = false;
        tooSmall = false;
    }

    void showNow(const Screen& screen) {
        if (windowTooSmall()) {
            if (!tooSmall) drawTooSmall();
            last = &screen;
            return;
        }
        if (&screen == last && screen.version() == shownVersion && !fullRedraw && !tooSmall) return;
        draw(screen);
    }

    void drainWake() {
        char buf[64];
        while (wake[0] >= 0 && ::read(wake[0], buf, sizeof buf) > 0) {
        }
    }

    // The window changed size: take the new size and draw everything again.
    void resize() {
        restore.resized = 0;
        winsize ws{};
        if (::ioctl(restore.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
            resize_term(ws.ws_row, ws.ws_col);
        fullRedraw = true;
        tooSmall = false;
        if (last) showNow(*last);
    }

    void takeBack() {
        if (!released) return;
        released = false;
        restore.active = 1;
        sendCapability("BE");
        clearok(curscr, TRUE);  // the next update resumes curses mode and repaints
        fullRedraw = true;
        tooSmall = false;
        if (last) showNow(*last);
        else doupdate();
    }

    void releaseNow() {
        if (released || screen == nullptr) return;
        sendCapability("BD");
        pasting = false;
        endwin();
        restore.active = 0;
        released = true;
        std::fflush(stdout);
    }

    // Ctrl-Z or SIGTSTP: the terminal goes back to the shell while the program is stopped.
    void suspend() {
        restore.suspendAsked = 0;
        releaseNow();
        struct sigaction dfl {}, mine {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        ::sigaction(SIGTSTP, &dfl, &mine);
        ::kill(0, SIGTSTP);  // the whole job stops here, as on a Ctrl-Z the shell sees
        ::sigaction(SIGTSTP, &mine, nullptr);
        restore.continued = 0;
        takeBack();
        resize();  // the window may have changed meanwhile
    }

    // The terminal went away (hang-up, read error): nothing can be shown or typed any more.
    void lostTerminal() {
        if (restore.endSignal == 0) restore.endSignal = SIGHUP;
        restore.active = 0;  // nothing more is written to it
    }

    // Reads what is waiting on the terminal without blocking; a long paste stays in the
    // terminal's buffer beyond a few kilobytes, so that decoding stays cheap.
    void readInput() {
        while (input.size() < 4096) {
            pollfd p{restore.inFd, POLLIN, 0};
            int n = ::poll(&p, 1, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL) && !(p.revents & POLLIN)) {
                lostTerminal();
                return;
            }
            char buf[1024];
            ssize_t k = ::read(restore.inFd, buf, sizeof buf);
            if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (k <= 0) {
                lostTerminal();
                return;
            }
            const auto now = std::chrono::steady_clock::now();
            if (input.empty()) inputSince = now;
            if (pasting && now - lastRead > std::chrono::seconds(1)) pasting = false;
            lastRead = now;
            input.append(buf, static_cast<size_t>(k));
            if (static_cast<size_t>(k) < sizeof buf) return;
        }
    }

    // Milliseconds until the bytes waiting are taken as complete.
    int delayLeft() const {
        auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inputSince);
        return std::max(0, escapeDelayMs - static_cast<int>(waited.count()));
    }

    // The signals that came since the last look, as keys or actions. Returns a key to give.
    std::optional<std::string> events() {
        if (restore.endSignal != 0) return keys::hangUp;
        if (restore.suspendAsked) suspend();
        if (restore.continued) {
            restore.continued = 0;
            takeBack();
            fullRedraw = true;
            if (last) showNow(*last);
        }
        if (restore.resized) resize();
        if (restore.quitAsked) {
            restore.quitAsked = 0;
            return std::string(1, keys::ctrlC);
        }
        return std::nullopt;
    }

    // The next decoded key, or nothing when no complete key is waiting.
    std::optional<std::string> nextKey() {
        while (!input.empty()) {
            KeyDecoder::Step step = decoder->decode(input, false);
            if (step.used == 0) {
                if (delayLeft() > 0) return std::nullopt;  // the rest may still come
                step = decoder->decode(input, true);
            }
            input.erase(0, std::max<size_t>(step.used, 1));
            inputSince = std::chrono::steady_clock::now();
            if (step.key == KeyDecoder::pasteStart || step.key == KeyDecoder::pasteEnd) {
                pasting = step.key == KeyDecoder::pasteStart;
                continue;
            }
            if (pasting && !isTypedCharacter(step.key)) continue;
            if (!step.key.empty()) return step.key;
        }
        return std::nullopt;
    }
};

CursesTerminal::CursesTerminal() : s_(std::make_unique<State>()) {
    if (instanceExists) throw std::runtime_error("the terminal is already in use");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");

    restore = RestoreData{};
    restore.inFd = STDIN_FILENO;
    restore.outFd = STDOUT_FILENO;
    restore.haveShellModes = ::tcgetattr(restore.inFd, &restore.shellModes) == 0;

    s_->charset = chooseCharset(restore.inFd, restore.outFd);
    const std::string term = chooseTerminalType(restore.inFd, restore.outFd);
    if (s_->charset.utf8) {
        s_->decoder = KeyDecoder::utf8();
    } else {
        s_->decoder = KeyDecoder::eightBit(s_->charset.upperHalf);
        for (int code = 0; code < 256; ++code) s_->glyphs[static_cast<size_t>(code)] = eightBitGlyph(static_cast<std::uint8_t>(code));
    }

    // The actions in force before curses installs any of its own.
    size_t i = 0;
    for (int sig : eventSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (int sig : crashSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (auto& s : savedActions) ::sigaction(s.signal, nullptr, &s.action);

    s_->screen = newterm(term.c_str(), stdout, stdin);
    if (s_->screen == nullptr) throw std::runtime_error("the terminal type \"" + term + "\" cannot be used");
    set_term(s_->screen);
    instanceExists = true;

    std::string bytes = "\x18";  // cancels an escape sequence cut short by a signal
    appendCapability(bytes, "sgr0");
    appendCapability(bytes, "cnorm");
    appendCapability(bytes, "rmkx");
    appendCapability(bytes, "BD");
    appendCapability(bytes, "rmcup");
    restore.length = std::min(bytes.size(), sizeof restore.bytes);
    std::memcpy(restore.bytes, bytes.data(), restore.length);

    // Keys are read from the terminal directly and decoded here; curses only draws. The
    // keypad is put in application mode (curses sends smkx, and rmkx when it ends), so that
    // its Enter, digits and navigation keys can be told apart; pastes come bracketed.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    sendCapability("BE");
    typeahead(-1);
    curs_set(1);
    if (has_colors()) {
        start_color();
        s_->colour = true;
        s_->colourCount = COLORS;
    }
    for (const auto& k : namedKeys) {
        const char* seq = tigetstr(k.capability);
        if (!validString(seq)) continue;
        // ESC O p to ESC O y are the keypad's digits in application mode; entries that name
        // one of them as the keypad's centre (xterm's kb2=\EOu) would take the 5 away.
        const std::string_view s(seq);
        if (s.size() == 3 && s.substr(0, 2) == "\x1bO" && s[2] >= 'p' && s[2] <= 'y') continue;
        s_->decoder->add(seq, k.scan == 0 ? std::string("\r") : keys::extended(k.scan));
    }

    if (::pipe2(s_->wake, O_CLOEXEC | O_NONBLOCK) == 0) restore.wakeWrite = s_->wake[1];
    restore.active = 1;

    struct sigaction crash {};
    crash.sa_handler = onCrashSignal;
    sigemptyset(&crash.sa_mask);
    struct sigaction event {};
    event.sa_handler = onEventSignal;
    sigemptyset(&event.sa_mask);
    event.sa_flags = SA_RESTART;
    for (auto& s : savedActions) {
        // A signal ignored when the program started (nohup, a background job) stays ignored.
        if (s.action.sa_handler == SIG_IGN && !(s.action.sa_flags & SA_SIGINFO)) continue;
        const bool isEvent = std::find(eventSignals.begin(), eventSignals.end(), s.signal) != eventSignals.end();
        ::sigaction(s.signal, isEvent ? &event : &crash, nullptr);
        s.installed = true;
    }

    if (!atExitRegistered) atExitRegistered = std::atexit(restoreAtExit) == 0;
}

CursesTerminal::~CursesTerminal() {
    release();
    for (auto& s : savedActions) {
        if (s.installed) ::sigaction(s.signal, &s.action, nullptr);
        s.installed = false;
    }
    restore.wakeWrite = -1;
    for (int fd : s_->wake)
        if (fd >= 0) ::close(fd);
    delscreen(s_->screen);
    instanceExists = false;
}

void CursesTerminal::show(const Screen& screen) {
    if (restore.endSignal != 0) return;  // nobody is looking any more
    s_->takeBack();
    if (restore.resized) {
        s_->last = &screen;
        s_->resize();
        return;
    }
    s_->showNow(screen);
}

std::string CursesTerminal::pollKey() {
    if (restore.endSignal == 0) s_->takeBack();
    for (;;) {
        s_->drainWake();
        if (auto event = s_->events()) return *event;
        s_->readInput();
        if (restore.endSignal != 0) return keys::hangUp;
        auto key = s_->nextKey();
        if (!key) return {};
        if (*key == std::string(1, keys::ctrlZ)) {
            s_->suspend();
            continue;
        }
        // Keys typed while the screen cannot be seen are dropped.
        if (s_->windowTooSmall()) continue;
        return *key;
    }
}

void CursesTerminal::waitForKey() {
    if (restore.endSignal != 0) return;
    s_->takeBack();
    if (restore.resized || restore.quitAsked || restore.suspendAsked || restore.continued) return;
    // Bytes of a key still coming: wait no longer than the ESC delay.
    const int timeout = s_->input.empty() ? -1 : s_->delayLeft();
    pollfd fds[2] = {{restore.inFd, POLLIN, 0}, {s_->wake[0], POLLIN, 0}};
    int n = ::poll(fds, s_->wake[0] >= 0 ? 2 : 1, timeout);
    if (n <= 0) return;  // a signal or the delay; the caller looks again
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[0].revents & POLLIN)) s_->lostTerminal();
}

void CursesTerminal::release() { s_->releaseNow(); }

bool CursesTerminal::hungUp() const { return restore.endSignal != 0; }

bool CursesTerminal::utf8() const { return s_->charset.utf8; }

void CursesTerminal::endAfterHangUp() {
    const int sig = restore.endSignal != 0 ? static_cast<int>(restore.endSignal) : SIGHUP;
    if (restore.active) {
        // The terminal may still be there (SIGTERM): leave it as it was found.
        endwin();
        restoreTerminalNow();
    }
    std::fflush(nullptr);
    SavedAction* before = savedFor(sig);
    if (before && before->installed) ::sigaction(sig, &before->action, nullptr);
    else ::signal(sig, SIG_DFL);
    ::raise(sig);
    ::_exit(128 + sig);
}

}  // namespace common
