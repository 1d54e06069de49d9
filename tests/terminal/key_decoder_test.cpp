// The key decoder on the byte sequences of the common terminals: each gives its key (or
// nothing), none gives ESC, and the terminal's own answers never turn into typing.
#include "common/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/keys.hpp"

using common::KeyDecoder;
using common::keys::extended;

namespace {

// Writes each key as its bytes in decimal inside brackets, so a failed comparison shows control
// codes readably. The brackets keep the borders between keys: {"a", "b"} gives "[97][98]" while a
// single key "ab" gives "[97 98]". An empty list gives an empty string.
std::string shown(const std::vector<std::string>& keys) {
    std::string s;
    for (const auto& k : keys) {
        s += "[";
        // Without the cast a byte above 127 would come out negative where char is signed: 0x82 as
        // -126 instead of 130.
        for (size_t i = 0; i < k.size(); ++i) s += (i ? " " : "") + std::to_string(static_cast<unsigned char>(k[i]));
        s += "]";
    }
    return s;
}

// One input and the keys it must give, in order. The bytes are a std::string so that a NUL can be
// among them, as the ctrl-space case needs.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> keys;  // empty: the bytes give nothing
};

const std::string esc = "\x1b";
// These strings are built at run time in the order they stand in, so they must stay above the
// table that copies them.
const std::string up = extended(common::keys::scanUp), down = extended(common::keys::scanDown), left = extended(common::keys::scanLeft), right = extended(common::keys::scanRight);
const std::string home = extended(common::keys::scanHome), end = extended(common::keys::scanEnd), pgUp = extended(common::keys::scanPageUp), pgDn = extended(common::keys::scanPageDown);
const std::string ins = extended(common::keys::scanInsert), del = extended(common::keys::scanDelete);
// The scan codes of the function keys come in two runs: F1 to F10 are 59 to 68, F11 and F12 are
// 133 and 134. Thus f(4) uses 58 + 4 = 62 and f(11) uses 122 + 11 = 133.
std::string f(int n) { return extended(n <= 10 ? 58 + n : 122 + n); }

