#include "bench/problem_audit/problem_checks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

#include "bench/problem_audit/exact.hpp"
#include "tutor/problems/problem_layout.hpp"
#include "tutor/problems/texts.hpp"

namespace audit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The rounding a statement asks for, as a step: a tenth, a cent, a whole pound or gallon.
std::optional<Exact> askedRounding(const std::string& statement) {
    std::string lower;
    for (char c : statement) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower.find("nearest tenth") != std::string::npos || lower.find("round to tenths") != std::string::npos)
        return Exact(1, 10);
    if (lower.find("nearest cent") != std::string::npos) return Exact(1, 100);
    if (lower.find("nearest pound") != std::string::npos || lower.find("nearest whole") != std::string::npos)
        return Exact(1);
    if (lower.find("round") != std::string::npos) return Exact(0);  // a rounding the audit does not know
    return std::nullopt;
}

// The context of one check: the statement's numbers, the answer and the findings so far.
class Check {
public:
    Check(const Problem& p, int powerOfTen, std::vector<std::string>& findings)
        : p_(p), powerOfTen_(powerOfTen), out_(findings) {
        for (const std::string& t : numberTexts(p.statement)) {
            n_.push_back(*exactOf(t));
            places_.push_back(placesOf(t));
        }
        std::vector<std::string> key = numberTexts(p.answer);
        if (key.size() == 1) key_ = exactOf(key[0]);
        asked_ = askedRounding(p.statement);
        for (size_t line = 0; line < 3; ++line)
            for (const std::string& t : numberTexts(p.solution[line])) {
                hints_[line].push_back(*exactOf(t));
                hintPlaces_[line].push_back(placesOf(t));
            }
    }

    // The statement must hold at least `count` numbers and the answer one.
    bool readable(size_t count) {
        if (n_.size() >= count && key_) return true;
        out_.emplace_back("unreadable statement");
        return false;
    }
    const Exact& n(size_t i) const { return n_[i]; }
    // The stored answer as a number.
    const Exact& key() const { return *key_; }

    void positive(const Exact& v, const char* what) {
        if (!(v > 0)) out_.push_back(std::string("not positive: ") + what);
    }
    void finding(const char* what) { out_.emplace_back(what); }
    void below(const Exact& v, const Exact& limit, const char* what) {
        if (!(v < limit)) out_.push_back(std::string("too large: ") + what);
    }
    // A count of things in the story (coins, loads, workers, integers).
    void whole(const Exact& v, const char* what) {
        if (!isWhole(v)) out_.push_back(std::string("not whole: ") + what);
    }
    // An amount of money that must be whole cents.
    void cents(const Exact& v, const char* what) {
        if (!isWholeCents(v)) out_.push_back(std::string("cents: ") + what);
    }
    // An interest: a rate times an amount. Whole cents where the setting's places allow
    // (ones and tens); with tenths and hundredths a fraction of a cent is reported apart.
    void interestCents(const Exact& v, const char* what) {
        if (isWholeCents(v)) return;
        if (powerOfTen_ >= 0) out_.push_back(std::string("cents: ") + what);
        else out_.push_back(std::string(apartPrefix) + "cents: " + what);
    }
    // A solution that needs a divisor that is not zero; false when there is no single answer.
    bool single(const Exact& divisor) {
        if (divisor != 0) return true;
        out_.emplace_back("no single answer");
        return false;
    }
    // A number the story works out from others (the answer among them) must be shown as the
    // exact decimal they give. One that differs from it by at most two units of its own last
    // digit (or a millionth of its size) is that decimal with binary noise, or rounded to fit
    // seven digits; a larger difference is a story that does not hold (the key check finds it).
    void shownExactly(size_t index, const Exact& fromOperands, const char* what) {
        const Exact& shown = n_[index];
        if (shown == fromOperands) return;
        const Exact diff = abs(shown - fromOperands);
        if (diff <= 2 * step(places_[index]) || diff * 1000000 <= abs(fromOperands))
            out_.push_back(std::string("noise: ") + what);
    }
    // The answer to the question as shown: the stored answer must be it exactly, or, where
    // the statement asks for a rounding, it rounded so, halves up.
    void answer(const Exact& exact) {
        if (asked_ && *asked_ == 0) {
            out_.emplace_back("rounding not known");
            return;
        }
        const Exact expected = asked_ ? roundedTo(exact, *asked_) : exact;
        // A rounding that leaves nothing of a quantity the story has: « 0 hours » together.
        if (asked_ && exact != 0 && expected == 0) out_.emplace_back("key rounds to 0");
        if (key() == expected) return;
        out_.emplace_back(!asked_ && nearKey(exact.get_d(), exact) ? "key rounded, not asked" : "key wrong");
    }
    // An answer that is a square root: exact only when the root is a fraction.
    void answerRoot(const Exact& rational, const Exact& radicand, const Exact& half) {
        if (std::optional<Exact> root = exactSquareRoot(radicand)) {
            answer(rational + *root * half);
            return;
        }
        // Irrational: the key can at best be a rounding of it, which no statement asks.
        const double approx = rational.get_d() + std::sqrt(radicand.get_d()) * half.get_d();
        out_.emplace_back(nearKey(approx, std::nullopt) ? "key rounded, not asked" : "key wrong");
    }
    // The unknown X of a solution line's equations: the key, or where the statement asks for
    // a rounding, the exact answer before it.
    Exact unknown(const Exact& exact) const { return asked_ ? exact : key(); }

