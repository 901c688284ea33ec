#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

#include "files/file_status.h"

namespace orvanta::files {

// A regular file open for reading, named by a UTF-8 path on every system
// (Windows receives the path as UTF-16, so Cyrillic names open there too).
// Only a regular file is read: a folder, a FIFO, a device or a socket is
// refused with its own problem, and opening one never waits for a writer or
// a device.
class TInputFile : private std::streambuf {
public:
    TInputFile();
    ~TInputFile() override;
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    // Opens the file at `pathUtf8` (closing one open before); a refusal
    // leaves the object closed and is also kept as Status().
    TFileStatus Open(const std::string& pathUtf8);

    // Reads up to `size` bytes into `buffer`: the number read, 0 at the end
    // of the file, when closed or after a read error (Status() tells them
    // apart).
    std::size_t Read(char* buffer, std::size_t size);

    // The open file as a stream, reading through Read. A read error ends the
    // stream with its badbit set (what it read last may be a line cut short);
    // Status() says why.
    std::istream& Stream() { return stream_; }

    // The first problem of Open or of a read; Ok while all went well.
    const TFileStatus& Status() const { return status_; }

    void Close();

private:
    int_type underflow() override;

    // The system's handle of the open file (a descriptor, or a Windows
    // HANDLE), kClosed when none is open.
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;
    TFileStatus status_;
    char buffer_[1 << 16];
    std::istream stream_;
};

// Reads the whole regular file at `pathUtf8` into `bytes`; a file longer
// than `largestBytes` is refused as TooLarge (and `bytes` left partial).
TFileStatus ReadWholeFile(const std::string& pathUtf8, std::size_t largestBytes, std::string& bytes);

}  // namespace orvanta::files
