#include "exports/openair_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exports/export_note.h"
#include "values/fixed_text.h"

namespace orvanta {

namespace {

constexpr double kMetresPerNauticalMile = 1852.0;

// Whole degrees, minutes and seconds of |deg|, the seconds rounded.
std::string DegreesMinutesSeconds(double deg, int degreeDigits) {
    const long total = std::lround(std::abs(deg) * 3600.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld:%02ld:%02ld", degreeDigits, total / 3600, (total / 60) % 60,
                  total % 60);
    return buffer;
}

bool HasLineBreak(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
}

std::string CentreRecord(const TLatLonDeg& centre) { return "V X=" + OpenAirCoordinates(centre) + "\n"; }

}  // namespace

std::string OpenAirCoordinates(const TLatLonDeg& p) {
    return DegreesMinutesSeconds(p.lat, 2) + (p.lat < 0.0 ? " S " : " N ") + DegreesMinutesSeconds(p.lon, 3) +
           (p.lon < 0.0 ? " W" : " E");
}

bool WriteOpenAir(const TWgs84Figure& figure, const TOpenAirHeader& header, std::string& text, TExportError& error) {
    if (figure.arcs.empty() && !figure.circleRadius_m) {
        error = {"В формате OpenAir записываются только границы (задачи 5 и 9)",
                 "OpenAir holds boundaries only (tasks 5 and 9)"};
        return false;
    }
    for (const std::string* field : {&header.airspaceClass, &header.name, &header.lowerLimit, &header.upperLimit}) {
        if (HasLineBreak(*field)) {
            error = {"Заголовок OpenAir не может содержать перевод строки",
                     "an OpenAir header text cannot hold a line break"};
            return false;
        }
    }
    std::string out;
    for (const std::string& line : ExportNoteLines(figure, false)) out += "* " + line + "\n";
    out += "AC " + header.airspaceClass + "\n";
    out += "AN " + header.name + "\n";
    out += "AL " + header.lowerLimit + "\n";
    out += "AH " + header.upperLimit + "\n";
    if (figure.circleRadius_m) {
        out += CentreRecord(figure.centre);
        out += "DC " + FixedText(*figure.circleRadius_m / kMetresPerNauticalMile, 5) + "\n";
        text = std::move(out);
        return true;
    }
    // Written clockwise: a boundary that runs the other way is taken from
    // its last arc back to its first, each arc from its end to its start.
    std::vector<TWgs84Arc> arcs = figure.arcs;
    const bool allCounterClockwise =
        std::all_of(arcs.begin(), arcs.end(), [](const TWgs84Arc& arc) { return !arc.clockwise; });
    if (allCounterClockwise) {
        std::reverse(arcs.begin(), arcs.end());
        for (TWgs84Arc& arc : arcs) {
            std::swap(arc.start, arc.end);
            arc.clockwise = true;
        }
    }
    bool clockwise = true;
    out += "V D=+\n";
    for (const TWgs84Arc& arc : arcs) {
        if (arc.clockwise != clockwise) {
            clockwise = arc.clockwise;
            out += clockwise ? "V D=+\n" : "V D=-\n";
        }
        out += CentreRecord(arc.centre);
        out += "DB " + OpenAirCoordinates(arc.start) + ", " + OpenAirCoordinates(arc.end) + "\n";
    }
    text = std::move(out);
    return true;
}

}  // namespace orvanta
