// A class folder: score files as the tutor writes them, and files that are not score files.
#pragma once

#include <array>
#include <string>

#include "tutor/problems/generators.hpp"
#include "tutor/records/score_parse.hpp"

namespace class_folder {

// One student's results: [area 1..10][type 1..5] right and wrong counts.
struct Scores {
    std::string name, date = "03-14-1991", time = "09:26:53";
    std::array<std::array<int, 6>, 11> right{}, wrong{};
};

inline std::string number(float value) {
    // The tutor writes " 7 " for 7.
    return " " + std::to_string(static_cast<long long>(value)) + " ";
}

// The bytes of the score file the tutor saves for these results.
inline std::string scoreFile(const Scores& s) {
    // A name with a comma stands between double quotes, as the tutor writes it.
    const std::string nameLine = s.name.find(',') == std::string::npos ? s.name : '"' + s.name + '"';
    std::string out = nameLine + "\r\n" + s.date + "\r\n" + s.time + "\r\n";
    for (size_t k = 1; k <= tutor::categoryCount; ++k) {
        out += number(static_cast<float>(tutor::generatedTypeCount[k])) + "\r\n";
        for (size_t t = 1; t <= static_cast<size_t>(tutor::generatedTypeCount[k]); ++t) {
            const auto r = static_cast<float>(s.right[k][t]), w = static_cast<float>(s.wrong[k][t]);
            out += number(r) + "\r\n" + number(w) + "\r\n" + number(tutor::scorePercent(r, w)) + "\r\n";
        }
    }
    return out;
}

// Mary: NUMBER 1: 3 right 1 wrong; AGE 2: 1 right 3 wrong.   8 worked, 50%, weakest AGE
// Ng, Bob (a comma in the name): GEOMETRY 5: 9 right 1 wrong.  10 worked, 90%, weakest GEOMETRY
// Zoë "Z" O'Hara (double quotes and code page 437's ë in the name): nothing worked.
inline Scores mary() {
    Scores s{"Mary Jones"};
    s.right[1][1] = 3;
    s.wrong[1][1] = 1;
    s.right[2][2] = 1;
    s.wrong[2][2] = 3;
    return s;
}
inline Scores bob() {
    Scores s{"Ng, Bob", "03-15-1991", "14:00:01"};
    s.right[3][5] = 9;
    s.wrong[3][5] = 1;
    return s;
}
inline Scores zoe() { return Scores{"Zo\x89 \"Z\" O'Hara"}; }

template <class Files>
void fill(Files& files) {
    files["MARY.ZOR"] = scoreFile(mary());
    files["BOB.ZOR"] = scoreFile(bob());
    files["ZOE.zor"] = scoreFile(zoe());
    // Not score files.
    std::string shortFile = scoreFile(mary());
    files["SHORT.ZOR"] = shortFile.substr(0, shortFile.size() / 2);
    files["TEXT.ZOR"] = "Dear parents,\r\nthe class trip is on Friday.\r\n";
    files["NOTES.TXT"] = "not a score file, and not named like one";
}

}  // namespace class_folder
