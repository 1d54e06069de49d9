#include "common/key_decoder.hpp"

#include <optional>

#include "common/console/cp437.hpp"
#include "common/keys.hpp"

namespace common {

namespace {

using keys::extended;

constexpr char esc = '\x1b';
constexpr size_t longestSequence = 40;   // a CSI or SS3 sequence longer than this is noise
constexpr size_t longestString = 4096;   // an OSC or DCS answer longer than this is dropped

// PC scan codes of Alt with a letter, 'a' to 'z'.
constexpr std::array<int, 26> altLetter = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

KeyDecoder::Step drop(size_t used) { return {used, {}}; }
KeyDecoder::Step give(size_t used, std::string key) { return {used, std::move(key)}; }

// The key of a typed character, by its code page 437 code.
std::string typed(char32_t c) {
    if (auto code = cp437::fromTyped(c)) return std::string(1, static_cast<char>(*code));
    return keys::lackingLetter;
}

struct Modifiers {
    bool ctrl = false;
};

// xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4, meta 8).
Modifiers modifiersOf(int parameter) {
    Modifiers m;
    if (parameter > 1) m.ctrl = ((parameter - 1) & 4) != 0;
    return m;
}

// The PC key of a cursor or editing key; Ctrl picks the PC's Ctrl code where it has one.
std::string cursorKey(int scan, Modifiers m) {
    if (m.ctrl) {
        switch (scan) {
        case keys::scanLeft: return extended(keys::scanCtrlLeft);
        case keys::scanRight: return extended(keys::scanCtrlRight);
        case keys::scanHome: return extended(keys::scanCtrlHome);
        case keys::scanEnd: return extended(keys::scanCtrlEnd);
        case keys::scanPageUp: return extended(keys::scanCtrlPageUp);
        case keys::scanPageDown: return extended(keys::scanCtrlPageDown);
        default: break;
        }
    }
    return extended(scan);
}

// The key of a letter that ends a cursor sequence (CSI or SS3): arrows, Home, End, F1-F4.
int letterScan(char final) {
    switch (final) {
    case 'A': return keys::scanUp;
    case 'B': return keys::scanDown;
    case 'C': return keys::scanRight;
    case 'D': return keys::scanLeft;
    case 'H': return keys::scanHome;
    case 'F': return keys::scanEnd;
    case 'E': return keys::scanCentre;
    case 'P': return keys::scanF1;
    case 'Q': return keys::scanF1 + 1;
    case 'R': return keys::scanF1 + 2;
    case 'S': return keys::scanF1 + 3;
    case 'Z': return keys::scanBackTab;
    default: return 0;
    }
}

// The key of CSI n ~ (VT220, PuTTY, xterm, rxvt, Linux console).
int tildeScan(int n) {
    switch (n) {
    case 1: case 7: return keys::scanHome;
    case 2: return keys::scanInsert;
    case 3: return keys::scanDelete;
    case 4: case 8: return keys::scanEnd;
    case 5: return keys::scanPageUp;
    case 6: return keys::scanPageDown;
    case 11: case 12: case 13: case 14: case 15: return keys::scanF1 + n - 11;
    case 17: case 18: case 19: case 20: case 21: return keys::scanF1 + 5 + n - 17;
    case 23: return keys::scanF11;
    case 24: return keys::scanF12;
    default: return 0;
    }
}

bool isFinal(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool isParameter(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediate(unsigned char b) { return b >= 0x20 && b <= 0x2F; }

struct Parsed {
    std::vector<int> numbers;
    bool privateMarker = false;  // < = > ? : an answer or a report, never a key
    bool intermediates = false;
    char final = 0;
    size_t end = 0;  // index after the final byte
};

// The parameters and final byte of a control sequence whose parameters start at `from`.
// `end` is 0 while the final byte has not come; `cut` is set when the bytes cannot be one
// (a control byte inside, or too long), and `end` then says how many to drop.
struct ParseResult {
    Parsed p;
    size_t end = 0;
    bool cut = false;
};

ParseResult parseSequence(std::string_view b, size_t from) {
    ParseResult r;
    Parsed& p = r.p;
    int current = -1;
    bool digitsOnly = true;
    for (size_t i = from; i < b.size(); ++i) {
        auto c = static_cast<unsigned char>(b[i]);
        if (i - from > longestSequence) {
            r.cut = true;
            r.end = i;
            return r;
        }
        if (isParameter(c)) {
            if (c >= '0' && c <= '9') {
                current = (current < 0 ? 0 : current) * 10 + (c - '0');
                if (current > 100000) current = 100000;
            } else if (c == ';' || c == ':') {
                p.numbers.push_back(current < 0 ? 1 : current);
                current = -1;
                digitsOnly = false;
            } else {
                p.privateMarker = true;
                digitsOnly = false;
            }
            continue;
        }
        // rxvt ends its shifted editing keys with $ (a byte that is otherwise intermediate).
        if (c == '$' && digitsOnly && current >= 0) {
            p.numbers.push_back(current);
            p.final = '$';
            r.end = i + 1;
            return r;
        }
        if (isIntermediate(c)) {
            p.intermediates = true;
            digitsOnly = false;
            continue;
        }
        if (isFinal(c)) {
            if (current >= 0 || !p.numbers.empty()) p.numbers.push_back(current < 0 ? 1 : current);
            p.final = static_cast<char>(c);
            r.end = i + 1;
            return r;
        }
        r.cut = true;  // a control byte inside: the sequence was cut short; the byte stays
        r.end = i;
        return r;
    }
    return r;
}

int number(const Parsed& p, size_t i, int fallback) { return i < p.numbers.size() ? p.numbers[i] : fallback; }

// The key of a complete CSI sequence.
std::string csiKey(const Parsed& p) {
    if (p.privateMarker || p.intermediates) return {};
    const Modifiers m = modifiersOf(number(p, 1, 1));
    if (p.final == '~' && p.numbers.size() == 1 && p.numbers[0] == 200) return std::string(KeyDecoder::pasteStart);
    if (p.final == '~' && p.numbers.size() == 1 && p.numbers[0] == 201) return std::string(KeyDecoder::pasteEnd);
    switch (p.final) {
    case '~':
    case '$':  // rxvt, with Shift
    case '^':  // rxvt, with Ctrl
    case '@': {  // rxvt, with Ctrl and Shift
        const int scan = tildeScan(number(p, 0, 0));
        if (scan == 0) return {};
        Modifiers mods = m;
        if (p.final == '^' || p.final == '@') mods.ctrl = true;
        return cursorKey(scan, mods);
    }
    case 'R':
        // CSI row ; column R is a cursor position report; F3 comes as CSI R or CSI 1 ; m R.
        if (p.numbers.size() >= 2 && (p.numbers[0] != 1 || p.numbers[1] > 16)) return {};
        return extended(keys::scanF1 + 2);
    case 'a': return extended(keys::scanUp);  // rxvt's shifted arrows
    case 'b': return extended(keys::scanDown);
    case 'c': return extended(keys::scanRight);
    case 'd': return extended(keys::scanLeft);
    case 'u': {  // a key of the "CSI code u" keyboard protocol
        const int code = number(p, 0, 0);
        if (code == 13) return "\r";
        if (code == 27) return std::string(1, esc);
        if (code == 9) return "\t";
        if (code == 127 || code == 8) return "\b";
        if (code >= 32 && !m.ctrl) return typed(static_cast<char32_t>(code));
        return {};
    }
    default: {
        const int scan = letterScan(p.final);
        if (scan == 0) return {};
        return cursorKey(scan, m);
    }
    }
}

// The key of a complete SS3 sequence (ESC O x): cursor keys, F1-F4 and the keypad in
// application mode.
std::string ss3Key(const Parsed& p) {
    if (p.privateMarker || p.intermediates) return {};
    const Modifiers m = modifiersOf(number(p, p.numbers.size() > 1 ? 1 : 0, 1));
    const char f = p.final;
    if (f >= 'p' && f <= 'y') return std::string(1, static_cast<char>('0' + (f - 'p')));
    switch (f) {
    case 'M': return "\r";
    case 'I': return "\t";
    case 'j': return "*";
    case 'k': return "+";
    case 'l': return ",";
    case 'm': return "-";
    case 'n': return ".";
    case 'o': return "/";
    case 'X': return "=";
    case 'a': return extended(keys::scanUp);  // rxvt's Ctrl with the arrows
    case 'b': return extended(keys::scanDown);
    case 'c': return extended(keys::scanCtrlRight);
    case 'd': return extended(keys::scanCtrlLeft);
    default: {
        const int scan = letterScan(f);
        if (scan == 0 || f == 'Z') return {};
        return cursorKey(scan, m);
    }
    }
}

// A control sequence whose parameters start at `from`, by `key`.
template <typename KeyOf>
KeyDecoder::Step sequence(std::string_view b, size_t from, bool complete, KeyOf key) {
    ParseResult r = parseSequence(b, from);
    if (r.cut) return drop(r.end);
    if (r.end > 0) return give(r.end, key(r.p));
    return complete ? drop(b.size()) : drop(0);
}

// A control string (OSC, DCS, APC, PM, SOS) from `from`, ended by BEL or ESC \.
KeyDecoder::Step controlString(std::string_view b, size_t from, bool complete) {
    for (size_t i = from; i < b.size(); ++i) {
        if (b[i] == '\a') return drop(i + 1);
        if (b[i] == esc) {
            if (i + 1 < b.size()) return drop(b[i + 1] == '\\' ? i + 2 : i);
            return complete ? drop(b.size()) : drop(0);
        }
        if (i - from > longestString) return drop(i);
    }
    return complete ? drop(b.size()) : drop(0);
}

}  // namespace

size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

KeyDecoder KeyDecoder::utf8() { return KeyDecoder{}; }

KeyDecoder KeyDecoder::eightBit(const std::array<char32_t, 96>& upperHalf) {
    KeyDecoder d;
    d.utf8_ = false;
    d.upperHalf_ = upperHalf;
    return d;
}

void KeyDecoder::add(std::string sequence, std::string keyText) {
    if (sequence.size() < 2 || sequence[0] != esc) return;  // single bytes are built in
    for (auto& [seq, key] : terminfo_)
        if (seq == sequence) return;
    terminfo_.emplace_back(std::move(sequence), std::move(keyText));
}

std::optional<KeyDecoder::Step> KeyDecoder::matchTerminfo(std::string_view b, bool complete) const {
    size_t best = 0;
    const std::string* key = nullptr;
    bool longer = false;
    for (const auto& [seq, k] : terminfo_) {
        if (b.starts_with(seq) && seq.size() > best) {
            best = seq.size();
            key = &k;
        } else if (seq.size() > b.size() && std::string_view(seq).starts_with(b)) {
            longer = true;
        }
    }
    if (longer && !complete) return drop(0);
    if (key) return give(best, *key);
    return std::nullopt;
}

KeyDecoder::Step KeyDecoder::decode(std::string_view b, bool complete) const {
    if (b.empty()) return drop(0);
    const auto first = static_cast<unsigned char>(b[0]);
    if (first == static_cast<unsigned char>(esc)) return escape(b, complete);
    if (!utf8_ && first >= 0x80 && first <= 0x9F) {
        // 8-bit control codes: CSI and SS3 as their 7-bit forms, the others dropped.
        if (first == 0x9B) return sequence(b, 1, complete, csiKey);
        if (first == 0x8F) return sequence(b, 1, complete, ss3Key);
        return drop(1);
    }
    return character(b, complete);
}

KeyDecoder::Step KeyDecoder::character(std::string_view b, bool complete) const {
    const auto first = static_cast<unsigned char>(b[0]);
    if (first == 0x7F || first == 0x08) return give(1, "\b");
    if (first == 0) return drop(1);  // Ctrl-Space: no key of its own
    if (first == '\n') return give(1, "\r");  // Enter as some keypads and terminals send it
    if (first < 0x80) return give(1, std::string(1, static_cast<char>(first)));
    if (!utf8_) {
        if (first < 0xA0) return drop(1);  // a control code of the 8-bit set
        const char32_t c = upperHalf_[first - 0xA0];
        return give(1, c == 0 ? std::string() : typed(c));
    }
    const size_t length = utf8Length(first);
    if (length == 0) return drop(1);
    char32_t c = first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (i >= b.size()) return complete ? drop(b.size()) : drop(0);
        const auto next = static_cast<unsigned char>(b[i]);
        if ((next & 0xC0) != 0x80) return drop(i);
        c = (c << 6) | (next & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return drop(length);
    return give(length, typed(c));
}

KeyDecoder::Step KeyDecoder::escape(std::string_view b, bool complete) const {
    if (auto t = matchTerminfo(b, complete)) return *t;
    if (b.size() == 1) return complete ? give(1, std::string(1, esc)) : drop(0);

    const auto second = static_cast<unsigned char>(b[1]);
    switch (second) {
    case '[':
        if (b.size() == 2) return complete ? drop(2) : drop(0);
        if (b[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
            if (b.size() == 3) return complete ? drop(3) : drop(0);
            const char f = b[3];
            if (f >= 'A' && f <= 'E') return give(4, extended(keys::scanF1 + (f - 'A')));
            return drop(4);
        }
        if (b[2] == 'M') {  // an X10 mouse report: three bytes follow
            if (b.size() < 6) return complete ? drop(b.size()) : drop(0);
            return drop(6);
        }
        return sequence(b, 2, complete, csiKey);
    case 'O':
        if (b.size() == 2) return complete ? give(2, extended(altLetter['o' - 'a'])) : drop(0);
        return sequence(b, 2, complete, ss3Key);
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
        if (b.size() == 2) {
            if (!complete) return drop(0);
            if (second == 'P' || second == 'X') return give(2, extended(altLetter[second - 'A']));
            return drop(2);
        }
        return controlString(b, 2, complete);
    case esc: {
        // ESC before a key's own sequence is Alt with that key: nothing. ESC ESC alone is
        // ESC pressed twice.
        if (b.size() == 2) return complete ? give(1, std::string(1, esc)) : drop(0);
        if (b[2] == '[' || b[2] == 'O') {
            Step inner = escape(b.substr(1), complete);
            if (inner.used == 0) return inner;
            return drop(1 + inner.used);
        }
        return give(1, std::string(1, esc));
    }
    default: break;
    }
    if (second >= 'a' && second <= 'z') return give(2, extended(altLetter[second - 'a']));
    if (second >= 'A' && second <= 'Z') return give(2, extended(altLetter[second - 'A']));
    if (second >= '1' && second <= '9') return give(2, extended(keys::scanAltDigit1 + (second - '1')));
    if (second == '0') return give(2, extended(keys::scanAltDigit1 + 9));
    if (second >= 0x20 && second <= 0x7F) return drop(2);  // Alt with a sign or Backspace
    if (second == '\r' || second == '\t' || second == 0x08) return drop(2);
    if (second >= 0x80) {  // Alt with a letter beyond ASCII
        Step c = character(b.substr(1), complete);
        if (c.used == 0) return c;
        return drop(1 + c.used);
    }
    return give(1, std::string(1, esc));  // ESC, then a control key of its own
}

std::vector<std::string> KeyDecoder::decodeAll(std::string_view bytes) const {
    std::vector<std::string> out;
    while (!bytes.empty()) {
        Step s = decode(bytes, true);
        if (s.used == 0) break;
        if (!s.key.empty()) out.push_back(s.key);
        bytes.remove_prefix(s.used);
    }
    return out;
}

}  // namespace common
