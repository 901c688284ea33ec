// The datum shift of a build without PROJ: figures computed on the
// Krasovsky ellipsoid cannot be exported, nor routes on it written to or
// read from the planners' files, and say so.
#include "exports/datum_shift.h"

namespace orvanta {

bool DatumShiftAvailable() { return false; }

bool ShiftSk42ToWgs84(std::vector<TLatLonDeg>&, TDatumShiftNote&, TExportError& error) {
    error = {"Эта сборка не умеет пересчитывать СК-42 в WGS 84: выберите эллипсоид WGS 84",
             "this build cannot transform SK-42 to WGS 84: choose the WGS 84 ellipsoid"};
    return false;
}

bool ShiftWgs84ToSk42(std::vector<TLatLonDeg>&, TDatumShiftNote&, TExportError& error) {
    error = {"Эта сборка не умеет пересчитывать WGS 84 в СК-42: выберите эллипсоид WGS 84",
             "this build cannot transform WGS 84 to SK-42: choose the WGS 84 ellipsoid"};
    return false;
}

}  // namespace orvanta
