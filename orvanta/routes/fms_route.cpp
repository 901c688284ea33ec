// X-Plane 11 flight plans (.fms, version 1100): "I" or "A", "1100 Version",
// "CYCLE yymm", the departure and destination lines, "NUMENR n", then a
// line per waypoint: type, identifier, via (airway, DRCT, ADEP, ADES),
// altitude in feet, latitude, longitude. Our waypoints are written as
// latitude/longitude points (type 28) flown direct; names lose their
// blanks (the file's words are blank-separated), an empty one becomes WPTn.
#include <chrono>
#include <string>
#include <vector>

#include "fieldmodels/model_text.h"
#include "routes/route_format_io.h"
#include "values/text_utf8.h"

namespace orvanta::routes::detail {
namespace {

constexpr int kFmsDecimals = 6;

// The lines of the plan that name a procedure or an end of it, and the
// cycle: read and left aside.
constexpr std::string_view kPlanWords[] = {"CYCLE", "ADEP",   "DEP",  "DEPRWY",    "SID", "SIDTRANS", "ADES",
                                           "DES",   "DESRWY", "STAR", "STARTRANS", "APP", "APPTRANS"};

bool IsPlanWord(std::string_view word) {
    for (const std::string_view w : kPlanWords)
        if (w == word) return true;
    return false;
}

// A name as one word of the file.
std::string Ident(const std::string& name, std::size_t index) {
    if (name.empty()) return "WPT" + std::to_string(index + 1);
    std::string ident = name;
    for (char& c : ident)
        if (c == ' ' || c == '\t') c = '_';
    return ident;
}

}  // namespace

std::string AiracCycle(const fieldmodels::TCalendarDate& date) {
    using namespace std::chrono;
    const sys_days epoch = year{2020} / January / 2;
    const sys_days day = year{date.year} / month{static_cast<unsigned>(date.month)} / date.day;
    const long long sinceEpoch = (day - epoch).count();
    const long long cycle = sinceEpoch >= 0 ? sinceEpoch / 28 : -((-sinceEpoch + 27) / 28);
    const sys_days start = epoch + days{cycle * 28};
    const year_month_day startDate{start};
    const sys_days newYear = startDate.year() / January / 1;
    const long long number = (start - newYear).count() / 28 + 1;
    const int yy = static_cast<int>(startDate.year()) % 100;
    std::string text = (yy < 10 ? "0" : "") + std::to_string(yy);
    return text + (number < 10 ? "0" : "") + std::to_string(number);
}

TRouteReading ReadFms(std::string_view bytes, const std::string& fileName) {
    const std::string text = TextAsUtf8(bytes);
    TRouteCollector collector(fileName);
    const auto fail = [&](int line, const std::string& russian, const std::string& english) {
        TRouteReading reading;
        reading.error = FileError(fileName, line, russian, english);
        return reading;
    };
    int stage = 0;  // 0: before "I"/"A", 1: before the version, 2: the plan
    std::optional<long long> announced;
    int announcedLine = 0;
    int entries = 0;
    int lastLine = 0;
    for (const fieldmodels::TTextLine& line : fieldmodels::SplitLines(text)) {
        lastLine = line.number;
        if (CharCount(line.text) > kLongestRouteLine)
            return fail(line.number, "строка длиннее " + std::to_string(kLongestRouteLine) + " знаков",
                        "the line is longer than " + std::to_string(kLongestRouteLine) + " characters");
        const std::vector<std::string_view> words = fieldmodels::SplitWords(line.text);
        if (words.empty()) continue;
        if (stage == 0) {
            if (words.size() != 1 || (words[0] != "I" && words[0] != "A"))
                return fail(line.number, "это не план X-Plane: первая строка должна быть «I» или «A»",
                            "not an X-Plane plan: the first line must be 'I' or 'A'");
            stage = 1;
            continue;
        }
        if (stage == 1) {
            if (words.size() != 2 || (words[1] != "Version" && words[1] != "version"))
                return fail(line.number, "ожидалась строка версии «1100 Version»", "expected the line '1100 Version'");
            if (words[0] != "1100")
                return fail(line.number,
                            "план X-Plane версии " + std::string(words[0]) + ": читается только версия 1100",
                            "X-Plane plan version " + std::string(words[0]) + ": only version 1100 is read");
            stage = 2;
            continue;
        }
        if (words[0] == "NUMENR") {
            const auto count = words.size() == 2 ? fieldmodels::ReadWholeNumber(words[1]) : std::nullopt;
            if (!count || *count < 0)
                return fail(line.number, "после NUMENR ожидалось число точек",
                            "expected the number of waypoints after NUMENR");
            announced = *count;
            announcedLine = line.number;
            continue;
        }
        if (IsPlanWord(words[0])) continue;
        const auto type = fieldmodels::ReadWholeNumber(words[0]);
        if (!type)
            return fail(line.number, "непонятная строка «" + std::string(words[0]) + " …»",
                        "a line that is no part of a plan: '" + std::string(words[0]) + " ...'");
        if (words.size() != 6)
            return fail(line.number, "ожидалось шесть полей: тип, имя, путь, высота, широта, долгота",
                        "expected six fields: type, name, via, altitude, latitude, longitude");
        const auto lat = DegreesNumber(words[4]);
        if (!lat)
            return fail(line.number, "неверная широта «" + std::string(words[4]) + "»",
                        "bad latitude '" + std::string(words[4]) + "'");
        const auto lon = DegreesNumber(words[5]);
        if (!lon)
            return fail(line.number, "неверная долгота «" + std::string(words[5]) + "»",
                        "bad longitude '" + std::string(words[5]) + "'");
        if (!DegreesNumber(words[3]))
            return fail(line.number, "неверная высота «" + std::string(words[3]) + "»",
                        "bad altitude '" + std::string(words[3]) + "'");
        if (auto error = collector.Add(words[1], *lat, *lon, line.number)) {
            TRouteReading reading;
            reading.error = *error;
            return reading;
        }
        ++entries;
    }
    if (stage < 2) return fail(lastLine, "файл кончился до плана", "the file ends before the plan");
    if (announced && *announced != entries)
        return fail(
            announcedLine, "NUMENR " + std::to_string(*announced) + ", а точек в плане " + std::to_string(entries),
            "NUMENR " + std::to_string(*announced) + ", but the plan has " + std::to_string(entries) + " waypoints");
    return collector.Finish({}, lastLine);
}

TRouteWriting WriteFms(const TRoute& route, const TRouteWriteOptions& options, const std::string&) {
    const fieldmodels::TCalendarDate date = options.date.value_or(fieldmodels::Today());
    std::string text = "I\n1100 Version\nCYCLE " + AiracCycle(date) + "\n";
    text += "DEP " + Ident(route.points.front().name, 0) + "\n";
    text += "DES " + Ident(route.points.back().name, route.points.size() - 1) + "\n";
    text += "NUMENR " + std::to_string(route.points.size()) + "\n";
    for (std::size_t k = 0; k < route.points.size(); ++k) {
        const TPointDegrees deg = DegreesOf(route.points[k]);
        text += "28 " + Ident(route.points[k].name, k) + " DRCT 0.000000 " + DegreesText(deg.lat, kFmsDecimals) + " " +
                DegreesText(deg.lon, kFmsDecimals) + "\n";
    }
    TRouteWriting writing;
    writing.text = std::move(text);
    return writing;
}

}  // namespace orvanta::routes::detail
