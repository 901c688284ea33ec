#include "fieldmodels/date_entry.h"

#include <array>
#include <chrono>

#include "fieldmodels/model_text.h"

namespace orvanta::fieldmodels {
namespace {

// Whether the characters at `digits` are all decimal digits.
template <std::size_t N>
bool DigitsAt(std::string_view text, const std::array<std::size_t, N>& digits) {
    for (const std::size_t i : digits)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The day, month and year of a text of either form; nothing for another text.
std::optional<TCalendarDate> NumbersOf(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    if (text[2] == '.' && text[5] == '.' && DigitsAt<8>(text, {0, 1, 3, 4, 6, 7, 8, 9}))
        return TCalendarDate{*ReadWholeNumber(text.substr(6, 4)), *ReadWholeNumber(text.substr(3, 2)),
                             *ReadWholeNumber(text.substr(0, 2))};
    if (text[4] == '-' && text[7] == '-' && DigitsAt<8>(text, {0, 1, 2, 3, 5, 6, 8, 9}))
        return TCalendarDate{*ReadWholeNumber(text.substr(0, 4)), *ReadWholeNumber(text.substr(5, 2)),
                             *ReadWholeNumber(text.substr(8, 2))};
    return std::nullopt;
}

// "в январе" .. "в декабре".
constexpr std::array<const char*, 12> kInMonth = {"в январе",   "в феврале", "в марте",  "в апреле",
                                                  "в мае",      "в июне",    "в июле",   "в августе",
                                                  "в сентябре", "в октябре", "в ноябре", "в декабре"};

}  // namespace

TDateEntry ReadDateEntry(std::string_view text) {
    const std::optional<TCalendarDate> numbers = NumbersOf(text);
    if (!numbers) return {std::nullopt, "Дата должна быть в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 15.03.2027 !"};
    const TCalendarDate date = *numbers;
    if (date.year < kFirstDateYear || date.year > kLastDateYear)
        return {std::nullopt,
                "Год должен быть от " + std::to_string(kFirstDateYear) + " до " + std::to_string(kLastDateYear) + " !"};
    const std::string noSuchDay = "Такого дня нет: " + LogDateText(date) + " — ";
    if (date.month < 1 || date.month > 12) return {std::nullopt, noSuchDay + "в году 12 месяцев !"};
    using namespace std::chrono;
    const unsigned days = static_cast<unsigned>(
        year_month_day_last{year{date.year} / month{static_cast<unsigned>(date.month)} / last}.day());
    if (date.day < 1 || static_cast<unsigned>(date.day) > days)
        return {std::nullopt, noSuchDay + kInMonth[static_cast<std::size_t>(date.month - 1)] + " " +
                                  std::to_string(date.year) + " года " + std::to_string(days) +
                                  (days == 31 ? " день !" : " дней !")};
    return {date, {}};
}

}  // namespace orvanta::fieldmodels
