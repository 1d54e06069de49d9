// A tutor on the headless console, with helpers to foresee the next generated problem set
// and to check where texts of several rows stand on the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/values.hpp"
#include "tests/support/console_fixture.hpp"
#include "tutor/problems/generators.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/state.hpp"
#include "tutor/study/study.hpp"

namespace tutor::testing {

// The screen lines of a text (split at its line breaks).
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

inline std::string trimEnd(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct StudyTest : ::testing::Test {
    HeadlessConsole h;
    Tutor t{h.console};

    void SetUp() override {
        fillTables(t);
        t.settings.firstName = t.settings.promptName = "Ann";
        t.settings.lastName = "Lee";
        t.settings.fullName = "Ann Lee";
        composeStudyPrompt(t);
    }

    // What the next generation of `category` gives: the same draw made on copies.
    ProblemSet nextProblems(int category) const {
        common::RandomSource random = t.random;
        Operands operands = t.operands;
        ProblemSet set = t.problems;
        generateProblemSet(category, t.settings, random, operands, set);
        return set;
    }

    // The text's first line stands alone on `row` from `column`, each further line alone on
    // the rows below from column 1. Returns the row after the text.
    int expectText(int row, int column, const std::string& text) const {
        for (const auto& line : linesOf(text)) {
            EXPECT_EQ(h.row(row), trimEnd(std::string(static_cast<size_t>(column - 1), ' ') + line))
                << "row " << row;
            ++row;
            column = 1;
        }
        return row;
    }

    // Runs a section until it waits for a key that was not given (the screen as it waits).
    template <typename F>
    void runUntilWaiting(F section) {
        EXPECT_THROW(section(t), common::KeysExhausted);
    }
};

// A typed answer that is surely wrong for the answer text.
inline std::string wrongAnswer(const std::string& answer) {
    return common::readNumber(answer) == 0 ? "1" : "0";
}

// The printer bytes of a text printed with a line end, when no line reaches 80 columns.
inline std::string printedLines(const std::string& text) {
    std::string out;
    for (const auto& line : linesOf(text)) {
        EXPECT_LT(line.size(), 80u) << line;
        out += line + "\r\n";
    }
    return out;
}

}  // namespace tutor::testing
