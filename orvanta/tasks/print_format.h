#pragma once

#include <string>

namespace orvanta {

// printf into a std::string. The format is always a literal of the program,
// never built from input; the compiler checks the arguments against it.
[[gnu::format(printf, 1, 2)]] std::string StrPrintf(const char* format, ...);

}  // namespace orvanta
