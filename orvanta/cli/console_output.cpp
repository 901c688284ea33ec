#include "cli/console_output.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
// windows.h first: shellapi.h builds on its types.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <iostream>

namespace orvanta::cli {

#ifdef _WIN32

namespace {

std::string Utf8FromWide(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size) - 1);
    return text;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

TStandardStreams::TStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)) || IsConsole(GetStdHandle(STD_ERROR_HANDLE))) {
        const UINT current = GetConsoleOutputCP();
        if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) previousCodePage_ = current;
    }
}

TStandardStreams::~TStandardStreams() {
    if (previousCodePage_ == 0) return;
    // What is still buffered is written in UTF-8 too.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(previousCodePage_);
}

files::TFileProblem StandardInputProblem() { return files::TFileProblem::None; }

bool StdoutShowsColours() {
    if (_isatty(_fileno(stdout)) == 0) return false;
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!IsConsole(handle) || GetConsoleMode(handle, &mode) == 0) return false;
    if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

TStandardStreams::TStandardStreams() = default;
TStandardStreams::~TStandardStreams() = default;

bool StdoutShowsColours() { return ::isatty(STDOUT_FILENO) != 0; }

files::TFileProblem StandardInputProblem() {
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) == 0 && S_ISDIR(status.st_mode)) return files::TFileProblem::Folder;
    return files::TFileProblem::None;
}

#endif

files::TFileProblem FlushStandardOutput() {
    std::cout.flush();
    if (std::cout) return files::TFileProblem::None;
    // A stream that failed writes nothing more, so errno is still that of
    // the write that failed unless a later call of the system failed too.
    return errno == ENOSPC ? files::TFileProblem::NoSpace : files::TFileProblem::Failed;
}

}  // namespace orvanta::cli
