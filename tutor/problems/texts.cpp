#include "tutor/problems/texts.hpp"

#include <array>

namespace tutor {

const std::string& personName(float k) {
    static const std::array<std::string, 12> names = {"",     "Beth", "Dick", "Jill", "Mark", "Toni",
                                                      "Jami", "Ayme", "Carl", "Elle", "Bill", ""};
    static const std::string empty;
    if (!(k >= 1 && k <= 10)) return empty;
    return names[static_cast<size_t>(common::toWhole(k))];
}

}  // namespace tutor