    // Solution line `line` (1 to 3) must show exactly these numbers in this order: numbers
    // of the statement as shown, the key, the constants its words write (« d1», « .05X»,
    // « 90\xF8») and the values the solution works out, each equal to its exact value from
    // the shown numbers. A number that misses its value by less than a unit of its own
    // last place is rounded or noisy (« hint inexact»); any other miss is « hint wrong»;
    // more or fewer numbers than the line's words call for is « hint unreadable».
    void hint(int line, std::initializer_list<Exact> expected) {
        const auto k = static_cast<size_t>(line - 1);
        const std::vector<Exact>& shown = hints_[k];
        const std::string where = " hint " + std::to_string(line);
        if (shown.size() != expected.size()) {
            out_.push_back("hint unreadable:" + where);
            return;
        }
        size_t i = 0;
        for (const Exact& want : expected) {
            const Exact& got = shown[i];
            if (got != want) {
                const bool close = abs(got - want) < step(hintPlaces_[k][i]) || abs(got - want) * 1000000 <= abs(want);
                out_.push_back((close ? "hint inexact:" : "hint wrong:") + where);
                return;
            }
            ++i;
        }
        readHints_[k] = true;
    }
    // An equation solution line `line` writes, judged on the numbers the line shows (h, in
    // the line's order) with X replaced by its value: it must hold exactly. Only judged
    // once the line's numbers were read (hint).
    template <class Equation>
    void holds(int line, Equation equation) {
        const auto k = static_cast<size_t>(line - 1);
        if (readHints_[k] && !equation(hints_[k])) out_.push_back("hint equation: hint " + std::to_string(line));
    }

    // The story's people: `count` different names of the name list.
    void names(int count) {
        std::set<std::string> seen;
        for (float k = 1; k <= 10; ++k) {
            const std::string& name = tutor::personName(k);
            for (size_t at = p_.statement.find(name); at != std::string::npos; at = p_.statement.find(name, at + 1)) {
                bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(p_.statement[at - 1]));
                size_t end = at + name.size();
                bool endOk = end == p_.statement.size() || !std::isalpha(static_cast<unsigned char>(p_.statement[end]));
                if (startOk && endOk) seen.insert(name);
            }
        }
        if (static_cast<int>(seen.size()) < count) out_.emplace_back("name missing");
    }

private:
    // Whether the key is the answer rounded to the key's own places: right only after a
    // rounding the statement does not ask for. `exact` decides when known, else `approx`.
    bool nearKey(double approx, const std::optional<Exact>& exact) const {
        const Exact half = step(placesOf(numberTexts(p_.answer)[0])) / 2;
        if (exact) return abs(key() - *exact) <= half;
        return std::fabs(key().get_d() - approx) <= half.get_d() * (1 + 1e-9);
    }

    const Problem& p_;
    int powerOfTen_;
    std::vector<std::string>& out_;
    std::vector<Exact> n_;
    std::vector<int> places_;
    std::optional<Exact> key_;
    std::optional<Exact> asked_;
    std::array<std::vector<Exact>, 3> hints_;
    std::array<std::vector<int>, 3> hintPlaces_;
    std::array<bool, 3> readHints_{};
};

using Hint = std::vector<Exact>;

const Exact one(1), two(2), hundred(100);

void checkNumber(int type, Check& c) {
    switch (type) {
    case 1:  // sum S, difference D: the smaller
        if (!c.readable(2)) return;
        c.positive(c.n(1), "difference");
        c.answer((c.n(0) - c.n(1)) / 2);
        // X + X + D = S
        c.hint(1, {});
        c.hint(2, {c.n(1)});
        c.hint(3, {c.n(1), c.n(0)});
        c.holds(3, [x = c.key()](const Hint& h) { return x + x + h[0] == h[1]; });
        return;
    case 2: {  // x + a x + (x + a x) / 4 = T
        if (!c.readable(2)) return;
        const Exact share = (one + c.n(1)) * 5 / 4;
        if (!c.single(share)) return;
        c.shownExactly(0, c.key() * share, "total");
        c.answer(c.n(0) / share);
        // X + aX + 1/4 (X + aX) = T
        c.hint(1, {});
        c.hint(2, {c.n(1), c.n(1)});
        c.hint(3, {c.n(0), c.n(1), c.n(1), c.n(0)});
        c.holds(3, [x = c.key()](const Hint& h) { return x + h[1] * x + (x + h[2] * x) / 4 == h[3]; });
        return;
    }
    case 3:  // c x - b = R
        if (!c.readable(3) || !c.single(c.n(1))) return;
        c.shownExactly(2, c.n(1) * c.key() - c.n(0), "difference");
        c.answer((c.n(2) + c.n(0)) / c.n(1));
        // « place -b after cX», then cX - b = R
        c.hint(1, {});
        c.hint(2, {c.n(0), c.n(1)});
        c.hint(3, {c.n(1), c.n(0), c.n(2)});
        c.holds(3, [x = c.key()](const Hint& h) { return h[0] * x - h[1] == h[2]; });
        return;
    case 4:  // x + x + 1 + x + 2 = U
        if (!c.readable(1)) return;
        c.whole(c.n(0), "sum of integers");
        c.whole(c.key(), "integer");
        c.shownExactly(0, c.key() * 3 + 3, "sum");
        c.answer((c.n(0) - 3) / 3);
        // X, X + 1, X + 2 and their sum
        c.hint(1, {});
        c.hint(2, {1, 2});
        c.hint(3, {c.n(0), 1, 2, c.n(0)});
        c.holds(3, [x = c.key()](const Hint& h) { return x + x + h[1] + x + h[2] == h[3]; });
        return;
    case 5:  // sum S, difference D: the smallest
        if (!c.readable(2)) return;
        c.positive(c.n(1), "difference");
        c.answer((c.n(0) - c.n(1)) / 2);
        // X is the larger, S - X the smaller: X - (S - X) = D, or X - S + X = D
        c.hint(1, {c.n(0), c.n(0)});
        c.hint(2, {});
        c.hint(3, {c.n(1), c.n(0), c.n(1), c.n(0), c.n(1)});
        c.holds(3, [x = Exact(c.n(0) - c.key())](const Hint& h) {
            return x - (h[1] - x) == h[2] && x - h[3] + x == h[4];
        });
        return;
    }
}

