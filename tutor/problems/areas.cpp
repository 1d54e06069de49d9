/*
 * Serves the area table as run-time strings, finds an area's number from a word, and lays out
 * lists in rows. areaName and areaTitle each fill their own static array on the first call, so the
 * references they return stay valid until the program exits.
 */
#include "tutor/problems/areas.hpp"

namespace tutor {

namespace {

using AreaTexts = std::array<std::string, categoryCount + 1>;

AreaTexts textsOf(const char* Area::*field) {
    AreaTexts texts;
    for (int k = 1; k <= categoryCount; ++k) texts[static_cast<size_t>(k)] = area(k).*field;
    return texts;
}

const std::string& textOf(const AreaTexts& texts, int category) {
    static const std::string empty;
    return isCategory(category) ? texts[static_cast<size_t>(category)] : empty;
}

}  // namespace

const std::string& areaName(int category) {
    static const AreaTexts names = textsOf(&Area::name);
    return textOf(names, category);
}

const std::string& areaTitle(int category) {
    static const AreaTexts titles = textsOf(&Area::title);
    return textOf(titles, category);
}

int categoryOf(std::string_view word) {
    for (int k = 1; k <= categoryCount; ++k)
        if (word == area(k).name || word == std::to_string(k)) return k;
    return 0;
}

std::vector<std::string> numberedAreaNames() {
    std::vector<std::string> names;
    for (int k = 1; k <= categoryCount; ++k) names.push_back(std::to_string(k) + " " + area(k).name);
    return names;
}

std::vector<std::string> itemsInRows(const std::string& head, const std::vector<std::string>& items,
                                     const std::string& separator, size_t width) {
    std::vector<std::string> rows{head};
    for (const std::string& item : items) {
        // With width 10, head "A", separator " " and items "BBBB" and "CCCC", the first gives 6
        // characters and fits; the second would give 11 and starts a new row. An item is not
        // split, so a long one can exceed the width.
        if (rows.back().size() + separator.size() + item.size() <= width)
            rows.back() += separator + item;
        else
            rows.push_back(" " + item);
    }
    return rows;
}

}  // namespace tutor
