#pragma once

#include <ostream>
#include <vector>

#include "cli/cli_options.h"
#include "tasks/run_output.h"

namespace orvanta::cli {

// A run's output on a terminal: the log's pieces and the recorded results
// are kept and printed when the run is over, in the output the options ask
// for.
class TTerminalOutput : public TRunOutput {
public:
    explicit TTerminalOutput(TOutputMode mode);

    // Also forgets the results: a run empties the log once at its start,
    // and a batch before each case.
    void ClearResults() override;
    void AppendResult(const TLogEntry& entry) override;
    void RecordResult(const TResultField& field) override;
    // Only the log output prints the log; the CSV output prints numbers
    // only, the JSON output the recorded results with their texts.
    bool WantsLog() const override;
    bool WantsTexts() const override;

    // The log line by line with LF line ends; with ANSI colours when asked.
    void PrintLog(std::ostream& out, bool colours) const;
    // The results the run recorded, in order.
    const std::vector<TResultField>& Results() const { return results_; }

private:
    TOutputMode mode_;
    std::vector<TLogEntry> log_;
    std::vector<TResultField> results_;
};

}  // namespace orvanta::cli
