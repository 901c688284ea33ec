#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/terminal_window.h"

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
    // A case that completed: the log and the results it left in `window`.
    virtual void Completed(std::ostream& out, long line, const TTerminalWindow& window) = 0;
    // A case that failed; `window` holds what the run wrote before it stopped
    // (nothing when the line itself was refused).
    virtual void Failed(std::ostream& out, long line, const TTerminalWindow& window, const TCaseFailure& failure) = 0;
};

// The output the options ask for (--output log|csv|json).
std::unique_ptr<TCaseOutput> MakeCaseOutput(const TCliOptions& options);

}  // namespace orvanta::cli
