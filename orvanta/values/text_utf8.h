#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character counting on UTF-8 texts and the code-page-1251 conversion: the
// one place where the program counts characters rather than bytes.
namespace orvanta {

// Number of characters (code points), not bytes.
std::size_t CharCount(std::string_view utf8);
// The first n characters (all of them when there are fewer).
std::string FirstChars(std::string_view utf8, std::size_t n);
// The last n characters (all of them when there are fewer).
std::string LastChars(std::string_view utf8, std::size_t n);
// The text without its last n characters (empty when there are fewer).
std::string DropLastChars(std::string_view utf8, std::size_t n);
// UTF-8 to code page 1251; a character the code page lacks becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// The first character of a UTF-8 text that code page 1251 cannot hold (so
// that Utf8ToCp1251 would write '?' for it), as UTF-8; empty when the code
// page holds every character. A byte that is not well-formed UTF-8 counts
// as such a character and comes back as U+FFFD.
std::string FirstCharNotInCp1251(std::string_view utf8);
// Code page 1251 to UTF-8 (the one unassigned byte 0x98 becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view cp1251);
// The UTF-8 text of one code-page-1251 byte, e.g. 0xF1 -> "с".
std::string LetterText(unsigned char cp1251Letter);

// The characters of a UTF-8 text as code points; each byte that does not
// belong to a well-formed sequence becomes one U+FFFD character.
std::u32string DecodeUtf8(std::string_view utf8);
// The UTF-8 bytes of one code point (U+FFFD for a value that is not one).
std::string EncodeUtf8(char32_t codePoint);

}  // namespace orvanta
