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
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/console/screen.hpp"
#include "common/console/cp437.hpp"

namespace common {

namespace {

// What the signal handlers need to give the terminal back. Filled before any handler is
// installed; the handlers only read it, write(2) and tcsetattr(3), which are signal-safe.
struct RestoreData {
    volatile std::sig_atomic_t active = 0;  // curses owns the terminal
    volatile std::sig_atomic_t resized = 0;
    int inFd = 0;
    int outFd = 1;
    int wakeWrite = -1;  // wakes waitForKey on a window size change
    termios shellModes{};
    bool haveShellModes = false;
    char bytes[512]{};  // sequences that leave attributes, keypad mode and the alternate screen
    size_t length = 0;
};

RestoreData restore;
bool instanceExists = false;
bool atExitRegistered = false;

constexpr std::array endSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array crashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct SavedAction {
    int signal = 0;
    struct sigaction action {};
    bool installed = false;
};
std::array<SavedAction, endSignals.size() + crashSignals.size()> savedActions;
struct sigaction savedWinch {};
bool winchInstalled = false;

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

// Signal-safe: the terminal as it was found.
void restoreTerminalNow() {
    if (!restore.active) return;
    restore.active = 0;
    writeAll(restore.outFd, restore.bytes, restore.length);
    if (restore.haveShellModes) ::tcsetattr(restore.inFd, TCSANOW, &restore.shellModes);
}

const struct sigaction* savedFor(int sig) {
    for (auto& s : savedActions)
        if (s.installed && s.signal == sig) return &s.action;
    return nullptr;
}

// Gives the terminal back, then lets the signal take the course it had before.
void onFatalSignal(int sig) {
    int saved = errno;
    restoreTerminalNow();
    if (const struct sigaction* before = savedFor(sig)) ::sigaction(sig, before, nullptr);
    else ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered when this handler returns
    errno = saved;
}

void onWindowChange(int) {
    int saved = errno;
    restore.resized = 1;
    if (restore.wakeWrite >= 0) {
        char c = 'w';
        [[maybe_unused]] ssize_t n = ::write(restore.wakeWrite, &c, 1);
    }
    errno = saved;
}

void restoreAtExit() {
    if (restore.active && !isendwin()) endwin();
    restoreTerminalNow();
}

void appendCapability(std::string& out, const char* name) {
    char* s = tigetstr(name);
    if (s != nullptr && s != reinterpret_cast<char*>(-1)) out += s;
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

std::string extended(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// Standard curses key codes and their PC key texts.
std::string keyTextOf(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) return extended(59 + code - KEY_F(1));
    switch (code) {
    case KEY_UP: return extended(72);
    case KEY_DOWN: return extended(80);
    case KEY_LEFT: return extended(75);
    case KEY_RIGHT: return extended(77);
    case KEY_HOME:
    case KEY_A1: return extended(71);
    case KEY_END:
    case KEY_C1: return extended(79);
    case KEY_PPAGE:
    case KEY_A3: return extended(73);
    case KEY_NPAGE:
    case KEY_C3: return extended(81);
    case KEY_B2: return extended(76);
    case KEY_IC: return extended(82);
    case KEY_DC: return extended(83);
    case KEY_F(11): return extended(133);
    case KEY_F(12): return extended(134);
    case KEY_BTAB: return extended(15);
    case KEY_ENTER: return "\r";
    case KEY_BACKSPACE: return "\b";
    default: return {};
    }
}

// Keys that terminfo knows only by extended names (with the Ctrl modifier).
constexpr std::array<std::pair<const char*, int>, 6> ctrlKeys = {{
    {"kLFT5", 115}, {"kRIT5", 116}, {"kEND5", 117}, {"kNXT5", 118}, {"kHOM5", 119}, {"kPRV5", 132},
}};

const char* const tooSmallLines[] = {
    "This window is too small.",
    "Please make it at least",
    "80 columns wide and 25 rows high.",
};

}  // namespace

struct CursesTerminal::State {
    SCREEN* screen = nullptr;
    bool released = false;
    bool colour = false;
    int colourCount = 0;
    std::array<short, 256> pairs{};  // by fg * 16 + bg; 0 when not yet made
    short nextPair = 1;
    std::vector<std::pair<int, int>> namedKeys;  // curses code, scan code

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

