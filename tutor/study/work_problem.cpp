#include <string>
#include <vector>

#include "common/console/cp437.hpp"
#include "common/key_wait.hpp"
#include "common/message_area.hpp"
#include "common/values.hpp"
#include "tutor/problems/problem_layout.hpp"
#include "tutor/problems/texts.hpp"
#include "tutor/records/mastery.hpp"
#include "tutor/records/score_parse.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

namespace {

void addOne(float& count) { count = common::store(common::Wide{count} + 1); }

// The prompt, too long to start at column 3, stands from column 1 of row 21; its first row
// ends within the columns that clearing the message area blanks, so none of it is left
// standing on the next screen.
std::string workPrompt(const Tutor& t, int tryNumber) {
    const std::string before = "   Use paper and pencil ", after = " to figure the answer then carefully";
    const size_t room = common::layout::tutorMessageBlanks - before.size() - after.size();
    return before + shownName(t.settings.promptName, room) + after + std::string(lineBreak) +
           "type in your answer. " + triesMessage(tryNumber);
}

// "The answer ,NAME, is X = 6" from column 25 of row 20, ending by column 78, the last one
// that clearing the message area blanks on that row.
std::string answerLine(const Tutor& t, const std::string& answer) {
    constexpr size_t room = 1 + common::layout::tutorMessageBlanks - 24;
    const std::string before = "The answer ,", after = ", is X = " + answer;
    const size_t rest = before.size() + after.size();
    return before + shownName(t.settings.promptName, rest < room ? room - rest : 0) + after;
}

std::string utf8(const std::string& text) { return common::cp437::toUtf8(text, common::cp437::Controls::Text); }

// Seconds from 1970-01-01 of a reading taken as UTC: only differences are used.
long long clockSeconds(const common::ClockReading& r) {
    return daysFromCivil(r.year, r.month, r.day) * 86400 + r.hour * 3600 + r.minute * 60 + r.second;
}

// Tells the course, if any, how the problem just recorded (the session's last attempt)
// ended; `typed` is the last answer as typed.
void tellCourse(Tutor& t, const std::string& typed) {
    if (!t.course.events) return;
    const Attempt& a = t.history.session.back();
    t.course.events->problemWorked(t, {a.category, a.type, typed, a.rightAtTry != 0, static_cast<double>(a.seconds)});
}

// A pause longer than this between two events of a problem is time away, not work.
constexpr long long longestWorkGap = 600;

// The times and answers of the problem on the screen, from its showing to its last answer,
// that become its history attempt.
class AttemptRecord {
public:
    explicit AttemptRecord(Tutor& t) : t_(t) { mark(); }

    void answered(const std::string& typed) {
        typed_.push_back(utf8(typed));
        mark();
    }

    // Adds the attempt to the session's history: right at try `rightAtTry`, 0 for missed.
    void finish(int category, int type, int rightAtTry) {
        const auto c = static_cast<size_t>(category);
        const auto ty = static_cast<size_t>(type);
        const auto& solution = t_.problems.solution[ty];
        Attempt a;
        a.when = historyTime(last_);
        a.session = t_.history.started.empty() ? shownAt_ : t_.history.started;
        a.student = utf8(t_.settings.fullName);
        a.category = category;
        a.type = type;
        a.rightAtTry = rightAtTry;
        a.seconds = static_cast<int>(work_);
        a.awaySeconds = static_cast<int>(away_);
        // A hint line follows each wrong answer but the third.
        a.hints = rightAtTry == 0 ? 2 : rightAtTry - 1;
        a.key = utf8(t_.problems.answer[c][ty]);
        a.typed = std::move(typed_);
        a.statement = utf8(t_.problems.statement[c][ty]);
        a.solution = utf8(solution[1]) + '\x1f' + utf8(solution[2]) + '\x1f' + utf8(solution[3]);
        t_.history.session.push_back(std::move(a));
    }

private:
    void mark() {
        const common::ClockReading now = t_.console.clock().now();
        const long long at = clockSeconds(now);
        if (shownAt_.empty()) {
            shownAt_ = historyTime(now);
        } else {
            const long long gap = at - lastSeconds_;  // below 0 when the clock was set back
            if (gap > longestWorkGap) away_ += gap;
            else if (gap > 0) work_ += gap;
        }
        last_ = now;
        lastSeconds_ = at;
    }

