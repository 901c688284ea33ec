#include "values/coord_mask.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvanta {

namespace {

// One template per coordinate format; a latitude uses it from its third
// character, a longitude from its second.
constexpr std::array<std::string_view, 4> kMaskTemplates = {".99999", ".999 99", ".999 99 99", " 9999999"};

// Characters with a meaning of their own in a Qt input mask.
constexpr std::string_view kQtMaskSpecials = "AaNnXx90Dd#HhBb<>![]{}\\;";

}  // namespace

std::string BuildCoordMask(const TCoordFormat& format, bool latitude) {
    const int formatIndex = (format.Format >= 0 && format.Format <= 3) ? format.Format : 0;
    const int decimals = std::clamp(format.Decimals, 0, 2);
    const std::string_view pattern = kMaskTemplates[static_cast<std::size_t>(formatIndex)];

    std::string mask(pattern.substr(latitude ? 2 : 1));
    if (decimals > 0) {
        if (pattern.front() == '.') {
            mask += '.';
        }
        mask.append(static_cast<std::size_t>(decimals), '9');
    }
    mask += ";1;0";
    return mask;
}

std::string ToQtInputMask(const std::string& mask) {
    const std::size_t firstSemicolon = mask.find(';');
    const std::string_view positions = std::string_view(mask).substr(0, firstSemicolon);

    char blank = ' ';
    if (firstSemicolon != std::string::npos) {
        const std::size_t secondSemicolon = mask.find(';', firstSemicolon + 1);
        if (secondSemicolon != std::string::npos && secondSemicolon + 1 < mask.size()) {
            blank = mask[secondSemicolon + 1];
        }
    }

    std::string qtMask;
    for (const char c : positions) {
        if (c == '9') {
            qtMask += '0';
        } else {
            if (kQtMaskSpecials.find(c) != std::string_view::npos) {
                qtMask += '\\';
            }
            qtMask += c;
        }
    }
    qtMask += ';';
    qtMask += blank;
    return qtMask;
}

}  // namespace orvanta
