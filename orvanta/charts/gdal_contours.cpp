#include "charts/gdal_contours.h"

#include <memory>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_frmts.h>
#include <ogr_api.h>
#include <ogrsf_frmts.h>

#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

// The in-memory raster and vector drivers, registered once for the process
// (the two drivers only, not every format GDAL has).
void RegisterMemoryDrivers() {
    static const bool registered = [] {
        GDALRegister_MEM();
        RegisterOGRMEM();
        return true;
    }();
    (void)registered;
}

struct TDatasetCloser {
    void operator()(void* dataset) const { GDALClose(dataset); }
};
using TDataset = std::unique_ptr<void, TDatasetCloser>;

struct TFeatureDestroyer {
    void operator()(void* feature) const { OGR_F_Destroy(feature); }
};
using TFeature = std::unique_ptr<void, TFeatureDestroyer>;

// Keeps GDAL's messages off the terminal while a call runs; the last one
// is read back for the chart's error.
class TQuietGdal {
public:
    TQuietGdal() {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~TQuietGdal() { CPLPopErrorHandler(); }
    TQuietGdal(const TQuietGdal&) = delete;
    TQuietGdal& operator=(const TQuietGdal&) = delete;
    static std::string LastMessage() {
        const char* message = CPLGetLastErrorMsg();
        return message != nullptr && *message != '\0' ? message : "GDAL failed";
    }
};

// The view as a one-band raster over the caller's values. The pixel of
// column c and row r is the square (c, r) .. (c + 1, r + 1), so GDAL's
// coordinates are the node coordinates plus one half.
TDataset ViewRaster(const TGridView& view) {
    TDataset raster(GDALCreate(GDALGetDriverByName("MEM"), "", view.cols, view.rows, 0, GDT_Float64, nullptr));
    if (!raster) return raster;
    char pointer[64] = {};
    CPLPrintPointer(pointer, const_cast<double*>(view.values + view.firstCol), sizeof pointer - 1);
    const std::string dataPointer = std::string("DATAPOINTER=") + pointer;
    const std::string pixelOffset = "PIXELOFFSET=" + std::to_string(sizeof(double));
    const std::string lineOffset =
        "LINEOFFSET=" + std::to_string(sizeof(double) * static_cast<std::size_t>(view.stride));
    const char* options[] = {dataPointer.c_str(), pixelOffset.c_str(), lineOffset.c_str(), nullptr};
    if (GDALAddBand(raster.get(), GDT_Float64, const_cast<char**>(options)) != CE_None) return nullptr;
    double transform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    if (GDALSetGeoTransform(raster.get(), transform) != CE_None) return nullptr;
    return raster;
}

// "FIXED_LEVELS=a,b,c" with every level exact.
std::string FixedLevelsOption(const std::vector<double>& levels) {
    std::string option = "FIXED_LEVELS=";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        option.append(k == 0 ? "" : ",").append(ShortestText(levels[k]));
    }
    return option;
}

std::vector<TNodePoint> NodePoints(OGRGeometryH curve) {
    std::vector<TNodePoint> points(static_cast<std::size_t>(OGR_G_GetPointCount(curve)));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int index = static_cast<int>(k);
        points[k] = {OGR_G_GetX(curve, index) - 0.5, OGR_G_GetY(curve, index) - 0.5};
    }
    return points;
}

// Runs the contour generator over the view into a new in-memory layer with
// the given real fields, then hands every feature to `take`.
template <typename Take>
bool Contour(const TGridView& view, OGRwkbGeometryType type, std::initializer_list<const char*> fields,
             const std::vector<const char*>& options, Take take, std::string& gdalError) {
    RegisterMemoryDrivers();
    TQuietGdal quiet;
    TDataset raster = ViewRaster(view);
    TDataset vectors(GDALCreate(GDALGetDriverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayerH layer = vectors ? GDALDatasetCreateLayer(vectors.get(), "contours", nullptr, type, nullptr) : nullptr;
    bool ok = raster && layer != nullptr;
    for (const char* name : fields) {
        if (!ok) break;
        OGRFieldDefnH field = OGR_Fld_Create(name, OFTReal);
        ok = OGR_L_CreateField(layer, field, TRUE) == OGRERR_NONE;
        OGR_Fld_Destroy(field);
    }
    std::vector<const char*> terminated = options;
    terminated.push_back(nullptr);
    if (!ok || GDALContourGenerateEx(GDALGetRasterBand(raster.get(), 1), layer, terminated.data(), nullptr, nullptr) !=
                   CE_None) {
        gdalError = TQuietGdal::LastMessage();
        return false;
    }
    OGR_L_ResetReading(layer);
    while (TFeature feature{OGR_L_GetNextFeature(layer)}) take(feature.get());
    return true;
}

}  // namespace

bool TraceContourLines(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedLine>& lines,
                       std::string& gdalError) {
    if (levels.empty()) return true;
    const std::string levelsOption = FixedLevelsOption(levels);
    const auto take = [&](OGRFeatureH feature) {
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        if (geometry == nullptr) return;
        lines.push_back({OGR_F_GetFieldAsDouble(feature, 0), NodePoints(geometry)});
    };
    return Contour(view, wkbLineString, {"level"}, {levelsOption.c_str(), "ELEV_FIELD=0"}, take, gdalError);
}

bool TraceContourAreas(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedArea>& areas,
                       std::string& gdalError) {
    const std::string levelsOption = FixedLevelsOption(levels);
    const auto take = [&](OGRFeatureH feature) {
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        if (geometry == nullptr) return;
        TTracedArea area{OGR_F_GetFieldAsDouble(feature, 0), OGR_F_GetFieldAsDouble(feature, 1), {}};
        for (int p = 0; p < OGR_G_GetGeometryCount(geometry); ++p) {
            OGRGeometryH polygon = OGR_G_GetGeometryRef(geometry, p);
            std::vector<std::vector<TNodePoint>> rings;
            for (int r = 0; r < OGR_G_GetGeometryCount(polygon); ++r)
                rings.push_back(NodePoints(OGR_G_GetGeometryRef(polygon, r)));
            area.polygons.push_back(std::move(rings));
        }
        areas.push_back(std::move(area));
    };
    return Contour(view, wkbMultiPolygon, {"low", "high"},
                   {levelsOption.c_str(), "POLYGONIZE=YES", "ELEV_FIELD_MIN=0", "ELEV_FIELD_MAX=1"}, take, gdalError);
}

}  // namespace orvanta::charts
