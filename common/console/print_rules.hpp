// The print rules shared by the screen, the printer and files: fitting an item to the
// row, line ends, line breaks inside texts, print zones and tab columns.
#pragma once

#include <cstdint>
#include <string_view>

namespace common {

enum class Ending { LineEnd, None, NextZone };

// Where printed characters go. The print rules talk only to this.
class Destination {
public:
    virtual ~Destination() = default;
    // The column the next character goes to (81 on the screen after column 80 was written).
    virtual int column() const = 0;
    // Whether items are fitted to the row (not for files).
    virtual bool fits() const { return true; }
    virtual void put(std::uint8_t ch) = 0;
    virtual void lineEnd() = 0;
    // Character 13 inside a text.
    virtual void lineBreak() = 0;
};

void printText(Destination& out, std::string_view text, Ending ending);
// The number text of the value followed by one blank.
void printNumber(Destination& out, float value, Ending ending);
void tabTo(Destination& out, int column);

}  // namespace common
