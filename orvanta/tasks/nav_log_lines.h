#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tasks/log_looks.h"
#include "tasks/results_log.h"

namespace orvanta {

// The log's pieces of one navigator's computation, written line by line in
// the looks of the results log; the window's dialog and orvanta-calc's
// navigator subcommands write their logs with it.
class TNavLogLines {
public:
    // "* Результаты :" and the like: silver italic.
    TNavLogLines& Head(std::string text) {
        pieces_.push_back(SectionHead(std::move(text)));
        return *this;
    }
    // A yellow note line: the field model's year or name.
    TNavLogLines& Note(std::string text) {
        pieces_.push_back(HeadingNote(std::move(text)));
        return *this;
    }
    // One line of labels and values, "  УВ 30.0°  УС +6.0°": each label
    // white bold after two spaces, each value aqua; the line ends after
    // its last value. A pair with an empty label continues the value before.
    TNavLogLines& Line(const std::vector<std::pair<std::string, std::string>>& pairs) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [label, value] = pairs[i];
            if (!label.empty()) pieces_.push_back(LabelPiece("  " + label + " "));
            pieces_.push_back(ValuePiece(value, i + 1 == pairs.size()));
        }
        return *this;
    }

    const std::vector<TLogEntry>& Pieces() const { return pieces_; }
    std::vector<TLogEntry> Take() { return std::move(pieces_); }

private:
    std::vector<TLogEntry> pieces_;
};

}  // namespace orvanta
