#include "cli/route/route_request.h"

namespace orvanta::cli::route {

namespace {

constexpr std::string_view kBeforeOptions = R"(orvanta-calc route — расчёт маршрута из файла планировщика
(orvanta-calc route — the plan of a route from a planner's file)

Запуск / usage:
  orvanta-calc route ФАЙЛ [параметры]      orvanta-calc route FILE [options]

ФАЙЛ / FILE:
  маршрут GPX 1.1 (.gpx), Garmin FlightPlan (.fpl), X-Plane 11 (.fms),
  CSV (.csv: строка заголовка, затем имя, широта, долгота в градусах) или
  Little Navmap (.lnmpln); «-» — CSV со стандартного ввода
  a GPX 1.1 route (.gpx), Garmin FlightPlan (.fpl), X-Plane 11 (.fms),
  CSV (.csv: a header line, then name, latitude, longitude in degrees) or
  Little Navmap (.lnmpln); "-" for CSV on standard input

Параметры / options:
)";

constexpr std::string_view kAfterOptions = R"(
Коды выхода / exit codes: 0 готово / done; 1 расчёт или запись не удались /
the plan or the export failed; 2 неверный вызов или повреждённый файл
(сообщение с файлом и строкой) / usage error or a damaged file (the message
names the file and the line).

Пример / example:
  orvanta-calc route plan.gpx --model igrf14 --tas 400 --wind-from 270 --wind-speed 60
  orvanta-calc route plan.fpl --output json --export fms --out plan.fms
)";

}  // namespace

std::string RouteHelpText() {
    std::string text(kBeforeOptions);
    text += optiontable::OptionsHelp(RouteOptionTable());
    text += kAfterOptions;
    return text;
}

}  // namespace orvanta::cli::route
