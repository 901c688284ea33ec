#include "cli/help_text.h"

#include <string>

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

constexpr std::string_view kBeforeExportNote = R"(Параметры / options:
  --ellipsoid wgs84|sk42
      эллипсоид: WGS 84 или Крассовского (СК 42, по умолчанию)
      ellipsoid: WGS 84 or Krasovsky (SK-42, the default)
      пример / example: --ellipsoid wgs84
  --format 0..3
      формат координат: 0 ГГГММ.мм (по умолчанию), 1 ГГГ ММ.мм, 2 ГГГ ММ СС.сс, 3 ГГГММССсс
      coordinate format: 0 DDDMM.mm (default), 1 DDD MM.mm, 2 DDD MM SS.ss, 3 DDDMMSSss
      пример / example: --format 2
  --decimals 0..2
      знаков после запятой у последней единицы (по умолчанию 2)
      decimals of the last printed unit (default 2)
      пример / example: --decimals 1
  --latin
      буквы N S E W вместо с ю в з / letters N S E W instead of с ю в з
      пример / example: --latin
  --letter-first
      буква перед числом / the letter before the number
      пример / example: --letter-first
  --point1 ШИРОТА ДОЛГОТА / --point1 LAT LON
      первая точка; буква полушария (N S E W или с ю в з) до или после цифр,
      без буквы — север и восток; формы записи — как в полях окна
      point 1; hemisphere letter (N S E W or с ю в з) before or after the
      digits, none means north and east; the shapes the window's fields take
      пример / example: --point1 "55 45.50с" "037 37.00в"
      пример / example: --point1 N554530 E0373700
  --point2 ШИРОТА ДОЛГОТА / --point2 LAT LON
      вторая точка (задачи 2, 4, 6, 8, 10) / point 2 (tasks 2, 4, 6, 8, 10)
      пример / example: --point2 5955.00N 03019.00E
  --azimuth ТЕКСТ / TEXT
      поле A: азимут (задачи 3, 7, 10); градусы, ГГ°ММ'СС" или проценты
      field A: azimuth (tasks 3, 7, 10); degrees, DD°MM'SS" or percent
      пример / example: --azimuth 45.5
  --azimuth-ref mag|true
      поле A магнитное (маг, по умолчанию) или истинное (ист)
      field A is magnetic (the default) or true
      пример / example: --azimuth-ref true
  --angle ТЕКСТ / TEXT
      поле a: угол глиссады (6, 7), поворот эллипса (9), второй курс (10)
      field a: glide angle (6, 7), ellipse turn (9), second course (10)
      пример / example: --angle 3    пример / example: --angle 5%
  --angle-ref mag|true
      поле a магнитное или истинное (только задача 10, по умолчанию маг)
      field a is magnetic or true (task 10 only, default magnetic)
      пример / example: --angle-ref true
  --distance ТЕКСТ / TEXT
      поле L / H / X: дальность, высота 1-ой точки, полуось X (до 9 символов)
      field L / H / X: distance, height over point 1, semi-axis X (9 characters at most)
      пример / example: --distance 12.5
  --unit m|km|ft|nm
      единица поля --distance (также м км фт нм; по умолчанию м)
      unit of --distance (also м км фт нм; default m)
      пример / example: --unit km
  --distance2 ТЕКСТ / TEXT
      поле H' / Y: высота 2-ой точки, полуось Y (задачи 7, 8, 9)
      field H' / Y: height over the second point, semi-axis Y (tasks 7, 8, 9)
      пример / example: --distance2 600
  --unit2 m|km|ft|nm
      единица поля --distance2 / unit of --distance2
      пример / example: --unit2 ft
  --takeoff
      взлёт вместо посадки (задачи 6 и 7) / take-off instead of landing (tasks 6, 7)
      пример / example: --takeoff
  --model 2005|igrf14|wmm2025
      модель главного поля для склонений: 2005 — встроенная модель 2005 года
      (по умолчанию, журнал как всегда); igrf14 — IGRF-14 (1900–2030);
      wmm2025 — WMM2025 (2025–2030); с моделью на дату журнал называет
      модель и дату и даёт годовое изменение склонения «изм/год»
      main-field model of the declinations: 2005 the built-in model of 2005
      (the default, the log as ever); igrf14 IGRF-14 (1900-2030); wmm2025
      WMM2025 (2025-2030); a dated model is named with its date in the log,
      which adds the declination's yearly change "изм/год"
      пример / example: --model igrf14
  --model-file ФАЙЛ / FILE
      модель из файла в виде COF (как wmm2025.cof) или SHC (как igrf14.shc),
      до 13-й степени; повреждённый файл — сообщение с номером строки
      a model file in the COF layout (as wmm2025.cof) or SHC (as igrf14.shc),
      degree 13 at most; a damaged file gets a message naming the line
      пример / example: --model-file wmm2030.cof
  --date ГГГГ-ММ-ДД / YYYY-MM-DD
      дата, на которую считается модель (по умолчанию сегодня, UTC); вне лет
      модели расчёт останавливается с сообщением
      the date the model is evaluated for (default today, UTC); outside the
      model's years the run stops with a message
      пример / example: --date 2026-07-01
  --plain
      без цветов даже на терминале / no colours even on a terminal
      пример / example: --plain
  --batch ФАЙЛ / FILE
      много случаев: по одному в строке, «-» — стандартный ввод; поля строки —
      входные данные задачи в порядке окна (точка 1, точка 2, A, a, дальности),
      через запятую, табуляцию или пробелы, текст с пробелом — в кавычках;
      пустые строки и строки с # пропускаются; настройки — из параметров
      many cases: one a line, "-" for standard input; a line holds the task's
      inputs in the window's order (point 1, point 2, A, a, distances),
      separated by commas, tabs or spaces, quotes for a text with a blank;
      blank and # lines are skipped; settings come from the options
      строка — до 4096 байт, строка с # — любой длины / a line: 4096 bytes at most, a # line any length
      пример / example: --batch pairs.txt    строка / line: 5545.50N 03737E 5955N 03019E
  --threads N
      сколько случаев считать одновременно (1..64, по умолчанию — по числу процессоров)
      cases run side by side (1..64, default: one per processor)
      пример / example: --threads 1
  --output log|csv|json
      вывод: журнал (по умолчанию), CSV (строка заголовка с единицами, числа)
      или JSON (объект на случай, каждое значение под своим именем)
      output: the log (default), CSV (a header line with units, numbers) or
      JSON (an object a case, every value under its name)
      пример / example: --output json
  --export openair|geojson|kml
      записать границу (задачи 5, 9) или точку пересечения (задача 10, без openair)
)";

