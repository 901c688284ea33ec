#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "tasks/log_looks.h"
#include "tasks/results_log.h"

// The log's colours on a terminal: each piece in its colour and style on the
// log's navy, as the window shows it. orvanta-calc's task logs and the
// navigator's logs share them.
namespace orvanta::cli {

// The SGR sequence for a log piece: its colour and style on the log's navy.
inline std::string AnsiStart(const TLogEntry& entry) {
    char sequence[64];
    std::snprintf(sequence, sizeof sequence, "\x1b[0;48;2;%d;%d;%d;38;2;%d;%d;%d%s%sm", kNavy.r, kNavy.g, kNavy.b,
                  entry.colour.r, entry.colour.g, entry.colour.b, (entry.style & kStyleBold) != 0 ? ";1" : "",
                  (entry.style & kStyleItalic) != 0 ? ";3" : "");
    return sequence;
}

// Ends a line: with colours the navy runs to the right edge first.
inline void EndLine(std::ostream& out, bool colours) {
    if (colours) out << "\x1b[K\x1b[0m";
    out << '\n';
}

}  // namespace orvanta::cli
