// MY PROGRESS: the student's own record from the history, a line per area and type (the
// problems worked, the share right at the first try, the mastery as a bar, the time of
// work), then the work of the last four weeks; in pages of the 24 rows.
#include <algorithm>

#include "common/console/cp437.hpp"
#include "common/keys.hpp"
#include "common/menu/menu.hpp"
#include "common/values.hpp"
#include "tutor/records/class_settings.hpp"
#include "tutor/records/mastery.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/screens/records.hpp"

namespace tutor {

namespace {

constexpr int barCells = 20;          // 5 percent a cell; mastered from the 19th
constexpr char barKnown = '\xB2';     // the blocks the framed screens and bars use
constexpr char barRest = '\xB0';
constexpr int bodyTop = 4, bodyRows = 19;  // rows 4 to 22, between the rules of rows 3 and 23
constexpr int weeksShown = 4;

std::string padRight(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    return text + std::string(width - text.size(), ' ');
}

std::string padLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "h:mm:ss"
std::string duration(long long seconds) {
    const long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    return std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + ":" + (s < 10 ? "0" : "") +
           std::to_string(s);
}

std::string firstTryPercent(int right, int worked) {
    if (worked == 0) return "-";
    const float percent = scorePercent(static_cast<float>(right), static_cast<float>(worked - right));
    return std::to_string(static_cast<long long>(percent)) + " %";
}

// Whole percents taken down, so that a type short of mastery never shows 95 %.
int masteryPercent(float mastery) {
    return static_cast<int>(common::floorOf(common::Wide(mastery) * 100));
}

std::string masteryBar(float mastery) {
    const int known = std::clamp(static_cast<int>(common::floorOf(common::Wide(mastery) * barCells)), 0, barCells);
    return std::string(static_cast<size_t>(known), barKnown) + std::string(static_cast<size_t>(barCells - known), barRest);
}

const std::string tableHeader =
    " AREA       TYPE  WORKED  1ST TRY  MASTERY (MASTERED AT 95 %)              TIME";

std::string typeRow(const TypeProgress& p) {
    std::string row = " " + padRight(p.type == 1 ? areaName(p.category) : "", 10) +
                      padLeft(std::to_string(p.type), 5) + padLeft(std::to_string(p.worked), 8) +
                      padLeft(firstTryPercent(p.firstTryRight, p.worked), 9) + "  ";
    if (!p.started()) return row + "not started";
    return row + masteryBar(p.mastery) + padLeft(std::to_string(masteryPercent(p.mastery)) + " %", 6) + " " +
           padRight(p.mastered() ? "MASTERED" : "", 9) + padLeft(duration(p.seconds), 8);
}

std::vector<std::string> weekRows(const std::vector<WeekFigures>& weeks) {
    std::vector<std::string> rows = {
        " THE LAST FOUR WEEKS         SESSIONS  PROBLEMS   1ST TRY      TIME"};
    for (size_t i = 0; i < weeks.size(); ++i) {
        const WeekFigures& w = weeks[i];
        rows.push_back(" " + padRight("Week of " + w.monday + (i + 1 == weeks.size() ? " (this)" : ""), 27) +
                       padLeft(std::to_string(w.sessions), 9) + padLeft(std::to_string(w.problems), 10) +
                       padLeft(firstTryPercent(w.firstTryRight, w.problems), 10) + padLeft(duration(w.seconds), 10));
    }
    return rows;
}

// "12-31-2026" as "2026-12-31".
std::string isoDate(const std::string& monthDayYear) {
    if (monthDayYear.size() != 10) return {};
    return monthDayYear.substr(6, 4) + "-" + monthDayYear.substr(0, 2) + "-" + monthDayYear.substr(3, 2);
}

// The body rows of each page: an area is never split over two pages, and the weeks come
// last, after a blank row, on a page of their own when they do not fit.
std::vector<std::vector<std::string>> progressPages(const std::vector<TypeProgress>& types,
                                                    const std::vector<WeekFigures>& weeks) {
    std::vector<std::vector<std::string>> blocks;
    for (const TypeProgress& p : types) {
        if (p.type == 1) blocks.emplace_back();
        blocks.back().push_back(typeRow(p));
    }
    std::vector<std::string> weekBlock = weekRows(weeks);
    weekBlock.insert(weekBlock.begin(), "");
    blocks.push_back(weekBlock);
    std::vector<std::vector<std::string>> pages(1);
    for (const auto& block : blocks) {
        if (!pages.back().empty() && pages.back().size() + block.size() > static_cast<size_t>(bodyRows))
            pages.emplace_back();
        for (const std::string& row : block)
            if (!(pages.back().empty() && row.empty())) pages.back().push_back(row);
    }
    return pages;
}

}  // namespace


void showProgress(Tutor& t) {
    auto& c = t.console;
    const std::vector<Attempt> attempts = studentAttempts(t.history, t.settings.fullName);
    const auto pages =
        progressPages(progressByType(attempts), lastWeeks(attempts, isoDate(c.dateText()), weeksShown));
    const int count = static_cast<int>(pages.size());
    int page = 0;
    for (;;) {
        c.normal();
        c.clearScreen();
        const std::string pageText = "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(count);
        // A name too long for the row is cut, a blank before the page number.
        c.printAt(1, 1, padRight(" MY PROGRESS  -  " + t.settings.fullName, 78 - pageText.size()) + " " + pageText);
        c.printAt(2, 1, tableHeader);
        c.printAt(3, 1, t.strings.doubleRule);
        int row = bodyTop;
        for (const std::string& line : pages[static_cast<size_t>(page)]) c.printAt(row++, 1, line);
        c.printAt(23, 1, t.strings.doubleRule);
        const bool last = page + 1 == count;
        c.printAt(24, 2,
                  std::string(last ? " RETURN or ESC: back to the menu" : " RETURN: next page    ESC: back to the menu") +
                      (page > 0 ? "    PgUp: page before" : ""),
                  common::Ending::None);
        for (;;) {
            const std::string key = c.waitKey();
            const bool extended = common::keys::isExtended(key);
            const int code = common::menuKeyCode(key);
            if (!extended && code == common::keys::codeEscape) return;
            if (!extended && code == common::keys::codeReturn && last) return;
            const bool forward = !last && (extended ? code == common::keys::scanPageDown || code == common::keys::scanDown
                                                    : code == common::keys::codeReturn);
            const bool back = extended && (code == common::keys::scanPageUp || code == common::keys::scanUp);
            if (forward) {
                ++page;
                break;
            }
            if (back && page > 0) {
                --page;
                break;
            }
        }
    }
}

}  // namespace tutor
