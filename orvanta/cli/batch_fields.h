#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "tasks/run_inputs.h"

// The lines of a batch file: one case a line, the task's inputs in the order
// the window shows its fields (point 1, point 2, the angle rows A and a, the
// distance rows), separated by commas, tabs or spaces, or by semicolons as
// spreadsheets write them where the comma is the decimal sign.
namespace orvanta::cli {

// An input of one case.
enum class TBatchField { Lat1, Lon1, Lat2, Lon2, Azimuth, Angle, Distance, Distance2 };

// The inputs of a task (1..10), in the window's order from top to bottom.
std::vector<TBatchField> BatchFields(int task);

// What a field is called in messages.
struct TFieldName {
    const char* russian;
    const char* english;
};
TFieldName BatchFieldName(TBatchField field);

// Why a line was refused: the field (counted from 1; 0 when the line as a
// whole is at fault), its name and the reason, in Russian.
struct TLineFault {
    std::size_t fieldNumber = 0;
    std::string fieldName;
    std::string reason;
};

// Blank lines and lines whose first non-blank character is '#' hold no case.
bool IsSkippedBatchLine(std::string_view line);

// Whether the first non-blank character of `line` is '#': enough to know
// a comment by the start of a line too long to read whole.
bool IsCommentStart(std::string_view line);

// Splits a line into fields. A separator is a run of spaces and tabs with at
// most one comma in it; two commas in a row leave an empty field between
// them. A line with a ';' outside quotes is split at its semicolons only
// (blanks round a field dropped, blanks inside kept), and a comma in its
// fields is the decimal sign: "55 45,50с; 037 37,00в" holds "55 45.50с" and
// "037 37.00в". A field in double quotes may hold separators; "" inside
// quotes is one quote. A carriage return at the end (CR LF files) is
// dropped. Fails, naming the field, on a quote left open or text glued to
// a closing quote.
bool SplitBatchLine(std::string_view line, std::vector<std::string>& fields, TLineFault& fault);

// Puts the fields of one case into the entries of `inputs` (the texts and
// the hemispheres, as --point1 and the other options would give them) for
// the task of `inputs`; the task, the settings and the choices of the
// command line stay as they are. Fails, naming the field, when fields are
// missing or left over, empty, or longer than the window's edit.
bool ApplyBatchFields(const std::vector<std::string>& fields, TRunInputs& inputs, TLineFault& fault);

}  // namespace orvanta::cli
