// A class folder with histories: score files, and beside them history files as the tutor
// writes them, with figures worked out by hand below.
#pragma once

#include <string>
#include <vector>

#include "class_folder_fixture.hpp"
#include "tutor/records/history.hpp"

namespace history_folder {

inline tutor::Attempt attempt(std::string student, std::string session, std::string when, int category, int type,
                              int rightAtTry, int seconds, std::string key, std::vector<std::string> typed,
                              int away = 0) {
    tutor::Attempt a;
    a.when = std::move(when);
    a.session = std::move(session);
    a.student = std::move(student);
    a.category = category;
    a.type = type;
    a.rightAtTry = rightAtTry;
    a.seconds = seconds;
    a.awaySeconds = away;
    a.hints = rightAtTry == 1 ? 0 : rightAtTry == 0 ? 2 : rightAtTry - 1;
    a.key = std::move(key);
    a.typed = std::move(typed);
    a.statement = "A problem of area " + std::to_string(category) + ", type " + std::to_string(type) + ".";
    a.solution = std::string("first line\x1f") + "second, \"quoted\"\x1f" + "third";
    return a;
}

inline std::string lines(const std::vector<tutor::Attempt>& attempts) {
    std::string out;
    for (const auto& a : attempts) out += tutor::historyLine(a);
    return out;
}

// Mary Jones (MARY.HIS):
//   week of Monday 2026-12-07: sessions 09:55 (Monday) and 17:50 (Sunday 12-13):
//     NUMBER 1 right at the first try three times (60, 90, 30 s), AGE 2 right at the
//     second try (typed 21, then 12; 150 s): 4 problems, 330 s = 6 minutes (5.5 rounded)
//   week of 2026-12-14: AGE 2 missed (21, 20, 13; key 12), 300 s of work, 700 s away:
//     1 session, 1 problem, 5 minutes
//   NUMBER 1 mastered (0.977351), AGE 2 in progress (0.172069), mean 0.224981 (22%)
// Ng, Bob (BOB.HIS): lines 2 and 4 cannot be read.
//   Tuesday 2026-12-15 (week of 12-14): GEOMETRY 5 right at the first try (45 s), AGE 2
//   missed (21, " 21 ", 11; 100 s): 1 session, 2 problems, 145 s = 2 minutes
//   nothing mastered, mean 0.212525 (21%)
// SHARED.HIS holds two students:
//   Ann Lee, Thursday 2026-12-31: NUMBER 1 right (30 s), LEVER 2 right at the first try
//     three times (30 s each): week of 12-28, 1 session, 4 problems, 2 minutes;
//     LEVER 2 mastered, mean 0.239245 (24%)
//   =1+2, Friday 2027-01-01 (week of 2026-12-28): COIN 1 missed (-5, =A1, @x; key 5),
//     90 s = 2 minutes (1.5 rounded); mean 0.199192 (20%)
// Zoë "Z" O'Hara (ZOE.zor): no history; nothing worked, mean 0.2 (20%).
// LOCKED.ZOR: its history LOCKED.HIS is a folder.
// Most need first: =1+2, Zoë, Ng Bob (nothing mastered, by mean), Mary, Ann (one each).
// Item analysis: NUMBER 1 4 worked, 100%; AGE 2 3 worked, 0%, wrong answers 21 (12) 4
// times, then 11 and 13 once (20 once too, after them); COIN 1 1 worked, 0%, -5, =A1, @x.
template <class Disk>
void fill(Disk& disk) {
    class_folder::fill(disk.files);
    const std::string m1 = "2026-12-07 09:55:00", m2 = "2026-12-13 17:50:00", m3 = "2026-12-14 07:59:00";
    disk.files["MARY.HIS"] = lines({
        attempt("Mary Jones", m1, "2026-12-07 10:00:00", 1, 1, 1, 60, "15", {"15"}),
        attempt("Mary Jones", m1, "2026-12-07 10:02:00", 1, 1, 1, 90, "7", {"7"}),
        attempt("Mary Jones", m1, "2026-12-07 10:05:00", 1, 1, 1, 30, "9", {"9"}),
        attempt("Mary Jones", m2, "2026-12-13 18:00:00", 2, 2, 2, 150, "12", {"21", "12"}),
        attempt("Mary Jones", m3, "2026-12-14 08:00:00", 2, 2, 0, 300, "12", {"21", "20", "13"}, 700),
    });
    const std::string b = "2026-12-15 13:00:00";
    disk.files["BOB.HIS"] = tutor::historyLine(attempt("Ng, Bob", b, "2026-12-15 13:01:00", 3, 5, 1, 45, "40", {"40"})) +
                            "A1\tthis line was cut short\n" +
                            tutor::historyLine(attempt("Ng, Bob", b, "2026-12-15 13:03:00", 2, 2, 0, 100, "12",
                                                       {"21", " 21 ", "11"})) +
                            "A1\t2026-12-15 13:04:00\t2026-12-15 13:00:00\tNg, Bob\t11\t1\t1\t5\t0\t0\t1\t1\ts\ts\n";
    class_folder::Scores shared{"Ann Lee"};
    disk.files["SHARED.ZOR"] = class_folder::scoreFile(shared);
    const std::string a = "2026-12-31 14:00:00", f = "2027-01-01 09:00:00";
    disk.files["SHARED.HIS"] = lines({
        attempt("Ann Lee", a, "2026-12-31 14:01:00", 1, 1, 1, 30, "3", {"3"}),
        attempt("Ann Lee", a, "2026-12-31 14:02:00", 10, 2, 1, 30, "2.5", {"2.5"}),
        attempt("=1+2", f, "2027-01-01 09:01:00", 6, 1, 0, 90, "5", {"-5", "=A1", "@x"}),
        attempt("Ann Lee", a, "2026-12-31 14:03:00", 10, 2, 1, 30, "4", {"4"}),
        attempt("Ann Lee", a, "2026-12-31 14:04:00", 10, 2, 1, 30, "6", {" 6 "}),
    });
    class_folder::Scores locked{"Lock Smith"};
    disk.files["LOCKED.ZOR"] = class_folder::scoreFile(locked);
    disk.directories.push_back("LOCKED.HIS");
}

// `count` more students, Student 100, Student 101 ..., each with NUMBER 2 right at the first
// try once (mean mastery 0.213333, after Ng, Bob's): with 80 the grid runs onto a second
// printed page.
template <class Disk>
void addStudents(Disk& disk, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "Student " + std::to_string(100 + i);
        disk.files["S" + std::to_string(100 + i) + ".ZOR"] = class_folder::scoreFile({name});
        disk.files["S" + std::to_string(100 + i) + ".HIS"] =
            lines({attempt(name, "2026-12-01 10:00:00", "2026-12-01 10:01:00", 1, 2, 1, 40, "1", {"1"})});
    }
}

}  // namespace history_folder
