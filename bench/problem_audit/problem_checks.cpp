#include "bench/problem_audit/problem_checks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

#include "common/values.hpp"
#include "tutor/problems/texts.hpp"

namespace audit {

namespace {

using common::Wide;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a number text; a double-precision exponent is written with D.
Wide valueOf(std::string text) {
    for (char& c : text)
        if (c == 'D') c = 'E';
    return std::strtold(text.c_str(), nullptr);
}

// The context of one check: the statement's numbers, the answer and the findings so far.
class Check {
public:
    Check(const Problem& p, std::vector<std::string>& findings) : p_(p), out_(findings) {
        for (const std::string& t : numberTexts(p.statement)) n_.push_back(valueOf(t));
        answer_ = valueOf(p.answer);
    }

    // The statement must hold at least `count` numbers.
    bool readable(size_t count) {
        if (n_.size() >= count && !numberTexts(p_.answer).empty()) return true;
        out_.emplace_back("unreadable statement");
        return false;
    }
    Wide n(size_t i) const { return n_[i]; }

    // A quantity the story needs above zero. The shown numbers have seven digits, so a value
    // within a hundred-thousandth of zero is zero.
    void positive(Wide v, const char* what) {
        if (!(v > 1e-5L)) out_.push_back(std::string("not positive: ") + what);
    }
    // A quantity the story needs below another.
    void below(Wide v, Wide limit, const char* what) {
        if (!(v < limit)) out_.push_back(std::string("too large: ") + what);
    }
    // A solution that needs a divisor that is not zero; false when there is no single answer.
    bool single(Wide divisor) {
        if (divisor != 0) return true;
        out_.emplace_back("no single answer");
        return false;
    }
    // The answer must be `expected` (to the precision of stored numbers).
    void exact(Wide expected) {
        Wide tolerance = 1e-4L * std::max(Wide(1), std::fabs(expected));
        if (!(std::fabs(answer_ - expected) <= tolerance)) out_.emplace_back("answer wrong");
    }
    // The answer must be `value` rounded to a multiple of `step`, halves up as people round.
    void rounded(Wide value, Wide step) {
        if (!(std::fabs(answer_ / step - roundedValue(value, step) / step) < 1e-3L)) out_.emplace_back("answer wrong");
    }
    // `value` rounded to a multiple of `step`, halves up. The shown numbers are decimals read
    // in binary, so a half may come out a hair below it: a small slack sends it up.
    Wide roundedValue(Wide value, Wide step) {
        Wide units = value / step;
        return std::floor(units + 0.5L + 1e-9L * std::max(Wide(1), std::fabs(units))) * step;
    }
    // The story's people: `count` different names of the name list.
    void names(int count) {
        std::set<std::string> seen;
        for (float k = 1; k <= 10; ++k) {
            const std::string& name = tutor::personName(k);
            for (size_t at = p_.statement.find(name); at != std::string::npos;
                 at = p_.statement.find(name, at + 1)) {
                bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(p_.statement[at - 1]));
                size_t end = at + name.size();
                bool endOk = end == p_.statement.size() || !std::isalpha(static_cast<unsigned char>(p_.statement[end]));
                if (startOk && endOk) seen.insert(name);
            }
        }
        if (static_cast<int>(seen.size()) < count) out_.emplace_back("name missing");
    }

private:
    const Problem& p_;
    std::vector<std::string>& out_;
    std::vector<Wide> n_;
    Wide answer_ = 0;
};

void checkNumber(int type, Check& c) {
    switch (type) {
    case 1:  // sum S, difference D: the smaller
        if (!c.readable(2)) return;
        c.positive(c.n(1), "difference");
        c.exact((c.n(0) - c.n(1)) / 2);
        return;
    case 2:  // x + a x + (x + a x) / 4 = T
        if (!c.readable(2) || !c.single((1 + c.n(1)) * 5 / 4)) return;
        c.exact(c.n(0) / ((1 + c.n(1)) * 5 / 4));
        return;
    case 3:  // c x - b = R
        if (!c.readable(3) || !c.single(c.n(1))) return;
        c.exact((c.n(2) + c.n(0)) / c.n(1));
        return;
    case 4:  // x + x + 1 + x + 2 = U
        if (!c.readable(1)) return;
        c.exact((c.n(0) - 3) / 3);
        return;
    case 5:  // sum S, difference D: the smallest
        if (!c.readable(2)) return;
        c.positive(c.n(1), "difference");
        c.exact((c.n(0) - c.n(1)) / 2);
        return;
    }
}

void checkAge(int type, Check& c) {
    switch (type) {
    case 1: {  // boy = x + b; c (x + b) - a x = R
        if (!c.readable(4)) return;
        Wide b = c.n(0), a = c.n(1), m = c.n(2), r = c.n(3);
        c.positive(b, "years older");
        if (!c.single(m - a)) return;
        Wide x = (r - m * b) / (m - a);
        c.positive(x, "sister's age");
        c.exact(x);
        return;
    }
    case 2: {  // x + i + (x - a + i) = S
        c.names(2);
        if (!c.readable(3)) return;
        Wide a = c.n(0), i = c.n(1), s = c.n(2);
        c.positive(a, "years younger");
        c.positive(i, "years to come");
        Wide x = (s - 2 * i + a) / 2;
        c.positive(x, "older age");
        c.positive(x - a, "younger age");
        c.exact(x);
        return;
    }
    case 3: {  // (x - e) + (g x - e) = S
        c.names(2);
        if (!c.readable(3)) return;
        Wide g = c.n(0), e = c.n(1), s = c.n(2);
        c.positive(g, "times as old");
        c.positive(e, "years ago");
        if (!c.single(1 + g)) return;
        Wide x = (s + 2 * e) / (1 + g);
        c.positive(x, "age");
        c.positive(x - e, "age years ago");
        c.positive(g * x - e, "other age years ago");
        c.exact(x);
        return;
    }
    }
}

void checkGeometry(int type, Check& c) {
    switch (type) {
    case 1: {  // 2x + 2 g x = P; area g x^2
        if (!c.readable(2)) return;
        Wide g = c.n(0), p = c.n(1);
        c.positive(g, "times the other side");
        if (!c.single(2 + 2 * g)) return;
        Wide x = p / (2 + 2 * g);
        c.positive(x, "side");
        c.exact(g * x * x);
        return;
    }
    case 2: {  // 2x + 2(e x + g) = P
        if (!c.readable(3)) return;
        Wide p = c.n(0), g = c.n(1), e = c.n(2);
        c.positive(g, "more than");
        c.positive(e, "times the width");
        if (!c.single(2 + 2 * e)) return;
        Wide x = (p - 2 * g) / (2 + 2 * e);
        c.positive(x, "width");
        c.exact(x);
        return;
    }
    case 3: {  // x + x + a + 90 = 180
        if (!c.readable(1)) return;
        Wide a = c.n(0);
        c.positive(a, "more than");
        Wide x = (90 - a) / 2;
        c.positive(x, "angle");
        c.exact(x);
        return;
    }
    case 4: {  // x + b x + a = 90; the smaller of x and 90 - x
        if (!c.readable(2)) return;
        Wide a = c.n(0), b = c.n(1);
        c.positive(a, "more than");
        c.positive(b, "times the other");
        if (!c.single(1 + b)) return;
        Wide x = (90 - a) / (1 + b);
        c.positive(x, "angle");
        c.positive(90 - x, "other angle");
        c.rounded(std::min(x, 90 - x), 0.1L);
        return;
    }
    case 5: {  // x^2 + (S - x)^2 = H; the larger leg
        if (!c.readable(2)) return;
        Wide h = c.n(0), s = c.n(1);
        Wide d = 2 * h - s * s;
        if (d < 0) {
            c.positive(d, "triangle");
            return;
        }
        Wide larger = (s + std::sqrt(d)) / 2;
        c.positive(s - larger, "smaller side");
        c.exact(larger);
        return;
    }
    }
}

void checkMotion(int type, Check& c) {
    switch (type) {
    case 1: {  // X / (a + b) + X / (a - b) = q
        if (!c.readable(3)) return;
        Wide a = c.n(0), b = c.n(1), q = c.n(2);
        c.positive(b, "river speed");
        c.positive(a - b, "speed upstream");
        c.positive(q, "hours");
        if (!c.single(a)) return;
        c.rounded(q * (a - b) * (a + b) / (2 * a), 0.1L);
        return;
    }
    case 2: {  // b t + a (t + d) = apart
        c.names(2);
        if (!c.readable(4)) return;
        Wide apart = c.n(0), a = c.n(1), b = c.n(2), d = c.n(3);
        c.positive(apart, "miles apart");
        c.positive(a, "speed");
        c.positive(b, "speed");
        c.positive(d, "hours before");
        if (!c.single(a + b)) return;
        Wide t = (apart - a * d) / (a + b);
        c.positive(t, "time");
        c.exact(t);
        return;
    }
    }
}

void checkMixture(int type, Check& c) {
    switch (type) {
    case 1: {  // p1 x + p2 (T - x) = m T
        if (!c.readable(4)) return;
        Wide p1 = c.n(0), p2 = c.n(1), t = c.n(2), m = c.n(3);
        c.positive(p1, "price");
        c.positive(t, "pounds of the mix");
        if (!c.single(p2 - p1)) return;
        Wide x = t * (p2 - m) / (p2 - p1);
        Wide r = c.roundedValue(x, 1);
        c.positive(r, "pounds asked for");
        c.positive(t - r, "pounds of the other tea");
        c.rounded(x, 1);
        return;
    }
    case 2: {  // C p + 100 x = n (x + C)
        if (!c.readable(3)) return;
        Wide v = c.n(0), p = c.n(1), n = c.n(2);
        c.positive(v, "gallons");
        c.positive(p, "percent");
        c.below(n, 100, "new percent");
        if (!c.single(100 - n)) return;
        Wide x = v * (n - p) / (100 - n);
        c.positive(c.roundedValue(x, 1), "gallons asked for");
        c.rounded(x, 1);
        return;
    }
    }
}

void checkCoin(int type, Check& c) {
    switch (type) {
    case 1: {  // .05 x + .10 (n - x) = v
        if (!c.readable(2)) return;
        Wide n = c.n(0), v = c.n(1);
        Wide x = (0.1L * n - v) / 0.05L;
        c.positive(x, "nickels");
        c.positive(n - x, "dimes");
        c.exact(x);
        return;
    }
    case 2: {  // .10 x + .05 (x + a) + .25 (x + a + b) = v
        c.names(1);
        if (!c.readable(3)) return;
        Wide a = c.n(0), b = c.n(1), v = c.n(2);
        c.positive(a, "more nickels");
        c.positive(b, "more quarters");
        Wide x = (v - 0.05L * a - 0.25L * (a + b)) / 0.4L;
        c.positive(x, "dimes");
        c.exact(x);
        return;
    }
    case 3: {  // .10 x + .25 (n - x) = v
        if (!c.readable(2)) return;
        Wide v = c.n(0), n = c.n(1);
        Wide x = (0.25L * n - v) / 0.15L;
        c.positive(x, "dimes");
        c.positive(n - x, "quarters");
        c.exact(x);
        return;
    }
    }
}

void checkInvestment(int type, Check& c) {
    switch (type) {
    case 1: {  // a x / 100 + b (x + e) / 100 = I
        c.names(1);
        if (!c.readable(5)) return;
        Wide a = c.n(0), e = c.n(1), b = c.n(2), interest = c.n(4);
        c.positive(a, "rate");
        c.positive(b, "rate");
        c.positive(e, "additional money");
        if (!c.single(a + b)) return;
        Wide x = (100 * interest - b * e) / (a + b);
        c.positive(x, "money invested");
        c.exact(x);
        return;
    }
    case 2: {  // c x / 100 + f (S - x) / 100 = I
        if (!c.readable(4)) return;
        Wide s = c.n(0), r = c.n(1), f = c.n(2), interest = c.n(3);
        c.positive(r, "rate");
        c.positive(f, "rate");
        if (!c.single(r - f)) return;
        Wide x = (100 * interest - f * s) / (r - f);
        c.positive(x, "part invested");
        c.positive(s - x, "rest invested");
        c.exact(x);
        return;
    }
    }
}

void checkPercent(int type, Check& c) {
    switch (type) {
    case 1: {  // i = p r t / 100
        if (!c.readable(3)) return;
        Wide p = c.n(0), i = c.n(1), r = c.n(2);
        c.positive(p, "principal");
        c.positive(i, "interest");
        c.positive(r, "rate");
        if (!c.single(p * r)) return;
        c.exact(i * 100 / (p * r));
        return;
    }
    case 2: {  // x = cost + b x / 100 + d x / 100
        if (!c.readable(3)) return;
        Wide cost = c.n(0), b = c.n(1), d = c.n(2);
        c.positive(cost, "cost");
        c.positive(b, "profit");
        c.positive(d, "overhead");
        c.below(b + d, 100, "profit and overhead");
        if (!c.single(100 - b - d)) return;
        c.rounded(cost * 100 / (100 - b - d), 0.01L);
        return;
    }
    case 3: {  // from A workers to B: the percent of decrease
        if (!c.readable(3)) return;
        Wide from = c.n(0), to = c.n(2);
        c.positive(to, "workers");
        c.positive(from - to, "decrease");
        if (!c.single(from)) return;
        c.rounded((from - to) * 100 / from, 0.1L);
        return;
    }
    }
}

void checkWork(int type, Check& c) {
    switch (type) {
    case 1: {  // x / a + x / b = 1
        c.names(2);
        if (!c.readable(2)) return;
        Wide a = c.n(0), b = c.n(1);
        c.positive(a, "hours");
        c.positive(b, "hours");
        if (!c.single(a + b)) return;
        c.rounded(a * b / (a + b), 0.1L);
        return;
    }
    case 2: {  // (x + c) / m + x / b = 1
        c.names(2);
        if (!c.readable(3)) return;
        Wide m = c.n(0), b = c.n(1), h = c.n(2);
        c.positive(m, "hours");
        c.positive(b, "hours");
        c.positive(h, "hours worked first");
        if (!c.single(b + m)) return;
        Wide x = (m - h) * b / (b + m);
        c.positive(x, "time together");
        c.rounded(x, 0.1L);
        return;
    }
    case 3: {  // a x + b (x + m) = H
        if (!c.readable(4)) return;
        Wide m = c.n(0), a = c.n(1), b = c.n(2), haul = c.n(3);
        c.positive(m, "more tons");
        c.positive(a, "loads");
        c.positive(b, "loads");
        if (!c.single(a + b)) return;
        Wide x = (haul - b * m) / (a + b);
        c.positive(x, "capacity");
        c.exact(x);
        return;
    }
    }
}

void checkLever(int type, Check& c) {
    switch (type) {
    case 1: {  // a b = d x
        if (!c.readable(3)) return;
        Wide a = c.n(0), b = c.n(1), d = c.n(2);
        c.positive(a, "weight");
        c.positive(b, "distance");
        c.positive(d, "weight");
        if (!c.single(d)) return;
        c.rounded(a * b / d, 0.1L);
        return;
    }
    case 2: {  // b x = a (c - x)
        if (!c.readable(3)) return;
        Wide len = c.n(0), b = c.n(1), a = c.n(2);
        c.positive(len, "board");
        c.positive(a, "weight");
        c.positive(b, "weight");
        if (!c.single(a + b)) return;
        c.rounded(a * len / (a + b), 0.1L);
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

}  // namespace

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
    // Seven digits with a stray last digit after two zeros or nines: binary rounding showing.
    if (significant.size() == 7 && text.find('.') != std::string::npos) {
        std::string run = significant.substr(4, 2);
        if (run == "00" || run == "99") return false;
    }
    return true;
}

std::vector<std::string> checkProblem(const Problem& p) {
    std::vector<std::string> findings;
    Check c(p, findings);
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
    return findings;
}

}  // namespace audit
