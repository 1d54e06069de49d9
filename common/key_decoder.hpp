// Turns the bytes a terminal sends into key texts (common/keys.hpp): the escape sequences
// of xterm in both cursor-key modes, VT220 and PuTTY, rxvt, the Linux console, the keypad
// in application mode and the sequences of the terminfo entry, and typed characters in
// UTF-8 or in the locale's 8-bit character set. A key the decoder does not know becomes
// nothing, never ESC followed by letters; answers of the terminal (device attributes,
// cursor reports, mouse and focus reports, control strings) are dropped whole.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

class KeyDecoder {
public:
    // How characters beyond ASCII arrive: as UTF-8, or as single bytes of an 8-bit set whose
    // characters 0xA0 to 0xFF are given as Unicode (0 for a byte the set leaves empty).
    // In an 8-bit set, 0x9B and 0x8F start sequences as ESC [ and ESC O do.
    static KeyDecoder utf8();
    static KeyDecoder eightBit(const std::array<char32_t, 96>& upperHalf);

    // A sequence the terminal's terminfo entry gives for a key, with its key text. Such
    // sequences are matched before the built-in ones.
    void add(std::string sequence, std::string keyText);

    struct Step {
        size_t used = 0;  // 0: the bytes may be the start of a longer key; wait for more
        std::string key;  // empty when the bytes used give no key
    };
    // Decodes the key at the start of `bytes` (not empty). With `complete` false, a start
    // that more bytes could continue gives used 0; with `complete` true (nothing more came
    // within the ESC delay) the bytes are always used: a lone ESC is the ESC key.
    Step decode(std::string_view bytes, bool complete) const;

    // Every key of `bytes`, taken as complete.
    std::vector<std::string> decodeAll(std::string_view bytes) const;

    // Not keys: the start and the end of a bracketed paste (ESC [ 200 ~ and ESC [ 201 ~),
    // for the terminal device, which turns what comes between into typed characters only.
    // Extended keys of scan codes no keyboard gives, so that neither is taken for a key.
    static constexpr std::string_view pasteStart{"\0\xfd", 2};
    static constexpr std::string_view pasteEnd{"\0\xfe", 2};

private:
    KeyDecoder() = default;
    Step escape(std::string_view bytes, bool complete) const;
    Step character(std::string_view bytes, bool complete) const;
    std::optional<Step> matchTerminfo(std::string_view bytes, bool complete) const;

    bool utf8_ = true;
    std::array<char32_t, 96> upperHalf_{};
    std::vector<std::pair<std::string, std::string>> terminfo_;
};

// The UTF-8 length of a sequence starting with `lead`; 0 when `lead` cannot start one.
size_t utf8Length(unsigned char lead);

}  // namespace common
