#include "cli/terminal_output.h"

#include <string>
#include <string_view>

#include "cli/log_colours.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

TTerminalOutput::TTerminalOutput(TOutputMode mode) : mode_(mode) {}

void TTerminalOutput::ClearResults() {
    log_.clear();
    results_.clear();
}

void TTerminalOutput::AppendResult(const TLogEntry& entry) { log_.push_back(entry); }

void TTerminalOutput::RecordResult(const TResultField& field) { results_.push_back(field); }

bool TTerminalOutput::WantsLog() const { return mode_ == TOutputMode::Log; }
bool TTerminalOutput::WantsTexts() const { return mode_ != TOutputMode::Csv; }

void TTerminalOutput::PrintLog(std::ostream& out, bool colours) const {
    bool lineOpen = false;
    for (const TLogEntry& entry : log_) {
        const std::string start = colours ? AnsiStart(entry) : std::string();
        // A piece may hold line ends of its own (the two-line heading note).
        std::string_view rest(entry.text);
        for (auto cut = rest.find(kLineEnd); cut != std::string_view::npos; cut = rest.find(kLineEnd)) {
            out << start << rest.substr(0, cut);
            EndLine(out, colours);
            lineOpen = false;
            rest.remove_prefix(cut + kLineEnd.size());
        }
        out << start << rest;
        lineOpen = lineOpen || !rest.empty();
        if (entry.lineEnd) {
            EndLine(out, colours);
            lineOpen = false;
        }
    }
    // A log whose last piece has no line end still ends its line on a terminal.
    if (lineOpen) EndLine(out, colours);
}

}  // namespace orvanta::cli