// The end of the --export entry and the export example: a build without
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

constexpr std::string_view kBetweenNoteAndExample = R"(      пример / example: --export geojson --out circle.geojson
  --out ФАЙЛ / FILE
      файл для --export / the file of --export
      «-» — стандартный вывод: только экспорт, без журнала / "-": standard output, the export alone
  --openair-class ТЕКСТ / TEXT
      запись AC заголовка OpenAir (по умолчанию R) / the OpenAir AC record (default R)
      пример / example: --openair-class Q
  --openair-name ТЕКСТ / TEXT
      запись AN (по умолчанию ORVANTA BOUNDARY) / the AN record (default ORVANTA BOUNDARY)
  --openair-lower ТЕКСТ / TEXT
      запись AL, нижняя граница (по умолчанию SFC) / the AL record, lower limit (default SFC)
  --openair-upper ТЕКСТ / TEXT
      запись AH, верхняя граница (по умолчанию UNL) / the AH record, upper limit (default UNL)
      пример / example: --openair-upper FL95
  --help, -h
      эта справка / this help
  --version
      версия программы / the program's version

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

}  // namespace

std::string HelpText(std::string_view subcommands) {
    const bool shifts = DatumShiftAvailable();
    std::string text(kTasks);
    text += subcommands;
    text += kBeforeExportNote;
    text += shifts ? kExportNoteWithProj : kExportNoteWithoutProj;
    text += kBetweenNoteAndExample;
    text += shifts ? kExportExampleWithProj : kExportExampleWithoutProj;
    return text;
}

}  // namespace orvanta::cli
