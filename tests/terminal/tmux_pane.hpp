// A tmux server of the test's own with one window, as the terminal emulator in which the
// real programs run: the one driver of every test that runs a program in a terminal.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace termtest {

// One cell as the terminal shows it. Colours are palette numbers after reverse video is
// applied; -1 is the terminal's default colour.
struct PaneCell {
    std::string glyph;  // UTF-8
    int fg = -1;
    int bg = -1;
};

inline bool isLightGrey(int colour) { return colour == 7 || colour == 248; }
inline bool isBlack(int colour) { return colour == 0 || colour == 16; }

class TmuxPane {
public:
    static bool available();

    // Starts the window running `shellCommand` under sh.
    TmuxPane(int width, int height, const std::string& shellCommand);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // Bytes as the terminal would send them for typed keys.
    void send(const std::string& bytes);
    // Text pasted as the terminal pastes it: bracketed when the program asked for that.
    void paste(const std::string& text);
    // Keys by their tmux names ("Enter", "Up", "Escape"), or "-l" and a text typed as it is.
    void keys(const std::vector<std::string>& names);
    void resize(int width, int height);
    // From now on, appends every byte the program sends to the terminal to `file`.
    void record(const std::string& file);

    // The text of every row, trailing blanks removed.
    std::vector<std::string> rows();
    // Row r (1-based) as text, trailing blanks removed; empty beyond the last row.
    std::string row(int r);
    // Every row, each with a line end: the screen as one text, for searching and for
    // failure messages.
    std::string screen();
    // Every cell with its colours, row by row; cells after a row's last written cell are
    // left out.
    std::vector<std::vector<PaneCell>> cells();
    // A tmux format of the pane, such as "#{alternate_on}".
    std::string format(const std::string& f);

    // Waits until some row holds `text`, or until none does.
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    bool waitUntilGone(const std::string& text,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

    // The process the window started; a program that replaces itself (exec) keeps the id.
    int pid();
    // The program file that process runs now; empty once it has ended.
    std::string runningProgram();
    // Whether it has ended (gone, or a zombie not yet reaped), and waiting for that.
    bool processEnded();
    bool waitForEnd(std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

private:
    std::vector<std::string> tmux(std::vector<std::string> args);
    std::string socket_;
    int pid_ = 0;
};

// The terminfo string of a capability for the terminal type in the panes.
std::string terminfo(const std::string& capability);

}  // namespace termtest
