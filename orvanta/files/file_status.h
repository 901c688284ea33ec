#pragma once

#include <string_view>

namespace orvanta::files {

// Why a file could not be opened, read or written.
enum class TFileProblem {
    None,            // no problem: the operation was done
    Missing,         // the file, or the folder it should be in, does not exist
    Folder,          // the path names a folder
    NotRegularFile,  // a FIFO, a device or a socket, never read
    NoPermission,    // access denied, or a read-only file system
    NoSpace,         // the file system (or the user's quota) is full
    TooLarge,        // longer than the reader takes
    Failed,          // any other failure of the system
};

// The outcome of a file operation: its problem and the system's error code
// (errno; GetLastError() on Windows; 0 where the check was the program's own).
struct TFileStatus {
    TFileProblem problem = TFileProblem::None;
    int systemError = 0;

    bool Ok() const { return problem == TFileProblem::None; }
};

// The problem in the program's words, for messages: Russian («нет места на
// диске») and English ("no space left on the device"); empty for None.
std::string_view RussianReason(TFileProblem problem);
std::string_view EnglishReason(TFileProblem problem);

}  // namespace orvanta::files