    void put(int y, int x, char32_t glyph, int fg, int bg) {
        attr_t attrs = A_NORMAL;
        if (!colour && bg != 0) attrs |= A_REVERSE;
        if (colour && fg >= 8 && colourCount < 16) attrs |= A_BOLD;
        wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attrs, pairFor(fg, bg), nullptr);
        mvwadd_wch(stdscr, y, x, &cc);
    }

    bool windowTooSmall() const { return LINES < Screen::rows || COLS < Screen::columns; }

    void drawTooSmall() {
        short pair = pairFor(7, 0);
        wattr_set(stdscr, A_NORMAL, pair, nullptr);
        wbkgdset(stdscr, static_cast<chtype>(' ') | static_cast<chtype>(COLOR_PAIR(pair)));
        werase(stdscr);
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
            for (int x = (y < Screen::rows ? Screen::columns : 0); x < COLS; ++x) put(y, x, U' ', 7, border);
        shownBorder = border;
    }

    void draw(const Screen& screen) {
        bool full = fullRedraw || tooSmall;
        if (full) clearok(curscr, TRUE);
        for (int r = 1; r <= Screen::rows; ++r) {
            for (int c = 1; c <= Screen::columns; ++c) {
                const Cell& cell = screen.cell(r, c);
                Cell& before = shown[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
                if (!full && cell == before) continue;
                before = cell;
                char32_t glyph = cell.ch == 0 ? U' ' : cp437::toUnicode(cell.ch);
                put(r - 1, c - 1, glyph, cell.fg, cell.bg);
            }
        }
        if (full || screen.border() != shownBorder) drawBorder(screen.border());
        wmove(stdscr, screen.cursorRow() - 1, std::min(screen.cursorColumn(), Screen::columns) - 1);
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
        while (::read(wake[0], buf, sizeof buf) > 0) {
        }
    }

    // The window changed size: take the new size and draw everything again.
    void resize(bool askTerminal) {
        restore.resized = 0;
        drainWake();
        if (askTerminal) {
            winsize ws{};
            if (::ioctl(restore.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
                resize_term(ws.ws_row, ws.ws_col);
        }
        fullRedraw = true;
        tooSmall = false;
        if (last) showNow(*last);
    }

    void takeBack() {
        if (!released) return;
        released = false;
        restore.active = 1;
        clearok(curscr, TRUE);  // the next update resumes curses mode and repaints
        fullRedraw = true;
        tooSmall = false;
        if (last) showNow(*last);
        else doupdate();
    }

    std::string keyText(int code) const {
        for (const auto& [curses, scan] : namedKeys)
            if (curses == code) return extended(scan);
        return keyTextOf(code);
    }
};

CursesTerminal::CursesTerminal() : s_(std::make_unique<State>()) {
    if (instanceExists) throw std::runtime_error("the terminal is already in use");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");

    std::setlocale(LC_ALL, "");
    // The glyphs need a UTF-8 character type; terminals of today expect it.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

    restore = RestoreData{};
    restore.inFd = STDIN_FILENO;
    restore.outFd = STDOUT_FILENO;
    restore.haveShellModes = ::tcgetattr(restore.inFd, &restore.shellModes) == 0;

    // The actions in force before curses installs any of its own.
    size_t i = 0;
    for (int sig : endSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (int sig : crashSignals) savedActions[i++] = SavedAction{sig, {}, false};
    for (auto& s : savedActions) ::sigaction(s.signal, nullptr, &s.action);

    s_->screen = newterm(nullptr, stdout, stdin);
    if (s_->screen == nullptr) throw std::runtime_error("unknown terminal type");
    set_term(s_->screen);
    instanceExists = true;

    std::string bytes = "\x18";  // cancels an escape sequence cut short by a signal
    appendCapability(bytes, "sgr0");
    appendCapability(bytes, "cnorm");
    appendCapability(bytes, "rmkx");
    appendCapability(bytes, "rmcup");
    restore.length = std::min(bytes.size(), sizeof restore.bytes);
    std::memcpy(restore.bytes, bytes.data(), restore.length);

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(escapeDelayMs);
    curs_set(1);
    if (has_colors()) {
        start_color();
        s_->colour = true;
        s_->colourCount = COLORS;
    }
    for (const auto& [name, scan] : ctrlKeys) {
        char* seq = tigetstr(name);
        if (seq == nullptr || seq == reinterpret_cast<char*>(-1)) continue;
        int code = key_defined(seq);
        if (code > 0) s_->namedKeys.emplace_back(code, scan);
    }

    if (::pipe2(s_->wake, O_CLOEXEC | O_NONBLOCK) == 0) restore.wakeWrite = s_->wake[1];
    restore.active = 1;

    struct sigaction fatal {};
    fatal.sa_handler = onFatalSignal;
    sigemptyset(&fatal.sa_mask);
    for (auto& s : savedActions) {
        if (s.action.sa_handler == SIG_IGN && !(s.action.sa_flags & SA_SIGINFO)) continue;
        ::sigaction(s.signal, &fatal, nullptr);
        s.installed = true;
    }
    struct sigaction winch {};
    winch.sa_handler = onWindowChange;
    sigemptyset(&winch.sa_mask);
    winchInstalled = ::sigaction(SIGWINCH, &winch, &savedWinch) == 0;

    if (!atExitRegistered) atExitRegistered = std::atexit(restoreAtExit) == 0;
}

CursesTerminal::~CursesTerminal() {
    release();
    for (auto& s : savedActions) {
        if (s.installed) ::sigaction(s.signal, &s.action, nullptr);
        s.installed = false;
    }
    if (winchInstalled) ::sigaction(SIGWINCH, &savedWinch, nullptr);
    winchInstalled = false;
    restore.wakeWrite = -1;
    for (int fd : s_->wake)
        if (fd >= 0) ::close(fd);
    delscreen(s_->screen);
    instanceExists = false;
}

void CursesTerminal::show(const Screen& screen) {
    s_->takeBack();
    if (restore.resized) {
        s_->last = &screen;
        s_->resize(true);
        return;
    }
    s_->showNow(screen);
}

std::string CursesTerminal::pollKey() {
    s_->takeBack();
    if (restore.resized) s_->resize(true);
    for (;;) {
        wint_t ch = 0;
        int rc = wget_wch(stdscr, &ch);
        if (rc == ERR) return {};
        if (rc == KEY_CODE_YES) {
            if (ch == KEY_RESIZE) {
                s_->resize(false);
                continue;
            }
            std::string text = s_->keyText(static_cast<int>(ch));
            if (!text.empty()) return text;
            continue;  // a key without a PC counterpart
        }
        if (ch == 127) return "\b";  // the Backspace key of most terminals
        if (auto code = cp437::fromTyped(static_cast<char32_t>(ch))) return std::string(1, static_cast<char>(*code));
    }
}

void CursesTerminal::waitForKey() {
    s_->takeBack();
    if (restore.resized) {
        s_->resize(true);
        return;
    }
    pollfd fds[2] = {{restore.inFd, POLLIN, 0}, {s_->wake[0], POLLIN, 0}};
    int n = ::poll(fds, s_->wake[0] >= 0 ? 2 : 1, -1);
    if (n <= 0) return;  // a signal; the caller looks again
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        // The terminal is gone: nothing can be shown or typed any more.
        restoreTerminalNow();
        ::signal(SIGHUP, SIG_DFL);
        ::raise(SIGHUP);
        ::_exit(128 + SIGHUP);
    }
}

void CursesTerminal::release() {
    if (s_->released || s_->screen == nullptr) return;
    endwin();
    restore.active = 0;
    s_->released = true;
    std::fflush(stdout);
}

}  // namespace common