// Some literals are split, as in "\x1b" "1", because a hex escape takes in every hex digit that
// follows it. Near twins are here on purpose: "\x1b[1;2R" is shift F3 but "\x1b[24;80R" is a
// cursor report and gives nothing, and ESC twice is two keys while ESC before an arrow sequence
// gives none. A modifier without a code of its own falls back to the plain key, so shift up is up,
// whereas ctrl left has its own code.
const std::vector<Case> encodings = {
    // xterm, cursor keys in normal and in application mode
    {"xterm up", "\x1b[A", {up}},
    {"xterm down", "\x1b[B", {down}},
    {"xterm right", "\x1b[C", {right}},
    {"xterm left", "\x1b[D", {left}},
    {"xterm home", "\x1b[H", {home}},
    {"xterm end", "\x1b[F", {end}},
    {"xterm app up", "\x1bOA", {up}},
    {"xterm app down", "\x1bOB", {down}},
    {"xterm app right", "\x1bOC", {right}},
    {"xterm app left", "\x1bOD", {left}},
    {"xterm app home", "\x1bOH", {home}},
    {"xterm app end", "\x1bOF", {end}},
    {"xterm F1", "\x1bOP", {f(1)}},
    {"xterm F4", "\x1bOS", {f(4)}},
    {"xterm F5", "\x1b[15~", {f(5)}},
    {"xterm F10", "\x1b[21~", {f(10)}},
    {"xterm F11", "\x1b[23~", {f(11)}},
    {"xterm F12", "\x1b[24~", {f(12)}},
    {"xterm shift up", "\x1b[1;2A", {up}},
    {"xterm ctrl left", "\x1b[1;5D", {extended(common::keys::scanCtrlLeft)}},
    {"xterm ctrl right", "\x1b[1;5C", {extended(common::keys::scanCtrlRight)}},
    {"xterm ctrl home", "\x1b[1;5H", {extended(common::keys::scanCtrlHome)}},
    {"xterm ctrl end", "\x1b[1;5F", {extended(common::keys::scanCtrlEnd)}},
    {"xterm ctrl pgup", "\x1b[5;5~", {extended(common::keys::scanCtrlPageUp)}},
    {"xterm ctrl pgdn", "\x1b[6;5~", {extended(common::keys::scanCtrlPageDown)}},
    {"xterm shift F3", "\x1b[1;2R", {f(3)}},
    {"xterm alt up", "\x1b[1;3A", {up}},
    {"xterm back tab", "\x1b[Z", {extended(common::keys::scanBackTab)}},
    {"xterm keypad 5", "\x1b[E", {extended(common::keys::scanCentre)}},
    // VT220 and PuTTY
    {"vt220 home", "\x1b[1~", {home}},
    {"vt220 insert", "\x1b[2~", {ins}},
    {"vt220 delete", "\x1b[3~", {del}},
    {"vt220 end", "\x1b[4~", {end}},
    {"vt220 pgup", "\x1b[5~", {pgUp}},
    {"vt220 pgdn", "\x1b[6~", {pgDn}},
    {"putty F1", "\x1b[11~", {f(1)}},
    {"putty F2", "\x1b[12~", {f(2)}},
    {"putty F3", "\x1b[13~", {f(3)}},
    {"putty F4", "\x1b[14~", {f(4)}},
    {"vt220 F6", "\x1b[17~", {f(6)}},
    {"vt220 F9", "\x1b[20~", {f(9)}},
    {"vt220 F13", "\x1b[25~", {}},
    // rxvt
    {"rxvt home", "\x1b[7~", {home}},
    {"rxvt end", "\x1b[8~", {end}},
    {"rxvt shift up", "\x1b[a", {up}},
    {"rxvt ctrl left", "\x1bOd", {extended(common::keys::scanCtrlLeft)}},
    {"rxvt shift pgup", "\x1b[5$", {pgUp}},
    {"rxvt ctrl pgdn", "\x1b[6^", {extended(common::keys::scanCtrlPageDown)}},
    {"rxvt ctrl home", "\x1b[7^", {extended(common::keys::scanCtrlHome)}},
    {"rxvt alt up", "\x1b\x1b[A", {}},
    // Linux console
    {"linux F1", "\x1b[[A", {f(1)}},
    {"linux F5", "\x1b[[E", {f(5)}},
    {"linux F6", "\x1b[17~", {f(6)}},
    // keypad in application mode (tmux, screen, xterm with DECKPAM)
    {"keypad enter", "\x1bOM", {"\r"}},
    {"keypad 0", "\x1bOp", {"0"}},
    {"keypad 1", "\x1bOq", {"1"}},
    {"keypad 5", "\x1bOu", {"5"}},
    {"keypad 9", "\x1bOy", {"9"}},
    {"keypad star", "\x1bOj", {"*"}},
    {"keypad plus", "\x1bOk", {"+"}},
    {"keypad comma", "\x1bOl", {","}},
    {"keypad minus", "\x1bOm", {"-"}},
    {"keypad point", "\x1bOn", {"."}},
    {"keypad slash", "\x1bOo", {"/"}},
    {"keypad equals", "\x1bOX", {"="}},
    {"numlock-off keypad run", "\x1bOq\x1bOm\x1bOu", {"1", "-", "5"}},
    // Alt with a key: never ESC
    {"alt x", "\x1bx", {extended(45)}},
    {"alt Q", "\x1bQ", {extended(16)}},
    {"alt 1", "\x1b" "1", {extended(common::keys::scanAltDigit1)}},
    {"alt 0", "\x1b" "0", {extended(common::keys::scanAltDigit1 + 9)}},
    {"alt O alone", "\x1bO", {extended(24)}},
    {"alt P alone", "\x1bP", {extended(25)}},
    {"alt bracket", "\x1b[", {}},
    {"alt semicolon", "\x1b;", {}},
    {"alt backspace", "\x1b\x7f", {}},
    {"alt return", "\x1b\r", {}},
    {"alt e acute", "\x1b\xc3\xa9", {}},
    // the keyboard protocol that reports keys as CSI code u
    {"csi-u return", "\x1b[13u", {"\r"}},
    {"csi-u escape", "\x1b[27u", {esc}},
    {"csi-u letter", "\x1b[97u", {"a"}},
    {"csi-u ctrl letter", "\x1b[97;5u", {}},
    // plain keys
    {"return", "\r", {"\r"}},
    {"backspace DEL", "\x7f", {"\b"}},
    {"backspace ctrl-h", "\b", {"\b"}},
    {"tab", "\t", {"\t"}},
    {"ctrl-c", "\x03", {"\x03"}},
    {"ctrl-backslash", "\x1c", {"\x1c"}},
    {"ctrl-space", std::string(1, '\0'), {}},
    {"lone escape", "\x1b", {esc}},
    {"escape twice", "\x1b\x1b", {esc, esc}},
    {"escape then ctrl-c", "\x1b\x03", {esc, "\x03"}},
    {"letters", "ab1", {"a", "b", "1"}},
    {"e acute utf-8", "\xc3\xa9", {"\x82"}},
    {"letter without cp437 code", "\xc5\x82", {common::keys::lackingLetter}},
    {"broken utf-8", "\xc3" "a", {"a"}},
    {"stray continuation", "\xa9" "b", {"b"}},
    // answers of the terminal and reports: dropped whole
    {"device attributes", "\x1b[?64;1;2;6;9;15;18;21;22c", {}},
    {"secondary attributes", "\x1b[>41;380;0c", {}},
    {"cursor position report", "\x1b[24;80R", {}},
    {"mode report", "\x1b[?1;2$y", {}},
    {"colour answer", "\x1b]11;rgb:0000/0000/0000\x1b\\", {}},
    {"colour answer bel", "\x1b]10;rgb:ffff/ffff/ffff\a", {}},
    {"dcs answer", "\x1bP1$r0m\x1b\\", {}},
    {"sgr mouse", "\x1b[<0;10;5M", {}},
    {"x10 mouse", "\x1b[M !!", {}},
    {"focus in", "\x1b[I", {}},
    {"bracketed paste", "\x1b[200~ab\r\x1b[201~", {std::string(KeyDecoder::pasteStart), "a", "b", "\r", std::string(KeyDecoder::pasteEnd)}},
    {"line feed is RETURN", "\n", {"\r"}},
    {"answer then key", "\x1b[?1;2c\x1b[B", {down}},
    {"cut sequence then key", "\x1b[1\r", {"\r"}},
};

