// The model's date as typed in the window: both written forms, and the
// reason of every refusal.
#include <gtest/gtest.h>

#include "fieldmodels/date_entry.h"

namespace orvanta::fieldmodels {
namespace {

TEST(DateEntry, BothFormsGiveTheSameDay) {
    const struct {
        const char* text;
        TCalendarDate date;
    } cases[] = {
        {"15.03.2027", {2027, 3, 15}}, {"2027-03-15", {2027, 3, 15}},  {"29.02.2028", {2028, 2, 29}},
        {"2000-02-29", {2000, 2, 29}}, {"31.12.2999", {2999, 12, 31}}, {"1000-01-01", {1000, 1, 1}},
    };
    for (const auto& c : cases) {
        const TDateEntry entry = ReadDateEntry(c.text);
        ASSERT_TRUE(entry.date) << c.text << ": " << entry.error;
        EXPECT_EQ(*entry.date, c.date) << c.text;
        EXPECT_TRUE(entry.error.empty());
    }
}

TEST(DateEntry, EveryRefusalSaysWhy) {
    const std::string format = "Дата должна быть в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 15.03.2027 !";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"30.02.2027", "Такого дня нет: 30.02.2027 — в феврале 2027 года 28 дней !"},
        {"2027-02-30", "Такого дня нет: 30.02.2027 — в феврале 2027 года 28 дней !"},
        {"29.02.2100", "Такого дня нет: 29.02.2100 — в феврале 2100 года 28 дней !"},
        {"30.02.2028", "Такого дня нет: 30.02.2028 — в феврале 2028 года 29 дней !"},
        {"31.06.2026", "Такого дня нет: 31.06.2026 — в июне 2026 года 30 дней !"},
        {"32.12.2026", "Такого дня нет: 32.12.2026 — в декабре 2026 года 31 день !"},
        {"00.05.2026", "Такого дня нет: 00.05.2026 — в мае 2026 года 31 день !"},
        {"2026-00-10", "Такого дня нет: 10.00.2026 — в году 12 месяцев !"},
        {"10.13.2026", "Такого дня нет: 10.13.2026 — в году 12 месяцев !"},
        {"01.01.0999", "Год должен быть от 1000 до 2999 !"},
        {"9999-12-31", "Год должен быть от 1000 до 2999 !"},
        {"", format},
        {"15.3.2027", format},
        {"2027-3-15", format},
        {"15-03-2027", format},
        {"2027.03.15", format},
        {"15.03.2027 ", format},
        {"+5.03.2027", format},
        {"15.03.20２7", format},
    };
    for (const auto& c : cases) {
        const TDateEntry entry = ReadDateEntry(c.text);
        EXPECT_FALSE(entry.date) << c.text;
        EXPECT_EQ(entry.error, c.message) << c.text;
    }
}

}  // namespace
}  // namespace orvanta::fieldmodels
