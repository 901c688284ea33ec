// CSV routes: a header line, then a waypoint a line: name, latitude,
// longitude in decimal degrees. Read with ',' or ';' between the fields
// (with ';' a decimal comma too, as a Russian spreadsheet writes), names in
// double quotes where they need them, further fields ignored; the
// coordinates may also be written as the coordinate fields accept them
// (waypoint_entry.h).
#include <string>
#include <vector>

#include "fieldmodels/model_text.h"
#include "routes/route_format_io.h"
#include "routes/waypoint_entry.h"
#include "values/quoted_field.h"
#include "values/text_utf8.h"

namespace orvanta::routes::detail {
namespace {

constexpr int kCsvDecimals = 8;

// The fields of a line split at `separator`, double quotes as RFC 4180
// has them; nothing when a quote is left open or text follows a closing one.
std::optional<std::vector<std::string>> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            if (!ReadQuotedField(line, i, field)) return std::nullopt;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < line.size() && line[i] != separator) return std::nullopt;
        } else {
            while (i < line.size() && line[i] != separator) field += line[i++];
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) return fields;
        ++i;  // the separator
    }
}

// ';' when the header line holds two of them outside quotes, else ','.
char SeparatorOf(std::string_view line) {
    int semicolons = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) ++semicolons;
    }
    return semicolons >= 2 ? ';' : ',';
}

// A coordinate field in degrees: decimal degrees (with a decimal comma
// after ';'), or a text the coordinate fields accept.
std::optional<double> CoordinateDegrees(std::string field, char separator, bool latitude) {
    if (separator == ';') {
        for (char& c : field)
            if (c == ',') c = '.';
    }
    const auto arcsec = latitude ? LatitudeArcsecOf(field) : LongitudeArcsecOf(field);
    if (arcsec) return *arcsec / 3600.0;
    // A number beyond the range is reported as such.
    return DegreesNumber(field);
}

// A name as a CSV field: in double quotes when it holds a separator, a
// quote or blanks at its ends.
std::string NameField(const std::string& name) {
    const bool quoted = name.find_first_of(",;\"") != std::string::npos ||
                        (!name.empty() && (name.front() == ' ' || name.back() == ' '));
    if (!quoted) return name;
    std::string field = "\"";
    for (const char c : name) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

TRouteReading ReadCsv(std::string_view bytes, const std::string& fileName) {
    const std::string text = TextAsUtf8(bytes);
    TRouteCollector collector(fileName);
    std::optional<char> separator;
    int lastLine = 0;
    for (const fieldmodels::TTextLine& line : fieldmodels::SplitLines(text)) {
        lastLine = line.number;
        if (CharCount(line.text) > kLongestRouteLine) {
            TRouteReading reading;
            reading.error =
                FileError(fileName, line.number, "строка длиннее " + std::to_string(kLongestRouteLine) + " знаков",
                          "the line is longer than " + std::to_string(kLongestRouteLine) + " characters");
            return reading;
        }
        if (fieldmodels::IsBlank(line.text)) continue;
        const bool first = !separator;
        if (first) separator = SeparatorOf(line.text);
        const auto fields = SplitFields(line.text, *separator);
        TRouteReading reading;
        if (!fields) {
            reading.error = FileError(fileName, line.number, "кавычка не закрыта или после неё лишний текст",
                                      "a quote left open or text after a closing quote");
            return reading;
        }
        if (fields->size() < 3) {
            if (first) continue;  // a header of another shape
            reading.error = FileError(fileName, line.number, "ожидались три поля: имя, широта, долгота",
                                      "expected three fields: name, latitude, longitude");
            return reading;
        }
        const auto lat = CoordinateDegrees((*fields)[1], *separator, true);
        const auto lon = CoordinateDegrees((*fields)[2], *separator, false);
        // The header line names the columns; a file without one starts with a waypoint.
        if (first && !(lat && lon)) continue;
        if (!lat) {
            reading.error = FileError(fileName, line.number, "неверная широта «" + (*fields)[1] + "»",
                                      "bad latitude '" + (*fields)[1] + "'");
            return reading;
        }
        if (!lon) {
            reading.error = FileError(fileName, line.number, "неверная долгота «" + (*fields)[2] + "»",
                                      "bad longitude '" + (*fields)[2] + "'");
            return reading;
        }
        if (auto error = collector.Add((*fields)[0], *lat, *lon, line.number)) {
            reading.error = *error;
            return reading;
        }
    }
    return collector.Finish({}, lastLine);
}

TRouteWriting WriteCsv(const TRoute& route, const TRouteWriteOptions&, const std::string&) {
    std::string text = "name,latitude,longitude\n";
    for (const TWaypoint& point : route.points) {
        const TPointDegrees deg = DegreesOf(point);
        text += NameField(point.name) + "," + DegreesText(deg.lat, kCsvDecimals) + "," +
                DegreesText(deg.lon, kCsvDecimals) + "\n";
    }
    TRouteWriting writing;
    writing.text = std::move(text);
    return writing;
}

}  // namespace orvanta::routes::detail
