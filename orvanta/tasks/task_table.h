#pragma once

#include <array>
#include <string_view>

namespace orvanta {

// One item of the task menu ZadMenu.
struct TTaskItem {
    int tag;                   // task number 1..10, also the item's position + 1
    std::string_view caption;  // UTF-8
    int imageIndex;            // index in the image list ILst
    bool shownInMenu;          // tasks 5 to 10 are built in but hidden
};

inline constexpr int kTaskCount = 10;

inline constexpr std::array<TTaskItem, kTaskCount> kTaskMenu{{
    {1, "Вычисление магнитного склонения по к-там точки", 0, true},
    {2, "Вычисление азимута и дальности по к-там двух точек", 1, true},
    {3, "Вычисление к-нат точки по азимуту и дальности", 2, true},
    {4, "Вычисление к-нат точки по дальности и к-там двух точек", 3, true},
    {5, "Граница-круг (две дуги)", 4, false},
    {6, "Вычисление высоты пролета точки на глиссаде", 15, false},
    {7, "Вычисление к-нат точки по высотам и азимуту глиссады", 16, false},
    {8, "Вычисление угла наклона глиссады по к-там и высотам точек", 17, false},
    {9, "Граница-эллипс (четыре дуги)", 4, false},
    {10, "Вычисление к-нат точки пересечения", 18, false},
}};

// Whether a task number names a task (1..10).
constexpr bool IsTaskNumber(int task) { return task >= 1 && task <= kTaskCount; }

// The menu item of a task 1..10 (the caller checks IsTaskNumber).
constexpr const TTaskItem& TaskItem(int task) { return kTaskMenu[static_cast<std::size_t>(task - 1)]; }

}  // namespace orvanta
