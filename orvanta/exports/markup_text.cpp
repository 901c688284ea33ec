#include "exports/markup_text.h"

#include <cstdio>

#include "values/fixed_text.h"

namespace orvanta {

namespace {

// Seven decimals of a degree: about a centimetre on the ground.
constexpr int kDegreeDecimals = 7;

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string LonLatText(const TLatLonDeg& p, const char* separator) {
    return FixedText(p.lon, kDegreeDecimals) + separator + FixedText(p.lat, kDegreeDecimals);
}

}  // namespace orvanta
