#include "tasks/input_readers.h"

#include <charconv>
#include <cstddef>

#include "tasks/field_items.h"
#include "tasks/log_looks.h"
#include "tasks/print_format.h"
#include "tasks/result_recording.h"
#include "tasks/task_table.h"
#include "values/angle.h"

namespace orvanta {
namespace {

// Metres per unit of a unit index (kUnitItems); none chosen leaves metres.
double UnitFactor(int unitIndex) {
    if (unitIndex < 0 || unitIndex >= static_cast<int>(kUnitFactorsToMetres.size())) return 1.0;
    return kUnitFactorsToMetres[static_cast<std::size_t>(unitIndex)];
}

}  // namespace

bool ParsePlainNumber(const std::string& text, double& value) {
    std::string whole;
    std::string fraction;
    bool pointSeen = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            (pointSeen ? fraction : whole) += c;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return false;
        }
    }
    // An empty part counts as 0, so "12.", ".5" and "." all spell a number.
    const std::string normal = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    // Only a text of hundreds of digits can overflow; it is no distance.
    if (error != std::errc() || end != normal.data() + normal.size()) return false;
    value = parsed;
    return true;
}

std::string TakeDistance(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window, int which,
                         double& metres) {
    const TDistanceEntry& entry = which == 0 ? inputs.distance : inputs.distance2;
    double typed = 0.0;
    if (!ParsePlainNumber(entry.text, typed)) return "Ошибка при вводе дистанции !";
    if (!(typed > 0.0)) return "Недопустимое значение дистанции !";
    const std::string unitText = ChosenItem(kUnitItems, entry.unitIndex);
    window.AddToHistory(THistoryId::DistMenu, entry.text + unitText);
    const TDistanceEcho echo = IsTaskNumber(inputs.task) ? TaskItem(inputs.task).distanceEcho : TDistanceEcho::Distance;
    if (echo != TDistanceEcho::None && output.WantsLog()) {
        output.AppendResult(LabelPiece(echo == TDistanceEcho::Height ? "  Нпол " : "  дист "));
        output.AppendResult(ValuePiece(StrPrintf("%.1lf%s", typed, unitText.c_str()), true));
    }
    metres = typed * UnitFactor(entry.unitIndex);
    RecordNumber(output, DistanceMetresName(which), metres);
    const std::string_view unitName = DistanceUnitName(which, entry.unitIndex);
    if (!unitName.empty()) RecordNumber(output, unitName, typed);
    return {};
}

std::string TakeAngle(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window, int which,
                      double& degrees) {
    const TAngleEntry& entry = which == 0 ? inputs.azimuth : inputs.angle;
    CAngle angle;
    if (!angle.Parse(entry.text)) return "Ошибка при вводе угла !";
    degrees = angle.Value;
    // Row A always has its direction; row a only where it is a course.
    const bool directionShown = which == 0 || inputs.angleHasDirection;
    if (output.WantsLog()) output.AppendResult(LabelPiece(directionShown ? "  курс " : "  унг "));
    const std::string direction = directionShown ? ChosenItem(kAzimuthRefItems, entry.refIndex) : std::string();
    window.AddToHistory(THistoryId::AzimMenu, entry.text + direction);
    if (output.WantsLog()) output.AppendResult(ValuePiece(StrPrintf("%.2lf%s", degrees, direction.c_str()), true));
    RecordNumber(output, which == 0 ? "azimuth_deg" : "angle_deg", degrees);
    return {};
}

}  // namespace orvanta
