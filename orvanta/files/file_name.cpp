#include "files/file_name.h"

namespace orvanta::files {

std::string FileNameOfPath(std::string_view pathUtf8) {
#ifdef _WIN32
    constexpr std::string_view kSeparators = "/\\";
#else
    constexpr std::string_view kSeparators = "/";
#endif
    const std::size_t last = pathUtf8.find_last_of(kSeparators);
    return std::string(last == std::string_view::npos ? pathUtf8 : pathUtf8.substr(last + 1));
}

}  // namespace orvanta::files
