// The tutor inside a course of a learning management system (reached by the browser
// edition): the name and the kept scores the course gives at start, and what it hears of
// the student's work. The tutor knows nothing of how the course is reached; without a
// course nothing here is used.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tutor {

struct Tutor;

// A work problem as it ended.
struct WorkedProblem {
    int area = 0;         // 1 to categoryCount
    int type = 0;         // 1 to the area's type count
    std::string answer;   // the last answer typed (code page 437)
    bool right = false;   // right within the three tries
    double seconds = 0;   // worked, from the problem shown to the last answer (as the history counts them)
};

// Told of the student's work as it happens.
class CourseEvents {
public:
    virtual ~CourseEvents() = default;
    virtual void problemWorked(Tutor& t, const WorkedProblem& problem) = 0;
    // The scores as they stand are kept in t.scoreFileName (saved or loaded).
    virtual void scoresKept(Tutor& t) = 0;
};

struct CourseLink {
    CourseEvents* events = nullptr;
    // The student's name as the course knows it, offered at the name entry.
    std::string firstName, lastName;
    // A score file of the current directory that holds the scores the course kept: loaded
    // right after the name entry at start.
    std::string scoreFile;
};

// A course's "Last, First" name as the name entry's first and last names (code page 437):
// the part after the first comma is the first name; without a comma the last word is the
// last name. Blanks at the ends of each part are dropped.
struct CourseName {
    std::string first, last;
};
CourseName splitCourseName(std::string_view name);

// The percent right over every area and type of the score table, rounded as the tutor
// rounds a type's percent; 0 before any problem.
float overallPercentRight(const Tutor& t);
// The problems counted in the score table, right and wrong.
float problemsCounted(const Tutor& t);

// Whether the student has worked problems (right or wrong) in every area that the class
// settings offer.
bool everyOfferedAreaWorked(const Tutor& t);

// The scores a course keeps for the student: a score file's name and bytes, held in a
// course's text of at most keptScoresLimit characters (printable ASCII only):
//   "MX1|" name "|" body
// where the body is the file's bytes with each CR LF written "~" and each of "%", "~",
// "|" and every byte outside 32 to 126 written "%" and two capital hexadecimal digits.
inline constexpr std::size_t keptScoresLimit = 4096;
struct KeptScores {
    std::string fileName;
    std::string bytes;
};
std::string encodeKeptScores(const KeptScores& kept);
// nullopt when the text is not one that encodeKeptScores writes (another course's data,
// a damaged text, a name that is not a plain score file name).
std::optional<KeptScores> decodeKeptScores(std::string_view text);

// The name under which the scores are kept: the last score file's, else "COURSE.ZOR".
std::string keptScoresFileName(const std::string& scoreFileName);

}  // namespace tutor
