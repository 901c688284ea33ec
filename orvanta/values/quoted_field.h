#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// Reads the field in double quotes that starts at text[i] (the opening
// quote) up to its closing quote, as CSV files write it: "" inside stands
// for one quote. Leaves i after the closing quote and the field's text in
// `field`; false when the quote is never closed.
inline bool ReadQuotedField(std::string_view text, std::size_t& i, std::string& field) {
    ++i;
    while (i < text.size()) {
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                i += 2;
                continue;
            }
            ++i;
            return true;
        }
        field += text[i++];
    }
    return false;
}

}  // namespace orvanta
