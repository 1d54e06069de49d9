// The rows and sizes that the screens of both programs and their printed pages share.
#pragma once

namespace common::layout {

// The viewport the programs draw in: every row but the bottom one of the 25-row screen,
// so that a terminal of 24 rows shows everything.
inline constexpr int viewportTop = 1;
inline constexpr int viewportBottom = 24;

// The band between the double rules of a work screen (rows 4 and 18), which the key
// concepts and the tutor's error report narrow the viewport to.
inline constexpr int workAreaTop = 5;
inline constexpr int workAreaBottom = 17;

// The message area: three rows between two rows of sun glyphs.
inline constexpr int sunRowAbove = 19;
inline constexpr int messageTop = 20;
inline constexpr int messageRows = 3;
inline constexpr int sunRowBelow = 23;
// The blanks of each of the three prints that clear it from row 20, column 2; the
// launcher's clearing is deliberately three columns narrower than the tutor's.
inline constexpr int tutorMessageBlanks = 77;
inline constexpr int launcherMessageBlanks = 74;
// The last column that clearing with `blanks` blanks reaches on a row of the message area:
// row 20 is blanked from column 2, rows 21 and 22 from column 1.
constexpr int lastClearedColumn(int row, int blanks) { return row == messageTop ? blanks + 1 : blanks; }

// The title box in the middle of the dialogue screens, above the message area.
inline constexpr int centredTitleBoxRow = 6;
inline constexpr int centredTitleBoxColumn = 22;

// Lines on a printed page. The spooler is asked for a page that holds a little more, on
// A4 and on Letter, so that the form feed after a full page never makes a blank sheet.
inline constexpr int printerPageLines = 66;

}  // namespace common::layout
