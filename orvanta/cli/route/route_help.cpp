#include "cli/route/route_request.h"

namespace orvanta::cli::route {

std::string_view RouteHelpText() {
    return R"(orvanta-calc route — расчёт маршрута из файла планировщика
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
  --leg-course great-circle|rhumb
      линия участков: ортодромия (по умолчанию) или локсодромия
      the legs' line: great circle (the default) or rhumb line
  --declination-at start|middle
      склонение в начале участка (по умолчанию) или в его середине
      the declination at the leg's start (the default) or its middle
  --ellipsoid wgs84|sk42
      эллипсоид расчёта (по умолчанию WGS 84, как в файлах маршрутов);
      с sk42 координаты пересчитываются в СК-42 через PROJ
      the ellipsoid of the plan (default WGS 84, as the route files are);
      with sk42 the coordinates are moved to SK-42 with PROJ
  --model 2005|igrf14|wmm2025
      модель поля, как у задач (orvanta-calc --help) / the field model, as for the tasks
  --model-file ФАЙЛ / FILE
      модель из файла COF или SHC / a model file, COF or SHC
  --date ГГГГ-ММ-ДД / YYYY-MM-DD
      дата модели (по умолчанию сегодня, UTC) / the model's date (default today, UTC)
  --tas СКОРОСТЬ / SPEED
      истинная воздушная скорость: с ней — УС, МК, W, время участков
      true airspeed: with it the drift, magnetic heading, ground speed, times
  --wind-from ГРАДУСЫ / DEGREES
      откуда дует ветер, истинный, 0..360 (только с --tas и --wind-speed)
      where the wind blows from, true, 0..360 (with --tas and --wind-speed only)
  --wind-speed СКОРОСТЬ / SPEED
      скорость ветра (только с --tas и --wind-from)
      the wind's speed (with --tas and --wind-from only)
  --speed-unit kmh|kt|ms|mph
      единица скоростей (по умолчанию км/ч) / unit of the speeds (default km/h)
  --fuel-flow РАСХОД / FLOW
      расход топлива в час: топливо участков и всего полёта (только с --tas)
      fuel burnt per hour: the fuel of each leg and of the flight (with --tas only)
  --unit m|km|ft|nm|mi
      единица дальностей журнала (по умолчанию км) / the log's distance unit (default km)
  --output log|csv|json
      вывод: навигационный расчёт (по умолчанию), CSV или JSON (legs, total_distance_m)
      output: the navlog (default), CSV or JSON (legs, total_distance_m)
  --export gpx|fpl|fms|csv
      записать маршрут в другом формате, в WGS 84 (с --out)
      write the route in another format, in WGS 84 (with --out)
  --out ФАЙЛ / FILE
      файл для --export / the file of --export
  --help, -h
      эта справка / this help

Коды выхода / exit codes: 0 готово / done; 1 расчёт или запись не удались /
the plan or the export failed; 2 неверный вызов или повреждённый файл
(сообщение с файлом и строкой) / usage error or a damaged file (the message
names the file and the line).

Пример / example:
  orvanta-calc route plan.gpx --model igrf14 --tas 400 --wind-from 270 --wind-speed 60
  orvanta-calc route plan.fpl --output json --export fms --out plan.fms
)";
}

}  // namespace orvanta::cli::route
