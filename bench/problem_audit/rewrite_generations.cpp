// Writes the pinned generations (tests/problem_audit/fixtures/generations_before.txt) anew
// from the generators as they are now, for a change that is meant to change problem texts:
//
//   rewrite_generations FIXTURE
//   rewrite_generations --mark-unsound FIXTURE
//
// Every pinned type gets the hash of today's texts, and a draw whose every type is pinned
// today's state after it; the marks, and what the draws with an unpinned type hold, stay.
// It says how many texts and states changed, so the count can be held against the change.
// When the audit finds any replayed problem unsound, or a generation ends in an error, it
// names them and leaves the file as it was (exit 1).
//
// With --mark-unsound, for an audit made stricter, it changes no text or state: every pinned
// problem the audit now finds unsound is marked unsound (-) and named. Run it before the
// generators are mended, then mend them and run the replay test.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/problem_audit/generations_fixture.hpp"

namespace {

// Written whole beside the fixture, then put in its place.
int writeWhole(const std::string& path, const std::vector<audit::Draw>& draws) {
    const std::string fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        audit::writeFixture(out, draws);
        out.close();
        if (!out) {
            std::fprintf(stderr, "rewrite_generations: cannot write %s\n", fresh.c_str());
            std::filesystem::remove(fresh);
            return 2;
        }
    }
    std::filesystem::rename(fresh, path);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool mark = argc == 3 && std::string(argv[1]) == "--mark-unsound";
    if (argc != 2 && !mark) {
        std::fprintf(stderr, "usage: rewrite_generations [--mark-unsound] FIXTURE\n");
        return 2;
    }
    const std::string path = argv[argc - 1];
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "rewrite_generations: cannot read %s\n", path.c_str());
        return 2;
    }
    if (mark) {
        const audit::Remark r = audit::remarkUnsound(audit::readFixture(in));
        for (const std::string& what : r.remarked) std::printf("marked unsound: %s\n", what.c_str());
        if (const int failed = writeWhole(path, r.draws)) return failed;
        std::printf("%s: %zu pinned problems marked unsound\n", path.c_str(), r.remarked.size());
        return 0;
    }
    const audit::Rewrite r = audit::rewriteFixture(audit::readFixture(in));
    if (!r.refused.empty()) {
        for (const std::string& why : r.refused) std::fprintf(stderr, "unsound: %s\n", why.c_str());
        std::fprintf(stderr, "rewrite_generations: %zu problems unsound; %s left as it was\n", r.refused.size(),
                     path.c_str());
        return 1;
    }
    if (const int failed = writeWhole(path, r.draws)) return failed;
    std::printf("%s: %zu draws, %ld pinned texts changed, %ld states after changed\n", path.c_str(), r.draws.size(),
                r.textsChanged, r.statesChanged);
    return 0;
}
