#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fieldmodels/dated_model.h"
#include "navigation/nav_result.h"
#include "tasks/results_log.h"

// The navigator's computations as the window offers them: pages of fields,
// each page with its variants (which fields a variant reads and what it
// computes), and the log each computation writes. Qt-free: the dialog
// builds its widgets from this table and hands the entries back.
namespace orvanta {

// The lists beside a navigator field, their items in the order listed by
// NavListItems.
enum class TNavList {
    None,
    Speed,              // км/ч, уз, м/с, миль/ч
    Distance,           // км, нм, м, фт, ст.миль
    Altitude,           // м, фт
    Pressure,           // гПа, мм рт.ст., дюйм рт.ст.
    Volume,             // л, ам.гал, англ.гал
    Temperature,        // °C, °F, K
    TrackReference,     // маг, ист
    WindSense,          // откуда, куда
    DeclinationSource,  // вручную, точка 1
    FuelUnit,           // кг, л, ам.гал, англ.гал
    Compressibility,    // учитывать, нет
    HeightKind,         // истинная, по прибору
    SettingDirection,   // QFE → QNH, QNH → QFE
    HeightDirection,    // Нпр → Ни, Ни → Нпр
};

// The item texts of a list.
std::vector<std::string> NavListItems(TNavList list);

// What a field's edit takes.
enum class TNavEntry {
    Number,   // a number (ParseNavNumber)
    Minutes,  // minutes or "ч:мм" (ParseNavMinutes)
    None,     // no edit: the list alone is the field
};

struct TNavFieldDef {
    const char* name;   // object name of the edit (or of the list), the key of its history
    const char* label;  // caption before it: "ЗПУ"
    TNavEntry entry;
    TNavList list;        // the list beside the edit, or None
    const char* unit;     // unit text after the edit when there is no list: "°", "°C", "мин"
    const char* hint;     // tool tip
    const char* initial;  // text at the first start
};

// A field a variant reads; an optional one may be left empty.
struct TNavFieldUse {
    const char* name;
    bool optional = false;
};

// Point 1 of the main window's fields with its field model, read as the
// calculation run reads it.
struct TNavPoint1 {
    double latArcsec = 0.0;  // north positive
    double lonArcsec = 0.0;  // east positive
    std::string texts;       // as the log prints a point: "5530.00с 03730.00в"
    double a_m = 0.0;        // semi-axes of the chosen ellipsoid, metres
    double b_m = 0.0;
    std::optional<fieldmodels::TDatedModel> dated;  // the chosen dated model; none: the built-in 2005 one
    std::string modelNote;  // the log's note on the model: "* коэффициенты 2005 года"
};

// The entries of the fields a variant reads, as the dialog found them.
class TNavValues {
public:
    using TPoint1Reader = std::function<navigation::TNavResult<TNavPoint1>()>;

    // A field's number; none when it was left empty (optional fields only).
    void SetNumber(const std::string& name, std::optional<double> value) { numbers_[name] = value; }
    // The index of the item chosen in a field's list.
    void SetChoice(const std::string& name, int index) { choices_[name] = index; }
    void SetPoint1Reader(TPoint1Reader reader) { point1_ = std::move(reader); }

    std::optional<double> Number(std::string_view name) const;
    // A field that must hold a number (the dialog computes only then).
    double Required(std::string_view name) const { return Number(name).value_or(0.0); }
    int Choice(std::string_view name) const;
    // Reads point 1 of the main window; its message when it holds no point.
    navigation::TNavResult<TNavPoint1> Point1() const;

private:
    std::map<std::string, std::optional<double>, std::less<>> numbers_;
    std::map<std::string, int, std::less<>> choices_;
    TPoint1Reader point1_;
};

// What a computation writes: the title above the log and its pieces.
struct TNavLog {
    std::string title;  // "Треугольник скоростей"
    std::vector<TLogEntry> pieces;
};

using TNavCompute = std::function<navigation::TNavResult<TNavLog>(const TNavValues&)>;

struct TNavVariant {
    const char* name;     // settings key of the variant: "Direct"
    const char* caption;  // in the page's list of variants
    std::vector<TNavFieldUse> fields;
    TNavCompute compute;
};

struct TNavPageDef {
    const char* name;                  // object name of the page: "TrianglePage"
    const char* caption;               // its tab: "Треугольник"
    std::vector<TNavFieldDef> fields;  // in their order on the page
    std::vector<TNavVariant> variants;
};

// The pages in their order: the velocity triangle, speeds, altitudes,
// time and fuel, turns, units.
const std::vector<TNavPageDef>& NavigatorPages();

// The pages one by one (each in its own source file).
TNavPageDef TrianglePage();
TNavPageDef SpeedsPage();
TNavPageDef AltitudesPage();
TNavPageDef TimeFuelPage();
TNavPageDef TurnPage();
TNavPageDef UnitsPage();

}  // namespace orvanta
