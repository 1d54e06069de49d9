// Study and practice: key concepts, the problem type picker, study examples and work.
#pragma once

#include "tutor/state.hpp"

namespace tutor {

// The key-concept note of the category chosen (menuItem), on the framed work screen.
void showKeyConcept(Tutor& t);
// Lists the types of the current category and waits for a digit; 0 for none.
int pickProblemType(Tutor& t);
// A fresh example of the chosen category with all three solution lines.
void studyExample(Tutor& t);
// A fresh problem to work, with three tries, hints and scoring.
void workProblem(Tutor& t);

}  // namespace tutor
