#include "cli/task_option_table.h"

#include <array>
#include <charconv>
#include <string>

#include "cli/option_table/common_rows.h"
#include "tasks/edit_limits.h"
#include "values/text_utf8.h"

namespace orvanta::cli {
namespace {

using optiontable::BadValue;
using optiontable::TValues;

bool ParseInt(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// A whole number low .. high into `options.*Field`.
template <int TCliOptions::*Field, int Low, int High>
bool ReadInt(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    if (ParseInt(v[0], Low, High, options.*Field)) return true;
    error = BadValue(name, v[0]);
    return false;
}

// --format and --decimals: a digit of the coordinates' format.
template <int TCoordFormat::*Field, int High>
bool ReadFormatDigit(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    if (ParseInt(v[0], 0, High, options.format.*Field)) return true;
    error = BadValue(name, v[0]);
    return false;
}

// A point: the latitude's and the longitude's digits and hemisphere letters.
template <std::optional<TPointInput> TCliOptions::*Field>
bool ReadPoint(std::string_view, const TValues& v, TCliOptions& options, TUsageError&) {
    TPointInput point;
    SplitLatitude(v[0], point.latText, point.northSouthIndex);
    SplitLongitude(v[1], point.lonText, point.westEastIndex);
    options.*Field = point;
    return true;
}

// The text of an edit of the window, at most as long as the edit takes.
template <std::optional<std::string> TCliOptions::*Field, std::size_t MaxChars>
bool ReadEditText(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    if (CharCount(v[0]) > MaxChars) {
        const std::string most = std::to_string(MaxChars);
        error = {std::string(name) + ": не более " + most + " символов (как в поле окна)",
                 std::string(name) + ": at most " + most + " characters (as the window's field)"};
        return false;
    }
    options.*Field = v[0];
    return true;
}

// The index in a combo of the window of the word the option names, by its
// Latin or Cyrillic name.
template <int TCliOptions::*Field, const auto& Names>
bool ReadComboWord(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (v[0] == Names[i][0] || v[0] == Names[i][1]) {
            options.*Field = static_cast<int>(i);
            return true;
        }
    }
    error = BadValue(name, v[0]);
    return false;
}

// The units of UnitBox and UnitBox1, the norths of AzBox and AzBox1.
constexpr std::array<std::array<std::string_view, 2>, 4> kUnitNames{
    {{"m", "м"}, {"km", "км"}, {"ft", "фт"}, {"nm", "нм"}}};
constexpr std::array<std::array<std::string_view, 2>, 2> kNorthNames{{{"mag", "маг"}, {"true", "ист"}}};

// A record of the OpenAir header: a line of text.
template <std::string TOpenAirHeader::*Field>
bool ReadOpenAirRecord(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    if (v[0].empty() || v[0].find_first_of("\r\n") != std::string::npos) {
        error = BadValue(name, v[0]);
        return false;
    }
    options.openAir.*Field = v[0];
    return true;
}

bool ReadExportFormat(std::string_view name, const TValues& v, TCliOptions& options, TUsageError& error) {
    TExportFormat format = TExportFormat::OpenAir;
    if (!ParseExportFormat(v[0], format)) {
        error = BadValue(name, v[0]);
        return false;
    }
    options.exportFormat = format;
    return true;
}

// A switch without a value.
template <bool TCliOptions::*Field>
bool ReadSwitch(std::string_view, const TValues&, TCliOptions& options, TUsageError&) {
    options.*Field = true;
    return true;
}
template <bool TCoordFormat::*Field>
bool ReadFormatSwitch(std::string_view, const TValues&, TCliOptions& options, TUsageError&) {
    options.format.*Field = true;
    return true;
}

constexpr TTaskOption kTaskOptions[] = {
    optiontable::EllipsoidOption<TCliOptions, &TCliOptions::wgsEllipsoid, TTaskUse>(
        "      эллипсоид: WGS 84 или Крассовского (СК 42, по умолчанию)\n"
        "      ellipsoid: WGS 84 or Krasovsky (SK-42, the default)\n",
        "wgs84"),
    {.name = "--format",
     .valueCount = 1,
     .read = ReadFormatDigit<&TCoordFormat::Format, 3>,
     .words = {"0..3"},
     .help = "      формат координат: 0 ГГГММ.мм (по умолчанию), 1 ГГГ ММ.мм, 2 ГГГ ММ СС.сс, 3 ГГГММССсс\n"
             "      coordinate format: 0 DDDMM.mm (default), 1 DDD MM.mm, 2 DDD MM SS.ss, 3 DDDMMSSss\n",
     .example = "2"},
    {.name = "--decimals",
     .valueCount = 1,
     .read = ReadFormatDigit<&TCoordFormat::Decimals, 2>,
     .words = {"0..2"},
     .help = "      знаков после запятой у последней единицы (по умолчанию 2)\n"
             "      decimals of the last printed unit (default 2)\n",
     .example = "1"},
    {.name = "--latin",
     .read = ReadFormatSwitch<&TCoordFormat::Latin>,
     .help = "      буквы N S E W вместо с ю в з / letters N S E W instead of с ю в з\n",
     .example = ""},
    {.name = "--letter-first",
     .read = ReadFormatSwitch<&TCoordFormat::LetterFirst>,
     .help = "      буква перед числом / the letter before the number\n",
     .example = ""},
    {.name = "--point1",
     .valueCount = 2,
     .read = ReadPoint<&TCliOptions::point1>,
     .words = {"ШИРОТА ДОЛГОТА", "LAT LON", true},
     .help = "      первая точка; буква полушария (N S E W или с ю в з) до или после цифр,\n"
             "      без буквы — север и восток; формы записи — как в полях окна\n"
             "      point 1; hemisphere letter (N S E W or с ю в з) before or after the\n"
             "      digits, none means north and east; the shapes the window's fields take\n",
     .example = "\"55 45.50с\" \"037 37.00в\"\nN554530 E0373700",
     .facts = {.field = TTaskField::Entry}},
    {.name = "--point2",
     .valueCount = 2,
     .read = ReadPoint<&TCliOptions::point2>,
     .words = {"ШИРОТА ДОЛГОТА", "LAT LON", true},
     .help = "      вторая точка (задачи 2, 4, 6, 8, 10) / point 2 (tasks 2, 4, 6, 8, 10)\n",
     .example = "5955.00N 03019.00E",
     .facts = {.field = TTaskField::Entry, .readBy = &TTaskInputs::point2}},
    {.name = "--azimuth",
     .valueCount = 1,
     .read = ReadEditText<&TCliOptions::azimuth, kAngleEditMaxChars>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      поле A: азимут (задачи 3, 7, 10); градусы, ГГ°ММ'СС\" или проценты\n"
             "      field A: azimuth (tasks 3, 7, 10); degrees, DD°MM'SS\" or percent\n",
     .example = "45.5",
     .facts = {.field = TTaskField::Entry, .readBy = &TTaskInputs::azimuth}},
    {.name = "--azimuth-ref",
     .valueCount = 1,
     .read = ReadComboWord<&TCliOptions::azimuthRef, kNorthNames>,
     .words = {"mag|true"},
     .help = "      поле A магнитное (маг, по умолчанию) или истинное (ист)\n"
             "      field A is magnetic (the default) or true\n",
     .example = "true",
     .facts = {.field = TTaskField::Setting, .readBy = &TTaskInputs::azimuth}},
    {.name = "--angle",
     .valueCount = 1,
     .read = ReadEditText<&TCliOptions::angle, kAngleEditMaxChars>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      поле a: угол глиссады (6, 7), поворот эллипса (9), второй курс (10)\n"
             "      field a: glide angle (6, 7), ellipse turn (9), second course (10)\n",
     .example = "3\t5%",
     .facts = {.field = TTaskField::Entry, .readBy = &TTaskInputs::angle}},
    {.name = "--angle-ref",
     .valueCount = 1,
     .read = ReadComboWord<&TCliOptions::angleRef, kNorthNames>,
     .words = {"mag|true"},
     .help = "      поле a магнитное или истинное (только задача 10, по умолчанию маг)\n"
             "      field a is magnetic or true (task 10 only, default magnetic)\n",
     .example = "true",
     .facts = {.field = TTaskField::Setting, .readBy = &TTaskInputs::angleRef}},
    {.name = "--distance",
     .valueCount = 1,
     .read = ReadEditText<&TCliOptions::distance, kDistanceEditMaxChars>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      поле L / H / X: дальность, высота 1-ой точки, полуось X (до 9 символов)\n"
             "      field L / H / X: distance, height over point 1, semi-axis X (9 characters at most)\n",
     .example = "12.5",
     .facts = {.field = TTaskField::Entry, .readBy = &TTaskInputs::distance}},
    {.name = "--unit",
     .valueCount = 1,
     .read = ReadComboWord<&TCliOptions::unit, kUnitNames>,
     .words = {"m|km|ft|nm"},
     .help = "      единица поля --distance (также м км фт нм; по умолчанию м)\n"
             "      unit of --distance (also м км фт нм; default m)\n",
     .example = "km",
     .facts = {.field = TTaskField::Setting, .readBy = &TTaskInputs::distance}},
    {.name = "--distance2",
     .valueCount = 1,
     .read = ReadEditText<&TCliOptions::distance2, kDistanceEditMaxChars>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      поле H' / Y: высота 2-ой точки, полуось Y (задачи 7, 8, 9)\n"
             "      field H' / Y: height over the second point, semi-axis Y (tasks 7, 8, 9)\n",
     .example = "600",
     .facts = {.field = TTaskField::Entry, .readBy = &TTaskInputs::distance2}},
    {.name = "--unit2",
     .valueCount = 1,
     .read = ReadComboWord<&TCliOptions::unit2, kUnitNames>,
     .words = {"m|km|ft|nm"},
     .help = "      единица поля --distance2 / unit of --distance2\n",
     .example = "ft",
     .facts = {.field = TTaskField::Setting, .readBy = &TTaskInputs::distance2}},
    {.name = "--takeoff",
     .read = ReadSwitch<&TCliOptions::takeoff>,
     .help = "      взлёт вместо посадки (задачи 6 и 7) / take-off instead of landing (tasks 6, 7)\n",
     .example = "",
     .facts = {.field = TTaskField::Setting, .readBy = &TTaskInputs::takeoff}},
    optiontable::ModelOption<TCliOptions, TTaskUse>(
        "      модель главного поля для склонений: 2005 — встроенная модель 2005 года\n"
        "      (по умолчанию, журнал как всегда); igrf14 — IGRF-14 (1900–2030);\n"
        "      wmm2025 — WMM2025 (2025–2030); с моделью на дату журнал называет\n"
        "      модель и дату и даёт годовое изменение склонения «изм/год»\n"
        "      main-field model of the declinations: 2005 the built-in model of 2005\n"
        "      (the default, the log as ever); igrf14 IGRF-14 (1900-2030); wmm2025\n"
        "      WMM2025 (2025-2030); a dated model is named with its date in the log,\n"
        "      which adds the declination's yearly change \"изм/год\"\n",
        "igrf14"),
    optiontable::ModelFileOption<TCliOptions, TTaskUse>(
        "      модель из файла в виде COF (как wmm2025.cof) или SHC (как igrf14.shc),\n"
        "      до 13-й степени; повреждённый файл — сообщение с номером строки\n"
        "      a model file in the COF layout (as wmm2025.cof) or SHC (as igrf14.shc),\n"
        "      degree 13 at most; a damaged file gets a message naming the line\n",
        "wmm2030.cof"),
    optiontable::DateOption<TCliOptions, TTaskUse>(
        "      дата, на которую считается модель (по умолчанию сегодня, UTC); вне лет\n"
        "      модели расчёт останавливается с сообщением\n"
        "      the date the model is evaluated for (default today, UTC); outside the\n"
        "      model's years the run stops with a message\n",
        "2026-07-01"),
    {.name = "--plain",
     .read = ReadSwitch<&TCliOptions::plain>,
     .help = "      без цветов даже на терминале / no colours even on a terminal\n",
     .example = ""},
    {.name = kBatchOption,
     .valueCount = 1,
     .read =
         [](std::string_view, const TValues& v, TCliOptions& options, TUsageError&) {
             options.batchFile = v[0];
             return true;
         },
     .words = {"ФАЙЛ", "FILE"},
     .help = "      много случаев: по одному в строке, «-» — стандартный ввод; поля строки —\n"
             "      входные данные задачи в порядке окна (точка 1, точка 2, A, a, дальности),\n"
             "      через запятую, табуляцию или пробелы, текст с пробелом — в кавычках;\n"
             "      пустые строки и строки с # пропускаются; настройки — из параметров\n"
             "      many cases: one a line, \"-\" for standard input; a line holds the task's\n"
             "      inputs in the window's order (point 1, point 2, A, a, distances),\n"
             "      separated by commas, tabs or spaces, quotes for a text with a blank;\n"
             "      blank and # lines are skipped; settings come from the options\n"
             "      строка — до 4096 байт, строка с # — любой длины / a line: 4096 bytes at most, a # line any "
             "length\n",
     .example = "pairs.txt    строка / line: 5545.50N 03737E 5955N 03019E"},
    {.name = kThreadsOption,
     .valueCount = 1,
     .read = ReadInt<&TCliOptions::threads, 1, kMaxThreads>,
     .words = {"N"},
     .help = "      сколько случаев считать одновременно (1..64, по умолчанию — по числу процессоров)\n"
             "      cases run side by side (1..64, default: one per processor)\n",
     .example = "1",
     .facts = {.batch = TBatchUse::Only}},
    optiontable::OutputOption<TCliOptions, TTaskUse>(
        "      вывод: журнал (по умолчанию), CSV (строка заголовка с единицами, числа)\n"
        "      или JSON (объект на случай, каждое значение под своим именем)\n"
        "      output: the log (default), CSV (a header line with units, numbers) or\n"
        "      JSON (an object a case, every value under its name)\n",
        "json"),
    {.name = optiontable::kExportOption,
     .valueCount = 1,
     .read = ReadExportFormat,
     .words = {"openair|geojson|kml"},
     .help = "      записать границу (задачи 5, 9) или точку пересечения (задача 10, без openair)\n",
     .example = "geojson --out circle.geojson",
     .needs = optiontable::kOutOption,
     .facts = {.batch = TBatchUse::Never, .datumShiftNote = true}},
    optiontable::OutFileOption<TCliOptions, TTaskUse>(
        "      файл для --export / the file of --export\n"
        "      «-» — стандартный вывод: только экспорт, без журнала / \"-\": standard output, the export alone\n"),
    {.name = "--openair-class",
     .valueCount = 1,
     .read = ReadOpenAirRecord<&TOpenAirHeader::airspaceClass>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      запись AC заголовка OpenAir (по умолчанию R) / the OpenAir AC record (default R)\n",
     .example = "Q",
     .facts = {.openAirRecord = true}},
    {.name = "--openair-name",
     .valueCount = 1,
     .read = ReadOpenAirRecord<&TOpenAirHeader::name>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      запись AN (по умолчанию ORVANTA BOUNDARY) / the AN record (default ORVANTA BOUNDARY)\n",
     .facts = {.openAirRecord = true}},
    {.name = "--openair-lower",
     .valueCount = 1,
     .read = ReadOpenAirRecord<&TOpenAirHeader::lowerLimit>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      запись AL, нижняя граница (по умолчанию SFC) / the AL record, lower limit (default SFC)\n",
     .facts = {.openAirRecord = true}},
    {.name = "--openair-upper",
     .valueCount = 1,
     .read = ReadOpenAirRecord<&TOpenAirHeader::upperLimit>,
     .words = {"ТЕКСТ", "TEXT"},
     .help = "      запись AH, верхняя граница (по умолчанию UNL) / the AH record, upper limit (default UNL)\n",
     .example = "FL95",
     .facts = {.openAirRecord = true}},
    optiontable::HelpOption<TCliOptions, TTaskUse>(),
    {.name = "--version",
     .read = ReadSwitch<&TCliOptions::version>,
     .help = "      версия программы / the program's version\n",
     .endsReading = true},
};

}  // namespace

std::span<const TTaskOption> TaskOptionTable() { return kTaskOptions; }

bool ReadTaskNumber(const std::string& word, TCliOptions& options, TUsageError& error) {
    if (IsTaskNumber(options.task)) {
        error = optiontable::ExtraArgument(word);
        return false;
    }
    if (!ParseInt(word, 1, kTaskCount, options.task)) {
        error = {"номер задачи должен быть от 1 до 10, а не «" + word + "»",
                 "the task number must be 1..10, not '" + word + "'"};
        return false;
    }
    return true;
}

}  // namespace orvanta::cli
