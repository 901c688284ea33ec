// The СК-42 to WGS 84 shift through PROJ.
#include <proj.h>

#include <cmath>
#include <memory>

#include "exports/datum_shift.h"

namespace orvanta {

namespace {

struct TContextRelease {
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TObjectRelease {
    void operator()(PJ* object) const { proj_destroy(object); }
};
using TContext = std::unique_ptr<PJ_CONTEXT, TContextRelease>;
using TObject = std::unique_ptr<PJ, TObjectRelease>;

TExportError ProjFailure(PJ_CONTEXT* context, const std::string& what) {
    const char* reason = proj_context_errno_string(context, proj_context_errno(context));
    const std::string detail = (reason != nullptr && *reason != '\0') ? std::string(": ") + reason : std::string();
    return {"Пересчёт из СК-42 в WGS 84 невозможен (PROJ, " + what + detail + ")",
            "no transformation from SK-42 to WGS 84 (PROJ, " + what + detail + ")"};
}

std::string TextOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// A point of Pulkovo 1942 and WGS 84 as EPSG orders their axes: latitude first.
PJ_COORD GeographicCoord(const TLatLonDeg& p) { return proj_coord(p.lat, p.lon, 0.0, 0.0); }

bool IsFinite(const PJ_COORD& c) { return std::isfinite(c.v[0]) && std::isfinite(c.v[1]); }

// Whether the transformation's area of use (a box of longitudes and
// latitudes, possibly across the 180th meridian) holds the point. PROJ
// falls back on a transformation of another area for a point outside them
// all; such a shift would be wrong by tens of metres.
bool AreaHolds(PJ_CONTEXT* context, PJ* operation, const TLatLonDeg& p) {
    double west = 0.0;
    double south = 0.0;
    double east = 0.0;
    double north = 0.0;
    if (!proj_get_area_of_use(context, operation, &west, &south, &east, &north, nullptr)) return false;
    if (west == -1000.0 || p.lat < south || p.lat > north) return false;
    return west <= east ? (p.lon >= west && p.lon <= east) : (p.lon >= west || p.lon <= east);
}

// Moves the points in `direction` (forward: СК-42 to WGS 84) with the
// EPSG transformation that fits the first point best.
bool Shift(std::vector<TLatLonDeg>& points, PJ_DIRECTION direction, TDatumShiftNote& used, TExportError& error) {
    if (points.empty()) return true;
    const bool forward = direction == PJ_FWD;
    const TContext context(proj_context_create());
    if (!context) {
        error = forward ? TExportError{"Пересчёт из СК-42 в WGS 84 невозможен (PROJ не запускается)",
                                       "no transformation from SK-42 to WGS 84 (PROJ does not start)"}
                        : TExportError{"Пересчёт из WGS 84 в СК-42 невозможен (PROJ не запускается)",
                                       "no transformation from WGS 84 to SK-42 (PROJ does not start)"};
        return false;
    }
    // Messages come back through the context, not on standard error.
    proj_log_level(context.get(), PJ_LOG_NONE);
    const TObject source(proj_create(context.get(), "EPSG:4284"));
    const TObject target(proj_create(context.get(), "EPSG:4326"));
    if (!source || !target) {
        error = ProjFailure(context.get(), "EPSG:4284, EPSG:4326");
        return false;
    }
    const char* const options[] = {"AUTHORITY=EPSG", "ALLOW_BALLPARK=NO", nullptr};
    const TObject candidates(
        proj_create_crs_to_crs_from_pj(context.get(), source.get(), target.get(), nullptr, options));
    if (!candidates) {
        error = ProjFailure(context.get(), "EPSG:4284 -> EPSG:4326");
        return false;
    }
    const PJ_COORD first = proj_trans(candidates.get(), direction, GeographicCoord(points.front()));
    const TObject chosen(proj_trans_get_last_used_operation(candidates.get()));
    if (!IsFinite(first) || !chosen || proj_coordoperation_has_ballpark_transformation(context.get(), chosen.get()) ||
        !AreaHolds(context.get(), chosen.get(), points.front())) {
        error = forward ? TExportError{"Пересчёт из СК-42 в WGS 84 невозможен: точка вне областей преобразований "
                                       "EPSG для Пулково 1942",
                                       "no transformation from SK-42 to WGS 84: the point lies outside the areas of "
                                       "the EPSG transformations of Pulkovo 1942"}
                        : TExportError{"Пересчёт из WGS 84 в СК-42 невозможен: точка вне областей преобразований "
                                       "EPSG для Пулково 1942",
                                       "no transformation from WGS 84 to SK-42: the point lies outside the areas of "
                                       "the EPSG transformations of Pulkovo 1942"};
        return false;
    }

    std::vector<TLatLonDeg> shifted;
    shifted.reserve(points.size());
    for (const TLatLonDeg& p : points) {
        const PJ_COORD c = proj_trans(chosen.get(), direction, GeographicCoord(p));
        if (!IsFinite(c)) {
            error = ProjFailure(context.get(), TextOrEmpty(proj_get_name(chosen.get())));
            return false;
        }
        shifted.push_back({c.v[0], c.v[1]});
    }
    const std::string authority = TextOrEmpty(proj_get_id_auth_name(chosen.get(), 0));
    used.code = authority.empty() ? std::string() : authority + ":" + TextOrEmpty(proj_get_id_code(chosen.get(), 0));
    used.name = TextOrEmpty(proj_get_name(chosen.get()));
    used.accuracy_m = proj_coordoperation_get_accuracy(context.get(), chosen.get());
    points = std::move(shifted);
    return true;
}

}  // namespace

bool DatumShiftAvailable() { return true; }

bool ShiftSk42ToWgs84(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error) {
    return Shift(points, PJ_FWD, used, error);
}

bool ShiftWgs84ToSk42(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error) {
    return Shift(points, PJ_INV, used, error);
}

}  // namespace orvanta
