#include "ui/route/route_sheet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "navigation/input_range.h"
#include "routes/waypoint_entry.h"
#include "ui/navigator/nav_texts.h"
#include "values/text_utf8.h"

namespace orvanta {
namespace {

// Longest piece of a refused line its message repeats, characters.
constexpr std::size_t kQuotedLineChars = 40;

std::string Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(" \t") - start + 1));
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const std::size_t end = text.find_first_of(" \t", start);
        words.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end;
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) text += (k > from ? " " : "") + words[k];
    return text;
}

// The module's message for one cell: the row read with harmless texts in
// the other cells, so that the message is the one of that cell.
std::string CellMessage(TSheetColumn column, const std::string& text, std::size_t number) {
    routes::TWaypointEntry entry{"", "0", "0"};
    if (column == TSheetColumn::Name) entry.name = text;
    if (column == TSheetColumn::Latitude) entry.latText = text;
    if (column == TSheetColumn::Longitude) entry.lonText = text;
    const auto checked = routes::WaypointOf(entry, number);
    return checked.Ok() ? std::string() : checked.Failure().russian;
}

// A coordinate cell: its exact value while it shows the text that was
// printed from it, otherwise what the text reads as.
std::optional<double> CoordinateOf(const std::string& text, const std::optional<TSheetRow::TExact>& exact,
                                   bool latitude) {
    if (exact && exact->printed == text) return exact->arcsec;
    return latitude ? routes::LatitudeArcsecOf(text) : routes::LongitudeArcsecOf(text);
}

// The own wind of the leg `leg` (its number, from 1) from the row's two
// cells; the faults go into `faults`.
std::optional<routes::TWind> LegWindOf(const TSheetRow& row, std::size_t index, navigation::TSpeedUnit speedUnit,
                                       std::vector<TCellFault>& faults) {
    const std::string leg = std::to_string(index);
    const std::string fromText = Trimmed(row.windFromText);
    const std::string speedText = Trimmed(row.windSpeedText);
    if (fromText.empty() && speedText.empty()) return std::nullopt;
    const std::size_t before = faults.size();
    if (fromText.empty() || speedText.empty()) {
        faults.push_back({index, fromText.empty() ? TSheetColumn::WindFrom : TSheetColumn::WindSpeed,
                          "Для ветра участка " + leg + " нужны и направление, и скорость !"});
        return std::nullopt;
    }
    namespace in = navigation::inputs;
    const std::optional<double> from = ParseNavNumber(fromText);
    if (!from) {
        faults.push_back({index, TSheetColumn::WindFrom, "Ошибка при вводе направления ветра участка " + leg + " !"});
    } else if (auto failure = navigation::CheckInput(*from, in::kWindDirection)) {
        faults.push_back({index, TSheetColumn::WindFrom, "Участок " + leg + ": " + failure->russian});
    }
    const std::optional<double> speed = ParseNavNumber(speedText);
    if (!speed) {
        faults.push_back({index, TSheetColumn::WindSpeed, "Ошибка при вводе скорости ветра участка " + leg + " !"});
    } else if (auto failure = navigation::CheckSpeedInput(*speed, in::kWindSpeed, speedUnit)) {
        faults.push_back({index, TSheetColumn::WindSpeed, "Участок " + leg + ": " + failure->russian});
    }
    if (faults.size() != before) return std::nullopt;
    return routes::TWind{*from, *speed};
}

