// A tutor on headless devices for the score sheet, report and files, with a disk that
// counts the files it is asked to read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"
#include "common/errors.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/state.hpp"

namespace tutor::testing {

struct CountingDisk : common::MemoryFileSystem {
    int reads = 0;
    std::string readFile(const std::string& name, std::size_t limit) override {
        ++reads;
        return MemoryFileSystem::readFile(name, limit);
    }
};

// Everything a load may change, to tell whether a load changed anything.
struct ScoreState {
    std::string fullName, firstName, lastName, promptName, scoreDate, scoreTime;
    std::array<int, categoryCount + 1> typeCount{};
    decltype(ScoreTable::rightCount) right{}, wrong{}, percent{};
    int currentCategory = 0;
    bool operator==(const ScoreState&) const = default;

    static ScoreState of(const Tutor& t) {
        return {t.settings.fullName,  t.settings.firstName, t.settings.lastName,       t.settings.promptName,
                t.scores.scoreDate,   t.scores.scoreTime,   t.categories.typeCount,    t.scores.rightCount,
                t.scores.wrongCount,  t.scores.percentRight, t.counters.currentCategory};
    }
};

struct RecordsTest : ::testing::Test {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    CountingDisk disk;
    common::FixedClock clock;
    common::Console console{keys, paper, disk, clock};
    Tutor t{console};

    RecordsTest() {
        fillTables(t);
        t.settings.firstName = t.settings.promptName = "Ann";
        t.settings.lastName = "Lee";
        t.settings.fullName = "Ann Lee";
        disk.files["README.TXT"] = "";
    }

    // Runs an operation until it returns or the keys run out; the error number it raised, or 0.
    template <class F>
    int run(F operation) {
        return run(t, operation);
    }
    template <class F>
    static int run(Tutor& tutor, F operation) {
        try {
            operation(tutor);
        } catch (const common::KeysExhausted&) {
        } catch (const common::ProgramError& e) {
            return e.number();
        }
        return 0;
    }

    std::string row(int r) const { return console.screen().rowTrimmed(r); }
    static std::string from(int column, const std::string& text) {
        return std::string(static_cast<size_t>(column - 1), ' ') + text;
    }
    // A type's score line: the texts placed at columns 1, 7, 15, 29 and 43.
    static std::string typeRow(const std::string& type, const std::string& right = "0",
                               const std::string& wrong = "0", const std::string& percent = "0") {
        std::string s = " For #";
        const std::pair<int, std::string> parts[] = {{7, type}, {15, right}, {29, wrong}, {43, percent}};
        for (const auto& [column, value] : parts) {
            s.resize(static_cast<size_t>(column - 1), ' ');
            s += " " + value;
        }
        return s;
    }
    static std::string categoryRow(const std::string& name) { return from(20, "In the category of  " + name); }
};

}  // namespace tutor::testing
