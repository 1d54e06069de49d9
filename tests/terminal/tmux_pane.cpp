/*
 * Runs a shell command in a detached tmux session and lets a test type into it and read its
 * screen. Each TmuxPane has a tmux server of its own, started by the constructor and killed by the
 * destructor, and tmux() addresses every command to that server's socket. Input is sent without
 * waiting for its effect, so callers follow it with waitForText() or another poll. The screen is
 * captured afresh on each read, as plain text by rows() or with resolved colours by cells(). The
 * process methods look the window's process up in /proc.
 */
#include "tmux_pane.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "process_helpers.hpp"

namespace termtest {

namespace {

// Together with the process id this gives each pane its own socket name, both within one test run
// and between runs at the same time.
std::atomic<int> sessionCount{0};

// Empty lines are kept, so line numbers match screen rows, and a final newline adds no extra line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines;
    std::stringstream in(s);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string trimmed(std::string s) {
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Applies one SGR sequence's parameters to the current colours.
void applySgr(const std::string& params, int& fg, int& bg, bool& reverse) {
    std::vector<int> p;
    std::stringstream in(params);
    std::string item;
    while (std::getline(in, item, ';')) p.push_back(item.empty() ? 0 : std::stoi(item));
    // A sequence without parameters means the same as 0, a full reset.
    if (p.empty()) p.push_back(0);
    for (size_t i = 0; i < p.size(); ++i) {
        int v = p[i];
        // Colours 0 to 7 are the basic ones, 8 to 15 the bright ones and -1 the default, so 97
        // gives foreground 15.
        if (v == 0) fg = bg = -1, reverse = false;
        else if (v == 7) reverse = true;
        else if (v == 27) reverse = false;
        else if (v >= 30 && v <= 37) fg = v - 30;
        else if (v >= 40 && v <= 47) bg = v - 40;
        else if (v >= 90 && v <= 97) fg = v - 90 + 8;
        else if (v >= 100 && v <= 107) bg = v - 100 + 8;
        else if (v == 39) fg = -1;
        else if (v == 49) bg = -1;
        else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
            (v == 38 ? fg : bg) = p[i + 2];
            // Skips the 5 and the colour number. Read as codes of their own, the 7 in 38;5;7 would
            // switch reverse on.
            i += 2;
        }
    }
}

}  // namespace

bool TmuxPane::available() { return onPath("tmux"); }

TmuxPane::TmuxPane(int width, int height, const std::string& shellCommand)
    : socket_("meridox-term-" + std::to_string(::getpid()) + "-" + std::to_string(sessionCount++)) {
    // A ";" as an argument of its own separates tmux commands, so the options are set in the same
    // call that starts the session. remain-on-exit keeps the last screen readable after the
    // command ends.
    tmux({"new-session", "-d", "-x", std::to_string(width), "-y", std::to_string(height), "sh", "-c",
          shellCommand, ";", "set-option", "-g", "escape-time", "0", ";", "set-option", "-g",
          "remain-on-exit", "on"});
}

TmuxPane::~TmuxPane() { tmux({"kill-server"}); }

std::vector<std::string> TmuxPane::tmux(std::vector<std::string> args) {
    // The private socket and the empty configuration keep the user's own tmux sessions and
    // settings out of the tests.
    args.insert(args.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
    return splitLines(run(args).output);
}

void TmuxPane::send(const std::string& bytes) {
    std::vector<std::string> args = {"send-keys", "-H"};
    char hex[4];
    // The bytes must be unsigned: é is sent as c3 and a9, while a negative char would print as
    // ffffffc3 and be cut to fit the buffer.
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        args.emplace_back(hex);
    }
    tmux(args);
}

void TmuxPane::paste(const std::string& text) {
    // The "--" lets the text begin with a dash. Below, -p adds the bracketed paste codes if the
    // program asked for them, and -d deletes the buffer after use.
    tmux({"set-buffer", "-b", "test-paste", "--", text});
    tmux({"paste-buffer", "-p", "-d", "-b", "test-paste"});
}

void TmuxPane::keys(const std::vector<std::string>& names) {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), names.begin(), names.end());
    tmux(args);
}