void checkAge(int type, Check& c) {
    switch (type) {
    case 1: {  // boy = x + b; m (x + b) - a x = r
        if (!c.readable(4)) return;
        const Exact &b = c.n(0), &a = c.n(1), &m = c.n(2), &r = c.n(3);
        c.positive(b, "years older");
        if (!c.single(m - a)) return;
        const Exact x = (r - m * b) / (m - a);
        c.positive(x, "sister's age");
        c.shownExactly(3, m * (c.key() + b) - a * c.key(), "remainder");
        c.answer(x);
        // the chart: sister X, aX; boy X + b, m(X + b)
        c.hint(1, {});
        c.hint(2, {a});
        c.hint(3, {b, m, b});
        return;
    }
    case 2: {  // x + i + (x - a + i) = s
        c.names(2);
        if (!c.readable(3)) return;
        const Exact &a = c.n(0), &i = c.n(1), &s = c.n(2);
        c.positive(a, "years younger");
        c.positive(i, "years to come");
        const Exact x = (s - 2 * i + a) / 2;
        c.positive(x, "older age");
        c.positive(x - a, "younger age");
        c.shownExactly(2, 2 * c.key() - a + 2 * i, "sum of ages");
        c.answer(x);
        // the chart: X, X + i; X - a, X - a + i; X + i + (X - a + i) = s
        c.hint(1, {});
        c.hint(2, {i, a, a, i});
        c.hint(3, {i, a, i, s});
        c.holds(3, [x = c.key()](const Hint& h) { return x + h[0] + (x - h[1] + h[2]) == h[3]; });
        return;
    }
    case 3: {  // (x - e) + (g x - e) = s
        c.names(2);
        if (!c.readable(3)) return;
        const Exact &g = c.n(0), &e = c.n(1), &s = c.n(2);
        c.positive(g, "times as old");
        c.positive(e, "years ago");
        if (!c.single(one + g)) return;
        const Exact x = (s + 2 * e) / (one + g);
        c.positive(x, "age");
        c.positive(x - e, "age years ago");
        c.positive(g * x - e, "other age years ago");
        c.shownExactly(2, (one + g) * c.key() - 2 * e, "sum of ages");
        c.answer(x);
        // the chart: X, X - e; gX, gX - e; X - e + (gX - e) = s
        c.hint(1, {});
        c.hint(2, {e, g, g, e});
        c.hint(3, {e, g, e, s});
        c.holds(3, [x = c.key()](const Hint& h) { return x - h[0] + (h[1] * x - h[2]) == h[3]; });
        return;
    }
    }
}

