#include "values/hemisphere_letters.h"

namespace orvanta {

std::optional<THemisphereLetter> HemisphereLetterOf(char32_t character) {
    for (std::size_t row = 0; row < kHemisphereLetters.size(); ++row) {
        const auto hemisphere = static_cast<THemisphere>(row);
        for (const TLetterForm form : kLetterForms) {
            if (CodePointOf(LetterIn(hemisphere, form)) == character) return THemisphereLetter{hemisphere, form};
        }
    }
    return std::nullopt;
}

std::optional<THemisphere> HemisphereOfByte(unsigned char cp1251Letter) {
    for (std::size_t row = 0; row < kHemisphereLetters.size(); ++row) {
        if (kHemisphereLetters[row].cp1251 == cp1251Letter) return static_cast<THemisphere>(row);
    }
    return std::nullopt;
}

}  // namespace orvanta
