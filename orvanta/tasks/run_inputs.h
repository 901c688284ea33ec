#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "fieldmodels/model_choice.h"
#include "tasks/field_items.h"
#include "values/coord_format.h"
#include "values/ellipsoid.h"
#include "values/hemisphere_letters.h"
#include "values/text_utf8.h"

// What a calculation run reads: the task, its settings and the entries of
// the input column, as plain values. The window fills them from its fields
// once when "Вычислить" is pressed; orvanta-calc from its options or from a
// line of a batch.
namespace orvanta {

// A point as entered: the digits of its two coordinate fields (in the window
// the whole text of each, its mask's blanks shown as "0") and the
// hemisphere chosen beside each.
struct TPointEntry {
    std::string latText;
    int northSouthIndex = 0;  // kNorthSouthHemispheres: 0 north, 1 south
    std::string lonText;
    int westEastIndex = 1;  // kWestEastHemispheres: 0 west, 1 east
    friend bool operator==(const TPointEntry&, const TPointEntry&) = default;
};

// A distance or a height as entered, with its unit.
struct TDistanceEntry {
    std::string text;
    int unitIndex = 0;  // kUnitItems; -1, none chosen: metres, and no unit text
    friend bool operator==(const TDistanceEntry&, const TDistanceEntry&) = default;
};

// An angle as entered, with its direction.
struct TAngleEntry {
    std::string text;
    int refIndex = 0;  // kAzimuthRefItems: 0 magnetic, 1 true; -1 none chosen
    friend bool operator==(const TAngleEntry&, const TAngleEntry&) = default;
};

// The inputs of one run. The entries are named by what they hold rather
// than keyed by the window's field names: each reader takes the entry it
// needs, and an entry no step of the task reads may stay empty.
struct TRunInputs {
    int task = 0;  // 1..10; any other number runs nothing
    TEllipsoidChoice ellipsoid = TEllipsoidChoice::Krasovsky;
    TCoordFormat format;              // how points are written
    fieldmodels::TModelChoice model;  // the declinations' field model and its date
    TPointEntry point1;
    TPointEntry point2;
    TAngleEntry azimuth;  // the angle row A (AzEdt, AzBox)
    TAngleEntry angle;    // the angle row a (AzEdt1, AzBox1)
    // Whether row a has a direction of its own (shown for the tasks that
    // read one): its entry is then a course, else an angle without one.
    bool angleHasDirection = false;
    TDistanceEntry distance;   // DistEdt, UnitBox
    TDistanceEntry distance2;  // DistEdt1, UnitBox1
    bool takeoff = false;      // the glide path of a take-off rather than a landing
    friend bool operator==(const TRunInputs&, const TRunInputs&) = default;
};

// The item at `index` of a fixed item list; empty when nothing is chosen.
template <std::size_t N>
std::string ChosenItem(const std::array<std::string_view, N>& items, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return {};
    return std::string(items[static_cast<std::size_t>(index)]);
}

// The latitude and longitude texts of a point as the run parses them: the
// digits with the letter of the hemisphere chosen beside them.
inline std::string LatitudeText(const TPointEntry& point) {
    return point.latText + LetterText(point.northSouthIndex == 0 ? kLetterNorth : kLetterSouth);
}
inline std::string LongitudeText(const TPointEntry& point) {
    return point.lonText + LetterText(point.westEastIndex == 0 ? kLetterWest : kLetterEast);
}

}  // namespace orvanta
