#pragma once

#include <string>

#include "exports/datum_shift.h"

// Small text pieces shared by the GeoJSON and KML writers.
namespace orvanta {

// `text` as a JSON string with its quotes: quote, backslash and control
// characters escaped, UTF-8 kept as it is.
std::string JsonString(const std::string& text);

// `text` with &, <, >, " and ' written as XML entities.
std::string XmlEscaped(const std::string& text);

// Longitude and latitude of `p` with seven decimals joined by `separator`
// ("37.6173000,55.7558000").
std::string LonLatText(const TLatLonDeg& p, const char* separator);

}  // namespace orvanta
