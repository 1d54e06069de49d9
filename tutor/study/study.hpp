// Study and practice: key concepts, the problem type picker, study examples and work.
#pragma once

#include <string>

#include "tutor/problems/problem_layout.hpp"
#include "tutor/state.hpp"

namespace tutor {

// Row 1 to 4 of the key-concept note of category 1 to 10, blanks kept; empty outside.
const std::string& conceptNote(int category, int row);
// The key-concept note of the category chosen (menuItem), on the framed work screen.
void showKeyConcept(Tutor& t);

// The two halves of the picker: the numbered list of the current category's statements
// (each statement gets its item number put in front), and the wait for a digit 0 to 5.
void listProblemTypes(Tutor& t);
char waitForTypeKey(Tutor& t);
// Lists the types of the current category and waits for a digit; 0 for none.
int pickProblemType(Tutor& t);

// Prints a problem text where the layout placed it; on the frame's lower rule (row 18) the
// rule gives way to the text for the whole row.
void showProblemText(Tutor& t, const TextPlace& place, const std::string& text);

// A fresh example of the chosen category with all three solution lines.
void studyExample(Tutor& t);

// A fresh problem to work, with three tries, hints and scoring.
void workProblem(Tutor& t);
// Whether a typed answer has the numeric value of the answer text.
bool isRightAnswer(const std::string& answer, const std::string& typed);
// Recomputes percentRight of the current category and type, and percentCorrect.
void updatePercentages(Tutor& t);
// Prints the current problem and its solution lines on the printer, for further study.
void printProblem(Tutor& t);

}  // namespace tutor
