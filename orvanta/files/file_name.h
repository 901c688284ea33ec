#pragma once

#include <string>
#include <string_view>

namespace orvanta::files {

// The name of the file a UTF-8 path names, without its folders: what
// follows the last separator ('/'; on Windows '\\' too). The bytes are kept
// as they are, so that a Cyrillic name stays the same UTF-8 on every system.
std::string FileNameOfPath(std::string_view pathUtf8);

}  // namespace orvanta::files
