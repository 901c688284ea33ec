#pragma once

#include "tasks/result_fields.h"
#include "tasks/results_log.h"

namespace orvanta {

// Where a calculation run writes its answer: the pieces of the results log
// and the named results beside it. The window's results page, orvanta-calc's
// kept log and the tests' recording fake take them.
class TRunOutput {
public:
    virtual ~TRunOutput() = default;

    // Empty the results log (and what was recorded beside it).
    virtual void ClearResults() = 0;
    // Append one piece to the end of the results log.
    virtual void AppendResult(const TLogEntry& entry) = 0;

    // One named result of the run, beside the log (tasks/result_fields.h).
    // An output that shows only the log keeps none of them.
    virtual void RecordResult(const TResultField&) {}

    // Whether the run writes the log's pieces that tell the inputs and
    // results, and whether it composes the texts of the points it records.
    // An output that prints only the recorded results says no to the first,
    // one that prints only numbers to both, and the run leaves out what
    // nobody reads; its numbers, messages, stops and error lines are the
    // same either way.
    virtual bool WantsLog() const { return true; }
    virtual bool WantsTexts() const { return true; }
};

}  // namespace orvanta
