#include <cstdio>

#include "files/system_file.h"

namespace orvanta::files::system {

namespace {

// Longest part of the target's name kept in the temporary name (bytes), so
// that the temporary name stays within the systems' limits.
constexpr std::size_t kKeptNameBytes = 64;

bool IsFolderSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

}  // namespace

std::string TemporaryPathBeside(const std::string& targetUtf8, std::uint64_t number) {
    std::size_t nameStart = targetUtf8.size();
    while (nameStart > 0 && !IsFolderSeparator(targetUtf8[nameStart - 1])) --nameStart;
    std::string name = targetUtf8.substr(nameStart);
    if (name.size() > kKeptNameBytes) {
        std::size_t cut = kKeptNameBytes;
        // Not inside a UTF-8 sequence: back to the first byte of a character.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(number));
    return targetUtf8.substr(0, nameStart) + "." + name + suffix;
}

}  // namespace orvanta::files::system
