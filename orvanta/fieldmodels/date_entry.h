#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fieldmodels/calendar_date.h"

// The date of the field model as the navigator types it in the window.
namespace orvanta::fieldmodels {

// The date read, or the message that says what is wrong with the text.
struct TDateEntry {
    std::optional<TCalendarDate> date;
    std::string error;  // UTF-8; empty when `date` is set
};

// Reads "ДД.ММ.ГГГГ", the form the program prints dates in, or ISO's
// "ГГГГ-ММ-ДД". A text of neither form gets the format message; a day the
// calendar lacks ("30.02.2027", "2027-13-01") gets a message naming it and
// why; a year outside kFirstDateYear .. kLastDateYear says so.
TDateEntry ReadDateEntry(std::string_view text);

}  // namespace orvanta::fieldmodels
