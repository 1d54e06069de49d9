#include "common/console/cp437.hpp"

#include <gtest/gtest.h>

namespace cp = common::cp437;

TEST(Cp437, GlyphsTheProgramsDraw) {
    struct Case {
        int code;
        char32_t glyph;
    };
    const Case cases[] = {
        {15, U'☼'},  {24, U'↑'},  {25, U'↓'},  {185, U'╣'}, {186, U'║'}, {187, U'╗'}, {188, U'╝'},
        {200, U'╚'}, {201, U'╔'}, {204, U'╠'}, {205, U'═'}, {248, U'°'}, {253, U'²'}, {172, U'¼'},
        {178, U'▓'}, {1, U'☺'},   {13, U'♪'},  {127, U'⌂'}, {130, U'é'}, {225, U'ß'}, {255, U'\u00A0'},
        {'A', U'A'}, {' ', U' '}, {'~', U'~'},
    };
    for (const auto& c : cases) EXPECT_EQ(cp::toUnicode(static_cast<std::uint8_t>(c.code)), c.glyph) << c.code;
}

TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBack) {
    for (int code = 0; code < 256; ++code) {
        char32_t u = cp::toUnicode(static_cast<std::uint8_t>(code));
        ASSERT_EQ(cp::fromUnicode(u), code) << code;
        if (code != 0 && code != 32) {
            EXPECT_NE(u, U' ') << code;
        }
    }
}

TEST(Cp437, Utf8OfScreenAndPrinterText) {
    EXPECT_EQ(cp::toUtf8("90\xF8 in\xFD", cp::Controls::Glyphs), "90° in²");
    EXPECT_EQ(cp::toUtf8("\xC9\xCD\xBB\x0F\x18\x19", cp::Controls::Glyphs), "╔═╗☼↑↓");
    // Line ends and form feeds stay control characters on paper and in files; other low
    // codes are still glyphs, and 0 is a blank.
    EXPECT_EQ(cp::toUtf8("A\xF8\r\n\x0C\t\x0F", cp::Controls::Text), "A°\r\n\f\t☼");
    EXPECT_EQ(cp::toUtf8(std::string_view("\r\0\x1b", 3), cp::Controls::Glyphs), "♪ ←");
    EXPECT_EQ(cp::toUtf8(std::string_view("a\0b", 3), cp::Controls::Text), "a b");
}

TEST(Cp437, Utf8EncodingLengths) {
    std::string s;
    cp::appendUtf8(s, U'A');
    cp::appendUtf8(s, U'é');
    cp::appendUtf8(s, U'═');
    cp::appendUtf8(s, U'\U0001F600');
    EXPECT_EQ(s, "Aé═\xF0\x9F\x98\x80");
}

TEST(Cp437, CapitalsOfSmallLetters) {
    // Every small letter whose capital the code page has, by their glyphs.
    for (char32_t small : U"abcdefghijklmnopqrstuvwxyzçüéäåæöñ") {
        if (small == 0) break;
        const auto code = cp::fromTyped(small);
        ASSERT_TRUE(code.has_value());
        // In Unicode, as in ASCII, these capitals stand 32 before their small letters.
        EXPECT_EQ(cp::toUnicode(cp::toCapital(*code)), small - 32) << static_cast<unsigned>(small);
    }
    // Capitals, letters without a capital here, and signs stay as they are.
    for (int code : std::initializer_list<int>{'A', 'Z', '1', ' ', 0x80, 0x90, 0xA5, 0xA0, 0xA3, 0x85, 0xE1, 0xB2})
        EXPECT_EQ(cp::toCapital(static_cast<std::uint8_t>(code)), code) << code;
}

TEST(Cp437, TypedCharacters) {
    EXPECT_EQ(cp::fromTyped(U'é'), 130);
    EXPECT_EQ(cp::fromTyped(U'Ç'), 128);
    EXPECT_EQ(cp::fromTyped(U'ñ'), 164);
    EXPECT_EQ(cp::fromTyped(U'β'), 225);  // typed as beta, drawn as sharp s
    EXPECT_EQ(cp::fromTyped(U'a'), 'a');
    EXPECT_EQ(cp::fromTyped(U'\r'), 13);
    EXPECT_EQ(cp::fromTyped(U'ł'), std::nullopt);
    // A capital the code page lacks is kept as its small letter; one with neither is not.
    EXPECT_EQ(cp::fromTyped(U'Ú'), 163);
    EXPECT_EQ(cp::fromTyped(U'À'), 133);
    EXPECT_EQ(cp::fromTyped(U'Ÿ'), 152);
    EXPECT_EQ(cp::fromTyped(U'Ø'), std::nullopt);
    EXPECT_EQ(cp::fromTyped(U'ø'), std::nullopt);
    EXPECT_EQ(cp::fromTyped(U'×'), std::nullopt);
    EXPECT_EQ(cp::fromTyped(U'€'), std::nullopt);
    // A typed glyph of a low code must not pass for a control key.
    EXPECT_EQ(cp::fromTyped(U'↑'), std::nullopt);
    EXPECT_EQ(cp::fromTyped(U'☺'), std::nullopt);
}

TEST(Cp437, Utf8TextBackToTheCodePage) {
    struct Case {
        std::string_view utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"Zo\xC3\xAB O'Hara", "Zo\x89 O'Hara"},       // ë
        {"\xC3\x87" "elik", "\x80" "elik"},           // Ç
        {"90\xC2\xB0", "90\xF8"},                     // °
        {"\xCE\xB2", "\xE1"},                         // Greek beta, drawn as sharp s
        {"S\xC3\xB8ren", "S?ren"},                    // ø has no glyph
        {"\xE2\x82\xAC 5", "? 5"},                    // the euro sign neither
        {"\xF0\x9F\x98\x80!", "?!"},                  // four bytes, no glyph
        {"a\xC3", "a?"},                              // cut short
        {"\xC0\xAF" "x", "??x"},                      // overlong
        {"\xED\xA0\x80", "???"},                      // a surrogate
        {"\x80" "b", "?b"},                           // a lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(cp::fromUtf8(c.utf8), c.cp437) << c.utf8;
    // What cannot be kept is named, each character once.
    EXPECT_EQ(cp::unkeptCharacters("S\xC3\xB8ren \xC3\x98\x64\x65gaard S\xC3\xB8"), "\xC3\xB8 \xC3\x98");
    EXPECT_EQ(cp::unkeptCharacters("Jos\xC3\xA9 N\xC3\xBA\xC3\xB1""ez \xC3\x9A"), "");
    EXPECT_EQ(cp::unkeptCharacters("a\xFF" "b\xE2\x82\xAC"), "\xEF\xBF\xBD \xE2\x82\xAC");
    // Every code of 128 to 255 comes back from its own UTF-8 form.
    for (int code = 128; code < 256; ++code) {
        const std::string one(1, static_cast<char>(code));
        EXPECT_EQ(cp::fromUtf8(cp::toUtf8(one, cp::Controls::Text)), one) << code;
    }
}
