// The documentation of the tutor, which the launcher shows and prints.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace launcher {

inline constexpr std::size_t docLineWidth = 78;

// Every line exactly 78 characters (blank padded), code page 437; at least 18 lines.
std::vector<std::string> docLines();

}  // namespace launcher