void checkGeometry(int type, Check& c) {
    switch (type) {
    case 1: {  // 2x + 2 g x = p; the area g x^2
        if (!c.readable(2)) return;
        const Exact &g = c.n(0), &p = c.n(1);
        c.positive(g, "times the other side");
        if (!c.single(2 + 2 * g)) return;
        const Exact x = p / (2 + 2 * g);
        c.positive(x, "side");
        c.answer(g * x * x);
        // P = 2L + 2W with W = X, L = gX; p = 2X + 2(gX) and the width it gives
        c.hint(1, {});
        c.hint(2, {2, 2, p, 2, 2, g});
        c.hint(3, {p, 2, 2, g, x});
        c.holds(3, [](const Hint& h) { return h[0] == h[1] * h[4] + h[2] * (h[3] * h[4]); });
        return;
    }
    case 2: {  // 2x + 2(e x + g) = p
        if (!c.readable(3)) return;
        const Exact &p = c.n(0), &g = c.n(1), &e = c.n(2);
        c.positive(g, "more than");
        c.positive(e, "times the width");
        if (!c.single(2 + 2 * e)) return;
        const Exact x = (p - 2 * g) / (2 + 2 * e);
        c.positive(x, "width");
        c.shownExactly(0, 2 * (e * c.key() + g) + 2 * c.key(), "perimeter");
        c.answer(x);
        // L = eX + g; p = 2(X) + 2(eX + g)
        c.hint(1, {});
        c.hint(2, {e, g, 2, 2});
        c.hint(3, {p, 2, 2, e, g});
        c.holds(3, [x = c.key()](const Hint& h) { return h[0] == h[1] * x + h[2] * (h[3] * x + h[4]); });
        return;
    }
    case 3: {  // x + x + a + 90 = 180
        if (!c.readable(1)) return;
        const Exact& a = c.n(0);
        c.positive(a, "more than");
        const Exact x = (90 - a) / 2;
        c.positive(x, "angle");
        c.answer(x);
        // one 90 degrees, 3 angles adding up to 180; X + X + a + 90 = 180
        c.hint(1, {});
        c.hint(2, {90, 3, 180});
        c.hint(3, {a, 90, 180});
        c.holds(3, [x = c.key()](const Hint& h) { return x + x + h[0] + h[1] == h[2]; });
        return;
    }
    case 4: {  // x + b x + a = 90; the smaller of x and 90 - x
        if (!c.readable(2)) return;
        const Exact &a = c.n(0), &b = c.n(1);
        c.positive(a, "more than");
        c.positive(b, "times the other");
        if (!c.single(one + b)) return;
        const Exact x = (90 - a) / (one + b);
        c.positive(x, "angle");
        c.positive(90 - x, "other angle");
        c.answer(std::min(x, Exact(90 - x)));
        // X, the smallest angle: X + bX + a = 90
        c.hint(1, {});
        c.hint(2, {90});
        c.hint(3, {b, a, 90});
        c.holds(3, [x = c.unknown(std::min(x, Exact(90 - x)))](const Hint& h) { return x + h[0] * x + h[1] == h[2]; });
        return;
    }
    case 5: {  // x^2 + (s - x)^2 = h; the larger leg (s + sqrt(2h - s^2)) / 2
        if (!c.readable(2)) return;
        const Exact &h = c.n(0), &s = c.n(1);
        const Exact d = 2 * h - s * s;
        if (d < 0) {
            c.positive(d, "triangle");
            return;
        }
        c.positive(s, "sum of the sides");
        c.shownExactly(0, c.key() * c.key() + (s - c.key()) * (s - c.key()), "square of the hypotenuse");
        if (d == 0) c.positive(d, "smaller side");  // two equal sides: no larger one
        c.answerRoot(s / 2, d, Exact(1, 2));
        // X and s - X; X^2 + (s - X)^2 = h squared out, combined, halved and factored
        const Exact& k = c.key();
        c.hint(1, {s});
        c.hint(2, {s, h});
        c.hint(3, {s * s, s, s, h, 2, 2 * s, s * s - h, 0, s, (s * s - h) / 2, 0, k, s - k, 0});
        c.holds(3, [x = k](const Hint& l) {
            return x * x + l[0] - l[1] * x - l[2] * x + x * x == l[3] && l[4] * x * x - l[5] * x + l[6] == l[7] &&
                   x * x - l[8] * x + l[9] == l[10] && (x - l[11]) * (x - l[12]) == l[13] &&
                   l[11] + l[12] == l[8] && l[11] * l[12] == l[9];
        });
        return;
    }
    }
}

void checkMotion(int type, Check& c) {
    switch (type) {
    case 1: {  // x / (a + b) + x / (a - b) = q
        if (!c.readable(3)) return;
        const Exact &a = c.n(0), &b = c.n(1), &q = c.n(2);
        c.positive(b, "river speed");
        c.positive(a - b, "speed upstream");
        c.positive(q, "hours");
        if (!c.single(a)) return;
        const Exact x = q * (a - b) * (a + b) / (2 * a);
        c.answer(x);
        // d1 = r1 t1, d2 = r2 t2; t1 = X/(a+b), t2 = X/(a-b); q = X/(a+b) + X/(a-b)
        c.hint(1, {1, 1, 1, 2, 2, 2});
        c.hint(2, {1, 1, 1, 1, 2, 2, 2, 2, 1, a, b, 2, a, b});
        c.hint(3, {1, 2, q, a, b, a, b});
        if (a + b == 0) return;
        c.holds(3, [x = c.unknown(x)](const Hint& h) { return h[2] == x / (h[3] + h[4]) + x / (h[5] - h[6]); });
        return;
    }
    case 2: {  // b t + a (t + d) = apart
        c.names(2);
        if (!c.readable(4)) return;
        const Exact &apart = c.n(0), &a = c.n(1), &b = c.n(2), &d = c.n(3);
        c.positive(apart, "miles apart");
        c.positive(a, "speed");
        c.positive(b, "speed");
        c.positive(d, "hours before");
        if (!c.single(a + b)) return;
        const Exact t = (apart - a * d) / (a + b);
        c.positive(t, "time");
        c.shownExactly(0, (a + b) * c.key() + a * d, "miles apart");
        c.answer(t);
        // the chart: d1 = bX, d2 = a(X + d); apart = bX + a(X + d)
        c.hint(1, {d, d});
        c.hint(2, {1, b, b, 2, a, d, a, d});
        c.hint(3, {apart, 1, 2, apart, b, a, d});
        c.holds(3, [x = c.key()](const Hint& h) { return h[3] == h[4] * x + h[5] * (x + h[6]); });
        return;
    }
    }
}

