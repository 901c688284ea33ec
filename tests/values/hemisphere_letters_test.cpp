// The hemisphere letters in every form, checked against the letters written
// out as code points and against the code-page-1251 table of text_utf8.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "values/hemisphere_letters.h"
#include "values/text_utf8.h"

namespace orvanta {
namespace {

TEST(HemisphereLetters, EveryFormNamesItsHemisphere) {
    struct Case {
        char32_t letter;
        THemisphere hemisphere;
        TLetterForm form;
    };
    const Case cases[] = {
        {U'N', THemisphere::North, TLetterForm::Latin},    {U'n', THemisphere::North, TLetterForm::LatinSmall},
        {U'с', THemisphere::North, TLetterForm::Cyrillic}, {U'С', THemisphere::North, TLetterForm::CyrillicCapital},
        {U'S', THemisphere::South, TLetterForm::Latin},    {U's', THemisphere::South, TLetterForm::LatinSmall},
        {U'ю', THemisphere::South, TLetterForm::Cyrillic}, {U'Ю', THemisphere::South, TLetterForm::CyrillicCapital},
        {U'E', THemisphere::East, TLetterForm::Latin},     {U'e', THemisphere::East, TLetterForm::LatinSmall},
        {U'в', THemisphere::East, TLetterForm::Cyrillic},  {U'В', THemisphere::East, TLetterForm::CyrillicCapital},
        {U'W', THemisphere::West, TLetterForm::Latin},     {U'w', THemisphere::West, TLetterForm::LatinSmall},
        {U'з', THemisphere::West, TLetterForm::Cyrillic},  {U'З', THemisphere::West, TLetterForm::CyrillicCapital},
    };
    for (const Case& c : cases) {
        const auto found = HemisphereLetterOf(c.letter);
        ASSERT_TRUE(found.has_value()) << EncodeUtf8(c.letter);
        EXPECT_EQ(found->hemisphere, c.hemisphere) << EncodeUtf8(c.letter);
        EXPECT_EQ(found->form, c.form) << EncodeUtf8(c.letter);
        // The table's text of that form is the same one character.
        EXPECT_EQ(std::string(LetterIn(c.hemisphere, c.form)), EncodeUtf8(c.letter));
        EXPECT_EQ(CodePointOf(LetterIn(c.hemisphere, c.form)), c.letter);
    }
}

TEST(HemisphereLetters, LookalikesAndOtherLettersAreNone) {
    // Latin C, B and the Cyrillic letters that look like N, S, E, W are not
    // hemisphere letters; neither are digits, blanks or the degree sign.
    for (const char32_t other : {U'C', U'c', U'B', U'b', U'Н', U'н', U'Е', U'е', U'Ш', U'x', U'0', U' ', U'°'}) {
        EXPECT_FALSE(HemisphereLetterOf(other).has_value()) << EncodeUtf8(other);
    }
}

TEST(HemisphereLetters, LetterBytesAreTheCyrillicLettersInCodePage1251) {
    for (const THemisphere hemisphere :
         {THemisphere::North, THemisphere::South, THemisphere::East, THemisphere::West}) {
        const THemisphereLetters& letters = LettersOf(hemisphere);
        EXPECT_EQ(LetterText(letters.cp1251), std::string(letters.cyrillic));
        EXPECT_EQ(Utf8ToCp1251(letters.cyrillic), std::string(1, static_cast<char>(letters.cp1251)));
        EXPECT_EQ(HemisphereOfByte(letters.cp1251), hemisphere);
    }
    // The capitals' bytes and Latin letters are no Letter byte.
    for (const unsigned char other :
         std::initializer_list<unsigned char>{0xD1, 0xDE, 0xC2, 0xC7, 'N', 'S', 'E', 'W', 0x00}) {
        EXPECT_FALSE(HemisphereOfByte(other).has_value()) << int(other);
    }
}

}  // namespace
}  // namespace orvanta
