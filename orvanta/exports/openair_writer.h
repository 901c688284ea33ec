#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exports/export_error.h"
#include "exports/wgs84_figure.h"

// OpenAir, the airspace text format of gliding and paragliding instruments.
namespace orvanta {

// The header records of one airspace.
struct TOpenAirHeader {
    std::string airspaceClass = "R";        // AC: R restricted, Q danger, P prohibited, A..G, CTR, ...
    std::string name = "ORVANTA BOUNDARY";  // AN
    std::string lowerLimit = "SFC";         // AL
    std::string upperLimit = "UNL";         // AH
};

// Longest header text (characters): instruments and map programs keep an
// airspace's name in a short field, and a longer text is more likely a
// mistake than a name.
inline constexpr std::size_t kLongestOpenAirText = 100;

// What a reader would not take as meant: a class none of OpenAir's
// (R, Q, P, A..G, GP, CTR, W, TMZ, RMZ, in capitals). Written all the same.
std::vector<TExportError> OpenAirHeaderWarnings(const TOpenAirHeader& header);

// "DD:MM:SS N DDD:MM:SS E", rounded to the whole second.
std::string OpenAirCoordinates(const TLatLonDeg& p);

// The airspace of a boundary figure: comments naming the datum and any
// transformation, the four header records, then a circle as "V X=" and
// "DC" (radius in nautical miles), or the arcs as "V X=" and "DB" from end
// to end, written clockwise after "V D=+" (a boundary that runs
// counter-clockwise is written the other way round, arc for arc). A circle
// round a pole is written as any other; arcs round a pole are refused (a
// reader joins them on a plane, which no plane round a pole is). Fails for
// a figure without a boundary and for header texts with a control character
// (a line break, a tab) or longer than kLongestOpenAirText characters.
bool WriteOpenAir(const TWgs84Figure& figure, const TOpenAirHeader& header, std::string& text, TExportError& error);

}  // namespace orvanta
