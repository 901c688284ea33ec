#include "fieldmodels/calendar_date.h"

#include <chrono>
#include <cstdio>

#include "fieldmodels/model_text.h"

namespace orvanta::fieldmodels {
namespace {

using namespace std::chrono;

year_month_day ToYmd(const TCalendarDate& date) {
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}};
}

}  // namespace

namespace {

// The date written in `text` in the form "YYYY-MM-DD", checked for nothing
// else.
std::optional<TCalendarDate> ReadIsoForm(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (const std::size_t digit : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[digit] < '0' || text[digit] > '9') return std::nullopt;
    return TCalendarDate{*ReadWholeNumber(text.substr(0, 4)), *ReadWholeNumber(text.substr(5, 2)),
                         *ReadWholeNumber(text.substr(8, 2))};
}

}  // namespace

TDateProblem IsoDateProblem(std::string_view text) {
    const std::optional<TCalendarDate> date = ReadIsoForm(text);
    if (!date) return TDateProblem::NotIsoForm;
    if (date->year < kFirstDateYear || date->year > kLastDateYear) return TDateProblem::YearOutOfRange;
    if (!ToYmd(*date).ok()) return TDateProblem::NoSuchDay;
    return TDateProblem::None;
}

std::optional<TCalendarDate> ParseIsoDate(std::string_view text) {
    if (IsoDateProblem(text) != TDateProblem::None) return std::nullopt;
    return ReadIsoForm(text);
}

std::string IsoDateText(const TCalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string LogDateText(const TCalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

double DecimalYear(const TCalendarDate& date) {
    const sys_days day = ToYmd(date);
    const sys_days first = year_month_day{year{date.year}, January, std::chrono::day{1}};
    const sys_days next = year_month_day{year{date.year + 1}, January, std::chrono::day{1}};
    return date.year + static_cast<double>((day - first).count()) / static_cast<double>((next - first).count());
}

TCalendarDate Today() {
    const year_month_day today{floor<days>(system_clock::now())};
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
            static_cast<int>(static_cast<unsigned>(today.day()))};
}

}  // namespace orvanta::fieldmodels
