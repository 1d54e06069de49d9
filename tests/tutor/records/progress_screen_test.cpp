// MY PROGRESS on the headless console: every row of both pages, and the keys that page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/keys.hpp"
#include "tests/support/console_fixture.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/state.hpp"

namespace tutor {
namespace {

// Runs showProgress on a headless console and compares the screen with rows written out in full.
// The fixture supplies a fixed date, earlier attempts and today's session; a test queues keys, and
// show runs the screen until they are used up, leaving the last page drawn for screenRows to
// collect. Each call of showProgress starts again on page one, so a test must queue the whole path
// to the page it wants.
Attempt attempt(const char* student, int category, int type, int rightAtTry, int seconds, const char* when,
                const char* session) {
    Attempt a;
    a.student = student;
    a.category = category;
    a.type = type;
    a.rightAtTry = rightAtTry;
    a.seconds = seconds;
    a.when = when;
    a.session = session;
    return a;
}

// The 20-cell mastery bar. Cells are cut off, not rounded: 0.9774 of 20 is 19.5 and gives bar(19),
// just as the percentage beside it is 97. known must stay within 0 to 20, since a negative count
// cast to size_t becomes huge and the string constructor throws.
std::string bar(int known) {
    return std::string(static_cast<size_t>(known), '\xB2') + std::string(static_cast<size_t>(20 - known), '\xB0');
}

// pageOne and pageTwo copy this and header while they are initialized. Within one file that
// happens in order of definition, so both must stay above the pages.
const std::string rule(79, '\xCD');

struct ProgressScreen : ::testing::Test {
    HeadlessConsole h;
    // Declared before t, which is built from h.console: members are constructed in the order they
    // are declared.
    Tutor t{h.console};

    ProgressScreen() {
        fillTables(t);
        t.settings.firstName = t.settings.promptName = "Ann";
        t.settings.lastName = "Lee";
        t.settings.fullName = "Ann Lee";
        // Fixes the four weeks on page two: the one marked (this) begins on Monday 2026-12-28 and
        // the oldest on 2026-12-07.
        h.clock.reading = {2026, 12, 31, 10, 0, 0, 0};  // a Thursday
        // Attempts with the same session start count as one session: the two that share week2 give
        // 1 session and 2 problems.
        const char* const week2 = "2026-12-14 09:50:00";
        const char* const week3 = "2026-12-22 09:59:00";
        // The first attempt still counts for NUMBER 3 on page one, though it is in none of the
        // weeks. Bob's must leave NUMBER 4 not started, while ANN  LEE adds to NUMBER 2 despite
        // the capitals and the double blank.
        t.history.earlier = {
            attempt("Ann Lee", 1, 3, 0, 10, "2026-11-30 10:00:00", "2026-11-30 09:00:00"),  // before the weeks shown
            attempt("Ann Lee", 1, 1, 1, 60, "2026-12-14 10:00:00", week2),
            attempt("Ann Lee", 1, 1, 0, 90, "2026-12-14 10:05:00", week2),
            attempt("Bob Ray", 1, 4, 1, 99, "2026-12-22 10:00:00", week3),  // another student's
            attempt("ANN  LEE", 1, 2, 1, 20, "2026-12-22 10:00:00", week3),  // the same name, typed otherwise
            attempt("Ann Lee", 1, 1, 1, 30, "2026-12-22 10:01:00", week3),
            attempt("Ann Lee", 1, 2, 1, 20, "2026-12-22 10:02:00", week3),
        };
        const char* const today = "2026-12-31 09:30:00";
        // These follow the earlier attempts in the mastery sequence. NUMBER 1 becomes right,
        // missed, right, right, and its time 60 + 90 + 30 + 45 = 225 seconds, shown as 0:03:45.
        t.history.session = {
            attempt("Ann Lee", 1, 1, 1, 45, "2026-12-31 09:40:00", today),
            attempt("Ann Lee", 1, 2, 1, 20, "2026-12-31 09:41:00", today),
            attempt("Ann Lee", 2, 1, 0, 400, "2026-12-31 09:55:00", today),
            attempt("Ann Lee", 10, 2, 2, 15, "2026-12-31 09:56:00", today),
        };
    }

    std::vector<std::string> screenRows() const {
        std::vector<std::string> rows;
        for (int r = 1; r <= 24; ++r) rows.push_back(h.row(r));
        return rows;
    }