void checkMixture(int type, Check& c) {
    switch (type) {
    case 1: {  // p1 x + p2 (t - x) = m t
        if (!c.readable(4)) return;
        const Exact &p1 = c.n(0), &p2 = c.n(1), &t = c.n(2), &m = c.n(3);
        c.positive(p1, "first price");
        c.positive(p2, "second price");
        c.positive(t, "pounds of the mix");
        c.cents(p1, "first price");
        c.cents(p2, "second price");
        c.cents(m, "price of the mix");
        if (!(std::min(p1, p2) < m && m < std::max(p1, p2))) c.finding("blend price not between the prices");
        if (!c.single(p2 - p1)) return;
        const Exact x = t * (p2 - m) / (p2 - p1);
        const Exact r = roundedTo(x, one);
        c.positive(r, "pounds asked for");
        c.positive(t - r, "pounds of the other tea");
        c.answer(x);
        // p1 X + p2 (t - X) = m (t), its parentheses cleared, like terms combined and moved
        c.hint(1, {p1, t, p2});
        c.hint(2, {1, 2, p1, p2, t, m, t});
        c.hint(3, {p1, p2 * t, p2, m * t, p1 - p2, p2 * t, m * t, p1 - p2, m * t - p2 * t});
        c.holds(2, [x](const Hint& h) { return h[2] * x + h[3] * (h[4] - x) == h[5] * h[6]; });
        c.holds(3, [x](const Hint& h) {
            return h[0] * x + h[1] - h[2] * x == h[3] && h[4] * x + h[5] == h[6] && h[7] * x == h[8];
        });
        return;
    }
    case 2: {  // v p + 100 x = n (x + v)
        if (!c.readable(3)) return;
        const Exact &v = c.n(0), &p = c.n(1), &n = c.n(2);
        c.positive(v, "gallons");
        c.positive(p, "percent");
        c.positive(n - p, "percent added");
        c.below(n, hundred, "new percent");
        if (!c.single(hundred - n)) return;
        const Exact x = v * (n - p) / (hundred - n);
        c.positive(roundedTo(x, one), "gallons asked for");
        c.answer(x);
        // (v)(p) + 100X = n(X + v), its parentheses cleared
        c.hint(1, {v});
        c.hint(2, {v, v, p, 100, n});
        c.hint(3, {v, p, 100, n, v, v * p, 100, n, n * v});
        c.holds(3, [x](const Hint& h) {
            return h[0] * h[1] + h[2] * x == h[3] * (x + h[4]) && h[5] + h[6] * x == h[7] * x + h[8];
        });
        return;
    }
    }
}

const Exact nickel(1, 20), dime(1, 10), quarter(1, 4);

void checkCoin(int type, Check& c) {
    switch (type) {
    case 1: {  // .05 x + .10 (n - x) = v
        if (!c.readable(2)) return;
        const Exact &n = c.n(0), &v = c.n(1);
        const Exact x = (dime * n - v) / nickel;
        c.whole(n, "coins");
        c.whole(x, "nickels");
        c.positive(x, "nickels");
        c.positive(n - x, "dimes");
        c.cents(v, "value");
        c.shownExactly(1, nickel * c.key() + dime * (n - c.key()), "value");
        c.answer(x);
        // .05X + .10(n - X) = v
        c.hint(1, {n});
        c.hint(2, {v});
        c.hint(3, {nickel, dime, n, v});
        c.holds(3, [x = c.key()](const Hint& h) { return h[0] * x + h[1] * (h[2] - x) == h[3]; });
        return;
    }
    case 2: {  // .10 x + .05 (x + a) + .25 (x + a + b) = v
        c.names(1);
        if (!c.readable(3)) return;
        const Exact &a = c.n(0), &b = c.n(1), &v = c.n(2);
        c.whole(a, "more nickels");
        c.whole(b, "more quarters");
        c.positive(a, "more nickels");
        c.positive(b, "more quarters");
        const Exact x = (v - nickel * a - quarter * (a + b)) / (dime + nickel + quarter);
        c.whole(x, "dimes");
        c.positive(x, "dimes");
        c.cents(v, "value");
        const Exact k = c.key();
        c.shownExactly(2, dime * k + nickel * (k + a) + quarter * (k + a + b), "value");
        c.answer(x);
        // X dimes, X + a nickels, X + a + b quarters: .10(X) + .05(X + a) + .25(X + a + b) = v
        c.hint(1, {a, a, b});
        c.hint(2, {v});
        c.hint(3, {dime, nickel, a, quarter, a, b, v});
        c.holds(3, [k](const Hint& h) { return h[0] * k + h[1] * (k + h[2]) + h[3] * (k + h[4] + h[5]) == h[6]; });
        return;
    }
    case 3: {  // .10 x + .25 (n - x) = v
        if (!c.readable(2)) return;
        const Exact &v = c.n(0), &n = c.n(1);
        const Exact x = (quarter * n - v) / (quarter - dime);
        c.whole(n, "coins");
        c.whole(x, "dimes");
        c.positive(x, "dimes");
        c.positive(n - x, "quarters");
        c.cents(v, "value");
        c.shownExactly(0, dime * c.key() + quarter * (n - c.key()), "value");
        c.answer(x);
        // .10(X) + .25(n - X) = v
        c.hint(1, {n});
        c.hint(2, {v});
        c.hint(3, {dime, quarter, n, v});
        c.holds(3, [x = c.key()](const Hint& h) { return h[0] * x + h[1] * (h[2] - x) == h[3]; });
        return;
    }
    }
}

