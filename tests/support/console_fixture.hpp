// A console on headless devices: scripted keys, a capture printer, files in memory and a
// fixed clock.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "common/console/headless.hpp"

struct HeadlessConsole {
    common::ScriptedTerminal keys;
    common::CapturePrinter paper;
    common::MemoryFileSystem disk;
    common::FixedClock clock;
    common::Console console{keys, paper, disk, clock};

    const common::Screen& screen() const { return console.screen(); }
    std::string row(int r) const { return console.screen().rowTrimmed(r); }
    std::string at(int r, int c, int length) const { return console.screen().textAt(r, c, length); }
    const common::Cell& cell(int r, int c) const { return console.screen().cell(r, c); }
    bool isReverse(int r, int c) const { return cell(r, c).fg == 0 && cell(r, c).bg == 7; }
    bool isNormal(int r, int c) const { return cell(r, c).fg == 7 && cell(r, c).bg == 0; }
};