TEST(KeyDecoder, EveryEncodingGivesItsKeyAndNeverEscape) {
    const KeyDecoder d = KeyDecoder::utf8();
    for (const auto& c : encodings) {
        EXPECT_EQ(shown(d.decodeAll(c.bytes)), shown(c.keys)) << c.name;
        // Only a sequence that starts with ESC alone may give ESC.
        if (c.keys.empty() || c.keys.front() != esc) {
            // Cases that expect no key come here too; empty() is asked first because front() may
            // not be called on an empty vector.
            for (const auto& k : d.decodeAll(c.bytes)) EXPECT_NE(k, esc) << c.name;
        }
    }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceUntilTheDelayIsOver) {
    const KeyDecoder d = KeyDecoder::utf8();
    // Each entry is the beginning of something longer: an escape sequence of some kind, or a UTF-8
    // character cut after its first byte (0xC3 of two) or its second (0xE2 0x95 of three).
    for (const std::string start : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;5", "\x1bO", "\x1b[[", "\x1b]11;rgb",
                                    "\x1b\x1b", "\xc3", "\xe2\x95"}) {
        // A count of 0 means that nothing was taken and more bytes are awaited; the second
        // argument tells whether the delay has run out.
        EXPECT_EQ(d.decode(start, false).used, 0u) << shown({start});
        // Once the delay is over some bytes must be taken, or a caller that loops on the rest
        // would never get on.
        EXPECT_GT(d.decode(start, true).used, 0u) << shown({start});
    }
    // A sequence arriving one byte at a time gives its key once whole.
    const std::string f1 = "\x1b[11~";
    // Every call gets the sequence from its start, 1 to 4 of its 5 bytes, as a caller does that
    // keeps the bytes not yet used.
    for (size_t n = 1; n < f1.size(); ++n) EXPECT_EQ(d.decode(f1.substr(0, n), false).used, 0u);
    // The closing ~ completes the sequence, so the key comes without the delay being over.
    EXPECT_EQ(d.decode(f1, false).key, f(1));
}