void checkInvestment(int type, Check& c) {
    switch (type) {
    case 1: {  // a x / 100 + b (x + e) / 100 = i
        c.names(1);
        if (!c.readable(5)) return;
        const Exact &a = c.n(0), &e = c.n(1), &b = c.n(2), &interest = c.n(4);
        c.positive(a, "rate");
        c.positive(b, "rate");
        c.positive(e, "additional money");
        c.cents(e, "additional money");
        c.interestCents(interest, "interest");
        if (!c.single(a + b)) return;
        const Exact x = (100 * interest - b * e) / (a + b);
        c.positive(x, "money invested");
        c.cents(c.key(), "money invested");
        c.shownExactly(4, (a * c.key() + b * (c.key() + e)) / 100, "interest");
        c.answer(x);
        // the rates as decimals: .aX + .b(X + e) = i, cleared and combined
        const Exact ra = a / 100, rb = b / 100;
        c.hint(1, {e});
        c.hint(2, {e, a, b, interest});
        c.hint(3, {ra, rb, e, interest, ra, rb, rb * e, interest, ra + rb, rb * e, interest});
        c.holds(3, [x = c.key()](const Hint& h) {
            return h[0] * x + h[1] * (x + h[2]) == h[3] && h[4] * x + h[5] * x + h[6] == h[7] &&
                   h[8] * x + h[9] == h[10];
        });
        return;
    }
    case 2: {  // r x / 100 + f (s - x) / 100 = i
        if (!c.readable(4)) return;
        const Exact &s = c.n(0), &r = c.n(1), &f = c.n(2), &interest = c.n(3);
        c.positive(r, "rate");
        c.positive(f, "rate");
        c.cents(s, "money invested");
        c.interestCents(interest, "interest");
        if (!c.single(r - f)) return;
        const Exact x = (100 * interest - f * s) / (r - f);
        c.positive(x, "part invested");
        c.positive(s - x, "rest invested");
        c.cents(c.key(), "part invested");
        c.shownExactly(3, (r * c.key() + f * (s - c.key())) / 100, "interest");
        c.answer(x);
        // the rates as decimals: .rX + .f(s - X) = i, cleared and combined
        const Exact rr = r / 100, rf = f / 100;
        c.hint(1, {s});
        c.hint(2, {s, r, f, interest});
        c.hint(3, {rr, rf, s, interest, rr, rf * s, rf, interest, rr - rf, rf * s, interest});
        c.holds(3, [x = c.key()](const Hint& h) {
            return h[0] * x + h[1] * (h[2] - x) == h[3] && h[4] * x + h[5] - h[6] * x == h[7] &&
                   h[8] * x + h[9] == h[10];
        });
        return;
    }
    }
}

void checkPercent(int type, Check& c) {
    switch (type) {
    case 1: {  // i = p r t / 100
        if (!c.readable(3)) return;
        const Exact &p = c.n(0), &i = c.n(1), &r = c.n(2);
        c.positive(p, "principal");
        c.positive(i, "interest");
        c.positive(r, "rate");
        c.cents(p, "principal");
        c.interestCents(i, "interest");
        if (!c.single(p * r)) return;
        c.shownExactly(1, p * r * c.key() / 100, "interest");
        c.answer(i * 100 / (p * r));
        // i = (p)(r as a decimal)(X), multiplied out
        c.hint(1, {});
        c.hint(2, {i, p, r / 100});
        c.hint(3, {i, p * r / 100});
        c.holds(2, [x = c.key()](const Hint& h) { return h[0] == h[1] * h[2] * x; });
        c.holds(3, [x = c.key()](const Hint& h) { return h[0] == h[1] * x; });
        return;
    }
    case 2: {  // x = cost + b x / 100 + d x / 100
        if (!c.readable(3)) return;
        const Exact &cost = c.n(0), &b = c.n(1), &d = c.n(2);
        c.positive(cost, "cost");
        c.positive(b, "profit");
        c.positive(d, "overhead");
        c.cents(cost, "cost");
        c.below(b + d, hundred, "profit and overhead");
        if (!c.single(hundred - b - d)) return;
        const Exact x = cost * 100 / (hundred - b - d);
        c.answer(x);
        // X = cost + .bX + .dX, the like terms combined and moved
        const Exact rb = b / 100, rd = d / 100;
        c.hint(1, {});
        c.hint(2, {cost, rb, rd});
        c.hint(3, {cost, rb + rd, Exact(1), rb + rd, cost, 1 - (rb + rd), cost});
        c.holds(2, [x = c.unknown(x)](const Hint& h) { return x == h[0] + h[1] * x + h[2] * x; });
        c.holds(3, [x = c.unknown(x)](const Hint& h) {
            return x == h[0] + h[1] * x && h[2] * x - h[3] * x == h[4] && h[5] * x == h[6];
        });
        return;
    }
    case 3: {  // from A workers to B: the percent of decrease
        if (!c.readable(3)) return;
        const Exact &from = c.n(0), &to = c.n(2);
        c.whole(from, "workers before");
        c.whole(to, "workers after");
        c.positive(to, "workers");
        c.positive(from - to, "decrease");
        if (!c.single(from)) return;
        const Exact x = (from - to) * 100 / from;
        c.answer(x);
        // change over total = X over 100, crossed: total * X = change * 100
        c.hint(1, {2, 100});
        c.hint(2, {from - to, from, 100});
        c.hint(3, {from, from - to, 100});
        c.holds(3, [x = c.unknown(x)](const Hint& h) { return h[0] * x == h[1] * h[2]; });
        return;
    }
    }
}

