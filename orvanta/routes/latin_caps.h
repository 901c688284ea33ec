#pragma once

#include <string>
#include <string_view>

// Names in the capital Latin letters and digits some formats allow (a
// Garmin identifier, comment or route name): Russian letters
// transliterated as passports have them (ICAO Doc 9303: Ж ZH, Х KH, Ц TS,
// Щ SHCH, Ъ IE, Ю IU, Я IA, Ь dropped), Latin letters raised, digits kept,
// everything else dropped.
namespace orvanta::routes {

// The name in capitals and digits; blanks and '/' kept when `keepBlanks`
// (runs of blanks shortened to one), dropped otherwise.
std::string LatinCaps(std::string_view name, bool keepBlanks);

}  // namespace orvanta::routes
