#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/terminal_output.h"

// How the answer of each case of a batch, or of a single run, is written.
namespace orvanta::cli {

// Why a case failed: the field, when one is to blame (counted from 1 in the
// line), and the reason in the system's words.
struct TCaseFailure {
    std::optional<std::size_t> fieldNumber;
    std::string fieldName;  // Russian, e.g. "широта 2-ой точки"
    std::string reason;     // e.g. "Ошибка при вводе широты 2-ой точки !"
};

// "поле 4 (долгота 2-ой точки): нет значения", or the reason alone when no
// field is to blame.
std::string FailureText(const TCaseFailure& failure);

class TCaseOutput {
public:
    virtual ~TCaseOutput() = default;
    // Written once before the first case.
    virtual void Begin(std::ostream& out) = 0;
    // A case that completed: the log and the results it left in `log`.
    // `problem`, when not empty, is what failed after the calculation (a
    // single run's export): the case is then answered as failed, with its
    // results and the problem as its message. Line 0 is a single run.
    virtual void Completed(std::ostream& out, long line, const TTerminalOutput& log, const std::string& problem) = 0;
    // A case that failed; `log` holds what the run wrote before it stopped
    // (nothing when the line itself was refused).
    virtual void Failed(std::ostream& out, long line, const TTerminalOutput& log, const TCaseFailure& failure) = 0;
};

// The note of a row whose results hold values that are not numbers there:
// "не определено у магнитного полюса: decl1_deg, mag_az12_deg"; empty when
// every value is a number. Such values are null in JSON, empty in CSV.
std::string UndefinedNote(const std::vector<TResultField>& results);

// The output the options ask for (--output log|csv|json).
std::unique_ptr<TCaseOutput> MakeCaseOutput(const TCliOptions& options);

}  // namespace orvanta::cli
