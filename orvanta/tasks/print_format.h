#pragma once

#include <string>

namespace orvanta {

// printf into a std::string, always as the "C" locale writes it (a decimal
// point, never a comma) whatever locale the process or the thread has. The
// format is always a literal of the program, never built from input; the
// compiler checks the arguments against it.
//
// Conversions: %d %i (int, with l or ll: long, long long), %u %x %X (the
// unsigned kinds), %c, %s, %f %F %e %E %g %G (double; l is allowed and
// ignored, as in printf) and %%; flags - + space 0; a width and a
// precision, either of them may be *. Anything else after a % is written
// out as it stands.
[[gnu::format(printf, 1, 2)]] std::string StrPrintf(const char* format, ...);

}  // namespace orvanta
