/*
 * Queues keystrokes on the headless console, runs the key concept screen to its end, then reads
 * back the rows, colours and counters it leaves. Keys must be queued before the screen runs,
 * because a wait that finds none throws KeysExhausted. A pending count of 0 afterwards shows that
 * the last queued key, and no earlier one, ended the wait. What is drawn stays readable even after
 * the throw, so a screen still waiting can be checked too.
 */
#include "tests/tutor/study/study_fixture.hpp"
#include "common/keys.hpp"

using namespace tutor;
using namespace tutor::testing;

namespace {

struct KeyConcepts : StudyTest {
    void show(int category) {
        drawWorkFrame(t);
        showKeyConcept(t, category);
    }
};

}  // namespace

TEST_F(KeyConcepts, CoinNoteInTheBandAndClosingMessage) {
    // The first three keys must be swallowed without effect: if "x" ended the screen, three keys
    // would still be pending below.
    h.keys.type("x");
    h.keys.escape();
    h.keys.extended(common::keys::scanUp);
    h.keys.enter();
    show(6);
    EXPECT_EQ(h.keys.pending(), 0u);
    EXPECT_EQ(t.counters.currentCategory, 6);

    // Rows 5 to 17 are a light band over the full width, the note on every second row.
    for (int r = 5; r <= 17; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_TRUE(h.isReverse(r, c)) << r << "," << c;
    const int noteRows[] = {6, 8, 10, 12};
    for (int i = 0; i < 4; ++i) {
        const std::string& note = conceptNote(6, i + 1);
        EXPECT_EQ(h.at(noteRows[i], 1, static_cast<int>(note.size())), note);
    }
    EXPECT_EQ(h.row(6), " KEY CONCEPT for coin problems is that each number of coin");
    EXPECT_EQ(h.row(12), " X+2 nickels would be worth .05(X + 2) >>.");
    for (int r : {5, 7, 9, 11, 13, 14, 15, 16, 17}) EXPECT_EQ(h.row(r), "") << r;

    // The frame around the band is untouched; the message takes rows 20 to 22 in normal.
    EXPECT_EQ(h.row(4), t.strings.doubleRule);
    EXPECT_EQ(h.row(18), t.strings.doubleRule);
    EXPECT_EQ(h.row(19), t.strings.sunRule);
    EXPECT_EQ(h.row(23), t.strings.sunRule);
    EXPECT_EQ(h.row(20), "     Read the message to find out what  COIN PROBLEMS are all about.");
    EXPECT_EQ(h.row(21), "             You should study each example before working them.");
    EXPECT_EQ(h.row(22), std::string(22, ' ') + "Press RETURN to continue");
    for (int r = 19; r <= 23; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_TRUE(h.isNormal(r, c)) << r << "," << c;
    EXPECT_EQ(t.messages(1), "     Read the message to find out what  COIN PROBLEMS are all about.\r"
                             "             You should study each example before working them.\r"
                             "                      Press RETURN to continue");
    // A viewport narrowed while drawing must be back to rows 1 to 24 on return, or the next screen
    // would inherit it.
    EXPECT_EQ(h.screen().viewportTop(), 1);
    EXPECT_EQ(h.screen().viewportBottom(), 24);
}

TEST_F(KeyConcepts, OnlyReturnOrOneEndsTheScreen) {
    h.keys.type("a2");
    h.keys.escape();
    // None of the three keys ends the wait, so the queue runs dry and the call throws.
    EXPECT_THROW(show(1), common::KeysExhausted);
    EXPECT_EQ(h.row(6), trimEnd(conceptNote(1, 1)));

    h.keys.type("1");
    showKeyConcept(t, 1);
    EXPECT_EQ(h.keys.pending(), 0u) << "the 1 ended the screen";
}

TEST_F(KeyConcepts, AgeChartHeadingAndMessageForEachArea) {
    h.keys.enter();
    show(2);
    EXPECT_EQ(h.row(10), "        NAME |  AGE NOW  |   CHANGE   |  RELATIONSHIP");
    // Eight blanks, the four letters of NAME and one blank fill columns 1 to 13, which puts the
    // first bar in column 14.
    EXPECT_EQ(h.cell(10, 14).ch, '|');

    // Every area's note fits the band row by row, and the message names the area.
    for (int k = 1; k <= 10; ++k) {
        h.keys.enter();
        show(k);
        for (int r = 1; r <= 4; ++r) {
            const std::string& note = conceptNote(k, r);
            ASSERT_FALSE(note.empty()) << k << "," << r;
            EXPECT_EQ(h.row(4 + 2 * r), trimEnd(note)) << k << "," << r;
        }
        // The category name brings its own leading blank, which is why COIN PROBLEMS has two
        // blanks before it in the first test.
        EXPECT_EQ(h.row(20), "     Read the message to find out what " + t.categories.categoryName(k) +
                                 " are all about.");
    }
    // An area outside 1 to 10 or a line past 4 gives an empty text instead of failing.
    EXPECT_EQ(conceptNote(0, 1), "");
    EXPECT_EQ(conceptNote(11, 1), "");
    EXPECT_EQ(conceptNote(1, 5), "");
}
