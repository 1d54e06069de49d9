// What the class settings change in the tutor: the starting numbers, the locked number
// screens, the areas offered and each student's own random source.
#pragma once

#include "tutor/state.hpp"

namespace tutor {

// Reads the class folder's settings file and takes its starting values. Lines that were
// left out are reported once, on a screen of their own, by line number.
void applyClassSettings(Tutor& t);

// The notice shown in place of a number screen the class settings lock; false when the
// student may change the numbers and the screen should run.
bool refuseLockedNumbers(Tutor& t);

// The notice for an area the class does not offer; false when the area is offered.
bool refuseAreaNotOffered(Tutor& t, int area);

// With own problems on, starts each area's random source from the student's name, the
// class number and the area; otherwise leaves the sources alone.
void startStudentProblems(Tutor& t);

}  // namespace tutor
