// A tutor on the headless console, with helpers to run the main loop on scripted keys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/errors.hpp"
#include "support/console_fixture.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"
#include "common/keys.hpp"

namespace tutor::testing {

struct ShellFixture {
    HeadlessConsole h;
    Tutor t{h.console};

    ShellFixture() {
        fillTables(t);
        t.settings.firstName = t.settings.promptName = t.settings.fullName = "Ann";
        t.settings.lastName = " Entered";
    }

    void up() { h.keys.extended(common::keys::scanUp); }
    void down() { h.keys.extended(common::keys::scanDown); }

    // Runs the main loop until the scripted keys run out (the only way a headless run of
    // the loop stops short of the quit path).
    void runLoop() {
        try {
            runMainLoop(t);
        } catch (const common::KeysExhausted&) {
            return;
        }
        ADD_FAILURE() << "the main loop returned";
    }

    // Runs one operation until it returns or the keys run out.
    template <class F>
    void run(F operation) {
        try {
            operation(t);
        } catch (const common::KeysExhausted&) {
        }
    }

    // A whole row, trailing blanks removed.
    std::string row(int r) const { return h.row(r); }
    static std::string from(int column, const std::string& text) {
        return std::string(static_cast<size_t>(column - 1), ' ') + text;
    }
    bool rowIs(int r, bool reverse, int firstColumn = 1, int lastColumn = 80) const {
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (reverse ? !h.isReverse(r, c) : !h.isNormal(r, c)) return false;
        return true;
    }
};

}  // namespace tutor::testing
