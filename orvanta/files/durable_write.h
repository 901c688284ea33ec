#pragma once

#include <string>
#include <string_view>

#include "files/file_status.h"

namespace orvanta::files {

// Writes `bytes` as the whole new content of the file at `pathUtf8` (a UTF-8
// path on every system) so that the file holds either its old content or
// all of the new one, whatever fails and even if the machine stops midway:
// the bytes go to a new temporary file in the same folder, are flushed to
// the disk, and the temporary file then replaces the target in one rename.
// On any failure the old file stays as it was, a new one is not created
// and no temporary file is left behind.
//
// A replaced file keeps its permissions; a link is followed to the file it
// names; a folder is refused. A target that exists and is not a regular
// file (a device such as /dev/null, a FIFO) cannot be replaced and is
// written straight through.
TFileStatus WriteFileDurably(const std::string& pathUtf8, std::string_view bytes);

}  // namespace orvanta::files