void checkWork(int type, Check& c) {
    switch (type) {
    case 1: {  // x / a + x / b = 1
        c.names(2);
        if (!c.readable(2)) return;
        const Exact &a = c.n(0), &b = c.n(1);
        c.positive(a, "hours");
        c.positive(b, "hours");
        if (!c.single(a + b)) return;
        const Exact x = a * b / (a + b);
        c.answer(x);
        // X/a + X/b = 1, times the LCM (a)(b): bX + aX = ab
        c.hint(1, {});
        c.hint(2, {1, a, b});
        c.hint(3, {a, b, b, a, a * b});
        c.holds(3, [x = c.unknown(x)](const Hint& h) { return h[2] * x + h[3] * x == h[4]; });
        return;
    }
    case 2: {  // (x + h) / m + x / b = 1
        c.names(2);
        if (!c.readable(3)) return;
        const Exact &m = c.n(0), &b = c.n(1), &h = c.n(2);
        c.positive(m, "hours");
        c.positive(b, "hours");
        c.positive(h, "hours worked first");
        if (!c.single(b + m)) return;
        const Exact x = (m - h) * b / (b + m);
        c.positive(x, "time together");
        c.answer(x);
        // (X + h)/m + X/b = 1, times the LCM (m)(b): b(X + h) + mX = mb
        c.hint(1, {h});
        c.hint(2, {h, 1, m, b});
        c.hint(3, {m, b, b, h, m, m * b});
        c.holds(3, [x = c.unknown(x)](const Hint& l) { return l[2] * (x + l[3]) + l[4] * x == l[5]; });
        return;
    }
    case 3: {  // a x + b (x + m) = haul
        if (!c.readable(4)) return;
        const Exact &m = c.n(0), &a = c.n(1), &b = c.n(2), &haul = c.n(3);
        c.positive(m, "more tons");
        c.positive(a, "loads");
        c.positive(b, "loads");
        c.whole(a, "loads of the smaller");
        c.whole(b, "loads of the larger");
        if (!c.single(a + b)) return;
        const Exact x = (haul - b * m) / (a + b);
        c.positive(x, "capacity");
        c.shownExactly(3, a * c.key() + b * (c.key() + m), "haul");
        c.answer(x);
        // aX + b(X + m) = haul, cleared, combined and moved
        c.hint(1, {m});
        c.hint(2, {1, 1, 2, 2});
        c.hint(3, {a, b, m, haul, a, b, b * m, haul, a + b, b * m, haul, a + b, haul - b * m});
        c.holds(3, [x = c.key()](const Hint& h) {
            return h[0] * x + h[1] * (x + h[2]) == h[3] && h[4] * x + h[5] * x + h[6] == h[7] &&
                   h[8] * x + h[9] == h[10] && h[11] * x == h[12];
        });
        return;
    }
    }
}

void checkLever(int type, Check& c) {
    switch (type) {
    case 1: {  // a b = d x
        if (!c.readable(3)) return;
        const Exact &a = c.n(0), &b = c.n(1), &d = c.n(2);
        c.positive(a, "weight");
        c.positive(b, "distance");
        c.positive(d, "weight");
        if (!c.single(d)) return;
        const Exact x = a * b / d;
        c.answer(x);
        // W1*D1 = W2*D2 in the diagram: dX = (b)(a)
        c.hint(1, {d});
        c.hint(2, {1, 1, 2, 2, d, b, a, 1, 1, 2, 2});
        c.hint(3, {d, b, a, d});
        c.holds(3, [x = c.unknown(x)](const Hint& h) { return h[0] * x == h[1] * h[2]; });
        return;
    }
    case 2: {  // b x = a (len - x)
        if (!c.readable(3)) return;
        const Exact &len = c.n(0), &b = c.n(1), &a = c.n(2);
        c.positive(len, "board");
        c.positive(a, "weight");
        c.positive(b, "weight");
        if (!c.single(a + b)) return;
        const Exact x = a * len / (a + b);
        c.answer(x);
        // W1*D1 = W2*D2 in the diagram: a(len - X) = bX
        c.hint(1, {b});
        c.hint(2, {1, 1, 2, 2, a, len, b, 1, 1, 2, 2});
        c.hint(3, {a, len, b});
        c.holds(3, [x = c.unknown(x)](const Hint& h) { return h[0] * (h[1] - x) == h[2] * x; });
        return;
    }
    }
}

void checkTexts(const Problem& p, std::vector<std::string>& out) {
    auto plain = [](const std::string& text) {
        for (const std::string& t : numberTexts(text))
            if (!isPlainNumberText(t)) return false;
        return true;
    };
    bool ok = plain(p.statement) && plain(p.answer);
    for (const std::string& line : p.solution) ok = ok && plain(line);
    if (!ok) out.emplace_back("number text");
}

// The lines of a text between its line breaks.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find('\r', begin);
        lines.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return lines;
        begin = end + 1;
    }
}

