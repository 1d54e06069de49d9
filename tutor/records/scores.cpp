#include "tutor/records/scores.hpp"

#include <cstdint>

#include "tutor/problems/areas.hpp"

namespace tutor {

namespace {

using common::Ending;

// The name line as written. A name that a text item would not give back whole (empty,
// leading blanks, a comma, a line end, an opening double quote) goes between double
// quotes; a double quote cannot stand inside those, so in such a name it becomes an
// apostrophe. Any other name is written as it stands.
std::string nameItem(const std::string& name) {
    const bool plain = !name.empty() && name[0] != ' ' && name[0] != '"' &&
                       name.find_first_of(",\r\n") == std::string::npos;
    if (plain) return name;
    std::string quoted = name;
    for (char& ch : quoted)
        if (ch == '"') ch = '\'';
    return '"' + quoted + '"';
}

// A file channel's rules on a text: characters as they are, CR LF line ends.
class TextDestination : public common::Destination {
public:
    int column() const override { return column_; }
    bool fits() const override { return false; }
    void put(std::uint8_t ch) override {
        text += static_cast<char>(ch);
        ++column_;
    }
    void lineEnd() override {
        text += "\r\n";
        column_ = 1;
    }
    void lineBreak() override { put('\r'); }
    std::string text;

private:
    int column_ = 1;
};

}  // namespace

const std::string& CategoryTable::categoryName(int k) const {
    static const std::string noProblem = " No problem so far";
    return k == 0 ? noProblem : areaTitle(k);
}

void writeScoreLines(common::Destination& file, const std::string& fullName, const CategoryTable& categories,
                     const ScoreTable& scores, const std::string& date, const std::string& time) {
    common::printText(file, nameItem(fullName), Ending::LineEnd);
    common::printText(file, date, Ending::LineEnd);
    common::printText(file, time, Ending::LineEnd);
    for (size_t k = 1; k <= categoryCount; ++k) {
        const int types = categories.typeCount[k];
        common::printNumber(file, static_cast<float>(types), Ending::LineEnd);
        for (size_t i = 1; i <= static_cast<size_t>(types); ++i) {
            common::printNumber(file, scores.rightCount[k][i], Ending::LineEnd);
            common::printNumber(file, scores.wrongCount[k][i], Ending::LineEnd);
            common::printNumber(file, scores.percentRight[k][i], Ending::LineEnd);
        }
    }
}

std::string scoreFileText(const std::string& fullName, const CategoryTable& categories, const ScoreTable& scores,
                          const std::string& date, const std::string& time) {
    TextDestination text;
    writeScoreLines(text, fullName, categories, scores, date, time);
    return std::move(text.text);
}

}  // namespace tutor
