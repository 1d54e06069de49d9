#include "tests/tutor/study/study_fixture.hpp"
#include "common/keys.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

constexpr int age = 2;

// AGE with three hand-made statements of two, one and three rows.
struct TypePicker : StudyTest {
    void SetUp() override {
        StudyTest::SetUp();
        t.problems.statement[age][1] = " First statement\r   its second row";
        t.problems.statement[age][2] = " Second statement";
        t.problems.statement[age][3] = " Third\r   second\r   third";
        t.problems.statement[age][4] = " never listed";
    }
};

}  // namespace

TEST_F(TypePicker, ListsNumberedStatementsWithoutGaps) {
    listProblemTypes(t, age);
    EXPECT_EQ(h.row(5), " 0.)  For NO selection");
    EXPECT_EQ(h.row(6), " 1.)   First statement");
    EXPECT_EQ(h.row(7), "   its second row");
    EXPECT_EQ(h.row(8), " 2.)   Second statement");
    EXPECT_EQ(h.row(9), " 3.)   Third");
    EXPECT_EQ(h.row(10), "   second");
    EXPECT_EQ(h.row(11), "   third");
    EXPECT_EQ(h.row(12), "");
    EXPECT_EQ(h.row(20), " " + trimEnd(t.messages(5)));
    EXPECT_EQ(t.problems.statement[age][1], " 1.)   First statement\r   its second row");
    EXPECT_EQ(t.problems.statement[age][3], " 3.)   Third\r   second\r   third");
    EXPECT_EQ(t.problems.statement[age][4], " never listed");
}

TEST_F(TypePicker, OnlyDigitsUpToFiveAreTaken) {
    h.keys.escape();
    h.keys.enter();
    h.keys.extended(common::keys::scanDown);
    h.keys.type("x9");
    h.keys.type("3");
    h.keys.type("1");
    EXPECT_EQ(pickProblemType(t, age), 3);
    EXPECT_EQ(h.keys.pending(), 1u);  // the wait ends at the first digit
    EXPECT_EQ(pickProblemType(t, age), 1);

    // ESC alone does not leave: the picker is still waiting when the keys run out.
    h.keys.escape();
    EXPECT_THROW(pickProblemType(t, age), common::KeysExhausted);
}

TEST_F(TypePicker, ZeroOrADigitAboveTheCountChoosesNone) {
    for (const char* key : {"0", "4", "5"}) {
        h.keys.type(key);
        EXPECT_EQ(pickProblemType(t, age), 0) << key;
        EXPECT_EQ(h.keys.pending(), 0u);
    }
    // Nothing is shown about it: the list and the prompt are all there is.
    EXPECT_EQ(h.row(21), "");
    EXPECT_EQ(h.row(20), " " + trimEnd(t.messages(5)));
}
