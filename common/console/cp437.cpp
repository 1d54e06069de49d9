/*
 * Converts between code page 437 bytes, Unicode characters and UTF-8 text, and picks simpler
 * characters for displays that lack the glyphs. Two position-indexed tables carry the mapping:
 * toUnicode indexes them, while fromUnicode and fromTyped search them for a character's position.
 * Whole texts pass through these single-character functions: toUtf8 encodes byte by byte, and
 * fromUtf8 and unkeptCharacters share one UTF-8 decoder and the test fromTyped, so they agree on
 * what can be kept. The fallbacks lineDrawingOf and asciiStandIn share a third table, of box
 * pieces. Nothing here changes shared state, so calls may come in any order.
 */
#include "common/console/cp437.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace common::cp437 {

namespace {

// Codes 0 to 31, 127 and 128 to 255; 32 to 126 are ASCII.
constexpr std::array<char16_t, 32> low = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t house = 0x2302;  // 127
// The position is the code less 128, and both directions of conversion rely on it: U+00E9 is entry
// 2, hence code 130. Moving an entry changes the meaning of its byte everywhere.
constexpr std::array<char16_t, 128> high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Characters typed for a glyph that the code page draws under another name.
constexpr std::array<std::pair<char16_t, std::uint8_t>, 4> lookalikes = {{
    {0x03B2, 0xE1},  // Greek beta, drawn as sharp s
    {0x03BC, 0xE6},  // Greek mu, drawn as the micro sign
    {0x2211, 0xE4},  // n-ary sum, drawn as capital sigma
    {0x2126, 0xEA},  // ohm sign, drawn as capital omega
}};

std::optional<std::uint8_t> fromHigh(char32_t c) {
    auto it = std::find(high.begin(), high.end(), static_cast<char16_t>(c));
    // The search compares only the low 16 bits of c, so the range test is needed to reject larger
    // characters: U+100E9 would otherwise match U+00E9 and give 130.
    if (c <= 0xFFFF && it != high.end()) return static_cast<std::uint8_t>(128 + (it - high.begin()));
    for (const auto& [u, code] : lookalikes)
        if (u == c) return code;
    return std::nullopt;
}

// Codes 8 to 13 run from backspace to carriage return. toUtf8 asks this only for Controls::Text;
// under Controls::Glyphs these codes become pictures too.
bool keptAsControl(std::uint8_t code) { return code >= 8 && code <= 13; }

}  // namespace

char32_t toUnicode(std::uint8_t code) {
    if (code < 32) return low[code];
    if (code < 127) return code;
    if (code == 127) return house;
    return high[code - 128];
}

// Unlike fromTyped, this also finds the glyphs of codes 1 to 31, so U+00A7 gives 21. A real
// control character such as line feed is in no table and gives nothing.
std::optional<std::uint8_t> fromUnicode(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<std::uint8_t>(c);
    if (c == house) return 127;
    if (c <= 0xFFFF) {
        auto it = std::find(low.begin(), low.end(), static_cast<char16_t>(c));
        if (it != low.end()) return static_cast<std::uint8_t>(it - low.begin());
    }
    return fromHigh(c);
}

// The accented pairs need a switch because their distance varies: e acute goes from 0x82 to 0x90,
// c cedilla from 0x87 down to 0x80. A small letter without a capital in the code page, such as a
// grave (0x85), comes back unchanged.
std::uint8_t toCapital(std::uint8_t code) {
    if (code >= 'a' && code <= 'z') return static_cast<std::uint8_t>(code - 'a' + 'A');
    switch (code) {
    case 0x87: return 0x80;  // c cedilla
    case 0x81: return 0x9A;  // u diaeresis
    case 0x82: return 0x90;  // e acute
    case 0x84: return 0x8E;  // a diaeresis
    case 0x86: return 0x8F;  // a ring
    case 0x91: return 0x92;  // ae
    case 0x94: return 0x99;  // o diaeresis
    case 0xA4: return 0xA5;  // n tilde
    default: return code;
    }
}

std::optional<std::uint8_t> fromTyped(char32_t c) {
    if (c < 128) return static_cast<std::uint8_t>(c);
    // The table is tried before the small-letter fallback, so E acute, which the code page has,
    // stays a capital (144). The fallback adds 0x20 and leaves out 0xD7, the multiplication sign,
    // which would otherwise turn into the division sign 0xF7.
    if (auto code = fromHigh(c)) return code;
    // An accented capital the code page lacks (U with acute, A with grave ...): its small
    // letter, which the code page has.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return fromHigh(c + 0x20);
    // The small letter U+00FF is not 0x20 above U+0178, so the rule above cannot reach it; the
    // result is code 152.
    if (c == 0x178) return fromHigh(0xFF);  // Y with diaeresis
    return std::nullopt;
}

// Each following byte carries six bits under the mark 0x80, and the first byte holds the rest with
// the length mark. U+00E9 becomes C3 A9 and U+2500 becomes E2 94 80. The character must be a valid
// code point, as no range is checked here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(std::string_view bytes, Controls controls) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        // A char may be signed, so codes from 128 up must be made unsigned before they are
        // compared or used as a table index.
        auto code = static_cast<std::uint8_t>(ch);
        if (code >= 32 && code < 127) out += ch;
        else if (code == 0) out += ' ';
        else if (controls == Controls::Text && keptAsControl(code)) out += ch;
        else appendUtf8(out, toUnicode(code));
    }
    return out;
}

