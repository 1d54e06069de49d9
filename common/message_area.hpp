// The message area that most screens of both programs prompt in, and the dialogue screen
// built around it: the title box in the middle, the message area below.
#pragma once

#include "common/console/console.hpp"

namespace common {

// Redraws the sun rows above and below the message area and blanks it in the colours in
// force with three prints of `blanks` blanks from row 20, column 2 (so column 1 of row 20
// and the columns past the blanks keep what they had). The cursor ends at row 23, column 1.
void clearMessageArea(Console& console, int blanks);

// The two rows shown while a print job is handed to the spooler, which may keep the
// program waiting for a few seconds: from `row`, column 1.
void showPrinterWaitNotice(Console& console, int row);

// Clears the screen in the colours in force, draws the title box in the middle and clears
// the message area with `messageBlanks` blanks.
void drawDialogueFrame(Console& console, int messageBlanks);

}  // namespace common
