// Writes the pinned generations (tests/problem_audit/fixtures/generations_before.txt) anew
// from the generators as they are now, for a change that is meant to change problem texts:
//
//   rewrite_generations FIXTURE
//
// Every pinned type gets the hash of today's texts, and a draw whose every type is pinned
// today's state after it; the marks, and what the draws with an unpinned type hold, stay.
// It says how many texts and states changed, so the count can be held against the change.
// When the audit finds any replayed problem unsound, or a generation ends in an error, it
// names them and leaves the file as it was (exit 1).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/problem_audit/generations_fixture.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rewrite_generations FIXTURE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "rewrite_generations: cannot read %s\n", path.c_str());
        return 2;
    }
    const audit::Rewrite r = audit::rewriteFixture(audit::readFixture(in));
    if (!r.refused.empty()) {
        for (const std::string& why : r.refused) std::fprintf(stderr, "unsound: %s\n", why.c_str());
        std::fprintf(stderr, "rewrite_generations: %zu problems unsound; %s left as it was\n", r.refused.size(),
                     path.c_str());
        return 1;
    }
    // Written whole beside the fixture, then put in its place.
    const std::string fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        audit::writeFixture(out, r.draws);
        out.close();
        if (!out) {
            std::fprintf(stderr, "rewrite_generations: cannot write %s\n", fresh.c_str());
            std::filesystem::remove(fresh);
            return 2;
        }
    }
    std::filesystem::rename(fresh, path);
    std::printf("%s: %zu draws, %ld pinned texts changed, %ld states after changed\n", path.c_str(), r.draws.size(),
                r.textsChanged, r.statesChanged);
    return 0;
}
