// The file calls on Windows: the wide-character (UTF-16) functions of the
// Windows API, so that any name, Cyrillic included, opens.
#include <windows.h>

#include <random>

#include "files/durable_write.h"
#include "files/system_file.h"

namespace orvanta::files {

namespace {

TFileStatus Failure(DWORD error) {
    const int code = static_cast<int>(error);
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH: return {TFileProblem::Missing, code};
        case ERROR_DIRECTORY: return {TFileProblem::Folder, code};
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: return {TFileProblem::NoPermission, code};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return {TFileProblem::NoSpace, code};
        default: return {TFileProblem::Failed, code};
    }
}

// The path as Windows takes it; false for a text that is not UTF-8.
bool WidePath(const std::string& utf8, std::wstring& wide) {
    wide.clear();
    if (utf8.empty()) return true;
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return false;
    wide.resize(static_cast<std::size_t>(length));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length) == length;
}

TFileStatus NotUtf8() { return {TFileProblem::Missing, ERROR_NO_UNICODE_TRANSLATION}; }

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A name that opens something other than a file on a disk: a device such
// as NUL or CON, or a pipe.
bool NamesDeviceOrPipe(const std::wstring& path) {
    const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool device = ::GetFileType(handle) != FILE_TYPE_DISK;
    ::CloseHandle(handle);
    return device;
}

// Writes all of `bytes` to the open file.
TFileStatus WriteAll(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() < (1u << 30) ? static_cast<DWORD>(bytes.size()) : (1u << 30);
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return Failure(::GetLastError());
        bytes.remove_prefix(written);
    }
    return {};
}

TFileStatus WriteStraight(const std::wstring& path, std::string_view bytes) {
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Failure(::GetLastError());
    const TFileStatus status = WriteAll(handle, bytes);
    ::CloseHandle(handle);
    return status;
}

// Creates a new temporary file beside the target: its handle, or
// INVALID_HANDLE_VALUE with `status` set.
HANDLE CreateTemporary(const std::string& targetUtf8, std::wstring& temporary, TFileStatus& status) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint64_t number = (std::uint64_t{random()} << 32) ^ random();
        if (!WidePath(system::TemporaryPathBeside(targetUtf8, number), temporary)) {
            status = NotUtf8();
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE handle =
            ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return handle;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            status = Failure(error);
            return INVALID_HANDLE_VALUE;
        }
    }
    status = Failure(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

TFileStatus WriteFileDurably(const std::string& pathUtf8, std::string_view bytes) {
    std::wstring target;
    if (!WidePath(pathUtf8, target)) return NotUtf8();
    if (IsFolder(target)) return {TFileProblem::Folder, ERROR_DIRECTORY};
    if (NamesDeviceOrPipe(target)) return WriteStraight(target, bytes);

    TFileStatus status;
    std::wstring temporary;
    const HANDLE handle = CreateTemporary(pathUtf8, temporary, status);
    if (handle == INVALID_HANDLE_VALUE) return status;
    status = WriteAll(handle, bytes);
    if (status.Ok() && !::FlushFileBuffers(handle)) status = Failure(::GetLastError());
    if (!::CloseHandle(handle) && status.Ok()) status = Failure(::GetLastError());
    if (status.Ok() &&
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        status = Failure(::GetLastError());
    }
    if (!status.Ok()) ::DeleteFileW(temporary.c_str());
    return status;
}

namespace system {

TFileStatus OpenForReading(const std::string& pathUtf8, std::intptr_t& handle) {
    std::wstring path;
    if (!WidePath(pathUtf8, path)) return NotUtf8();
    // A folder opens only with backup semantics, and then as a folder: say
    // so rather than "access denied".
    if (IsFolder(path)) return {TFileProblem::Folder, ERROR_DIRECTORY};
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failure(::GetLastError());
    // A device (CON, NUL, COM1) or a pipe opens without waiting but is
    // never read.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return {TFileProblem::NotRegularFile, 0};
    }
    handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

TFileStatus ReadSome(std::intptr_t handle, char* buffer, std::size_t size, std::size_t& count) {
    count = 0;
    const DWORD chunk = size < (1u << 30) ? static_cast<DWORD>(size) : (1u << 30);
    DWORD got = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle), buffer, chunk, &got, nullptr)) return Failure(::GetLastError());
    count = got;
    return {};
}

void Close(std::intptr_t handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }

}  // namespace system

}  // namespace orvanta::files
