#include "cli/batch_run.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "cli/batch_fields.h"
#include "cli/stop_reason.h"
#include "tasks/calc_run.h"

namespace orvanta::cli {
namespace {

enum class TLineRead { Line, TooLong, End };

// The next line without its line end, at most maxBytes long; the rest of a
// longer line is skipped.
TLineRead ReadLine(std::istream& in, std::array<char, kMaxBatchLineBytes + 2>& buffer, std::string_view& line)
{
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize got = in.gcount();
    if (in.bad() || (got == 0 && in.eof())) return TLineRead::End;
    if (in.fail() && !in.eof()) {
        // The buffer filled before a line end: skip to it.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return TLineRead::TooLong;
    }
    // gcount counts the line end that getline took out.
    const bool endedByNewline = !in.eof();
    line = std::string_view(buffer.data(), static_cast<std::size_t>(got) - (endedByNewline ? 1 : 0));
    if (in.eof()) in.clear(std::ios::eofbit);
    return TLineRead::Line;
}

std::optional<TBatchField> FieldOfEdit(TEditId edit)
{
    switch (edit) {
        case TEditId::LatEdt: return TBatchField::Lat1;
        case TEditId::LonEdt: return TBatchField::Lon1;
        case TEditId::Lat2Edt: return TBatchField::Lat2;
        case TEditId::Lon2Edt: return TBatchField::Lon2;
        case TEditId::AzEdt: return TBatchField::Azimuth;
        case TEditId::AzEdt1: return TBatchField::Angle;
        case TEditId::DistEdt: return TBatchField::Distance;
        case TEditId::DistEdt1: return TBatchField::Distance2;
    }
    return std::nullopt;
}

// The failure of a run that stopped: a message is about the edit read last.
TCaseFailure RunFailure(const TTerminalWindow& window, int task)
{
    TCaseFailure failure;
    failure.reason = StopReason(window);
    if (window.Messages().empty() || !window.LastEditRead()) return failure;
    const std::optional<TBatchField> field = FieldOfEdit(*window.LastEditRead());
    const std::vector<TBatchField> fields = BatchFields(task);
    for (std::size_t k = 0; field && k < fields.size(); ++k) {
        if (fields[k] == *field) {
            failure.fieldNumber = k + 1;
            failure.fieldName = BatchFieldName(*field).russian;
        }
    }
    return failure;
}

void ReportFailure(std::ostream& err, long line, const TCaseFailure& failure)
{
    err << "orvanta-calc: строка " << line << ", " << FailureText(failure) << "\n";
}

}  // namespace

TBatchTotals RunBatch(std::istream& in, const TCliOptions& options, TCaseOutput& output, std::ostream& out,
                      std::ostream& err)
{
    TBatchTotals totals;
    TCliOptions caseOptions = options;
    TTerminalWindow window(caseOptions);
    std::array<char, kMaxBatchLineBytes + 2> buffer{};
    std::vector<std::string> fields;
    output.Begin(out);
    long lineNumber = 0;
    while (true) {
        std::string_view line;
        const TLineRead read = ReadLine(in, buffer, line);
        if (read == TLineRead::End) break;
        ++lineNumber;
        if (read == TLineRead::Line && IsSkippedBatchLine(line)) continue;
        ++totals.cases;
        window.ResetCase();
        TLineFault refused;
        const auto fail = [&](const TCaseFailure& failure) {
            ++totals.failed;
            output.Failed(out, lineNumber, window, failure);
            ReportFailure(err, lineNumber, failure);
        };
        if (read == TLineRead::TooLong) {
            fail({std::nullopt, {}, "строка длиннее " + std::to_string(kMaxBatchLineBytes) + " байт"});
            continue;
        }
        if (!SplitBatchLine(line, fields, refused) || !ApplyBatchFields(fields, caseOptions, refused)) {
            TCaseFailure failure{std::nullopt, refused.fieldName, refused.reason};
            if (refused.fieldNumber > 0) failure.fieldNumber = refused.fieldNumber;
            fail(failure);
            continue;
        }
        if (CalcButClick(window) == TRunOutcome::Completed) {
            output.Completed(out, lineNumber, window);
        } else {
            fail(RunFailure(window, caseOptions.task));
        }
    }
    return totals;
}

}  // namespace orvanta::cli
