#include "values/text_utf8.h"

#include <array>
#include <optional>

namespace orvanta {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of the code-page-1251 bytes 0x80..0xBF; 0 marks the one
// unassigned byte (0x98). Bytes 0xC0..0xFF are А..я (U+0410..U+044F).
constexpr std::array<char32_t, 64> kCp1251Upper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

struct DecodedChar {
    char32_t codePoint;
    std::size_t length;  // bytes taken from the text, at least 1
};

// Decodes the character that starts at byte pos. A byte that does not
// start a well-formed sequence (stray continuation, overlong form,
// surrogate, beyond U+10FFFF, cut short) is one U+FFFD character.
DecodedChar DecodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() - pos < length) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return {kReplacement, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return {kReplacement, 1};
    return {codePoint, length};
}

// Byte offset of the start of character number n (the text's size when
// there are n or fewer characters).
std::size_t OffsetOfChar(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) pos += DecodeAt(text, pos).length;
    return pos;
}

char32_t Cp1251ToCodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    const char32_t codePoint = kCp1251Upper[byte - 0x80];
    return codePoint != 0 ? codePoint : kReplacement;
}

// The code-page-1251 byte of a code point, if the code page has one.
std::optional<unsigned char> Cp1251ByteOf(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F) return static_cast<unsigned char>(0xC0 + (codePoint - 0x0410));
    for (std::size_t i = 0; i < kCp1251Upper.size(); ++i) {
        if (kCp1251Upper[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// The code-page-1251 byte of a code point; '?' when the code page lacks it.
unsigned char CodePointToCp1251(char32_t codePoint) { return Cp1251ByteOf(codePoint).value_or('?'); }

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string result;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedChar decoded = DecodeAt(utf8, pos);
        result.push_back(decoded.codePoint);
        pos += decoded.length;
    }
    return result;
}

std::string EncodeUtf8(char32_t codePoint) {
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint > 0x10FFFF || surrogate) codePoint = kReplacement;
    std::string bytes;
    if (codePoint < 0x80) {
        bytes.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return bytes;
}

std::size_t CharCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += DecodeAt(utf8, pos).length) ++count;
    return count;
}

std::string FirstChars(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(0, OffsetOfChar(utf8, n)));
}

std::string LastChars(std::string_view utf8, std::size_t n) {
    const std::size_t count = CharCount(utf8);
    if (n >= count) return std::string(utf8);
    return std::string(utf8.substr(OffsetOfChar(utf8, count - n)));
}

std::string DropLastChars(std::string_view utf8, std::size_t n) {
    const std::size_t count = CharCount(utf8);
    if (n >= count) return {};
    return std::string(utf8.substr(0, OffsetOfChar(utf8, count - n)));
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedChar decoded = DecodeAt(utf8, pos);
        result.push_back(static_cast<char>(CodePointToCp1251(decoded.codePoint)));
        pos += decoded.length;
    }
    return result;
}

std::string FirstCharNotInCp1251(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedChar decoded = DecodeAt(utf8, pos);
        if (!Cp1251ByteOf(decoded.codePoint)) return EncodeUtf8(decoded.codePoint);
        pos += decoded.length;
    }
    return {};
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string result;
    result.reserve(cp1251.size() * 2);
    for (const char byte : cp1251) result += EncodeUtf8(Cp1251ToCodePoint(static_cast<unsigned char>(byte)));
    return result;
}

std::string LetterText(unsigned char cp1251Letter) { return EncodeUtf8(Cp1251ToCodePoint(cp1251Letter)); }

}  // namespace orvanta