void TmuxPane::resize(int width, int height) {
    tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

// Captures output from now on, not what is already on the screen. With -o a second call closes the
// open pipe instead of starting another.
void TmuxPane::record(const std::string& file) { tmux({"pipe-pane", "-o", "cat >> " + shellQuote(file)}); }

std::vector<std::string> TmuxPane::rows() {
    auto lines = tmux({"capture-pane", "-p", "-N"});
    for (auto& l : lines) l = trimmed(l);
    return lines;
}

std::string TmuxPane::row(int r) {
    auto lines = rows();
    // Rows count from 1, and a row outside the captured screen gives an empty string.
    return r >= 1 && r <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(r - 1)] : std::string();
}

std::string TmuxPane::screen() {
    std::string text;
    for (const auto& r : rows()) text += r + "\n";
    return text;
}

std::vector<std::vector<PaneCell>> TmuxPane::cells() {
    std::vector<std::vector<PaneCell>> result;
    // tmux gives each attribute change once: the colours carry over from row to row.
    int fg = -1, bg = -1;
    bool reverse = false;
    for (const auto& line : tmux({"capture-pane", "-p", "-e", "-N"})) {
        std::vector<PaneCell> row;
        for (size_t i = 0; i < line.size();) {
            if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
                size_t end = line.find_first_of("ABCDEFGHJKSTfmnsulh", i + 2);
                // A sequence cut off at the end of the line ends the row, as nothing after it
                // could be read as text.
                if (end == std::string::npos) break;
                if (line[end] == 'm') applySgr(line.substr(i + 2, end - i - 2), fg, bg, reverse);
                i = end + 1;
                continue;
            }
            if (line[i] == '\x1b') {  // another escape, such as a character set choice
                // A character set choice such as ESC ( B is three bytes long, and other escapes
                // are taken as two.
                bool charset = i + 1 < line.size() && (line[i + 1] == '(' || line[i + 1] == ')');
                i += charset ? 3 : 2;
                continue;
            }
            auto lead = static_cast<unsigned char>(line[i]);
            // The lead byte tells the length of the UTF-8 character: ╔ starts with E2 and takes 3
            // bytes.
            size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // Reverse is resolved here: foreground 7 on background 0 is stored as 0 on 7.
            PaneCell cell{line.substr(i, len), reverse ? bg : fg, reverse ? fg : bg};
            row.push_back(cell);
            i += len;
        }
        result.push_back(std::move(row));
    }
    return result;
}

std::string TmuxPane::format(const std::string& f) {
    auto lines = tmux({"display-message", "-p", f});
    return lines.empty() ? std::string() : lines[0];
}

bool TmuxPane::waitForText(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil(
        [&] {
            for (const auto& r : rows())
                if (r.find(text) != std::string::npos) return true;
            return false;
        },
        limit);
}

bool TmuxPane::waitUntilGone(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil([&] { return screen().find(text) == std::string::npos; }, limit);
}

int TmuxPane::pid() {
    // The id stays the same when the process replaces itself with exec, so it is asked once. A
    // failed query leaves 0 and is repeated at the next call.
    if (pid_ == 0) pid_ = std::atoi(format("#{pane_pid}").c_str());
    return pid_;
}

std::string TmuxPane::runningProgram() {
    std::error_code ec;
    // The link names what the process runs at this moment. If it cannot be read, the result is an
    // empty string and nothing is thrown.
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid()) + "/exe", ec).string();
}

bool TmuxPane::processEnded() {
    std::ifstream stat("/proc/" + std::to_string(pid()) + "/stat");
    std::string line;
    if (!stat || !std::getline(stat, line)) return true;
    // The state letter follows the command name, as in "12 (sh) S". The name may itself contain
    // brackets, so the last one is searched for. Z is a process that has ended but is not yet
    // collected, and a missing file counts as ended too.
    const size_t paren = line.rfind(')');
    return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

bool TmuxPane::waitForEnd(std::chrono::milliseconds limit) {
    return waitUntil([&] { return processEnded(); }, limit);
}

std::string terminfo(const std::string& capability) {
    // The output is passed on unchanged, since its bytes are the key string itself. It is empty
    // when tput prints nothing for the capability.
    return run({"tput", "-T", "tmux-256color", capability}).output;
}

}  // namespace termtest
