#include "cli/batch_run.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_fields.h"
#include "cli/option_inputs.h"
#include "cli/side_by_side.h"
#include "cli/stop_reason.h"
#include "cli/terminal_output.h"
#include "tasks/calc_run.h"
#include "values/text_utf8.h"

namespace orvanta::cli {
namespace {

// The UTF-8 encoding of U+FEFF, the byte order mark.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Lines a worker takes at a time: large enough that starting the workers
// costs nothing, small enough that a round stays a few hundred kilobytes.
constexpr std::size_t kLinesPerBlock = 512;

enum class TLineRead { Line, TooLong, End };

// The next line without its line end, at most kMaxBatchLineBytes long; of a
// longer line, `line` holds the start and the rest is skipped. A read error
// ends the input (the stream is bad then), a line it cut short included.
TLineRead ReadLine(std::istream& in, std::array<char, kMaxBatchLineBytes + 2>& buffer, std::string_view& line) {
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize got = in.gcount();
    if (in.bad() || (got == 0 && in.eof())) return TLineRead::End;
    if (in.fail() && !in.eof()) {
        // The buffer filled before a line end: skip to it.
        line = std::string_view(buffer.data(), static_cast<std::size_t>(got));
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return in.bad() ? TLineRead::End : TLineRead::TooLong;
    }
    // gcount counts the line end that getline took out.
    const bool endedByNewline = !in.eof();
    line = std::string_view(buffer.data(), static_cast<std::size_t>(got) - (endedByNewline ? 1 : 0));
    if (in.eof()) in.clear(std::ios::eofbit);
    return TLineRead::Line;
}

std::optional<TBatchField> FieldOfEdit(TEditId edit) {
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

// The failure of a run that stopped, with the field its message is about.
TCaseFailure RunFailure(const TRunResult& result, int task) {
    TCaseFailure failure;
    failure.reason = StopReason(result);
    if (!result.failure || !result.failure->field) return failure;
    const std::optional<TBatchField> field = FieldOfEdit(*result.failure->field);
    const std::vector<TBatchField> fields = BatchFields(task);
    for (std::size_t k = 0; field && k < fields.size(); ++k) {
        if (fields[k] == *field) {
            failure.fieldNumber = k + 1;
            failure.fieldName = BatchFieldName(*field).russian;
        }
    }
    return failure;
}

// A case as read: its line number and text, or the mark of a line too long.
struct TBatchCase {
    long lineNumber = 0;
    bool tooLong = false;
    std::string text;
};

// Runs blocks of cases with inputs and an output of its own and keeps their
// answers until they are written in the order of the lines.
class TCaseWorker {
public:
    explicit TCaseWorker(const TCliOptions& options)
        : task_(options.task),
          inputs_(RunInputsOf(options)),
          runOutput_(options.output),
          caseOutput_(MakeCaseOutput(options)) {}
    TCaseWorker(const TCaseWorker&) = delete;
    TCaseWorker& operator=(const TCaseWorker&) = delete;

    void Run(const std::vector<TBatchCase>& block) {
        out_.str({});
        err_.str({});
        failed_ = 0;
        for (const TBatchCase& c : block) RunCase(c);
    }
    void WriteAnswers(std::ostream& out, std::ostream& err) const {
        out << out_.view();
        err << err_.view();
    }
    long Failed() const { return failed_; }

private:
    // Each line gives every entry its task reads: nothing of the line
    // before is left in `inputs_` that the run could read.
    void RunCase(const TBatchCase& c) {
        runOutput_.ClearResults();
        TLineFault refused;
        if (c.tooLong) {
            Fail(c.lineNumber, {std::nullopt, {}, "строка длиннее " + std::to_string(kMaxBatchLineBytes) + " байт"});
        } else if (!SplitBatchLine(c.text, fields_, refused) || !ApplyBatchFields(fields_, inputs_, refused)) {
            TCaseFailure failure{std::nullopt, refused.fieldName, refused.reason};
            if (refused.fieldNumber > 0) failure.fieldNumber = refused.fieldNumber;
            Fail(c.lineNumber, failure);
        } else if (const TRunResult result = RunCalculation(inputs_, runOutput_);
                   result.outcome == TRunOutcome::Completed) {
            caseOutput_->Completed(out_, c.lineNumber, runOutput_, {});
        } else {
            Fail(c.lineNumber, RunFailure(result, task_));
        }
    }
    void Fail(long lineNumber, const TCaseFailure& failure) {
        ++failed_;
        caseOutput_->Failed(out_, lineNumber, runOutput_, failure);
        err_ << "orvanta-calc: строка " << lineNumber << ", " << FailureText(failure) << "\n";
    }

    int task_;
    TRunInputs inputs_;
    TTerminalOutput runOutput_;
    std::unique_ptr<TCaseOutput> caseOutput_;
    std::vector<std::string> fields_;
    std::ostringstream out_;
    std::ostringstream err_;
    long failed_ = 0;
};

// Whether `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text) {
    std::string again;
    for (const char32_t c : DecodeUtf8(text)) again += EncodeUtf8(c);
    return again == text;
}

// Reads the lines of a batch into blocks of cases: numbers them, drops the
// byte order mark, skips blank and comment lines (a comment whatever its
// length), and reads the input as code page 1251 from its first line that
// is not UTF-8 on (a spreadsheet's CSV saved on a Russian Windows), saying
// so once on `err`.
class TBatchReader {
public:
    TBatchReader(std::istream& in, std::ostream& err) : in_(in), err_(err) {}

