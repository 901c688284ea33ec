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

struct TDistanceField {
    TEditId edit;
    TChoiceId unit;
};

TDistanceField DistanceField(int which) {
    return which == 0 ? TDistanceField{TEditId::DistEdt, TChoiceId::UnitBox}
                      : TDistanceField{TEditId::DistEdt1, TChoiceId::UnitBox1};
}

// Metres per unit of a unit combo index; no selection leaves metres.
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

std::string TakeDistance(TWindowOps& window, int which, double& metres) {
    const TDistanceField field = DistanceField(which);
    const std::string text = window.EditText(field.edit);
    double typed = 0.0;
    if (!ParsePlainNumber(text, typed)) return "Ошибка при вводе дистанции !";
    if (!(typed > 0.0)) return "Недопустимое значение дистанции !";
    const std::string unitText = window.ItemText(field.unit);
    window.AddToHistory(THistoryId::DistMenu, text + unitText);
    const int task = window.CurTask();
    const TDistanceEcho echo = IsTaskNumber(task) ? TaskItem(task).distanceEcho : TDistanceEcho::Distance;
    if (echo != TDistanceEcho::None && window.WantsLog()) {
        window.AppendResult(LabelPiece(echo == TDistanceEcho::Height ? "  Нпол " : "  дист "));
        window.AppendResult(ValuePiece(StrPrintf("%.1lf%s", typed, unitText.c_str()), true));
    }
    const int unit = window.ItemIndex(field.unit);
    metres = typed * UnitFactor(unit);
    RecordNumber(window, DistanceMetresName(which), metres);
    const std::string_view unitName = DistanceUnitName(which, unit);
    if (!unitName.empty()) RecordNumber(window, unitName, typed);
    return {};
}

std::string TakeAngle(TWindowOps& window, int which, double& degrees) {
    const std::string text = window.EditText(which == 0 ? TEditId::AzEdt : TEditId::AzEdt1);
    CAngle angle;
    if (!angle.Parse(text)) return "Ошибка при вводе угла !";
    degrees = angle.Value;
    const bool directionShown = which == 0 || window.IsAzBox1Visible();
    if (window.WantsLog()) window.AppendResult(LabelPiece(directionShown ? "  курс " : "  унг "));
    std::string direction;
    if (which == 0) {
        direction = window.ItemText(TChoiceId::AzBox);
    } else if (window.IsAzBox1Visible()) {
        direction = window.ItemText(TChoiceId::AzBox1);
    }
    window.AddToHistory(THistoryId::AzimMenu, text + direction);
    if (window.WantsLog()) window.AppendResult(ValuePiece(StrPrintf("%.2lf%s", degrees, direction.c_str()), true));
    RecordNumber(window, which == 0 ? "azimuth_deg" : "angle_deg", degrees);
    return {};
}

bool ReadDistance(TWindowOps& window, int which, double& metres) {
    const std::string refusal = TakeDistance(window, which, metres);
    if (!refusal.empty()) window.ShowMessage(refusal);
    return refusal.empty();
}

bool ReadAngle(TWindowOps& window, int which, double& degrees) {
    const std::string refusal = TakeAngle(window, which, degrees);
    if (!refusal.empty()) window.ShowMessage(refusal);
    return refusal.empty();
}

}  // namespace orvanta
