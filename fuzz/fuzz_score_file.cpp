// Loading any file as a score file: never a crash or a write outside the tables, and a
// file that fails to load changes nothing.
#include <cstdlib>
#include <tuple>

#include "common/errors.hpp"
#include "support/console_fixture.hpp"
#include "tutor/screens/records.hpp"

namespace {

auto snapshot(const tutor::Tutor& t) {
    return std::make_tuple(t.settings.fullName, t.settings.firstName, t.settings.lastName, t.settings.promptName,
                           t.scores.rightCount, t.scores.wrongCount, t.scores.percentRight, t.scores.scoreDate,
                           t.scores.scoreTime, t.categories.typeCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    HeadlessConsole h;
    h.disk.files["F.ZOR"] = std::string(reinterpret_cast<const char*>(data), size);
    tutor::Tutor t(h.console);
    tutor::fillTables(t);
    t.settings.fullName = "ANN LEE";
    t.settings.firstName = t.settings.promptName = "ANN";
    t.settings.lastName = "LEE";
    t.scores.rightCount[1][1] = 3;
    t.keptRight = t.scores.rightCount;  // saved: the load asks no question before it replaces them
    const auto before = snapshot(t);
    h.keys.line("F.ZOR");
    for (int i = 0; i < 4; ++i) h.keys.enter();  // the score sheet's pages
    try {
        tutor::loadScores(t);
    } catch (const common::ProgramError&) {
        if (snapshot(t) != before) std::abort();
    } catch (const common::KeysExhausted&) {
    }
    for (int k = 1; k <= tutor::categoryCount; ++k) {
        int n = t.categories.typeCount[static_cast<size_t>(k)];
        if (n < 0 || n > tutor::maxTypes) std::abort();
    }
    return 0;
}
