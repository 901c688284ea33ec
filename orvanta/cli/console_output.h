#pragma once

#include <string>
#include <vector>

#include "files/file_status.h"

// What orvanta-calc needs from the terminal or pipe it writes to, the same
// on Linux and on Windows: the arguments in UTF-8, UTF-8 text shown as such,
// "\n" written as "\n", and whether colours can be used.
namespace orvanta::cli {

// The arguments after the program name, in UTF-8. On Windows they are read
// from the wide command line, so that Cyrillic arguments arrive whatever
// the system's code page; elsewhere they are argv as given.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and error prepared for the run, while this object lives:
// on Windows both write bytes as they are (no "\r" added before "\n", so a
// pipe gets what it gets on Linux), and a console window shows UTF-8; its
// previous code page is given back at the end, as the console belongs to the
// shell as well. Nothing to do elsewhere.
class TStandardStreams {
public:
    TStandardStreams();
    ~TStandardStreams();
    TStandardStreams(const TStandardStreams&) = delete;
    TStandardStreams& operator=(const TStandardStreams&) = delete;

private:
    unsigned int previousCodePage_ = 0;  // 0: the console's code page was not changed
};

// True when standard output is a terminal that shows the colour escape
// sequences (on Windows: a console with virtual terminal processing on,
// which this turns on).
bool StdoutShowsColours();

// Flushes standard output: None when all that was written to it arrived,
// else why not (NoSpace for a full disk, Failed for any other error).
files::TFileProblem FlushStandardOutput();

// What keeps standard input from being read as a file of lines: Folder
// when it is a folder (`< dir` in a shell), else None.
files::TFileProblem StandardInputProblem();

}  // namespace orvanta::cli
