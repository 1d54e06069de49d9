#define NCURSES_NOMACROS 1
#include "common/devices/terminal_device.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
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
#include "common/key_decoder.hpp"
#include "common/devices/terminal_probe.hpp"
#include "common/devices/terminal_signals.hpp"
#include "common/keys.hpp"

// Last, and without the capability macros whose short names clash with ours.
#include <term.h>
#undef columns
#undef lines

namespace common {

using namespace terminal;

namespace {

bool instanceExists = false;
bool atExitRegistered = false;

void restoreAtExit() {
    if (restore.active && !isendwin()) endwin();
    restoreTerminalNow();
}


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
    saveSignalActions();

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

    installSignalHandlers();

    if (!atExitRegistered) atExitRegistered = std::atexit(restoreAtExit) == 0;
}

CursesTerminal::~CursesTerminal() {
    release();
    restoreSignalActions();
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
    raiseWithEarlierAction(sig);
}

}  // namespace common
