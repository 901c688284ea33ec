#include "cli/case_output.h"

#include <cmath>

#include "exports/markup_text.h"
#include "tasks/result_fields.h"
#include "values/fixed_text.h"

namespace orvanta::cli {
namespace {

// Decimals of a number by the unit its name ends in: degrees to 1e-9
// (0.1 mm on the ground), metres to 0.1 mm, other units to 1e-6.
int DecimalsFor(std::string_view name) {
    if (name.ends_with("_deg")) return 9;
    if (name.ends_with("_m")) return 4;
    if (name.ends_with("_clockwise")) return 0;
    return 6;
}

// Whether a recorded number is written as one: not where it is undefined
// (a declination at a magnetic pole), and never as "nan" or "inf".
bool HasNumber(const TResultField& field) { return !field.undefined && std::isfinite(field.number); }

void AppendNumber(std::string& out, std::string_view name, double value) { out += FixedText(value, DecimalsFor(name)); }

// The field of that name, looked for from `from` on and then from the start:
// a run records its results in the order of the columns, so the search for
// the next column starts where the last one was found.
const TResultField* FindField(const std::vector<TResultField>& fields, std::string_view name, std::size_t& from) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::size_t at = (from + k) % fields.size();
        if (fields[at].name == name) {
            from = at + 1;
            return &fields[at];
        }
    }
    return nullptr;
}

// "a,b" stays, a text with a comma, quote or line end goes in quotes.
std::string CsvText(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The log text of each case, as a single run prints it, then an empty line.
class TLogOutput : public TCaseOutput {
public:
    void Begin(std::ostream&) override {}
    void Completed(std::ostream& out, long, const TTerminalOutput& log, const std::string&) override {
        log.PrintLog(out, false);
        out << '\n';
    }
    void Failed(std::ostream& out, long line, const TTerminalOutput& log, const TCaseFailure& failure) override {
        log.PrintLog(out, false);
        out << "Ошибка в строке " << line << ": " << FailureText(failure) << "\n\n";
    }
};

// A header line, then one line a case: its line number, "ok" or "failed",
// the numbers of its results and, for a failed case, the reason.
class TCsvOutput : public TCaseOutput {
public:
    explicit TCsvOutput(const TCliOptions& options) {
        for (const std::string_view name : ResultFieldNames(options.task, options.unit, options.unit2)) {
            if (!name.ends_with("_text")) columns_.push_back(name);
        }
    }
    void Begin(std::ostream& out) override {
        std::string header = "line,status";
        for (const std::string_view name : columns_) header.append(",").append(name);
        out << header << ",message\n";
    }
    void Completed(std::ostream& out, long line, const TTerminalOutput& log, const std::string& problem) override {
        row_ = LineText(line) + (problem.empty() ? ",ok" : ",failed");
        std::size_t from = 0;
        for (const std::string_view name : columns_) {
            row_ += ',';
            const TResultField* field = FindField(log.Results(), name, from);
            if (field != nullptr && HasNumber(*field)) AppendNumber(row_, name, field->number);
        }
        std::string message = UndefinedNote(log.Results());
        if (!problem.empty()) message = message.empty() ? problem : problem + "; " + message;
        out << row_ << ',' << CsvText(message) << '\n';
    }
    void Failed(std::ostream& out, long line, const TTerminalOutput&, const TCaseFailure& failure) override {
        row_ = LineText(line) + ",failed";
        row_.append(columns_.size(), ',');
        out << row_ << ',' << CsvText(FailureText(failure)) << '\n';
    }

private:
    // A single run (line 0) is the first and only case: line 1.
    static std::string LineText(long line) { return std::to_string(line > 0 ? line : 1); }

    std::vector<std::string_view> columns_;
    std::string row_;
};

// One JSON object a case, on one line, every result under its name.
class TJsonOutput : public TCaseOutput {
public:
    explicit TJsonOutput(const TCliOptions& options) : task_(options.task) {}
    void Begin(std::ostream&) override {}
    void Completed(std::ostream& out, long line, const TTerminalOutput& log, const std::string& problem) override {
        Open(line, problem.empty() ? "ok" : "failed");
        for (const TResultField& field : log.Results()) {
            row_.append(", \"").append(field.name).append("\": ");
            if (field.isText) {
                row_ += JsonString(field.text);
            } else if (HasNumber(field)) {
                AppendNumber(row_, field.name, field.number);
            } else {
                row_ += "null";
            }
        }
        if (const std::string note = UndefinedNote(log.Results()); !note.empty())
            row_ += ", \"note\": " + JsonString(note);
        if (!problem.empty()) row_ += ", \"message\": " + JsonString(problem);
        row_ += "}\n";
        out << row_;
    }
    void Failed(std::ostream& out, long line, const TTerminalOutput&, const TCaseFailure& failure) override {
        Open(line, "failed");
        if (failure.fieldNumber) {
            row_ += ", \"field\": " + std::to_string(*failure.fieldNumber);
            if (!failure.fieldName.empty()) row_ += ", \"field_name\": " + JsonString(failure.fieldName);
        }
        row_ += ", \"message\": " + JsonString(failure.reason) + "}\n";
        out << row_;
    }

private:
    // A single run (line 0) has no line number.
    void Open(long line, const char* status) {
        row_ = "{";
        if (line > 0) row_ += "\"line\": " + std::to_string(line) + ", ";
        row_ += "\"status\": \"" + std::string(status) + "\", \"task\": " + std::to_string(task_);
    }
    int task_;
    std::string row_;
};

}  // namespace

std::string FailureText(const TCaseFailure& failure) {
    if (!failure.fieldNumber) return failure.reason;
    std::string text = "поле " + std::to_string(*failure.fieldNumber);
    if (!failure.fieldName.empty()) text += " (" + failure.fieldName + ")";
    return text + ": " + failure.reason;
}

std::string UndefinedNote(const std::vector<TResultField>& results) {
    std::string atPole;
    std::string notNumbers;
    for (const TResultField& field : results) {
        if (field.isText || HasNumber(field)) continue;
        std::string& list = field.undefined ? atPole : notNumbers;
        list.append(list.empty() ? "" : ", ").append(field.name);
    }
    std::string note;
    if (!atPole.empty()) note = "склонение у магнитного полюса не определено: " + atPole;
    if (!notNumbers.empty()) note.append(note.empty() ? "" : "; ").append("не вычислено: " + notNumbers);
    return note;
}

std::unique_ptr<TCaseOutput> MakeCaseOutput(const TCliOptions& options) {
    switch (options.output) {
        case TOutputMode::Csv: return std::make_unique<TCsvOutput>(options);
        case TOutputMode::Json: return std::make_unique<TJsonOutput>(options);
        case TOutputMode::Log: break;
    }
    return std::make_unique<TLogOutput>();
}

}  // namespace orvanta::cli
