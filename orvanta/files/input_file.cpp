#include "files/input_file.h"

#include "files/system_file.h"

namespace orvanta::files {

TInputFile::TInputFile() : stream_(this) {}

TInputFile::~TInputFile() { Close(); }

TFileStatus TInputFile::Open(const std::string& pathUtf8) {
    Close();
    stream_.clear();
    setg(buffer_, buffer_, buffer_);
    status_ = system::OpenForReading(pathUtf8, handle_);
    if (!status_.Ok()) handle_ = kClosed;
    return status_;
}

std::size_t TInputFile::Read(char* buffer, std::size_t size) {
    if (handle_ == kClosed || !status_.Ok() || size == 0) return 0;
    std::size_t count = 0;
    status_ = system::ReadSome(handle_, buffer, size, count);
    return status_.Ok() ? count : 0;
}

TInputFile::int_type TInputFile::underflow() {
    const std::size_t count = Read(buffer_, sizeof buffer_);
    if (count == 0) {
        // A read error is no end of the file: the stream goes bad, so that a
        // reader does not take a line it cut short for a whole one.
        if (!status_.Ok()) stream_.setstate(std::ios::badbit);
        return traits_type::eof();
    }
    setg(buffer_, buffer_, buffer_ + count);
    return traits_type::to_int_type(buffer_[0]);
}

void TInputFile::Close() {
    if (handle_ != kClosed) system::Close(handle_);
    handle_ = kClosed;
}

TFileStatus ReadWholeFile(const std::string& pathUtf8, std::size_t largestBytes, std::string& bytes) {
    bytes.clear();
    TInputFile file;
    if (!file.Open(pathUtf8).Ok()) return file.Status();
    char chunk[1 << 16];
    while (const std::size_t count = file.Read(chunk, sizeof chunk)) {
        if (count > largestBytes - bytes.size()) return {TFileProblem::TooLarge, 0};
        bytes.append(chunk, count);
    }
    return file.Status();
}

}  // namespace orvanta::files
