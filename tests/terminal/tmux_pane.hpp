// A tmux server of the test's own with one window, as the terminal emulator in which the
// real programs run.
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
    void resize(int width, int height);
    // From now on, appends every byte the program sends to the terminal to `file`.
    void record(const std::string& file);

    // The text of every row, trailing blanks removed.
    std::vector<std::string> rows();
    // Row r (1-based) as text, trailing blanks removed; empty beyond the last row.
    std::string row(int r);
    // Every cell with its colours, row by row; cells after a row's last written cell are
    // left out.
    std::vector<std::vector<PaneCell>> cells();
    // A tmux format of the pane, such as "#{alternate_on}".
    std::string format(const std::string& f);

    // Waits until some row holds `text`.
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

private:
    std::vector<std::string> tmux(std::vector<std::string> args);
    std::string socket_;
};

// The terminfo string of a capability for the terminal type in the panes.
std::string terminfo(const std::string& capability);

}  // namespace termtest
