#include "cli/isogons/isogons_request.h"

namespace orvanta::cli::isogons {

std::string_view IsogonsHelpText() {
    return R"(orvanta-calc isogons — карта склонения: изогоны над областью
(orvanta-calc isogons — a declination chart: isogonic lines over an area)

Запуск / usage:
  orvanta-calc isogons --area ЮГ ЗАПАД СЕВЕР ВОСТОК --interval ГРАДУСЫ [параметры]
      --export geojson|kml|svg|png --out ФАЙЛ
  orvanta-calc isogons --area SOUTH WEST NORTH EAST --interval DEGREES [options]
      --export geojson|kml|svg|png --out FILE

Параметры / options:
  --area ЮГ ЗАПАД СЕВЕР ВОСТОК / SOUTH WEST NORTH EAST
      границы области в градусах, север и восток положительны; восточная
      граница западнее западной — область через 180-й меридиан
      (40 20 80 -170 — от 20°в до 170°з); -180 180 — весь пояс широт
      the area's edges in degrees, north and east positive; an east edge
      west of the west one crosses the 180th meridian (40 20 80 -170 is
      20°E to 170°W); -180 180 is the whole band of latitudes
  --interval ГРАДУСЫ / DEGREES
      шаг между изогонами, 0.1..90 / the interval between isogons, 0.1..90
  --step ГРАДУСЫ / DEGREES
      шаг сетки, 0.01..10 (по умолчанию 0.5) / the grid step, 0.01..10 (default 0.5)
  --ellipsoid wgs84|sk42
      эллипсоид (по умолчанию WGS 84) / the ellipsoid (default WGS 84)
  --model 2005|igrf14|wmm2025
      модель поля, как у задач (orvanta-calc --help) / the field model, as for the tasks
  --model-file ФАЙЛ / FILE
      модель из файла COF или SHC / a model file, COF or SHC
  --date ГГГГ-ММ-ДД / YYYY-MM-DD
      дата модели (по умолчанию сегодня, UTC) / the model's date (default today, UTC)
  --export geojson|kml|svg|png
      слой карты GeoJSON или KML (линии со свойствами declination_deg и
      yearly_change_min, зоны у полюсов — многоугольники со свойством zone:
      blackout, caution) или картинка SVG или PNG
      a GeoJSON or KML map layer (line strings with the properties
      declination_deg and yearly_change_min, the zones near the poles as
      polygons with the property zone: blackout, caution) or an SVG or PNG picture
  --out ФАЙЛ / FILE
      записываемый файл / the file written
  --width ТОЧКИ / PIXELS
      ширина картинки, 200..8000 (по умолчанию 1200) / the picture's width (default 1200)
  --help, -h
      эта справка / this help

Коды выхода / exit codes: 0 готово / done; 1 модель, карта или запись не
удались / the model, the chart or the file failed; 2 неверный вызов / usage error.

Пример / example:
  orvanta-calc isogons --area 40 20 80 -170 --interval 5 --model igrf14 --export svg --out russia.svg
)";
}

}  // namespace orvanta::cli::isogons
