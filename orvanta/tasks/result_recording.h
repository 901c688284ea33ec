#pragma once

#include <string>
#include <string_view>

#include "tasks/result_fields.h"
#include "tasks/window_ops.h"

// Short ways for the run's steps to hand a result to the window beside the log.
namespace orvanta {

inline void RecordNumber(TWindowOps& window, std::string_view name, double value) {
    window.RecordResult({name, value, {}, false, false});
}

// A number that depends on a declination: undefined where the declination
// is (`defined` false), its value kept all the same.
inline void RecordDeclinationNumber(TWindowOps& window, std::string_view name, double value, bool defined) {
    window.RecordResult({name, value, {}, false, !defined});
}

inline void RecordText(TWindowOps& window, std::string_view name, std::string text) {
    window.RecordResult({name, 0.0, std::move(text), true, false});
}

// A point's five fields: latitude and longitude in signed degrees, its
// texts and its declination (degrees), undefined near a magnetic pole
// (`declDefined` false).
inline void RecordPoint(TWindowOps& window, const TPointFieldNames& names, double latDeg, double lonDeg,
                        const std::string& latText, const std::string& lonText, double declDeg, bool declDefined) {
    RecordNumber(window, names.latDeg, latDeg);
    RecordNumber(window, names.lonDeg, lonDeg);
    RecordText(window, names.latText, latText);
    RecordText(window, names.lonText, lonText);
    RecordDeclinationNumber(window, names.declDeg, declDeg, declDefined);
}

// Arc number 1..4 of a boundary: from `start` round `centre` to `end`
// (arcseconds), with the texts the log prints for the start and the centre.
inline void RecordArc(TWindowOps& window, int arc, double startLatSec, double startLonSec, double centreLatSec,
                      double centreLonSec, double endLatSec, double endLonSec, const std::string& startText,
                      const std::string& centreText, bool clockwise) {
    const TArcFieldNames& names = ArcFieldNames(arc);
    RecordNumber(window, names.startLatDeg, startLatSec / 3600.0);
    RecordNumber(window, names.startLonDeg, startLonSec / 3600.0);
    RecordText(window, names.startText, startText);
    RecordNumber(window, names.centreLatDeg, centreLatSec / 3600.0);
    RecordNumber(window, names.centreLonDeg, centreLonSec / 3600.0);
    RecordText(window, names.centreText, centreText);
    RecordNumber(window, names.endLatDeg, endLatSec / 3600.0);
    RecordNumber(window, names.endLonDeg, endLonSec / 3600.0);
    RecordNumber(window, names.clockwise, clockwise ? 1.0 : 0.0);
}

}  // namespace orvanta
