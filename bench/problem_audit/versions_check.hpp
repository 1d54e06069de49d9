// Lettered worksheet versions, judged from their printed pages: the versions of a class must
// be different worksheets (from each other and from another class's), and one version should
// not hold the same problem twice where the setting has enough different problems.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tutor/problems/operands.hpp"

namespace audit {

// The problems of printed worksheet pages, in order: each problem's printed lines from its
// number (« 12 .)») to the room left below it, the number taken off, joined with line breaks.
std::vector<std::string> problemsOfSheet(const std::vector<std::vector<std::string>>& pages);

struct VersionsFinding {
    int worksheets = 0;           // versions made in all
    int differentWorksheets = 0;  // how many different worksheets they are
    int repeatedProblems = 0;     // problems that stand a second time in their version
    int unreadable = 0;           // versions whose sheet does not hold the problems chosen
    bool sound() const { return differentWorksheets == worksheets && repeatedProblems == 0 && unreadable == 0; }
};

// Whether the setting gives enough different problems of a type that one version need not
// repeat one.
using EnoughDifferent = std::function<bool(int category, int type)>;

// Makes `versions` lettered versions with every type `perType` times for classes 1 to
// `classes` under the settings (as the launcher makes class worksheets) and judges them.
VersionsFinding checkVersions(const tutor::NumberSettings& numbers, int classes, int versions, int perType,
                              const EnoughDifferent& enoughDifferent);

// Judges versions given as their problem lists; `typeOf[i]` is problem i's category * 10 + type.
VersionsFinding judgeVersions(const std::vector<std::vector<std::string>>& versions, const std::vector<int>& typeOf,
                              const EnoughDifferent& enoughDifferent);

}  // namespace audit