    Tutor& t_;
    std::string shownAt_;
    common::ClockReading last_;
    long long lastSeconds_ = 0;
    long long work_ = 0, away_ = 0;
    std::vector<std::string> typed_;
};

}  // namespace

// Both texts are read as numbers and compared for exact equality, with no tolerance for a rounded
// answer.
bool isRightAnswer(const std::string& answer, const std::string& typed) {
    return common::readNumber(answer) == common::readNumber(typed);
}

// Call this after raising the counts, as it reads them as they stand.
void updatePercentages(Tutor& t, int category, int type) {
    const auto c = static_cast<size_t>(category);
    const auto ty = static_cast<size_t>(type);
    auto& s = t.scores;
    s.percentRight[c][ty] = scorePercent(s.rightCount[c][ty], s.wrongCount[c][ty]);
    t.counters.percentCorrect = scorePercent(t.counters.correctCount, t.counters.incorrectCount);
}

// One print job, which the spooler starts on a fresh sheet: no page count carries over from
// an earlier problem, and no job begins with a form feed.
void printProblem(Tutor& t, int category, int type) {
    clearMessageArea(t.console);
    common::showPrinterWaitNotice(t.console, 20);
    auto& p = t.console.printer();
    const auto c = static_cast<size_t>(category);
    const auto ty = static_cast<size_t>(type);
    common::printText(p, t.problems.statement[c][ty], common::Ending::LineEnd);
    for (int line = 1; line <= 3; ++line)
        common::printText(p, t.problems.solution[ty][static_cast<size_t>(line)], common::Ending::LineEnd);
    for (int i = 0; i < 7; ++i) common::printText(p, "", common::Ending::LineEnd);
    t.console.endPrintJob();
}

void workProblem(Tutor& t, int category) {
    t.counters.currentCategory = category;
    generateProblemSet(t, category);
    const int picked = pickProblemType(t, category);
    if (picked == 0) return;
    drawWorkFrame(t);
    workProblemOfType(t, category, picked);
}

void workProblemOfType(Tutor& t, int category, int picked) {
    auto& con = t.console;
    auto& n = t.counters;
    int tryNumber = 1;
    n.currentCategory = category;
    const auto c = static_cast<size_t>(category);
    const auto type = static_cast<size_t>(picked);
    const std::string& answer = t.problems.answer[c][type];
    const auto& solution = t.problems.solution[type];

    // Statements and multi-line solution lines are too long for their row and start at
    // column 1 of the next one. The hints go below the statement, none over another.
    const ProblemLayout layout = workScreenLayout(t.problems.statement[c][type], {solution[1], solution[2], solution[3]});
    showProblemText(t.console, layout.statement, t.problems.statement[c][type]);
    showProblemText(t.console, layout.solution[0], solution[1]);
    addOne(n.problemNumber);
    AttemptRecord record(t);

    std::string typed;
    for (;;) {
        const std::string prompt = workPrompt(t, tryNumber);
        clearMessageArea(t.console);
        con.printAt(20, 3, prompt);
        con.moveCursor(20, 3);
        typed = inputInMessageArea(t.console);
        record.answered(typed);
        if (isRightAnswer(answer, typed)) break;

        ++tryNumber;
        addOne(n.totalTries);
        if (tryNumber == 2) showProblemText(t.console, layout.solution[1], solution[2]);
        if (tryNumber == 3) showProblemText(t.console, layout.solution[2], solution[3]);
        if (tryNumber < 4) {
            clearMessageArea(t.console);
            continue;
        }

        addOne(n.incorrectCount);
        addOne(t.scores.wrongCount[c][type]);
        updatePercentages(t, category, picked);
        record.finish(category, picked, 0);
        tellCourse(t, typed);
        clearMessageArea(t.console);
        con.printAt(20, 25, answerLine(t, answer));
        con.print("   Do you wish to have this problem printed out to save it for further study");
        con.tab(25);
        con.print(" 1 for YES - ENTER means NO ");
        if (common::waitReturnOrOne(t.console) == "1") printProblem(t, category, picked);
        return;
    }

    clearMessageArea(t.console);
    con.printAt(20, 3, "Good, " + t.settings.promptName + ", that's CORRECT!");
    addOne(n.correctCount);
    addOne(t.scores.rightCount[c][type]);
    updatePercentages(t, category, picked);
    record.finish(category, picked, tryNumber);
    addOne(n.totalTries);
    tellCourse(t, typed);
    con.printAt(21, 3, t.messages(2));
    common::waitReturnOrOne(t.console);
}

}  // namespace tutor
