/*
 * Shows a list of text lines in a framed window and scrolls through it by key until Escape. The
 * frame is drawn once and first; the pager then rewrites only the cells inside it, so both must
 * agree on the window's place and size. A caller's handler receives the keys the pager does not
 * use, and can end the paging or send it back to the first line.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/keys.hpp"
#include "common/menu/menu.hpp"
#include "launcher/doc_lines.hpp"
#include "common/version.hpp"
#include "launcher/launcher.hpp"

namespace launcher {

namespace {

constexpr int windowRows = 18;  // rows 3 to 20
constexpr char frameChar = '\xB2';

// The product title centred in columns 11 to 37, the version in columns 46 to 56.
std::string bannerLine() {
    std::string line(80, ' ');
    line.replace(20, 7, "MERIDOX");
    const std::string version = "VERSION " MERIDOX_VERSION;
    line.replace(45, version.size(), version);
    return line;
}

// 0x18 and 0x19 are the up and down arrows in code page 437. The whole line is 80 characters, one
// full row.
const std::string helpLine = std::string("  PRESS HOME OR END      USE ") + '\x18' + " OR " + '\x19' +
                             " ONE LINE     PG UP or PG DN     ESC to end  ";

}  // namespace

// Banner and help need 80 characters each, like the rows between them, for the text area to fall
// on rows 3 to 20.
void drawPagerFrame(common::Console& console, const std::string& banner, const std::string& help) {
    console.clearScreen();
    console.reverse();
    console.print(banner);
    const std::string frameLine(80, frameChar);
    console.print(frameLine);
    const std::string frameRow = frameChar + std::string(78, ' ') + frameChar;
    for (int r = 0; r < windowRows; ++r) console.print(frameRow);
    console.print(frameLine);
    console.print(help);
    console.normal();
}

void pageLines(common::Console& console, const std::vector<std::string>& lines,
               const std::function<PagerAction(int)>& onKey) {
    const std::string blank(docLineWidth, ' ');
    int top = 1;
    for (;;) {
        // Counted afresh for each window because the handler may have changed the text.
        const int count = static_cast<int>(lines.size());
        const int lastTop = std::max(1, count - windowRows + 1);
        for (int i = 0; i < windowRows; ++i) {
            const size_t index = static_cast<size_t>(top - 1 + i);
            const std::string& line = index < lines.size() ? lines[index] : blank;
            // Padding to the full width wipes what the previous window left in the row.
            console.printAt(3 + i, 2, line.size() < docLineWidth ? line + std::string(docLineWidth - line.size(), ' ') : line);
        }
        const int code = common::menuKeyCode(console.waitKey());
        switch (code) {
        case common::keys::codeEscape: return;
        case common::keys::scanHome: top = 1; break;
        case common::keys::scanEnd: top = lastTop; break;
        case common::keys::scanPageUp: top = std::max(1, top - windowRows); break;
        case common::keys::scanPageDown: top = std::min(lastTop, top + windowRows); break;
        case common::keys::scanUp: top = std::max(1, top - 1); break;
        case common::keys::scanDown: top = std::min(lastTop, top + 1); break;
        default:
            // The same window is drawn again unless the caller's key changed the text.
            if (!onKey) break;
            switch (onKey(code)) {
            case PagerAction::Leave: return;
            case PagerAction::Restart: top = 1; break;
            case PagerAction::None: break;
            }
            break;
        }
    }
}

void showDocumentation(common::Console& console, const std::vector<std::string>& lines) {
    drawPagerFrame(console, bannerLine(), helpLine);
    pageLines(console, lines, {});
}

}  // namespace launcher
