#include "launcher/doc_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace launcher;

namespace {

std::string padded(std::string s) {
    s.resize(docLineWidth, ' ');
    return s;
}

// The headings and fixed lines of the documentation, in the order they must appear.
const std::vector<std::string> headings = {
    "                           MAIN MENU",
    "     I.  FILE SECTION",
    "         A. SCORES  -  SCREEN",
    "         B. SCORES  -  PRINTER",
    "         C. DISK SCORES  -  INPUT",
    "         D. DISK SCORES  -  OUTPUT",
    "         E. MAKE WORKSHEET",
    "         F. MY PROGRESS",
    "     II. PARAMETERS SECTION",
    "         A. CHANGE THE NUMBER SEED",
    "         B. CHANGE + OR - ( INTEGERS )",
    "         C. CHANGE THE POWER OF TEN",
    "         D. CHANGE NAME",
    "     III. KEYS CONCEPTS OF ZAROVA DAVAZOVE",
    "      IV. STUDY EXAMPLES OF ZAROVA DAVAZOVE",
    "      V. WORK EXAMPLES OF ZAROVA DAVAZOVE",
    "     HINTS:",
    "         When figuring your answers to problems and then entering them",
    "         into the computer, do not use $ (dollar sign), % (percent symbol)",
    "         or commas in numbers. These will make your answers incorrect.",
    "                             SUMMARY SCREEN",
};

}  // namespace

TEST(DocumentationText, EveryLineIsExactly78PrintableCharacters) {
    const auto lines = docLines();
    ASSERT_GE(lines.size(), 18u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), docLineWidth) << "line " << i + 1 << ": " << lines[i];
        // No control characters: a line break inside a line would break the window.
        for (unsigned char c : lines[i]) EXPECT_GE(c, 32) << "line " << i + 1;
    }
}

TEST(DocumentationText, HeadingsAndFixedLinesStandInOrder) {
    const auto lines = docLines();
    // The opening names the product, centred.
    auto title = std::find_if(lines.begin(), lines.begin() + 5,
                              [](const std::string& l) { return l.find("MERIDOX") != std::string::npos; });
    ASSERT_NE(title, lines.begin() + 5);
    const size_t left = title->find("MERIDOX");
    const size_t right = docLineWidth - left - 7;
    EXPECT_LE(std::max(left, right) - std::min(left, right), 1u) << *title;
    EXPECT_EQ(title->find_first_not_of(' '), left);

    auto at = title;
    for (const auto& heading : headings) {
        auto found = std::find(at, lines.end(), padded(heading));
        ASSERT_NE(found, lines.end()) << "missing or out of order: \"" << heading << "\"";
        at = found;
    }
    // The three lines of the hints follow each other.
    auto hints = std::find(lines.begin(), lines.end(), padded(headings[17]));
    ASSERT_LT(hints + 2, lines.end());
    EXPECT_EQ(*(hints + 1), padded(headings[18]));
    EXPECT_EQ(*(hints + 2), padded(headings[19]));
    // Paragraphs follow every heading, and closing lines follow the summary screen's.
    EXPECT_GT(lines.end() - at, 5);
}
