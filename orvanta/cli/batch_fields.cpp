#include "cli/batch_fields.h"

#include <algorithm>

#include "tasks/edit_limits.h"
#include "tasks/task_table.h"
#include "values/quoted_field.h"
#include "values/text_utf8.h"

namespace orvanta::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

TLineFault FieldFault(std::size_t number, const TFieldName* name, const std::string& reason) {
    return {number, name != nullptr ? name->russian : "", reason};
}

}  // namespace

std::vector<TBatchField> BatchFields(int task) {
    if (!IsTaskNumber(task)) return {};
    using F = TBatchField;
    const TTaskInputs& inputs = TaskFacts(task).inputs;
    // The window's rows from top to bottom: the points, the angle rows A and a, the distances.
    std::vector<TBatchField> fields{F::Lat1, F::Lon1};
    if (inputs.point2) fields.insert(fields.end(), {F::Lat2, F::Lon2});
    if (inputs.azimuth) fields.push_back(F::Azimuth);
    if (inputs.angle) fields.push_back(F::Angle);
    if (inputs.distance) fields.push_back(F::Distance);
    if (inputs.distance2) fields.push_back(F::Distance2);
    return fields;
}

TFieldName BatchFieldName(TBatchField field) {
    switch (field) {
        case TBatchField::Lat1: return {"широта 1-ой точки", "latitude of point 1"};
        case TBatchField::Lon1: return {"долгота 1-ой точки", "longitude of point 1"};
        case TBatchField::Lat2: return {"широта 2-ой точки", "latitude of point 2"};
        case TBatchField::Lon2: return {"долгота 2-ой точки", "longitude of point 2"};
        case TBatchField::Azimuth: return {"поле A", "field A"};
        case TBatchField::Angle: return {"поле a", "field a"};
        case TBatchField::Distance: return {"первая дальность", "first distance"};
        case TBatchField::Distance2: return {"вторая дальность", "second distance"};
    }
    return {"", ""};
}

bool IsSkippedBatchLine(std::string_view line) {
    for (const char c : line) {
        if (c == '#') return true;
        if (!IsBlank(c) && c != '\r') return false;
    }
    return true;
}

namespace {

// Whether a ';' outside double quotes separates the fields of the line.
bool SeparatedBySemicolons(std::string_view line) {
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) return true;
    }
    return false;
}

}  // namespace

bool IsCommentStart(std::string_view line) {
    for (const char c : line) {
        if (!IsBlank(c)) return c == '#';
    }
    return false;
}

bool SplitBatchLine(std::string_view line, std::vector<std::string>& fields, TLineFault& fault) {
    fields.clear();
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool semicolons = SeparatedBySemicolons(line);
    // A field ends at a blank or a comma, or with semicolons at a ';' only.
    const auto endsField = [&](char c) { return semicolons ? c == ';' : IsBlank(c) || c == ','; };
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < line.size() && IsBlank(line[i])) ++i;
    };
    skipBlanks();
    if (i == line.size()) return true;
    while (true) {
        std::string field;
        if (line[i] == '"') {
            if (!ReadQuotedField(line, i, field)) {
                fault = FieldFault(fields.size() + 1, nullptr, "кавычка не закрыта");
                return false;
            }
            if (semicolons) skipBlanks();
            if (i < line.size() && !IsBlank(line[i]) && !endsField(line[i])) {
                fault = FieldFault(fields.size() + 1, nullptr, "текст сразу после закрывающей кавычки");
                return false;
            }
        } else {
            while (i < line.size() && !endsField(line[i])) field += line[i++];
            if (semicolons) field.erase(field.find_last_not_of(" \t") + 1);
        }
        // A spreadsheet that puts ';' between fields writes a decimal comma.
        if (semicolons) std::replace(field.begin(), field.end(), ',', '.');
        fields.push_back(std::move(field));
        // The separator: blanks, at most one comma (or one ';'), blanks.
        skipBlanks();
        if (i == line.size()) return true;
        if (line[i] == (semicolons ? ';' : ',')) {
            ++i;
            skipBlanks();
            // A separator at the end leaves one empty field after it.
            if (i == line.size()) {
                fields.emplace_back();
                return true;
            }
        }
    }
}

bool ApplyBatchFields(const std::vector<std::string>& fields, TRunInputs& inputs, TLineFault& fault) {
    const std::vector<TBatchField> wanted = BatchFields(inputs.task);
    if (fields.size() < wanted.size()) {
        const TFieldName name = BatchFieldName(wanted[fields.size()]);
        fault = FieldFault(fields.size() + 1, &name, "нет значения");
        return false;
    }
    if (fields.size() > wanted.size()) {
        fault = FieldFault(
            wanted.size() + 1, nullptr,
            "лишнее поле: задаче " + std::to_string(inputs.task) + " нужно полей: " + std::to_string(wanted.size()));
        return false;
    }
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const std::string& text = fields[k];
        const TFieldName name = BatchFieldName(wanted[k]);
        if (text.empty()) {
            fault = FieldFault(k + 1, &name, "пустое значение");
            return false;
        }
        const bool isDistance = wanted[k] == TBatchField::Distance || wanted[k] == TBatchField::Distance2;
        const bool isAngle = wanted[k] == TBatchField::Azimuth || wanted[k] == TBatchField::Angle;
        const std::size_t maxChars = isDistance ? kDistanceEditMaxChars : kAngleEditMaxChars;
        if ((isDistance || isAngle) && CharCount(text) > maxChars) {
            fault = FieldFault(k + 1, &name, "не более " + std::to_string(maxChars) + " символов (как в поле окна)");
            return false;
        }
        switch (wanted[k]) {
            case TBatchField::Lat1: SplitLatitude(text, inputs.point1.latText, inputs.point1.northSouthIndex); break;
            case TBatchField::Lon1: SplitLongitude(text, inputs.point1.lonText, inputs.point1.westEastIndex); break;
            case TBatchField::Lat2: SplitLatitude(text, inputs.point2.latText, inputs.point2.northSouthIndex); break;
            case TBatchField::Lon2: SplitLongitude(text, inputs.point2.lonText, inputs.point2.westEastIndex); break;
            case TBatchField::Azimuth: inputs.azimuth.text = text; break;
            case TBatchField::Angle: inputs.angle.text = text; break;
            case TBatchField::Distance: inputs.distance.text = text; break;
            case TBatchField::Distance2: inputs.distance2.text = text; break;
        }
    }
    return true;
}

}  // namespace orvanta::cli
