// The СК-42 to WGS 84 shift through PROJ.
#include <proj.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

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

#ifdef _WIN32
// The folder "proj" beside the program, where the Windows package keeps
// PROJ's database, in UTF-8 as PROJ takes paths; empty when the program's
// own path is not to be had.
std::string ProjDataBesideProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L'\\') + 1);
    path += L"proj";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// PROJ finds its database where the user's PROJ_DATA (or the older
// PROJ_LIB) says, otherwise in the folder beside the program.
void UseProjDataBesideProgram(PJ_CONTEXT* context) {
    if (std::getenv("PROJ_DATA") != nullptr || std::getenv("PROJ_LIB") != nullptr) return;
    const std::string folder = ProjDataBesideProgram();
    if (folder.empty()) return;
    const char* const paths[] = {folder.c_str()};
    proj_context_set_search_paths(context, 1, paths);
}
#endif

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

}  // namespace

bool DatumShiftAvailable() { return true; }

bool ShiftSk42ToWgs84(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error) {
    if (points.empty()) return true;
    const TContext context(proj_context_create());
    if (!context) {
        error = {"Пересчёт из СК-42 в WGS 84 невозможен (PROJ не запускается)",
                 "no transformation from SK-42 to WGS 84 (PROJ does not start)"};
        return false;
    }
    // Messages come back through the context, not on standard error.
    proj_log_level(context.get(), PJ_LOG_NONE);
#ifdef _WIN32
    UseProjDataBesideProgram(context.get());
#endif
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
    const PJ_COORD first = proj_trans(candidates.get(), PJ_FWD, GeographicCoord(points.front()));
    const TObject chosen(proj_trans_get_last_used_operation(candidates.get()));
    if (!IsFinite(first) || !chosen || proj_coordoperation_has_ballpark_transformation(context.get(), chosen.get()) ||
        !AreaHolds(context.get(), chosen.get(), points.front())) {
        error = {"Пересчёт из СК-42 в WGS 84 невозможен: точка вне областей преобразований EPSG для Пулково 1942",
                 "no transformation from SK-42 to WGS 84: the point lies outside the areas of the EPSG "
                 "transformations of Pulkovo 1942"};
        return false;
    }

    std::vector<TLatLonDeg> shifted;
    shifted.reserve(points.size());
    for (const TLatLonDeg& p : points) {
        const PJ_COORD c = proj_trans(chosen.get(), PJ_FWD, GeographicCoord(p));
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

}  // namespace orvanta
