#pragma once

// The few calls of the operating system behind TInputFile and
// WriteFileDurably; one source file a system implements them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/file_status.h"

namespace orvanta::files::system {

// Opens the regular file at `pathUtf8` for reading into `handle`; anything
// else is refused without waiting (see TInputFile).
TFileStatus OpenForReading(const std::string& pathUtf8, std::intptr_t& handle);

// Reads up to `size` bytes: the number read (0 at the end), or a failure.
TFileStatus ReadSome(std::intptr_t handle, char* buffer, std::size_t size, std::size_t& count);

void Close(std::intptr_t handle);

// The path of a temporary file beside `targetUtf8`, in its folder: a hidden
// name made of (the start of) the target's name and `number` in hex, so that
// one left by a crash shows what it was for.
std::string TemporaryPathBeside(const std::string& targetUtf8, std::uint64_t number);

}  // namespace orvanta::files::system