// The waypoint a pasted line names, or the module's message.
navigation::TNavResult<TSheetRow> PastedRow(const std::string& line, std::size_t number) {
    const auto rowOf = [number](std::string name, std::string lat,
                                std::string lon) -> navigation::TNavResult<TSheetRow> {
        const auto checked = routes::WaypointOf({name, lat, lon}, number);
        if (!checked.Ok()) return checked.Failure();
        TSheetRow row;
        row.name = checked.Value().name;
        row.latText = std::move(lat);
        row.lonText = std::move(lon);
        return row;
    };
    const auto fromParts = [&rowOf](const std::vector<std::string>& parts) -> navigation::TNavResult<TSheetRow> {
        if (parts.size() == 2) return rowOf("", parts[0], parts[1]);
        if (parts.size() == 3) return rowOf(parts[0], parts[1], parts[2]);
        return navigation::TNavFailure{
            "ожидается «название широта долгота» или «широта долгота», а частей " + std::to_string(parts.size()) + " !",
            ""};
    };
    // A spreadsheet's cells, or parts parted by semicolons, are taken as they are.
    for (const char separator : {'\t', ';'}) {
        if (line.find(separator) == std::string::npos) continue;
        std::vector<std::string> parts = SplitAt(line, separator);
        while (parts.size() > 2 && parts.back().empty()) parts.pop_back();
        return fromParts(parts);
    }
    // Commas part a line only when that reads; a coordinate may hold one.
    if (line.find(',') != std::string::npos) {
        const auto parted = fromParts(SplitAt(line, ','));
        if (parted.Ok()) return parted;
    }
    // Parted by blanks: a coordinate may be written in up to three words
    // («55 45 30.00с»). The longest reading that takes the last words as a
    // latitude and a longitude wins, those of as many words each first;
    // what stays in front is the name.
    const std::vector<std::string> words = Words(line);
    constexpr std::array<std::pair<std::size_t, std::size_t>, 9> kSplits{
        {{3, 3}, {2, 2}, {1, 1}, {3, 2}, {2, 3}, {3, 1}, {1, 3}, {2, 1}, {1, 2}}};
    const std::size_t n = words.size();
    for (const auto& [latWords, lonWords] : kSplits) {
        if (latWords + lonWords > n) continue;
        const std::size_t latStart = n - latWords - lonWords;
        const std::string lat = Joined(words, latStart, latStart + latWords);
        const std::string lon = Joined(words, latStart + latWords, n);
        if (!routes::LatitudeArcsecOf(lat) || !routes::LongitudeArcsecOf(lon)) continue;
        const auto row = rowOf(Joined(words, 0, latStart), lat, lon);
        if (row.Ok()) return row;
    }
    // None reads: the message of the plainest reading, the last two words.
    if (n < 2) return rowOf("", n == 1 ? words[0] : std::string(), "");
    return rowOf(Joined(words, 0, n - 2), words[n - 2], words[n - 1]);
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

const std::string& TSheetRow::Text(TSheetColumn column) const {
    switch (column) {
        case TSheetColumn::Name: return name;
        case TSheetColumn::Latitude: return latText;
        case TSheetColumn::Longitude: return lonText;
        case TSheetColumn::WindFrom: return windFromText;
        case TSheetColumn::WindSpeed: return windSpeedText;
    }
    return name;
}

std::string& TSheetRow::Text(TSheetColumn column) {
    return const_cast<std::string&>(std::as_const(*this).Text(column));
}

TSheetReading ReadSheet(const std::vector<TSheetRow>& rows, navigation::TSpeedUnit speedUnit) {
    TSheetReading reading;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const TSheetRow& row = rows[index];
        const std::size_t number = index + 1;
        if (std::string message = CellMessage(TSheetColumn::Name, row.name, number); !message.empty())
            reading.faults.push_back({index, TSheetColumn::Name, std::move(message)});
        const std::optional<double> lat = CoordinateOf(row.latText, row.exactLat, true);
        if (!lat)
            reading.faults.push_back(
                {index, TSheetColumn::Latitude, CellMessage(TSheetColumn::Latitude, row.latText, number)});
        const std::optional<double> lon = CoordinateOf(row.lonText, row.exactLon, false);
        if (!lon)
            reading.faults.push_back(
                {index, TSheetColumn::Longitude, CellMessage(TSheetColumn::Longitude, row.lonText, number)});
        std::optional<routes::TWind> wind;
        if (index > 0) wind = LegWindOf(row, index, speedUnit, reading.faults);
        // The route ends before the first row with a fault.
        if (reading.faults.empty()) {
            routes::TWaypoint point;
            point.name = Trimmed(row.name);
            point.latArcsec = *lat;
            point.lonArcsec = *lon;
            point.legWind = wind;
            reading.route.points.push_back(std::move(point));
        }
    }
    return reading;
}

TPastedRows RowsFromText(std::string_view text, std::size_t firstNumber, std::size_t room) {
    TPastedRows pasted;
    bool first = true;
    std::size_t lineNumber = 0;
    for (const std::string& line : Lines(text)) {
        ++lineNumber;
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty()) continue;
        const bool heads =
            first && std::none_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
        first = false;
        if (heads) continue;
        if (pasted.rows.size() == room) {
            pasted.rows.clear();
            pasted.failure = "В маршруте может быть не больше " + std::to_string(routes::kMaxWaypoints) +
                             " точек: строка " + std::to_string(lineNumber) + " уже не помещается !";
            return pasted;
        }
        auto row = PastedRow(trimmed, firstNumber + pasted.rows.size());
        if (!row.Ok()) {
            const std::string quoted =
                CharCount(trimmed) > kQuotedLineChars ? FirstChars(trimmed, kQuotedLineChars) + "…" : trimmed;
            pasted.rows.clear();
            pasted.failure = "Строка " + std::to_string(lineNumber) + " («" + quoted +
                             "») не вставлена: " + row.Failure().russian + "\nНи одна точка не добавлена.";
            return pasted;
        }
        pasted.rows.push_back(row.Value());
    }
    return pasted;
}

}  // namespace orvanta
