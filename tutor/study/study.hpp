// Study and practice: key concepts, the problem type picker, study examples and work.
#pragma once

#include <string>

#include "tutor/problems/problem_layout.hpp"
#include "tutor/records/mastery.hpp"
#include "tutor/state.hpp"

namespace tutor {

// Row 1 to 4 of the category's key-concept note (areas.hpp), blanks kept; empty outside.
const std::string& conceptNote(int category, int row);
// The key-concept note of the category, on the framed work screen; it becomes the current
// category.
void showKeyConcept(Tutor& t, int category);

// Puts the type's item number in front of its statement, as the picker lists it.
void numberStatement(ProblemSet& problems, int category, int type);
// The two halves of the picker: the numbered list of the category's statements (each
// statement gets its item number put in front), and the wait for a digit 0 to 5.
void listProblemTypes(Tutor& t, int category);
char waitForTypeKey(common::Console& console);
// Lists the types of the category and waits for a digit; 0 for none.
int pickProblemType(Tutor& t, int category);

// Prints a problem text where the layout placed it; on the frame's lower rule (row 18) the
// rule gives way to the text for the whole row.
void showProblemText(common::Console& console, const TextPlace& place, const std::string& text);

// A fresh example of the category with all three solution lines. The category and the
// type picked become the current ones.
void studyExample(Tutor& t, int category);

// A fresh problem of the category to work, with three tries, hints and scoring.
void workProblem(Tutor& t, int category);
// Problem `type` of the category's problem set as generated last, worked on the work frame
// as drawn: the part of workProblem after the type is picked, for a caller that chooses
// the type.
void workProblemOfType(Tutor& t, int category, int type);

// Practice of what the student needs: among the areas the class offers, the type with the
// lowest mastery that is not mastered yet (ties: the earlier area, then type), worked
// problem after problem until it is mastered, then the next such type; until ESC or until
// everything offered is mastered.
void practiseWhatINeed(Tutor& t);
// The type practice takes next from progressByType's list: nullptr when every type of the
// areas offered is mastered (or no area is offered).
const TypeProgress* practiceChoice(const std::vector<TypeProgress>& progress, const ClassSettings& settings);
// Whether a typed answer has the numeric value of the answer text.
bool isRightAnswer(const std::string& answer, const std::string& typed);
// Recomputes percentRight of the category and type, and percentCorrect.
void updatePercentages(Tutor& t, int category, int type);
// Prints problem `type` of the category and its solution lines on the printer, for further
// study.
void printProblem(Tutor& t, int category, int type);

}  // namespace tutor
