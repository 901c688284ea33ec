#include "tasks/print_format.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>

namespace orvanta {
namespace {

// The "C" locale, made once and never changed. The window's toolkit sets the
// process locale to the user's, which may write "9,5"; the log always reads "9.5".
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

}  // namespace

std::string StrPrintf(const char* format, ...) {
    const locale_t previous = uselocale(ClassicLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // Log pieces are short: one pass into a buffer on the stack, a second
    // one only for a longer text.
    char buffer[256];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    uselocale(previous);
    return text;
}

}  // namespace orvanta
