#pragma once

#include <string>
#include <string_view>
#include <vector>

// The results of a run as named numbers and texts, handed to its output
// beside the log for programs that want values rather than the log's text
// (orvanta-calc --output csv|json, the map exports). Recording them changes
// nothing in the log.
namespace orvanta {

struct TResultField {
    // Name with its unit: "lat1_deg", "dist_m", "height_ft"; texts end in
    // "_text". Always a literal of the program (static storage).
    std::string_view name;
    double number = 0.0;
    std::string text;  // the value of a text field
    bool isText = false;
    // The value means nothing there: a declination, or a magnetic azimuth
    // made with one, where the log says «не определено» (near a magnetic
    // pole). `number` keeps what was computed; outputs for other programs
    // write no number for it.
    bool undefined = false;
};

// The names of a point's five fields: signed degrees (north and east
// positive), the texts in the display format, the declination there.
struct TPointFieldNames {
    std::string_view latDeg;
    std::string_view lonDeg;
    std::string_view latText;
    std::string_view lonText;
    std::string_view declDeg;
};
inline constexpr TPointFieldNames kPoint1FieldNames{"lat1_deg", "lon1_deg", "lat1_text", "lon1_text", "decl1_deg"};
inline constexpr TPointFieldNames kPoint2FieldNames{"lat2_deg", "lon2_deg", "lat2_text", "lon2_text", "decl2_deg"};
inline constexpr TPointFieldNames kResultPointFieldNames{"result_lat_deg", "result_lon_deg", "result_lat_text",
                                                         "result_lon_text", "result_decl_deg"};

// The names of the fields of arc number 1..4 of a boundary: start, centre
// and end in signed degrees, the start's and the centre's texts as the log
// prints them, and 1 for an arc that runs clockwise on the map, else 0.
struct TArcFieldNames {
    std::string_view startLatDeg;
    std::string_view startLonDeg;
    std::string_view startText;
    std::string_view centreLatDeg;
    std::string_view centreLonDeg;
    std::string_view centreText;
    std::string_view endLatDeg;
    std::string_view endLonDeg;
    std::string_view clockwise;
};
const TArcFieldNames& ArcFieldNames(int arc);

// The names a completed run of `task` records, in the order it records
// them (its row of tasks/task_table.h), for the distance units chosen in
// UnitBox (unit1) and UnitBox1 (unit2), item indexes 0 m, 1 km, 2 ft, 3 nm.
// Point 1's names alone for a number that names no task.
std::vector<std::string_view> ResultFieldNames(int task, int unit1, int unit2);

// The name of a distance field entry in metres and in its unit:
// "distance1_m", and "distance1_km" / "_ft" / "_nm" (none for metres).
// which: 0 DistEdt, 1 DistEdt1; unit: the combo's item index.
std::string_view DistanceMetresName(int which);
std::string_view DistanceUnitName(int which, int unit);

}  // namespace orvanta