    // Reads the next block of cases; false when the input has no more lines.
    bool ReadBlock(std::vector<TBatchCase>& block) {
        block.clear();
        while (block.size() < kLinesPerBlock) {
            std::string_view line;
            const TLineRead read = ReadLine(in_, buffer_, line);
            if (read == TLineRead::End) return !block.empty();
            ++lineNumber_;
            if (lineNumber_ == 1 && line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
            if (read == TLineRead::TooLong ? IsCommentStart(line) : IsSkippedBatchLine(line)) continue;
            TBatchCase c{lineNumber_, read == TLineRead::TooLong, {}};
            if (!c.tooLong) c.text = Utf8Text(line);
            block.push_back(std::move(c));
        }
        return true;
    }

private:
    std::string Utf8Text(std::string_view line) {
        if (!cp1251_ && IsUtf8(line)) return std::string(line);
        if (!cp1251_) {
            cp1251_ = true;
            const std::string number = std::to_string(lineNumber_);
            err_ << "orvanta-calc: строка " << number << " не в UTF-8: она и следующие читаются в кодировке CP1251\n"
                 << "orvanta-calc: line " << number << " is not UTF-8: it and the lines after it are read as CP1251\n";
        }
        return Cp1251ToUtf8(line);
    }

    std::istream& in_;
    std::ostream& err_;
    std::array<char, kMaxBatchLineBytes + 2> buffer_{};
    long lineNumber_ = 0;
    bool cp1251_ = false;
};

}  // namespace

bool StartsWithUtf16Mark(std::istream& in) {
    // Both orders of the mark start with 0xFF or 0xFE, bytes that UTF-8 never uses.
    const std::istream::int_type first = in.peek();
    return first == 0xFF || first == 0xFE;
}

TBatchTotals RunBatch(std::istream& in, const TCliOptions& options, std::ostream& out, std::ostream& err) {
    const int workerCount = std::max(1, options.threads);
    std::vector<std::unique_ptr<TCaseWorker>> workers;
    for (int k = 0; k < workerCount; ++k) workers.push_back(std::make_unique<TCaseWorker>(options));
    std::vector<std::vector<TBatchCase>> blocks(static_cast<std::size_t>(workerCount));

    MakeCaseOutput(options)->Begin(out);
    TBatchTotals totals;
    TBatchReader reader(in, err);
    bool more = true;
    while (more) {
        // A round: one block for each worker, run side by side, answered in order.
        std::size_t filled = 0;
        while (filled < blocks.size() && (more = reader.ReadBlock(blocks[filled]))) ++filled;
        std::vector<std::function<void()>> jobs;
        for (std::size_t k = 0; k < filled; ++k) jobs.emplace_back([&, k] { workers[k]->Run(blocks[k]); });
        RunSideBySide(jobs);
        for (std::size_t k = 0; k < filled; ++k) {
            workers[k]->WriteAnswers(out, err);
            totals.cases += static_cast<long>(blocks[k].size());
            totals.failed += workers[k]->Failed();
        }
        // Answers that cannot be written end the run: the rest would be lost too.
        if (!out) {
            totals.outputFailed = true;
            break;
        }
    }
    totals.readFailed = in.bad();
    return totals;
}

}  // namespace orvanta::cli
