#pragma once

#include <optional>
#include <string>
#include <string_view>

// Calendar dates for the dated models: the navigator's date as a decimal
// year, read from and written as text.
namespace orvanta::fieldmodels {

struct TCalendarDate {
    int year;
    int month;  // 1 .. 12
    int day;    // 1 .. 31
    friend bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};

// The years of the dates the program takes (each model covers fewer).
inline constexpr int kFirstDateYear = 1000;
inline constexpr int kLastDateYear = 2999;

// A date written "YYYY-MM-DD" (a real day of the Gregorian calendar,
// years kFirstDateYear .. kLastDateYear); nothing otherwise.
std::optional<TCalendarDate> ParseIsoDate(std::string_view text);

// Why ParseIsoDate takes no date from a text.
enum class TDateProblem {
    None,            // a date
    NotIsoForm,      // not "YYYY-MM-DD" in digits
    YearOutOfRange,  // a year before kFirstDateYear or after kLastDateYear
    NoSuchDay,       // no such day in that month (2026-02-30, 2026-13-01)
};
TDateProblem IsoDateProblem(std::string_view text);

// "YYYY-MM-DD".
std::string IsoDateText(const TCalendarDate& date);

// "DD.MM.YYYY", as the log writes a date.
std::string LogDateText(const TCalendarDate& date);

// The date as a decimal year: the year plus the days since its 1 January
// over the days of the year (1 January 2025 is 2025.0, 2 July 2025 is 2025.5).
double DecimalYear(const TCalendarDate& date);

// Today's date in UTC.
TCalendarDate Today();

}  // namespace orvanta::fieldmodels
