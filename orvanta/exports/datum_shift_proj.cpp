// The СК-42 to WGS 84 shift through PROJ.
#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "exports/datum_shift.h"

namespace orvanta {

namespace {

// PROJ, loaded the first time a figure is shifted rather than when the
// program starts: the library and the thirty-odd libraries it needs
// (SQLite, TIFF, curl with its TLS) would otherwise be mapped into every
// start of the window and of orvanta-calc, which mostly never shift a
// figure. Its functions are looked up by their own declarations' types.
// The Windows build has PROJ linked in statically (the package carries no
// DLL of it): there the table holds the linked functions.
struct TProjLibrary {
    decltype(&proj_context_create) context_create;
    decltype(&proj_context_destroy) context_destroy;
    decltype(&proj_context_errno) context_errno;
    decltype(&proj_context_errno_string) context_errno_string;
    decltype(&proj_coord) coord;
    decltype(&proj_coordoperation_get_accuracy) coordoperation_get_accuracy;
    decltype(&proj_coordoperation_has_ballpark_transformation) coordoperation_has_ballpark_transformation;
    decltype(&proj_coordoperation_is_instantiable) coordoperation_is_instantiable;
    decltype(&proj_create) create;
    decltype(&proj_create_operation_factory_context) create_operation_factory_context;
    decltype(&proj_create_operations) create_operations;
    decltype(&proj_destroy) destroy;
    decltype(&proj_get_area_of_use) get_area_of_use;
    decltype(&proj_get_id_auth_name) get_id_auth_name;
    decltype(&proj_get_id_code) get_id_code;
    decltype(&proj_get_name) get_name;
    decltype(&proj_list_destroy) list_destroy;
    decltype(&proj_list_get) list_get;
    decltype(&proj_list_get_count) list_get_count;
    decltype(&proj_log_level) log_level;
    decltype(&proj_operation_factory_context_destroy) operation_factory_context_destroy;
    decltype(&proj_operation_factory_context_set_allow_ballpark_transformations)
        operation_factory_context_set_allow_ballpark_transformations;
    decltype(&proj_operation_factory_context_set_grid_availability_use)
        operation_factory_context_set_grid_availability_use;
    decltype(&proj_operation_factory_context_set_spatial_criterion) operation_factory_context_set_spatial_criterion;
    decltype(&proj_trans) trans;
};

#ifdef _WIN32
const TProjLibrary* LoadProj(std::string&) {
    static const TProjLibrary library{
        .context_create = &proj_context_create,
        .context_destroy = &proj_context_destroy,
        .context_errno = &proj_context_errno,
        .context_errno_string = &proj_context_errno_string,
        .coord = &proj_coord,
        .coordoperation_get_accuracy = &proj_coordoperation_get_accuracy,
        .coordoperation_has_ballpark_transformation = &proj_coordoperation_has_ballpark_transformation,
        .coordoperation_is_instantiable = &proj_coordoperation_is_instantiable,
        .create = &proj_create,
        .create_operation_factory_context = &proj_create_operation_factory_context,
        .create_operations = &proj_create_operations,
        .destroy = &proj_destroy,
        .get_area_of_use = &proj_get_area_of_use,
        .get_id_auth_name = &proj_get_id_auth_name,
        .get_id_code = &proj_get_id_code,
        .get_name = &proj_get_name,
        .list_destroy = &proj_list_destroy,
        .list_get = &proj_list_get,
        .list_get_count = &proj_list_get_count,
        .log_level = &proj_log_level,
        .operation_factory_context_destroy = &proj_operation_factory_context_destroy,
        .operation_factory_context_set_allow_ballpark_transformations =
            &proj_operation_factory_context_set_allow_ballpark_transformations,
        .operation_factory_context_set_grid_availability_use =
            &proj_operation_factory_context_set_grid_availability_use,
        .operation_factory_context_set_spatial_criterion = &proj_operation_factory_context_set_spatial_criterion,
        .trans = &proj_trans,
    };
    return &library;
}
#else
// The shared library of PROJ this build was made with (its SONAME).
constexpr const char* kProjLibraryName = ORVANTA_PROJ_LIBRARY;

// The functions of PROJ, or nothing when the library or one of them is
// missing (then `why` says what).
const TProjLibrary* LoadProj(std::string& why) {
    void* handle = dlopen(kProjLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        why = reason != nullptr ? reason : kProjLibraryName;
        return nullptr;
    }
    static TProjLibrary library;
    const auto Load = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (function == nullptr) why = std::string(kProjLibraryName) + ": " + name;
        return function != nullptr;
    };
    const bool complete =
        Load(library.context_create, "proj_context_create") && Load(library.context_destroy, "proj_context_destroy") &&
        Load(library.context_errno, "proj_context_errno") &&
        Load(library.context_errno_string, "proj_context_errno_string") && Load(library.coord, "proj_coord") &&
        Load(library.coordoperation_get_accuracy, "proj_coordoperation_get_accuracy") &&
        Load(library.coordoperation_has_ballpark_transformation, "proj_coordoperation_has_ballpark_transformation") &&
        Load(library.coordoperation_is_instantiable, "proj_coordoperation_is_instantiable") &&
        Load(library.create, "proj_create") &&
        Load(library.create_operation_factory_context, "proj_create_operation_factory_context") &&
        Load(library.create_operations, "proj_create_operations") && Load(library.destroy, "proj_destroy") &&
        Load(library.get_area_of_use, "proj_get_area_of_use") &&
        Load(library.get_id_auth_name, "proj_get_id_auth_name") && Load(library.get_id_code, "proj_get_id_code") &&
        Load(library.get_name, "proj_get_name") && Load(library.list_destroy, "proj_list_destroy") &&
        Load(library.list_get, "proj_list_get") && Load(library.list_get_count, "proj_list_get_count") &&
        Load(library.log_level, "proj_log_level") &&
        Load(library.operation_factory_context_destroy, "proj_operation_factory_context_destroy") &&
        Load(library.operation_factory_context_set_allow_ballpark_transformations,
             "proj_operation_factory_context_set_allow_ballpark_transformations") &&
        Load(library.operation_factory_context_set_grid_availability_use,
             "proj_operation_factory_context_set_grid_availability_use") &&
        Load(library.operation_factory_context_set_spatial_criterion,
             "proj_operation_factory_context_set_spatial_criterion") &&
        Load(library.trans, "proj_trans");
    return complete ? &library : nullptr;
}
#endif

// The outcome of loading PROJ, once for the process.
struct TProjLoading {
    const TProjLibrary* library = nullptr;
    std::string why;
};

const TProjLoading& ProjLoading() {
    static const TProjLoading loading = [] {
        TProjLoading result;
        result.library = LoadProj(result.why);
        return result;
    }();
    return loading;
}

// The loaded functions; only called after ProjLoading() has found them.
const TProjLibrary& Proj() { return *ProjLoading().library; }

struct TContextRelease {
    void operator()(PJ_CONTEXT* context) const { Proj().context_destroy(context); }
};
struct TObjectRelease {
    void operator()(PJ* object) const { Proj().destroy(object); }
};
using TContext = std::unique_ptr<PJ_CONTEXT, TContextRelease>;
using TObject = std::unique_ptr<PJ, TObjectRelease>;

TExportError ProjFailure(PJ_CONTEXT* context, const std::string& what) {
    const char* reason = Proj().context_errno_string(context, Proj().context_errno(context));
    const std::string detail = (reason != nullptr && *reason != '\0') ? std::string(": ") + reason : std::string();
    return {"Пересчёт из СК-42 в WGS 84 невозможен (PROJ, " + what + detail + ")",
            "no transformation from SK-42 to WGS 84 (PROJ, " + what + detail + ")"};
}

std::string TextOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// A point of Pulkovo 1942 and WGS 84 as EPSG orders their axes: latitude first.
PJ_COORD GeographicCoord(const TLatLonDeg& p) { return Proj().coord(p.lat, p.lon, 0.0, 0.0); }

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

double NormalLongitudeDeg(double lon) { return lon - 360.0 * std::floor((lon + 180.0) / 360.0); }

bool BoxHolds(const TAreaBox& box, const TLatLonDeg& p) {
    if (p.lat < box.south || p.lat > box.north) return false;
    const double lon = NormalLongitudeDeg(p.lon);
    return box.west <= box.east ? (lon >= box.west && lon <= box.east) : (lon >= box.west || lon <= box.east);
}

// The box's share of the sphere, to compare sizes: the band of latitudes
// times the width in longitude.
double BoxSize(const TAreaBox& box) {
    constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
    const double width = box.west <= box.east ? box.east - box.west : box.east - box.west + 360.0;
    return (std::sin(box.north * kRadPerDeg) - std::sin(box.south * kRadPerDeg)) * width;
}

// One EPSG transformation of Pulkovo 1942 to WGS 84 with its area of use.
struct TCandidate {
    TObject operation;
    TDatumShiftNote note;
    double boxSize = 0.0;
    bool holdsAll = false;
};

// The country an area of use is of: its name up to " - " or " (" ("Russian
// Federation - onshore", "Azerbaijan (including Caspian) and Georgia
// onshore"); empty for an area of several countries, whose name lists them
// ("Armenia; Azerbaijan; Belarus; ...").
std::string CountryOf(const std::string& areaName) {
    if (areaName.find(';') != std::string::npos) return {};
    return areaName.substr(0, std::min(areaName.find(" - "), areaName.find(" (")));
}

// Every EPSG transformation from `source` to `target` that PROJ can carry
// out here, ballpark ones left out.
std::vector<TCandidate> EpsgTransformations(PJ_CONTEXT* context, PJ* source, PJ* target) {
    std::vector<TCandidate> found;
    PJ_OPERATION_FACTORY_CONTEXT* factory = Proj().create_operation_factory_context(context, "EPSG");
    if (factory == nullptr) return found;
    Proj().operation_factory_context_set_allow_ballpark_transformations(context, factory, 0);
    Proj().operation_factory_context_set_spatial_criterion(context, factory,
                                                           PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    Proj().operation_factory_context_set_grid_availability_use(
        context, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    PJ_OBJ_LIST* list = Proj().create_operations(context, source, target, factory);
    const int count = list != nullptr ? Proj().list_get_count(list) : 0;
    for (int k = 0; k < count; ++k) {
        TCandidate candidate;
        candidate.operation.reset(Proj().list_get(context, list, k));
        PJ* operation = candidate.operation.get();
        if (operation == nullptr || Proj().coordoperation_has_ballpark_transformation(context, operation) ||
            !Proj().coordoperation_is_instantiable(context, operation)) {
            continue;
        }
        TAreaBox& box = candidate.note.areaBox;
        const char* areaName = nullptr;
        if (!Proj().get_area_of_use(context, operation, &box.west, &box.south, &box.east, &box.north, &areaName) ||
            box.west == -1000.0) {
            continue;
        }
        const std::string authority = TextOrEmpty(Proj().get_id_auth_name(operation, 0));
        candidate.note.code =
            authority.empty() ? std::string() : authority + ":" + TextOrEmpty(Proj().get_id_code(operation, 0));
        candidate.note.name = TextOrEmpty(Proj().get_name(operation));
        candidate.note.accuracy_m = Proj().coordoperation_get_accuracy(context, operation);
        // EPSG's area names end in a full stop, which the file's sentences add themselves.
        candidate.note.areaName = TextOrEmpty(areaName);
        if (candidate.note.areaName.ends_with('.')) candidate.note.areaName.pop_back();
        candidate.boxSize = BoxSize(box);
        found.push_back(std::move(candidate));
    }
    Proj().list_destroy(list);
    Proj().operation_factory_context_destroy(factory);
    return found;
}

// Whether `a` is the better choice: a box that holds every point, then the
// smaller box, then the better stated accuracy (unknown counts as worst),
// then the code, so that the choice never depends on PROJ's order.
bool Better(const TCandidate& a, const TCandidate& b) {
    if (a.holdsAll != b.holdsAll) return a.holdsAll;
    if (std::abs(a.boxSize - b.boxSize) > 1e-9) return a.boxSize < b.boxSize;
    const double accuracyA = a.note.accuracy_m < 0.0 ? 1e9 : a.note.accuracy_m;
    const double accuracyB = b.note.accuracy_m < 0.0 ? 1e9 : b.note.accuracy_m;
    if (accuracyA != accuracyB) return accuracyA < accuracyB;
    return a.note.code < b.note.code;
}

// The warnings of the choice among the transformations whose boxes hold the
// figure's centre.
std::vector<TExportError> ChoiceWarnings(const std::vector<const TCandidate*>& holding, const TCandidate& chosen) {
    std::vector<TExportError> warnings;
    std::set<std::string> countries;
    for (const TCandidate* candidate : holding) {
        const std::string country = CountryOf(candidate->note.areaName);
        if (!country.empty()) countries.insert(country);
    }
    if (countries.size() > 1) {
        std::string list;
        for (const std::string& country : countries) list += (list.empty() ? "" : ", ") + country;
        warnings.push_back({"фигура лежит в охватывающих прямоугольниках областей нескольких стран (" + list +
                                "); выбрано " + chosen.note.code + " для наименьшей области (" + chosen.note.areaName +
                                "): проверьте, в какой стране фигура",
                            "the figure lies in the bounding boxes of the areas of several countries (" + list + "); " +
                                chosen.note.code + " of the smallest area (" + chosen.note.areaName +
                                ") was chosen: check which country the figure is in"});
    }
    if (!chosen.holdsAll) {
        warnings.push_back({"часть фигуры лежит вне охватывающего прямоугольника области " + chosen.note.code + " (" +
                                chosen.note.areaName + ")",
                            "part of the figure lies outside the bounding box of the area of " + chosen.note.code +
                                " (" + chosen.note.areaName + ")"});
    }
    return warnings;
}

// Moves the points in `direction` (forward: СК-42 to WGS 84) with the EPSG
// transformation chosen for the first point (see ShiftSk42ToWgs84).
bool Shift(std::vector<TLatLonDeg>& points, PJ_DIRECTION direction, TDatumShiftNote& used, TExportError& error) {
    if (points.empty()) return true;
    const bool forward = direction == PJ_FWD;
    if (ProjLoading().library == nullptr) {
        const std::string& why = ProjLoading().why;
        error = forward ? TExportError{"Пересчёт из СК-42 в WGS 84 невозможен (PROJ не загружается: " + why + ")",
                                       "no transformation from SK-42 to WGS 84 (PROJ does not load: " + why + ")"}
                        : TExportError{"Пересчёт из WGS 84 в СК-42 невозможен (PROJ не загружается: " + why + ")",
                                       "no transformation from WGS 84 to SK-42 (PROJ does not load: " + why + ")"};
        return false;
    }
    const TContext context(Proj().context_create());
    if (!context) {
        error = forward ? TExportError{"Пересчёт из СК-42 в WGS 84 невозможен (PROJ не запускается)",
                                       "no transformation from SK-42 to WGS 84 (PROJ does not start)"}
                        : TExportError{"Пересчёт из WGS 84 в СК-42 невозможен (PROJ не запускается)",
                                       "no transformation from WGS 84 to SK-42 (PROJ does not start)"};
        return false;
    }
    // Messages come back through the context, not on standard error.
    Proj().log_level(context.get(), PJ_LOG_NONE);
#ifdef _WIN32
    UseProjDataBesideProgram(context.get());
#endif
    const TObject source(Proj().create(context.get(), "EPSG:4284"));
    const TObject target(Proj().create(context.get(), "EPSG:4326"));
    if (!source || !target) {
        error = ProjFailure(context.get(), "EPSG:4284, EPSG:4326");
        return false;
    }
    std::vector<TCandidate> candidates = EpsgTransformations(context.get(), source.get(), target.get());
    std::vector<const TCandidate*> holding;
    for (TCandidate& candidate : candidates) {
        if (!BoxHolds(candidate.note.areaBox, points.front())) continue;
        candidate.holdsAll = std::all_of(points.begin(), points.end(),
                                         [&](const TLatLonDeg& p) { return BoxHolds(candidate.note.areaBox, p); });
        holding.push_back(&candidate);
    }
    if (holding.empty()) {
        error = forward ? TExportError{"Пересчёт из СК-42 в WGS 84 невозможен: точка вне областей преобразований "
                                       "EPSG для Пулково 1942 (по их охватывающим прямоугольникам)",
                                       "no transformation from SK-42 to WGS 84: the point lies outside the areas of "
                                       "the EPSG transformations of Pulkovo 1942 (by their bounding boxes)"}
                        : TExportError{"Пересчёт из WGS 84 в СК-42 невозможен: точка вне областей преобразований "
                                       "EPSG для Пулково 1942 (по их охватывающим прямоугольникам)",
                                       "no transformation from WGS 84 to SK-42: the point lies outside the areas of "
                                       "the EPSG transformations of Pulkovo 1942 (by their bounding boxes)"};
        return false;
    }
    const TCandidate& chosenOne = **std::min_element(
        holding.begin(), holding.end(), [](const TCandidate* a, const TCandidate* b) { return Better(*a, *b); });
    PJ* const chosen = chosenOne.operation.get();

    std::vector<TLatLonDeg> shifted;
    shifted.reserve(points.size());
    for (const TLatLonDeg& p : points) {
        const PJ_COORD c = Proj().trans(chosen, direction, GeographicCoord(p));
        if (!IsFinite(c)) {
            error = ProjFailure(context.get(), TextOrEmpty(Proj().get_name(chosen)));
            return false;
        }
        shifted.push_back({c.v[0], c.v[1]});
    }
    used = chosenOne.note;
    used.warnings = ChoiceWarnings(holding, chosenOne);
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
