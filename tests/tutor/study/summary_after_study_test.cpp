// Study and work through the main loop: the summary under the main menu names the area
// just used and shows the new totals.
#include "tests/tutor/study/study_fixture.hpp"
#include "tutor/shell/shell.hpp"
#include "common/keys.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int coin = 6;

struct SummaryAfterStudy : StudyTest {
    void choose(int item) {
        for (int i = 1; i < item; ++i) h.keys.extended(common::keys::scanDown);
        h.keys.enter();
    }
    void runLoop() { EXPECT_THROW(runMainLoop(t), common::KeysExhausted); }
    static std::string from(int column, const std::string& text) {
        return std::string(static_cast<size_t>(column - 1), ' ') + text;
    }
};

}  // namespace

TEST_F(SummaryAfterStudy, WorkNamesTheAreaAndCounts) {
    const std::string answer = nextProblems(coin).answer[coin][3];
    choose(5);     // WORK
    choose(coin);  // Work examples of COIN
    h.keys.type("3");
    h.keys.line(wrongAnswer(answer));
    h.keys.line(answer);
    h.keys.enter();
    runLoop();
    EXPECT_EQ(h.row(18), from(13, " TOTAL TRIES =  2  Correct =  1  Incorrect =  0"));
    EXPECT_EQ(h.row(19), from(13, " Total problems worked =  1  Percent =  100 %"));
    EXPECT_EQ(h.row(23), from(19, "was    WORK    in  COIN PROBLEMS"));
}

TEST_F(SummaryAfterStudy, ConceptAndStudyNameTheirArea) {
    choose(3);  // CONCEPTS
    choose(2);  // AGE
    h.keys.enter();
    runLoop();
    EXPECT_EQ(h.row(23), from(19, "was  CONCEPTS  in  AGE PROBLEMS"));

    choose(4);   // EXAMPLE
    choose(10);  // LEVER
    h.keys.type("2");
    h.keys.enter();
    runLoop();
    EXPECT_EQ(h.row(23), from(19, "was  EXAMPLE   in  LEVER PROBLEMS"));
    EXPECT_EQ(h.row(18), from(13, " TOTAL TRIES =  0  Correct =  0  Incorrect =  0"));
}
