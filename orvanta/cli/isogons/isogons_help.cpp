#include "cli/isogons/isogons_request.h"

namespace orvanta::cli::isogons {

namespace {

constexpr std::string_view kBeforeOptions = R"(orvanta-calc isogons — карта склонения: изогоны над областью
(orvanta-calc isogons — a declination chart: isogonic lines over an area)

Запуск / usage:
  orvanta-calc isogons --area ЮГ ЗАПАД СЕВЕР ВОСТОК --interval ГРАДУСЫ [параметры]
      --export geojson|kml|svg|png --out ФАЙЛ
  orvanta-calc isogons --area SOUTH WEST NORTH EAST --interval DEGREES [options]
      --export geojson|kml|svg|png --out FILE

Параметры / options:
)";

constexpr std::string_view kAfterOptions = R"(
Коды выхода / exit codes: 0 готово / done; 1 модель, карта или запись не
удались / the model, the chart or the file failed; 2 неверный вызов / usage error.

Пример / example:
  orvanta-calc isogons --area 40 20 80 -170 --interval 5 --model igrf14 --export svg --out russia.svg
)";

}  // namespace

std::string IsogonsHelpText() {
    std::string text(kBeforeOptions);
    text += optiontable::OptionsHelp(IsogonsOptionTable());
    text += kAfterOptions;
    return text;
}

}  // namespace orvanta::cli::isogons
