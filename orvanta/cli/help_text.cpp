#include "cli/help_text.h"

#include <string>

#include "cli/task_option_table.h"
#include "exports/datum_shift.h"

namespace orvanta::cli {

namespace {

constexpr std::string_view kTasks = R"(orvanta-calc — расчёт задач Орванты в командной строке
(orvanta-calc — the Orvanta calculations on the command line)

Запуск / usage:
  orvanta-calc ЗАДАЧА [параметры]        orvanta-calc TASK [options]

ЗАДАЧА / TASK, 1..10:
   1  магнитное склонение в точке              magnetic declination at a point
   2  азимуты и дальность между двумя точками  azimuths and distance between two points
   3  точка по азимуту и дальности             point by azimuth and distance
   4  точка на линии двух точек по дальности   point on the line of two points
   5  граница-круг (две дуги)                  circle boundary (two arcs)
   6  высота пролёта точки на глиссаде         glide-path height over point 2
   7  точка по высотам и азимуту глиссады      point where the glide path reaches H'
   8  угол наклона глиссады                    glide-path angle between two points
   9  граница-эллипс (четыре дуги)             ellipse boundary (four arcs)
  10  точка пересечения двух курсов            intersection of two courses

)";

// The note of the --export entry and the export example: a build without
// PROJ says that its exports need the WGS 84 ellipsoid, and its example
// gives it.
constexpr std::string_view kExportNoteWithProj = R"(      в WGS 84; СК-42 пересчитывается через PROJ
      write the boundary (tasks 5, 9) or the crossing (task 10, not openair)
      in WGS 84; SK-42 is transformed with PROJ
)";
constexpr std::string_view kExportNoteWithoutProj =
    R"(      в WGS 84; в этой сборке нет PROJ, СК-42 не пересчитывается: нужен --ellipsoid wgs84
      write the boundary (tasks 5, 9) or the crossing (task 10, not openair)
      in WGS 84; this build has no PROJ and cannot transform SK-42: give --ellipsoid wgs84
)";

constexpr std::string_view kAfterOptions = R"(
Вывод / output:
  Стандартный вывод — только журнал результатов (UTF-8, строки через LF).
  Standard output carries the results log only (UTF-8, LF line ends).
  Коды выхода / exit codes: 0 готово / done; 1 ошибка ввода, сообщение в stderr /
  input error, message on stderr (с --batch: хотя бы одна строка с ошибкой /
  with --batch: at least one line failed); 2 неверный вызов / usage error.

Пример / example:
  orvanta-calc 2 --ellipsoid wgs84 --format 1 --point1 "55 45.50с" "037 37.00в" \
      --point2 "59 55.00с" "030 19.00в"
  orvanta-calc 2 --ellipsoid wgs84 --batch pairs.txt --output csv > pairs.csv
)";

constexpr std::string_view kExportExampleWithProj =
    R"(  orvanta-calc 5 --point1 5545.50N 03737E --distance 10 --unit km --export openair --out zone.txt
)";
constexpr std::string_view kExportExampleWithoutProj =
    R"(  orvanta-calc 5 --ellipsoid wgs84 --point1 5545.50N 03737E --distance 10 --unit km --export openair --out zone.txt
)";

// The note of the options whose row asks for it.
std::string_view DatumShiftNote(const TTaskOption& row) {
    if (!row.facts.datumShiftNote) return {};
    return DatumShiftAvailable() ? kExportNoteWithProj : kExportNoteWithoutProj;
}

}  // namespace

std::string HelpText(std::string_view subcommands) {
    std::string text(kTasks);
    text += subcommands;
    text += "Параметры / options:\n";
    text += optiontable::OptionsHelp(TaskOptionTable(), DatumShiftNote);
    text += kAfterOptions;
    text += DatumShiftAvailable() ? kExportExampleWithProj : kExportExampleWithoutProj;
    return text;
}

}  // namespace orvanta::cli