namespace {

// Calls `each` with every character of a UTF-8 text, and with nullopt for each byte that is
// not part of a valid sequence.
template <class Each>
void forEachCharacter(std::string_view text, Each each) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            each(std::optional<char32_t>(lead));
            ++i;
            continue;
        }
        // The sequence's length and the smallest code it may stand for (no overlong forms).
        const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                            : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked before any following byte is read, so a sequence cut off by the
        // end of the text is never read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (!valid || c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            each(std::optional<char32_t>());
            // Only one byte is skipped, so a good character after a broken lead survives: C3 41
            // reports one bad byte and then the letter A.
            ++i;
            continue;
        }
        each(std::optional<char32_t>(c));
        i += length;
    }
}

}  // namespace

std::string fromUtf8(std::string_view text, char missing) {
    std::string out;
    // Each character or bad byte yields exactly one output byte, so the result is never longer
    // than the input.
    out.reserve(text.size());
    forEachCharacter(text, [&](std::optional<char32_t> c) {
        const auto code = c ? fromTyped(*c) : std::nullopt;
        out += code ? static_cast<char>(*code) : missing;
    });
    return out;
}

std::string unkeptCharacters(std::string_view text) {
    std::u32string seen;
    std::string out;
    forEachCharacter(text, [&](std::optional<char32_t> c) {
        const char32_t shown = c ? *c : 0xFFFD;  // a byte that is not UTF-8: the replacement sign
        // Bad bytes all count as U+FFFD, so however many there are, they are listed once, together
        // with a U+FFFD really present in the text.
        if ((c && fromTyped(*c)) || seen.find(shown) != std::u32string::npos) return;
        seen += shown;
        if (!out.empty()) out += ' ';
        appendUtf8(out, shown);
    });
    return out;
}

}  // namespace common::cp437

namespace common::cp437 {

namespace {

// Used by asciiStandIn to choose among - | and +. Corner also covers the tees and crossings, which
// all become +.
enum class Line : std::uint8_t { None, Horizontal, Vertical, Corner };

struct BoxPiece {
    std::uint8_t code;
    char acs;
    Line line;
};

// The box-drawing codes 179 to 218, by the VT100 line-drawing piece that draws them.
constexpr std::array<BoxPiece, 40> boxPieces = {{
    {179, 'x', Line::Vertical},   {180, 'u', Line::Corner},     {181, 'u', Line::Corner},
    {182, 'u', Line::Corner},     {183, 'k', Line::Corner},     {184, 'k', Line::Corner},
    {185, 'u', Line::Corner},     {186, 'x', Line::Vertical},   {187, 'k', Line::Corner},
    {188, 'j', Line::Corner},     {189, 'j', Line::Corner},     {190, 'j', Line::Corner},
    {191, 'k', Line::Corner},     {192, 'm', Line::Corner},     {193, 'v', Line::Corner},
    {194, 'w', Line::Corner},     {195, 't', Line::Corner},     {196, 'q', Line::Horizontal},
    {197, 'n', Line::Corner},     {198, 't', Line::Corner},     {199, 't', Line::Corner},
    {200, 'm', Line::Corner},     {201, 'l', Line::Corner},     {202, 'v', Line::Corner},
    {203, 'w', Line::Corner},     {204, 't', Line::Corner},     {205, 'q', Line::Horizontal},
    {206, 'n', Line::Corner},     {207, 'v', Line::Corner},     {208, 'v', Line::Corner},
    {209, 'w', Line::Corner},     {210, 'w', Line::Corner},     {211, 'm', Line::Corner},
    {212, 'm', Line::Corner},     {213, 'l', Line::Corner},     {214, 'l', Line::Corner},
    {215, 'n', Line::Corner},     {216, 'n', Line::Corner},     {217, 'j', Line::Corner},
    {218, 'l', Line::Corner},
}};

// The lookup goes by position and does not compare the code field, so the table must hold each
// code from 179 to 218 in order: 196 reads entry 17.
const BoxPiece* boxPiece(std::uint8_t code) {
    if (code < 179 || code > 218) return nullptr;
    return &boxPieces[code - 179];
}

}  // namespace

// ASCII letters and digits also give 0, so 0 means that this set has no piece for the code, not
// that it cannot be shown.
char lineDrawingOf(std::uint8_t code) {
    if (const BoxPiece* p = boxPiece(code)) return p->acs;
    switch (code) {
    case 176: case 177: return 'a';  // light and medium shade: checker board
    case 178: case 219: return '0';  // dark shade and full block
    case 4: return '`';              // diamond
    case 24: return '-';             // arrows
    case 25: return '.';
    case 26: return '+';
    case 27: return ',';
    case 156: return '}';  // pound sign
    case 227: return '{';  // pi
    case 241: return 'g';  // plus-minus
    case 242: return 'z';  // greater or equal
    case 243: return 'y';  // less or equal
    case 248: return 'f';  // degree
    case 249: case 250: return '~';  // bullets
    default: return 0;
    }
}

// Every code gets a printable character, with ? as the last resort. Box pieces lose their exact
// shape: 205 becomes -, 186 becomes | and 201 becomes +.
char asciiStandIn(std::uint8_t code) {
    if (code >= 32 && code < 127) return static_cast<char>(code);
    if (const BoxPiece* p = boxPiece(code)) {
        switch (p->line) {
        case Line::Horizontal: return '-';
        case Line::Vertical: return '|';
        default: return '+';
        }
    }
    switch (code) {
    case 0: case 255: return ' ';
    case 15: return '*';
    case 24: case 30: return '^';
    case 25: case 31: return 'v';
    case 26: case 16: return '>';
    case 27: case 17: return '<';
    case 176: case 177: case 178: case 219: return '#';
    case 248: return 'o';
    case 253: return '2';
    case 249: case 250: case 7: return '.';
    case 241: return '+';
    case 246: return '/';
    default: return '?';
    }
}

}  // namespace common::cp437
