/*
 * Places texts and numbers on a row through the Destination interface, tracking position by its
 * column() alone. An item is written first, then its ending moves the position on.
 */
#include "common/console/print_rules.hpp"

#include "common/console/screen.hpp"
#include "common/values.hpp"

namespace common {

namespace {

constexpr int rowWidth = Screen::columns;
constexpr int zoneWidth = 14;

void writeItem(Destination& out, std::string_view text) {
    // At column 75 six cells are left, so a text of seven starts on the next row. At column 1 a
    // longer text is written anyway, as a new row would gain nothing.
    if (out.fits() && out.column() != 1 && static_cast<int>(text.size()) > 81 - out.column()) out.lineEnd();
    for (char c : text) {
        if (c == '\r') out.lineBreak();
        else out.put(static_cast<std::uint8_t>(c));
    }
}

void finish(Destination& out, Ending ending) {
    switch (ending) {
    case Ending::LineEnd: out.lineEnd(); break;
    case Ending::None: break;
    case Ending::NextZone: {
        // Zones start every 14 columns from column 1; the next one after the position.
        int position = out.column() - 1;
        int next = (position / zoneWidth + 1) * zoneWidth;
        // A zone must fit whole: from column 60 the next would start at 71 and need 84 columns, so
        // the row ends instead.
        if (next + zoneWidth > rowWidth) {
            out.lineEnd();
        } else {
            while (out.column() - 1 < next) out.put(' ');
        }
        break;
    }
    }
}

}  // namespace

void printText(Destination& out, std::string_view text, Ending ending) {
    writeItem(out, text);
    finish(out, ending);
}

void printNumber(Destination& out, float value, Ending ending) {
    std::string text = numberText(value);
    text += ' ';
    printText(out, text, ending);
}

void tabTo(Destination& out, int column) {
    if (column < 1) column = 1;
    if (out.fits() && column > rowWidth) column = rowWidth;
    if (out.column() > column) out.lineEnd();
    while (out.column() < column) out.put(' ');
}

}  // namespace common
