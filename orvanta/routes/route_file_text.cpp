#include <cmath>

#include "fieldmodels/model_text.h"
#include "routes/route_format_io.h"
#include "values/fixed_text.h"
#include "values/longitude_range.h"
#include "values/text_utf8.h"

namespace orvanta::routes::detail {
namespace {

bool IsUtf8(std::string_view text) {
    std::string again;
    for (const char32_t c : DecodeUtf8(text)) again += EncodeUtf8(c);
    return again == text;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

}  // namespace

TRouteFileError FileError(const std::string& fileName, int line, std::string_view russian, std::string_view english) {
    std::string ru = "Файл маршрута «" + fileName + "»";
    std::string en = "route file '" + fileName + "'";
    if (line > 0) {
        ru += ", строка " + std::to_string(line);
        en += ", line " + std::to_string(line);
    }
    return {ru + ": " + std::string(russian), en + ": " + std::string(english), line};
}

TRouteReading NoRoute(TRouteFileError error) {
    TRouteReading reading;
    reading.error = std::move(error);
    return reading;
}

std::string TextAsUtf8(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return IsUtf8(bytes) ? std::string(bytes) : Cp1251ToUtf8(bytes);
}

std::optional<double> DegreesNumber(std::string_view text) { return fieldmodels::ReadNumber(Trimmed(text)); }

std::string DegreesText(double deg, int decimals) {
    std::string text = FixedText(deg, decimals);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::optional<TNameFault> NameFault(std::string_view name) {
    if (CharCount(name) > kMaxNameChars) {
        return TNameFault{"имя точки «" + std::string(name) + "» длиннее " + std::to_string(kMaxNameChars) + " знаков",
                          "the waypoint name '" + std::string(name) + "' is longer than " +
                              std::to_string(kMaxNameChars) + " characters"};
    }
    for (const char32_t c : DecodeUtf8(name)) {
        if (c < 0x20 || c == 0x7F || c == 0xFFFD)
            return TNameFault{"в имени точки недопустимый знак", "the waypoint name holds a character it may not"};
    }
    return std::nullopt;
}

std::string CleanText(std::string_view text) {
    std::string clean;
    for (const char32_t c : DecodeUtf8(text)) {
        const bool control = c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF;
        clean += control ? std::string(" ") : EncodeUtf8(c);
    }
    return clean;
}

TPointDegrees DegreesOf(const TWaypoint& point) {
    return {point.latArcsec / 3600.0, LongitudeInRange(point.lonArcsec) / 3600.0};
}

std::optional<TRouteFileError> TRouteCollector::Add(std::string_view name, double latDeg, double lonDeg, int line) {
    if (route_.points.size() >= kMaxWaypoints) {
        return FileError(fileName_, line, "в маршруте больше " + std::to_string(kMaxWaypoints) + " точек",
                         "the route has more than " + std::to_string(kMaxWaypoints) + " waypoints");
    }
    const std::string_view trimmed = Trimmed(name);
    if (auto fault = NameFault(trimmed)) return FileError(fileName_, line, fault->russian, fault->english);
    if (!(std::fabs(latDeg) <= 90.0))
        return FileError(fileName_, line, "широта " + DegreesText(latDeg, 6) + " вне пределов -90..90°",
                         "latitude " + DegreesText(latDeg, 6) + " out of range (-90..90 deg)");
    if (!(std::fabs(lonDeg) <= 180.0))
        return FileError(fileName_, line, "долгота " + DegreesText(lonDeg, 6) + " вне пределов -180..180°",
                         "longitude " + DegreesText(lonDeg, 6) + " out of range (-180..180 deg)");
    route_.points.push_back(TWaypoint{std::string(trimmed), latDeg * 3600.0, lonDeg * 3600.0, {}, {}});
    return std::nullopt;
}

TRouteReading TRouteCollector::Finish(std::string routeName, int line) {
    if (route_.points.empty())
        return NoRoute(FileError(fileName_, line, "в файле нет ни одной точки маршрута", "the file holds no waypoint"));
    TRouteReading reading;
    route_.name = std::string(Trimmed(routeName));
    reading.route = std::move(route_);
    return reading;
}

}  // namespace orvanta::routes::detail
