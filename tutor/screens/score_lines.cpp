#include "tutor/screens/score_lines.hpp"

#include <algorithm>

namespace tutor {

using common::Ending;

void printScoreTitle(common::Destination& out) {
    common::tabTo(out, 28);
    common::printText(out, "An Overall Summary Sheet", Ending::LineEnd);
}

void printScoreHeader(common::Destination& out, const Tutor& t) {
    printScoreTitle(out);
    // "For NAME" from column 30, or further left as far as a long name needs to end by
    // column 79 on its row (a printed row of 80 characters would be followed by an empty
    // one); a name longer than that row is cut.
    constexpr size_t lastColumn = 79;
    const std::string name = shownName(t.settings.fullName, lastColumn - 4);
    common::tabTo(out, std::min(30, static_cast<int>(lastColumn - 4 - name.size()) + 1));
    common::printText(out, "For ", Ending::None);
    common::printText(out, name, Ending::LineEnd);
    common::tabTo(out, 25);
    common::printText(out, "On ", Ending::None);
    common::printText(out, t.scores.scoreDate, Ending::None);
    common::printText(out, " at ", Ending::None);
    common::printText(out, t.scores.scoreTime, Ending::LineEnd);
    common::printText(out, scoreColumnHeader, Ending::LineEnd);
    common::printText(out, t.strings.underscoreRule, Ending::LineEnd);
}

void printCategoryLine(common::Destination& out, const CategoryTable& categories, int category) {
    common::tabTo(out, 20);
    common::printText(out, "In the category of ", Ending::None);
    common::printText(out, categories.categoryName(category), Ending::LineEnd);
}

void printTypeLine(common::Destination& out, const ScoreTable& scores, int category, int type) {
    const auto k = static_cast<size_t>(category);
    const auto i = static_cast<size_t>(type);
    common::printText(out, " For #", Ending::None);
    common::printNumber(out, static_cast<float>(type), Ending::NextZone);
    common::printNumber(out, scores.rightCount[k][i], Ending::NextZone);
    common::printNumber(out, scores.wrongCount[k][i], Ending::NextZone);
    common::printNumber(out, scores.percentRight[k][i], Ending::LineEnd);
}

}  // namespace tutor
