#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The letters of the four hemispheres in every form the program reads or
// writes: the code-page-1251 byte of the data model's Letter, the Cyrillic
// letter of the coordinate texts and its capital in the hemisphere lists,
// the Latin capital and its small form. Everything that writes or reads a
// hemisphere letter asks here.
namespace orvanta {

// The code-page-1251 bytes of a point's Letter.
inline constexpr unsigned char kLetterNorth = 0xF1;  // 'с'
inline constexpr unsigned char kLetterSouth = 0xFE;  // 'ю'
inline constexpr unsigned char kLetterEast = 0xE2;   // 'в'
inline constexpr unsigned char kLetterWest = 0xE7;   // 'з'

enum class THemisphere { North, South, East, West };

// The forms of one hemisphere's letter, each a UTF-8 text of one character.
struct THemisphereLetters {
    unsigned char cp1251;              // the Letter byte
    std::string_view cyrillic;         // "с": the end of a coordinate text
    std::string_view cyrillicCapital;  // "С": the item of a hemisphere list
    std::string_view latin;            // "N"
    std::string_view latinSmall;       // "n"
};

// The rows in the order of THemisphere.
inline constexpr std::array<THemisphereLetters, 4> kHemisphereLetters{{
    {kLetterNorth, "с", "С", "N", "n"},
    {kLetterSouth, "ю", "Ю", "S", "s"},
    {kLetterEast, "в", "В", "E", "e"},
    {kLetterWest, "з", "З", "W", "w"},
}};

constexpr const THemisphereLetters& LettersOf(THemisphere hemisphere) {
    return kHemisphereLetters[static_cast<std::size_t>(hemisphere)];
}

// The forms of a letter, in the order a letter is looked for in a text.
enum class TLetterForm { Latin, LatinSmall, Cyrillic, CyrillicCapital };
inline constexpr std::array<TLetterForm, 4> kLetterForms{TLetterForm::Latin, TLetterForm::LatinSmall,
                                                         TLetterForm::Cyrillic, TLetterForm::CyrillicCapital};

constexpr std::string_view LetterIn(THemisphere hemisphere, TLetterForm form) {
    const THemisphereLetters& letters = LettersOf(hemisphere);
    switch (form) {
        case TLetterForm::Latin: return letters.latin;
        case TLetterForm::LatinSmall: return letters.latinSmall;
        case TLetterForm::Cyrillic: return letters.cyrillic;
        case TLetterForm::CyrillicCapital: return letters.cyrillicCapital;
    }
    return letters.latin;
}

// The code point of a one-letter text of the table (one or two UTF-8 bytes).
constexpr char32_t CodePointOf(std::string_view letter) {
    const auto lead = static_cast<unsigned char>(letter[0]);
    if (lead < 0x80) return lead;
    return (char32_t(lead & 0x1F) << 6) | (static_cast<unsigned char>(letter[1]) & 0x3F);
}

// A hemisphere letter found, with the form it was written in.
struct THemisphereLetter {
    THemisphere hemisphere;
    TLetterForm form;
};

// The hemisphere a character stands for in any of its forms; nothing for
// another character.
std::optional<THemisphereLetter> HemisphereLetterOf(char32_t character);
// The hemisphere of a Letter byte; nothing for another byte.
std::optional<THemisphere> HemisphereOfByte(unsigned char cp1251Letter);

}  // namespace orvanta
