#pragma once

#include <string>
#include <string_view>

#include "tasks/result_fields.h"
#include "tasks/run_output.h"

// Short ways for the run's steps to hand a result to its output beside the log.
namespace orvanta {

inline void RecordNumber(TRunOutput& output, std::string_view name, double value) {
    output.RecordResult({name, value, {}, false, false});
}

// A number that depends on a declination: undefined where the declination
// is (`defined` false), its value kept all the same.
inline void RecordDeclinationNumber(TRunOutput& output, std::string_view name, double value, bool defined) {
    output.RecordResult({name, value, {}, false, !defined});
}

inline void RecordText(TRunOutput& output, std::string_view name, std::string text) {
    output.RecordResult({name, 0.0, std::move(text), true, false});
}

// A point's five fields: latitude and longitude in signed degrees, its
// texts and its declination (degrees), undefined near a magnetic pole
// (`declDefined` false).
inline void RecordPoint(TRunOutput& output, const TPointFieldNames& names, double latDeg, double lonDeg,
                        const std::string& latText, const std::string& lonText, double declDeg, bool declDefined) {
    RecordNumber(output, names.latDeg, latDeg);
    RecordNumber(output, names.lonDeg, lonDeg);
    RecordText(output, names.latText, latText);
    RecordText(output, names.lonText, lonText);
    RecordDeclinationNumber(output, names.declDeg, declDeg, declDefined);
}

// Arc number 1..4 of a boundary: from `start` round `centre` to `end`
// (arcseconds), with the texts the log prints for the start and the centre.
inline void RecordArc(TRunOutput& output, int arc, double startLatSec, double startLonSec, double centreLatSec,
                      double centreLonSec, double endLatSec, double endLonSec, const std::string& startText,
                      const std::string& centreText, bool clockwise) {
    const TArcFieldNames& names = ArcFieldNames(arc);
    RecordNumber(output, names.startLatDeg, startLatSec / 3600.0);
    RecordNumber(output, names.startLonDeg, startLonSec / 3600.0);
    RecordText(output, names.startText, startText);
    RecordNumber(output, names.centreLatDeg, centreLatSec / 3600.0);
    RecordNumber(output, names.centreLonDeg, centreLonSec / 3600.0);
    RecordText(output, names.centreText, centreText);
    RecordNumber(output, names.endLatDeg, endLatSec / 3600.0);
    RecordNumber(output, names.endLonDeg, endLonSec / 3600.0);
    RecordNumber(output, names.clockwise, clockwise ? 1.0 : 0.0);
}

}  // namespace orvanta
