#include "tutor/records/worksheet_layout.hpp"

#include <algorithm>

#include "common/values.hpp"

namespace tutor {

namespace {

using Block = std::vector<std::string>;

void dropTrailingBlanks(std::string& line) {
    // With no character but blanks, or none at all, the line becomes empty.
    size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
}

void append(Block& block, const Block& more) { block.insert(block.end(), more.begin(), more.end()); }

std::string centred(const std::string& text) {
    size_t width = static_cast<size_t>(worksheetLineWidth);
    // The test keeps the unsigned subtraction from wrapping on a long text. An odd remainder falls
    // to the right: 11 characters get 34 blanks before them.
    size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
    return std::string(left, ' ') + text;
}

// The title lines and the name and date lines that open the worksheet and the key.
Block openingLines(const WorksheetHeading& heading, const std::string& what) {
    const std::string title = heading.version.empty() ? what : what + "  VERSION " + heading.version;
    Block b{centred(heading.title), centred(title), ""};
    // One row, a name too long for it cut.
    const std::string forLine = " For " + heading.fullName;
    append(b, printedLines(heading.nameLine.empty() ? forLine.substr(0, worksheetLineWidth - 1) : heading.nameLine));
    append(b, printedLines(" On " + heading.date));
    b.emplace_back();
    return b;
}

Block rule() { return {std::string(79, '_'), ""}; }

Block problemBlock(const WorksheetProblem& p) {
    std::string prefix = problemPrefix(p.number);
    // The number's prefix ends in ")", so a statement without a leading blank is given one. The
    // empty test comes first because it guards the look at character 0.
    const bool needsBlank = p.statement.empty() || p.statement[0] != ' ';
    std::string text = needsBlank ? " " + p.statement : p.statement;
    // Only the part before the first line break shares a line with the number. A prefix of 5
    // characters leaves it 75; at 76 the number stands alone.
    size_t firstEnd = text.find('\r');
    size_t firstLength = firstEnd == std::string::npos ? text.size() : firstEnd;
    Block b;
    // A first statement line that has no room after the number starts on a line of its own.
    if (prefix.size() + firstLength > static_cast<size_t>(worksheetLineWidth)) {
        b.push_back(prefix);
        append(b, printedLines(text));
    } else {
        append(b, printedLines(prefix + text));
    }
    // The work room belongs to the block, so the Pager keeps it on the problem's page.
    b.insert(b.end(), static_cast<size_t>(worksheetWorkRoom), std::string());
    return b;
}

Block keyBlock(const WorksheetProblem& p) {
    Block b = printedLines(answerKeyLine(p));
    // An empty solution text still takes one empty line, since its indent is dropped as trailing
    // blanks.
    for (const std::string& line : p.solution) {
        // As on the screen: a solution of one short line stands from column 4.
        if (line.find('\r') == std::string::npos && line.size() <= 77) append(b, printedLines("   " + line));
        else append(b, printedLines(line));
    }
    b.emplace_back();
    return b;
}

class Pager {
public:
    // `headRoom` lines are kept free at the top of every page after the first, for the
    // running head that finish() puts there.
    explicit Pager(size_t headRoom = 0) : headRoom_(headRoom) {}
    void place(const Block& block) {
        if (current_.size() + block.size() > capacity() && !current_.empty()) newPage();
        for (const std::string& line : block) {
            // Only a block longer than a whole page is ever cut.
            if (current_.size() == capacity()) newPage();
            current_.push_back(line);
        }
    }
    void newPage() {
        if (current_.empty()) return;
        pages_.push_back(std::move(current_));
        current_.clear();
    }
    std::vector<WorksheetPage> finish() {
        newPage();
        return std::move(pages_);
    }
    // The same, each page after the first opened by `what` and its page number:
    // " WORKSHEET  VERSION B   page 2 of 3" and an empty line.
    std::vector<WorksheetPage> finish(const std::string& what) {
        newPage();
        for (size_t p = 1; p < pages_.size(); ++p) {
            const std::string head = " " + what + "   page " + std::to_string(p + 1) + " of " + std::to_string(pages_.size());
            pages_[p].insert(pages_[p].begin(), {head, ""});
        }
        return std::move(pages_);
    }

private:
    size_t capacity() const {
        const auto full = static_cast<size_t>(common::layout::printerPageLines);
        return pages_.empty() ? full : full - headRoom_;
    }
    size_t headRoom_;
    std::vector<WorksheetPage> pages_;
    WorksheetPage current_;
};

// The lines a running head takes on the pages after the first: those of a lettered version.
size_t headRoomOf(const WorksheetHeading& heading) { return heading.version.empty() ? 0 : 2; }

std::vector<WorksheetPage> finished(Pager& pager, const WorksheetHeading& heading, const std::string& what) {
    return heading.version.empty() ? pager.finish() : pager.finish(what + "  VERSION " + heading.version);
}

}  // namespace

std::vector<std::string> printedLines(std::string_view text) {
    std::vector<std::string> lines;
    const size_t width = static_cast<size_t>(worksheetLineWidth);
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\r', start);
        std::string_view run = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t i = 0;
        // The body runs before the test so that an empty run still gives a line. A run of exactly
        // 160 characters gives two lines, with no empty third.
        do {
            std::string line(run.substr(i, width));
            dropTrailingBlanks(line);
            lines.push_back(std::move(line));
            i += width;
        } while (i < run.size());
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string problemPrefix(int number) { return common::numberText(static_cast<float>(number)) + " .)"; }

std::string answerKeyLine(const WorksheetProblem& problem) {
    // No blank is put before the answer; one wanted there must be in the answer text itself.
    return problemPrefix(problem.number) + "  The answer is" + problem.answer;
}

std::vector<WorksheetPage> layoutWorksheet(const WorksheetHeading& heading,
                                           const std::vector<WorksheetProblem>& problems,
                                           const std::function<std::string(int)>& areaName) {
    WorksheetParts parts = layoutWorksheetParts(heading, problems, areaName);
    parts.sheet.insert(parts.sheet.end(), parts.key.begin(), parts.key.end());
    // A member is not moved implicitly on return, so without std::move the pages would be copied.
    return std::move(parts.sheet);
}

WorksheetParts layoutWorksheetParts(const WorksheetHeading& heading, const std::vector<WorksheetProblem>& problems,
                                    const std::function<std::string(int)>& areaName) {
    WorksheetParts parts;
    Pager pager(headRoomOf(heading));
    Block header = openingLines(heading, "WORKSHEET");
    for (const std::string& line : heading.settingLines) append(header, printedLines(line));
    append(header, printedLines(heading.areaLine));
    append(header, rule());
    pager.place(header);

    int area = 0;
    for (const WorksheetProblem& p : problems) {
        Block b;
        // An area heading stays with the first problem of its area.
        if (p.category != area) {
            area = p.category;
            append(b, printedLines(areaName(area)));
            b.emplace_back();
        }
        append(b, problemBlock(p));
        pager.place(b);
    }

    parts.sheet = finished(pager, heading, "WORKSHEET");
    Pager keyPager(headRoomOf(heading));
    // A key of a version with a blank name line is the teacher's.
    WorksheetHeading keyHeading = heading;
    if (!keyHeading.nameLine.empty()) keyHeading.nameLine = " For the teacher";
    Block keyHeader = openingLines(keyHeading, "ANSWER KEY");
    append(keyHeader, rule());
    keyPager.place(keyHeader);
    for (const WorksheetProblem& p : problems) keyPager.place(keyBlock(p));
    parts.key = finished(keyPager, heading, "ANSWER KEY");
    return parts;
}

}  // namespace tutor
