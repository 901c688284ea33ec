#pragma once

#include <string>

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

// "DD:MM:SS N DDD:MM:SS E", rounded to the whole second.
std::string OpenAirCoordinates(const TLatLonDeg& p);

// The airspace of a boundary figure: comments naming the datum and any
// transformation, the four header records, then a circle as "V X=" and
// "DC" (radius in nautical miles), or the arcs as "V X=" and "DB" from end
// to end, written clockwise after "V D=+" (a boundary that runs
// counter-clockwise is written the other way round, arc for arc). Fails for
// a figure without a boundary and for header texts that hold a line break.
bool WriteOpenAir(const TWgs84Figure& figure, const TOpenAirHeader& header, std::string& text, TExportError& error);

}  // namespace orvanta
