#pragma once

#include <istream>
#include <ostream>

#include "cli/case_output.h"
#include "cli/cli_options.h"

// A batch run: one case a line, each run as a click of "Вычислить" with the
// line's inputs and the command line's settings, its answer written at once.
namespace orvanta::cli {

// Longest line taken (bytes); a longer one fails as a case of its own,
// unless it is a comment.
inline constexpr std::size_t kMaxBatchLineBytes = 4096;

struct TBatchTotals {
    long cases = 0;             // lines that held a case
    long failed = 0;            // of them, the cases that did not complete
    bool readFailed = false;    // the input ended with a read error (the cases before it were run)
    bool outputFailed = false;  // `out` failed; the run stopped there
};

// Reads `in` line by line, runs every case and writes its answer in the
// output the options ask for to `out`, in the order of the lines; a failed
// case also gets a line on `err` naming its line number (from 1, blank and
// comment lines counted) and, when known, its field. Cases run on
// options.threads threads, a block of lines each at a time; memory stays
// bounded by one block a thread whatever the length of the input.
// A UTF-8 byte order mark before the first line (as Windows editors write
// one) is no part of that line. From the first line that is not UTF-8 on,
// the input is read as code page 1251, with a note on `err`. A read error
// of `in` (a bad stream) ends the run as its end would, a line it cut
// short untried, and is told in readFailed; a write error of `out` stops
// the run at once.
TBatchTotals RunBatch(std::istream& in, const TCliOptions& options, std::ostream& out, std::ostream& err);

// Whether `in` starts with the byte order mark of UTF-16 (or UTF-32) text,
// which no UTF-8 text starts with: such a batch is refused as a whole. Reads
// nothing.
bool StartsWithUtf16Mark(std::istream& in);

}  // namespace orvanta::cli
