#include "values/entered_coord.h"

#include <optional>

#include "values/coord_grammar.h"
#include "values/geo_point.h"
#include "values/hemisphere_letters.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// A hemisphere letter in the case the coordinate grammar reads: Latin in
// upper case, Cyrillic in lower case; any other character as it is.
char32_t ReadableLetter(char32_t c) {
    const std::optional<THemisphereLetter> letter = HemisphereLetterOf(c);
    if (!letter) return c;
    const THemisphereLetters& forms = LettersOf(letter->hemisphere);
    const bool latin = letter->form == TLetterForm::Latin || letter->form == TLetterForm::LatinSmall;
    return CodePointOf(latin ? forms.latin : forms.cyrillic);
}

// The text with a letter at either end written in the case the grammar reads.
std::string WithReadableLetters(std::string_view utf8) {
    std::u32string text = DecodeUtf8(utf8);
    if (text.empty()) return std::string(utf8);
    text.front() = ReadableLetter(text.front());
    text.back() = ReadableLetter(text.back());
    std::string out;
    for (const char32_t c : text) out += EncodeUtf8(c);
    return out;
}

}  // namespace

TEnteredCoordinate ReadEnteredCoordinate(std::string_view utf8, bool latitude, const TCoordFormat& format) {
    const std::string text = WithReadableLetters(utf8);
    const CoordText parsed = ParseCoordText(text, latitude ? kLatitudeGrammar : kLongitudeGrammar);
    if (parsed.code != TParseResult::Valid) return {};
    CPntLat lat;
    CPntLon lon;
    CGeoPnt& value = latitude ? static_cast<CGeoPnt&>(lat) : static_cast<CGeoPnt&>(lon);
    value.Parse(text);
    TEnteredCoordinate entered{true, value.FormatText(format, false), std::nullopt};
    if (parsed.hasLetter) entered.negative = parsed.negative;
    return entered;
}

}  // namespace orvanta