    // Running out of keys is the expected end: the exception leaves showProgress while its page is
    // still on the screen. A normal return means some key left the screen too early, and is
    // reported as a failure.
    void show() {
        try {
            showProgress(t);
        } catch (const common::KeysExhausted&) {
            return;
        }
        ADD_FAILURE() << "MY PROGRESS returned before its keys ran out";
    }
};

const std::string header = " AREA       TYPE  WORKED  1ST TRY  MASTERY (MASTERED AT 95 %)              TIME";

// Hand figures: NUMBER 1 right, missed, right, right: 4.81056 / 5.2036 = 0.9245 (18 blocks);
// NUMBER 2 right three times: 0.9774, mastered; one miss from the start: 0.1758.
const std::vector<std::string> pageOne = {
    " MY PROGRESS  -  Ann Lee                                            PAGE 1 OF 2",
    header,
    rule,
    " NUMBER        1       4     75 %  " + bar(18) + "  92 %           0:03:45",
    "               2       3    100 %  " + bar(19) + "  97 % MASTERED  0:01:00",
    "               3       1      0 %  " + bar(3) + "  17 %           0:00:10",
    "               4       0        -  not started",
    "               5       0        -  not started",
    " AGE           1       1      0 %  " + bar(3) + "  17 %           0:06:40",
    "               2       0        -  not started",
    "               3       0        -  not started",
    " GEOMETRY      1       0        -  not started",
    "               2       0        -  not started",
    "               3       0        -  not started",
    "               4       0        -  not started",
    "               5       0        -  not started",
    " MOTION        1       0        -  not started",
    "               2       0        -  not started",
    " MIXTURE       1       0        -  not started",
    "               2       0        -  not started",
    "",
    "",
    rule,
    "  RETURN: next page    ESC: back to the menu",
};

// The 13 types left after the 17 on page one, then the weeks. A week without problems shows a
// dash, as there is nothing to take a percentage of. This week's time is 45 + 20 + 400 + 15 = 480
// seconds, or 0:08:00.
const std::vector<std::string> pageTwo = {
    " MY PROGRESS  -  Ann Lee                                            PAGE 2 OF 2",
    header,
    rule,
    " COIN          1       0        -  not started",
    "               2       0        -  not started",
    "               3       0        -  not started",
    " INVESTMENT    1       0        -  not started",
    "               2       0        -  not started",
    " PERCENT       1       0        -  not started",
    "               2       0        -  not started",
    "               3       0        -  not started",
    " WORK          1       0        -  not started",
    "               2       0        -  not started",
    "               3       0        -  not started",
    " LEVER         1       0        -  not started",
    // Right at the second try: not a first-try right.
    "               2       1      0 %  " + bar(3) + "  17 %           0:00:15",
    "",
    " THE LAST FOUR WEEKS         SESSIONS  PROBLEMS   1ST TRY      TIME",
    " Week of 2026-12-07                 0         0         -   0:00:00",
    " Week of 2026-12-14                 1         2      50 %   0:02:30",
    " Week of 2026-12-21                 1         3     100 %   0:01:10",
    " Week of 2026-12-28 (this)          1         4      50 %   0:08:00",
    rule,
    "  RETURN or ESC: back to the menu    PgUp: page before",
};

TEST_F(ProgressScreen, BothPagesRowByRow) {
    show();
    EXPECT_EQ(screenRows(), pageOne);
    h.keys.key("\r");
    show();
    EXPECT_EQ(screenRows(), pageTwo);
}

TEST_F(ProgressScreen, KeysPageBackAndForthAndLeave) {
    // PgDn and Down go forward, PgUp and Up back; other keys do nothing.
    h.keys.extended(common::keys::scanPageDown);
    // With PgDn before it, the pages run 2, 1, 1 at the x, 2, and 2 again at the last PgDn.
    h.keys.extended(common::keys::scanUp);
    h.keys.type("x");
    h.keys.extended(common::keys::scanDown);
    h.keys.extended(common::keys::scanPageDown);  // on the last page: stays
    show();
    EXPECT_EQ(screenRows(), pageTwo);
    // The new call opens on page one, where there is no page before, so PgUp leaves it as it is.
    h.keys.extended(common::keys::scanPageUp);
    show();
    EXPECT_EQ(screenRows(), pageOne);

    struct Case {
        std::vector<std::string> keys;
        const char* what;
    };
    const Case leaving[] = {
        {{"\x1b"}, "ESC on the first page"},
        {{"\r", "\x1b"}, "ESC on the last page"},
        {{"\r", "\r"}, "RETURN on the last page"},
    };
    // Both ways of failing show up: a return too early leaves keys pending, and a screen that
    // wants more keys lets KeysExhausted escape and fail the test.
    for (const Case& c : leaving) {
        for (const std::string& k : c.keys) h.keys.key(k);
        showProgress(t);  // returns, with no key left over
        EXPECT_EQ(h.keys.pending(), 0u) << c.what;
    }
}

TEST_F(ProgressScreen, ALongNameIsCutABlankBeforeThePageNumber) {
    t.history = {};
    t.settings.fullName = std::string(300, 'Q') + " " + std::string(200, 'R');
    show();
    // The untrimmed row fills the 80 columns exactly: 17 for the title, 50 of the name and 13 for
    // the page number with a blank on either side.
    EXPECT_EQ(h.screen().rowText(1), " MY PROGRESS  -  " + std::string(50, 'Q') + " PAGE 1 OF 2 ");
}

TEST_F(ProgressScreen, NothingWorkedYet) {
    t.history = {};
    t.settings.fullName = "Ann Lee";
    show();
    // Without attempts the row has no bar or percentage, although the estimate itself starts above
    // zero.
    EXPECT_EQ(h.row(4), " NUMBER        1       0        -  not started");
    h.keys.key("\r");
    show();
    EXPECT_EQ(h.row(22), " Week of 2026-12-28 (this)          0         0         -   0:00:00");
}

}  // namespace
}  // namespace tutor
