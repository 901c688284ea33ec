// Character counting on UTF-8 texts and the code-page-1251 conversion,
// checked against the C library's iconv as an independent reference.
#include <gtest/gtest.h>

#include <iconv.h>

#include <random>
#include <string>

#include "values/text_utf8.h"

namespace orvanta {
namespace {

// Converts with iconv; empty optional-like flag through ok.
std::string Iconv(const char* to, const char* from, const std::string& text, bool& ok) {
    iconv_t cd = iconv_open(to, from);
    ok = cd != reinterpret_cast<iconv_t>(-1);
    if (!ok) return {};
    std::string input = text;
    std::string output(text.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    ok = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    output.resize(output.size() - outLeft);
    return output;
}

TEST(TextUtf8, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t chars;
    };
    const Case cases[] = {
        {"", 0},
        {"55 45.50", 8},
        {"с55 45 30.00", 12},
        {"037 37 00.00в", 13},
        {"45°30'", 6},
        {"Ошибка при вводе дистанции !", 28},
        {"€😀", 2},
        // Bytes that are no well-formed UTF-8 count one character each.
        {"\xF1"
         "55",
         3},
        {"\xD1", 1},
        {"\xE2\x82", 2},
        {"\xC0\xAF", 2},      // overlong '/'
        {"\xED\xA0\x80", 3},  // a surrogate
        {"\x80\x80", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CharCount(c.text), c.chars) << c.text;
}

TEST(TextUtf8, FirstLastAndDropKeepWholeCharacters) {
    EXPECT_EQ(FirstChars("с55 45", 2), "с5");
    EXPECT_EQ(FirstChars("с55 45", 0), "");
    EXPECT_EQ(FirstChars("с55", 14), "с55");
    EXPECT_EQ(LastChars("55 45 30.40ю", 3), "40ю");
    EXPECT_EQ(LastChars("ю", 3), "ю");
    EXPECT_EQ(LastChars("абв", 0), "");
    EXPECT_EQ(DropLastChars("55 45с", 1), "55 45");
    EXPECT_EQ(DropLastChars("юю", 5), "");

    // Any split point: the two parts make the text again and never cut a character.
    std::mt19937 random(7);
    const std::string pieces[] = {"a", "ю", "°", "€", "😀", "\xF1", "5", " "};
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        const int length = int(random() % 20);
        for (int j = 0; j < length; ++j) text += pieces[random() % 8];
        const std::size_t n = random() % 24;
        const std::size_t count = CharCount(text);
        const std::string first = FirstChars(text, n);
        ASSERT_EQ(CharCount(first), std::min(n, count));
        ASSERT_EQ(first + text.substr(first.size()), text);
        ASSERT_EQ(DropLastChars(text, n) + LastChars(text, n), text);
        ASSERT_EQ(CharCount(LastChars(text, n)), std::min(n, count));
    }
}

TEST(TextCp1251, EveryByteMatchesIconv) {
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        bool ok = false;
        const std::string reference = Iconv("UTF-8", "CP1251", single, ok);
        if (!ok) {
            // The one unassigned byte.
            EXPECT_EQ(byte, 0x98);
            EXPECT_EQ(Cp1251ToUtf8(single), "\xEF\xBF\xBD");
            EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(single)), "?");
            continue;
        }
        EXPECT_EQ(Cp1251ToUtf8(single), reference) << std::hex << byte;
        EXPECT_EQ(Utf8ToCp1251(reference), single) << std::hex << byte;
    }
}

TEST(TextCp1251, SystemTextsAndUnmappableCharacters) {
    const std::string text = "Ошибка при вводе дистанции !\r\n55°45'30\" ё Ё № «»";
    bool ok = false;
    const std::string reference = Iconv("CP1251", "UTF-8", text, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Utf8ToCp1251(text), reference);
    EXPECT_EQ(Cp1251ToUtf8(reference), text);

    EXPECT_EQ(Utf8ToCp1251("a中b😀"), "a?b?");
    EXPECT_EQ(Utf8ToCp1251("\xF1\xD1"), "??");
    EXPECT_EQ(Utf8ToCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextCp1251, FirstCharacterTheCodePageCannotHold) {
    const struct {
        std::string text;
        std::string first;  // empty: the code page holds them all
    } cases[] = {
        {"", ""},
        {"* Точка 1:\r\n  шд 5545.50с 03737.00в  скл 9.5", ""},
        {"55°45' № «ё» – — … € ™ \t", ""},
        {"рейс ✈ в Пекин", "✈"},
        {"Пекин 北京", "北"},
        {"≈ 5 км, ✈", "≈"},
        {"курс 45 😀", "😀"},
        {std::string("a\xF1") + "b", "\xEF\xBF\xBD"},  // not well-formed: U+FFFD
    };
    for (const auto& c : cases) EXPECT_EQ(FirstCharNotInCp1251(c.text), c.first) << c.text;
    // Agrees with iconv on every character of the basic multilingual plane.
    for (char32_t codePoint = 1; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        const std::string utf8 = EncodeUtf8(codePoint);
        bool ok = false;
        Iconv("CP1251", "UTF-8", utf8, ok);
        EXPECT_EQ(FirstCharNotInCp1251(utf8).empty(), ok) << std::hex << static_cast<unsigned>(codePoint);
    }
}

TEST(TextCp1251, HemisphereLetters) {
    EXPECT_EQ(LetterText(0xF1), "с");
    EXPECT_EQ(LetterText(0xFE), "ю");
    EXPECT_EQ(LetterText(0xE2), "в");
    EXPECT_EQ(LetterText(0xE7), "з");
    EXPECT_EQ(LetterText('N'), "N");
}

}  // namespace
}  // namespace orvanta