TEST(KeyDecoder, EightBitSetReadsLettersAndItsControlCodes) {
    // The table covers bytes 0xA0 to 0xFF, entry i standing for byte 0xA0 + i. In Latin-1 byte and
    // code point are equal: 0xE9 is entry 73 and holds U+00E9.
    std::array<char32_t, 96> latin1{};
    for (size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(0xA0 + i);
    const KeyDecoder d = KeyDecoder::eightBit(latin1);
    EXPECT_EQ(shown(d.decodeAll("\xe9")), shown({"\x82"}));       // é
    EXPECT_EQ(shown(d.decodeAll("\xc7\xfc")), shown({"\x80", "\x81"}));  // Ç ü
    EXPECT_EQ(shown(d.decodeAll("\xa4")), shown({common::keys::lackingLetter}));  // ¤ has no code page 437 code
    // Byte 0x9B alone stands for ESC [. It lies below the table's first byte, so it is read as a
    // control code and not as a letter.
    EXPECT_EQ(shown(d.decodeAll("\x9b" "A")), shown({up}));       // 8-bit CSI
    EXPECT_EQ(shown(d.decodeAll("\x8fM")), shown({"\r"}));        // 8-bit SS3
    EXPECT_EQ(shown(d.decodeAll("\x9b?64;1c")), shown({}));
    // A control code that opens no sequence is dropped by itself, and the letter after it is kept.
    EXPECT_EQ(shown(d.decodeAll("\x85x")), shown({"x"}));
    EXPECT_EQ(shown(d.decodeAll("\x1b\x83\xf5\n")), shown({common::keys::lackingLetter, "\r"}));  // Alt with a control code; õ has no code; LF
    // The two-byte forms with ESC work in this set as well.
    EXPECT_EQ(shown(d.decodeAll("\x1b[A")), shown({up}));
}

TEST(KeyDecoder, TerminfoSequencesComeFirstAndAreAwaitedWhole) {
    KeyDecoder d = KeyDecoder::utf8();
    // By the general pattern G would end the sequence and q would be typed as a letter, so the
    // added sequence has to be tried first.
    d.add("\x1b[Gq", extended(common::keys::scanF1));  // an odd terminal's F1
    // This sequence already means F1 in the built-in set; giving it the next code shows that an
    // added meaning wins.
    d.add("\x1b[11~", extended(common::keys::scanF1 + 1));
    EXPECT_EQ(shown(d.decodeAll("\x1b[Gq")), shown({extended(common::keys::scanF1)}));
    EXPECT_EQ(shown(d.decodeAll("\x1b[11~")), shown({extended(common::keys::scanF1 + 1)}));
    // Although G could close a sequence here, the longer added one may still be arriving, so
    // nothing is taken yet.
    EXPECT_EQ(d.decode("\x1b[G", false).used, 0u);
    EXPECT_EQ(shown(d.decodeAll("\x1b[A")), shown({up}));
}

TEST(KeyDecoder, NoiseIsDroppedInBoundedPieces) {
    const KeyDecoder d = KeyDecoder::utf8();
    // 502 bytes with no final byte. A short start such as "\x1b[1" is waited for, but this one
    // must be given up even while the delay is still running.
    const std::string longParameters = "\x1b[" + std::string(500, '1');
    auto step = d.decode(longParameters, false);
    EXPECT_GT(step.used, 0u) << "an endless sequence is not waited for";
    // Bytes taken with an empty key are bytes dropped.
    EXPECT_TRUE(step.key.empty());
    std::string noise;
    for (int i = 0; i < 256; ++i) noise += static_cast<char>(i);
    // The noise holds every byte value, and doubling it also puts byte 0 right after byte 255. The
    // empty key that marks dropped bytes in decode must not get into the list from decodeAll.
    for (const auto& k : d.decodeAll(noise + noise)) EXPECT_FALSE(k.empty());
}

}  // namespace