constexpr size_t screenWidth = 80;

// A statement as the work and study screens show it once its type is picked: after the
// widest item number of the picker, « 5.)  ».
std::string numbered(const std::string& statement) { return " 5.)  " + statement; }

// The rows a text takes when each of its lines starts at column 1.
int rowsOf(std::string_view text) {
    int rows = 0;
    for (std::string_view line : linesOf(text)) rows += std::max<int>(1, static_cast<int>((line.size() + screenWidth - 1) / screenWidth));
    return rows;
}

}  // namespace

std::string lineFinding(const Problem& p) {
    // How a line that is longer than the row is broken: at column 80, where it goes on at
    // column 1 of the next row (screen and sheet alike). Trailing blanks are never seen.
    std::string worst;
    auto judge = [&worst](const std::string& text, const char* what) {
        for (std::string_view line : linesOf(text)) {
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            for (size_t at = screenWidth; at < line.size(); at += screenWidth) {
                if (line[at - 1] != ' ' && line[at] != ' ') {
                    worst = std::string("line cut: ") + what;
                    return;
                }
                if (worst.empty()) worst = std::string(apartPrefix) + "line over 80 columns, broken at a blank: " + what;
            }
        }
    };
    judge(numbered(p.statement), "statement");
    if (worst.rfind("line cut", 0) == 0) return worst;
    const char* const hints[] = {"hint 1", "hint 2", "hint 3"};
    for (size_t k = 0; k < 3; ++k) {
        judge(p.solution[k], hints[k]);
        if (worst.rfind("line cut", 0) == 0) return worst;
    }
    return worst;
}

bool linesFitTheWidth(const Problem& p) { return lineFinding(p).empty(); }

bool fitsTheFrame(const Problem& p) {
    // The work frame's rules stand on rows 4 and 18 (the tutor's work frame draws them
    // there); the texts have rows 5 to 17 between them.
    constexpr int topRule = 4, lowerRule = 18;
    const std::string statement = numbered(p.statement);
    int rows = rowsOf(statement);
    for (const std::string& line : p.solution) rows += rowsOf(line);
    if (rows > lowerRule - topRule - 1) return false;
    // And where the work and study screens put them.
    auto inside = [](const tutor::TextPlace& place) { return place.firstRow > topRule && place.lastRow < lowerRule; };
    for (const tutor::ProblemLayout& layout :
         {tutor::workScreenLayout(statement, p.solution), tutor::studyScreenLayout(statement, p.solution)})
        if (!inside(layout.statement) || !std::all_of(layout.solution.begin(), layout.solution.end(), inside))
            return false;
    return true;
}

std::vector<std::string> numberTexts(const std::string& text) {
    std::vector<std::string> found;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        bool startsNumber = isDigit(text[i]) || (text[i] == '.' && i + 1 < n && isDigit(text[i + 1]));
        bool minus = text[i] == '-' && i + 1 < n &&
                     (isDigit(text[i + 1]) || (text[i + 1] == '.' && i + 2 < n && isDigit(text[i + 2])));
        if (!startsNumber && !minus) {
            ++i;
            continue;
        }
        size_t start = i;
        if (minus) ++i;
        while (i < n && isDigit(text[i])) ++i;
        if (i + 1 < n && text[i] == '.' && isDigit(text[i + 1])) {
            ++i;
            while (i < n && isDigit(text[i])) ++i;
        }
        if (i + 1 < n && (text[i] == 'E' || text[i] == 'D') && (text[i + 1] == '+' || text[i + 1] == '-')) {
            size_t j = i + 2;
            while (j < n && isDigit(text[j])) ++j;
            if (j > i + 2) i = j;
        }
        found.push_back(text.substr(start, i - start));
    }
    return found;
}

bool isPlainNumberText(const std::string& text) {
    if (text.find_first_of("ED") != std::string::npos) return false;
    std::string significant;
    for (char c : text)
        if (isDigit(c) && !(significant.empty() && c == '0')) significant.push_back(c);
    if (significant.size() > 7) return false;
    if (significant.size() == 7 && text.find('.') != std::string::npos) {
        std::string run = significant.substr(4, 2);
        if (run == "00" || run == "99") return false;
    }
    return true;
}

bool isApart(const std::string& finding) { return finding.rfind(apartPrefix, 0) == 0; }

std::vector<std::string> checkProblem(const Problem& p, int powerOfTen) {
    std::vector<std::string> findings;
    Check c(p, powerOfTen, findings);
    switch (p.category) {
    case 1: checkNumber(p.type, c); break;
    case 2: checkAge(p.type, c); break;
    case 3: checkGeometry(p.type, c); break;
    case 4: checkMotion(p.type, c); break;
    case 5: checkMixture(p.type, c); break;
    case 6: checkCoin(p.type, c); break;
    case 7: checkInvestment(p.type, c); break;
    case 8: checkPercent(p.type, c); break;
    case 9: checkWork(p.type, c); break;
    case 10: checkLever(p.type, c); break;
    default: findings.emplace_back("unknown type"); break;
    }
    checkTexts(p, findings);
    if (std::string line = lineFinding(p); !line.empty()) findings.push_back(line);
    if (!fitsTheFrame(p)) findings.emplace_back("crosses the frame");
    return findings;
}

}  // namespace audit
