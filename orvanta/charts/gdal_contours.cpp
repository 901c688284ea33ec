#include "charts/gdal_contours.h"

#include <memory>

#include "charts/gdal_library.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

// GDAL's functions; only called once LoadedGdal has found them.
const TGdalLibrary& Gdal() {
    std::string unused;
    return *LoadedGdal(unused);
}

// GDAL with its in-memory raster and vector drivers registered (the two
// drivers only, not every format GDAL has), once for the process; false,
// with the reason, when GDAL cannot be loaded.
bool GdalReady(std::string& why) {
    const TGdalLibrary* gdal = LoadedGdal(why);
    if (gdal == nullptr) return false;
    static const bool registered = [gdal] {
        gdal->registerRasterMemoryDriver();
        gdal->registerVectorMemoryDriver();
        return true;
    }();
    return registered;
}

struct TDatasetCloser {
    void operator()(void* dataset) const { Gdal().close(dataset); }
};
using TDataset = std::unique_ptr<void, TDatasetCloser>;

struct TFeatureDestroyer {
    void operator()(void* feature) const { Gdal().featureDestroy(feature); }
};
using TFeature = std::unique_ptr<void, TFeatureDestroyer>;

// Keeps GDAL's messages off the terminal while a call runs; the last one
// is read back for the chart's error.
class TQuietGdal {
public:
    TQuietGdal() {
        Gdal().pushErrorHandler(Gdal().quietErrorHandler);
        Gdal().errorReset();
    }
    ~TQuietGdal() { Gdal().popErrorHandler(); }
    TQuietGdal(const TQuietGdal&) = delete;
    TQuietGdal& operator=(const TQuietGdal&) = delete;
    static std::string LastMessage() {
        const char* message = Gdal().lastErrorMessage();
        return message != nullptr && *message != '\0' ? message : "GDAL failed";
    }
};

// The view as a one-band raster over the caller's values. The pixel of
// column c and row r is the square (c, r) .. (c + 1, r + 1), so GDAL's
// coordinates are the node coordinates plus one half.
TDataset ViewRaster(const TGridView& view) {
    TDataset raster(Gdal().create(Gdal().driverByName("MEM"), "", view.cols, view.rows, 0, GDT_Float64, nullptr));
    if (!raster) return raster;
    char pointer[64] = {};
    Gdal().printPointer(pointer, const_cast<double*>(view.values + view.firstCol), sizeof pointer - 1);
    const std::string dataPointer = std::string("DATAPOINTER=") + pointer;
    const std::string pixelOffset = "PIXELOFFSET=" + std::to_string(sizeof(double));
    const std::string lineOffset =
        "LINEOFFSET=" + std::to_string(sizeof(double) * static_cast<std::size_t>(view.stride));
    const char* options[] = {dataPointer.c_str(), pixelOffset.c_str(), lineOffset.c_str(), nullptr};
    if (Gdal().addBand(raster.get(), GDT_Float64, const_cast<char**>(options)) != CE_None) return nullptr;
    double transform[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    if (Gdal().setGeoTransform(raster.get(), transform) != CE_None) return nullptr;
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
    std::vector<TNodePoint> points(static_cast<std::size_t>(Gdal().geometryPointCount(curve)));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int index = static_cast<int>(k);
        points[k] = {Gdal().geometryX(curve, index) - 0.5, Gdal().geometryY(curve, index) - 0.5};
    }
    return points;
}

// Runs the contour generator over the view into a new in-memory layer with
// the given real fields, then hands every feature to `take`.
template <typename Take>
bool Contour(const TGridView& view, OGRwkbGeometryType type, std::initializer_list<const char*> fields,
             const std::vector<const char*>& options, Take take, std::string& gdalError) {
    if (!GdalReady(gdalError)) return false;
    TQuietGdal quiet;
    TDataset raster = ViewRaster(view);
    TDataset vectors(Gdal().create(Gdal().driverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayerH layer = vectors ? Gdal().createLayer(vectors.get(), "contours", nullptr, type, nullptr) : nullptr;
    bool ok = raster && layer != nullptr;
    for (const char* name : fields) {
        if (!ok) break;
        OGRFieldDefnH field = Gdal().fieldCreate(name, OFTReal);
        ok = Gdal().layerCreateField(layer, field, TRUE) == OGRERR_NONE;
        Gdal().fieldDestroy(field);
    }
    std::vector<const char*> terminated = options;
    terminated.push_back(nullptr);
    if (!ok || Gdal().contourGenerate(Gdal().rasterBand(raster.get(), 1), layer, terminated.data(), nullptr, nullptr) !=
                   CE_None) {
        gdalError = TQuietGdal::LastMessage();
        return false;
    }
    Gdal().layerResetReading(layer);
    while (TFeature feature{Gdal().layerNextFeature(layer)}) take(feature.get());
    return true;
}

}  // namespace

bool TraceContourLines(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedLine>& lines,
                       std::string& gdalError) {
    if (levels.empty()) return true;
    const std::string levelsOption = FixedLevelsOption(levels);
    const auto take = [&](OGRFeatureH feature) {
        OGRGeometryH geometry = Gdal().featureGeometry(feature);
        if (geometry == nullptr) return;
        lines.push_back({Gdal().featureFieldAsDouble(feature, 0), NodePoints(geometry)});
    };
    return Contour(view, wkbLineString, {"level"}, {levelsOption.c_str(), "ELEV_FIELD=0"}, take, gdalError);
}

bool TraceContourAreas(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedArea>& areas,
                       std::string& gdalError) {
    const std::string levelsOption = FixedLevelsOption(levels);
    const auto take = [&](OGRFeatureH feature) {
        OGRGeometryH geometry = Gdal().featureGeometry(feature);
        if (geometry == nullptr) return;
        TTracedArea area{Gdal().featureFieldAsDouble(feature, 0), Gdal().featureFieldAsDouble(feature, 1), {}};
        for (int p = 0; p < Gdal().geometryCount(geometry); ++p) {
            OGRGeometryH polygon = Gdal().geometryPart(geometry, p);
            std::vector<std::vector<TNodePoint>> rings;
            for (int r = 0; r < Gdal().geometryCount(polygon); ++r)
                rings.push_back(NodePoints(Gdal().geometryPart(polygon, r)));
            area.polygons.push_back(std::move(rings));
        }
        areas.push_back(std::move(area));
    };
    return Contour(view, wkbMultiPolygon, {"low", "high"},
                   {levelsOption.c_str(), "POLYGONIZE=YES", "ELEV_FIELD_MIN=0", "ELEV_FIELD_MAX=1"}, take, gdalError);
}

}  // namespace orvanta::charts
