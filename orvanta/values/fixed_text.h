#pragma once

#include <cstddef>
#include <string>

// Number texts that never depend on the process locale: the window's
// toolkit switches the C locale to the user's (which may write "45,50"),
// so printf-style conversions are not used for printed values.
namespace orvanta {

// The value with the given decimals, as "%.Nf" prints it in the "C"
// locale (exact decimal value of the double, ties to even). Finite values.
std::string FixedText(double value, int decimals);

// The shortest text that reads back as the same double ("0.1", "-2.5",
// "1e+20"), as std::to_chars writes it. Finite values.
std::string ShortestText(double value);

// The text with '0' added in front up to the given width in characters.
std::string ZeroPadded(std::string text, std::size_t width);

// The value rounded to the given decimals as FixedText prints it, read
// back as a number, so a carry into the next unit happens here.
double RoundAsPrinted(double value, int decimals);

}  // namespace orvanta
