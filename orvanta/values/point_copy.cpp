#include "values/point_copy.h"

#include "values/geo_point.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// The field text of a kept coordinate text, or the message why there is none.
// `name` is the coordinate's name in the message ("Широта", "Долгота").
struct TFieldText {
    std::string text;
    std::string message;
};

TFieldText FieldTextOf(CGeoPnt& value, const std::string& kept, const TCoordFormat& format, const char* name) {
    if (value.Parse(kept) != TParseResult::Valid) {
        return {{}, std::string(name) + " вычисленной точки «" + kept + "» не читается - точка не скопирована !"};
    }
    const std::string printed = value.FormatText(format, false);
    // The field holds the text without letter; it must read back as a
    // coordinate with the value's own letter.
    const unsigned char letter = value.Letter;
    if (value.Parse(printed + LetterText(letter)) != TParseResult::Valid) {
        return {{},
                std::string(name) + " вычисленной точки «" + kept + "» не помещается в поле - точка не скопирована !"};
    }
    return {printed, {}};
}

}  // namespace

TPointCopyCheck CheckPointCopy(const std::string& resLatText, const std::string& resLonText,
                               const TCoordFormat& format) {
    if (resLatText.empty() && resLonText.empty()) return {std::nullopt, "Вычисленной точки ещё нет !"};
    CPntLat lat;
    const TFieldText latField = FieldTextOf(lat, resLatText, format, "Широта");
    if (!latField.message.empty()) return {std::nullopt, latField.message};
    CPntLon lon;
    const TFieldText lonField = FieldTextOf(lon, resLonText, format, "Долгота");
    if (!lonField.message.empty()) return {std::nullopt, lonField.message};
    return {TPointCopy{latField.text, lonField.text, lat.IsNegative(), !lon.IsNegative()}, {}};
}

}  // namespace orvanta
