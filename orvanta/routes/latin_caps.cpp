#include "routes/latin_caps.h"

#include <array>

#include "values/text_utf8.h"

namespace orvanta::routes {
namespace {

// А .. Я (U+0410 .. U+042F) in Latin capitals.
constexpr std::array<std::string_view, 32> kRussian{
    "A", "B", "V", "G", "D", "E",  "ZH", "Z",  "I",  "I",    "K",  "L", "M", "N", "O",  "P",
    "R", "S", "T", "U", "F", "KH", "TS", "CH", "SH", "SHCH", "IE", "Y", "",  "E", "IU", "IA",
};

}  // namespace

std::string LatinCaps(std::string_view name, bool keepBlanks) {
    std::string caps;
    for (char32_t c : DecodeUtf8(name)) {
        if (c >= U'а' && c <= U'я') c -= 0x20;  // lower-case Russian letters raised
        if (c == U'ё' || c == U'Ё') c = U'Е';
        if (c >= U'a' && c <= U'z') c -= 0x20;
        if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
            caps += static_cast<char>(c);
        } else if (c >= U'А' && c <= U'Я') {
            caps += kRussian[c - U'А'];
        } else if (keepBlanks && (c == U' ' || c == U'/' || c == U'-' || c == U'_')) {
            const char kept = c == U'/' ? '/' : ' ';
            if (!(kept == ' ' && (caps.empty() || caps.back() == ' '))) caps += kept;
        }
    }
    while (!caps.empty() && caps.back() == ' ') caps.pop_back();
    return caps;
}

}  // namespace orvanta::routes
