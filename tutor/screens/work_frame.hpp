// The frame of a work screen: double rules at rows 4 and 18, sun rows at 19 and 23 around
// the message area of rows 20 to 22.
#pragma once

#include <string>
#include <vector>

#include "tutor/state.hpp"

namespace tutor {

// Clears the screen in normal and draws the frame; the cursor ends at row 24, column 1.
void drawWorkFrame(Tutor& t);
// Redraws the sun rows and blanks the message area in the colours in force; the cursor
// ends at row 23, column 1.
void clearMessageArea(common::Console& console);
// A line typed at the cursor (Console::inputLine) in a field that ends within the columns
// clearMessageArea blanks, so that none of it stays on the next screen.
std::string inputInMessageArea(common::Console& console, std::string_view prompt = {}, std::string_view offered = {},
                               size_t longest = common::maxLineLength);
// Clears the screen in the colours in force, then the title box in the middle and the
// message area below it: the frame of the dialogue screens.
void drawDialogueFrame(common::Console& console);
// A notice in the message area under the title box, then RETURN (or "1") to go on.
void showNotice(Tutor& t, const std::string& first, const std::string& second);
// "3, 7 and 12", cut short with "..." so that it fits its room.
std::string lineList(const std::vector<int>& lines, size_t room);

}  // namespace tutor
