#include "charts/gdal_library.h"

#include <type_traits>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace orvanta::charts {

namespace {

struct TGdalLoading {
    const TGdalLibrary* library = nullptr;
    std::string why;
};

#ifdef _WIN32
TGdalLoading LoadGdal() {
    static const TGdalLibrary library{
        .registerRasterMemoryDriver = &GDALRegister_MEM,
        .registerVectorMemoryDriver = &RegisterOGRMEM,
        .pushErrorHandler = &CPLPushErrorHandler,
        .popErrorHandler = &CPLPopErrorHandler,
        .quietErrorHandler = &CPLQuietErrorHandler,
        .errorReset = &CPLErrorReset,
        .lastErrorMessage = &CPLGetLastErrorMsg,
        .printPointer = &CPLPrintPointer,
        .driverByName = &GDALGetDriverByName,
        .create = &GDALCreate,
        .close = &GDALClose,
        .addBand = &GDALAddBand,
        .setGeoTransform = &GDALSetGeoTransform,
        .rasterBand = &GDALGetRasterBand,
        .createLayer = &GDALDatasetCreateLayer,
        .contourGenerate = &GDALContourGenerateEx,
        .fieldCreate = &OGR_Fld_Create,
        .fieldDestroy = &OGR_Fld_Destroy,
        .layerCreateField = &OGR_L_CreateField,
        .layerResetReading = &OGR_L_ResetReading,
        .layerNextFeature = &OGR_L_GetNextFeature,
        .featureDestroy = &OGR_F_Destroy,
        .featureGeometry = &OGR_F_GetGeometryRef,
        .featureFieldAsDouble = &OGR_F_GetFieldAsDouble,
        .geometryPointCount = &OGR_G_GetPointCount,
        .geometryX = &OGR_G_GetX,
        .geometryY = &OGR_G_GetY,
        .geometryCount = &OGR_G_GetGeometryCount,
        .geometryPart = &OGR_G_GetGeometryRef,
    };
    return {&library, {}};
}
#else
// The shared library of GDAL this build was made with (its SONAME).
constexpr const char* kGdalLibraryName = ORVANTA_GDAL_LIBRARY;

TGdalLoading LoadGdal() {
    TGdalLoading loading;
    void* handle = dlopen(kGdalLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        loading.why = reason != nullptr ? reason : kGdalLibraryName;
        return loading;
    }
    static TGdalLibrary library;
    const auto Load = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (function == nullptr) loading.why = std::string(kGdalLibraryName) + ": " + name;
        return function != nullptr;
    };
    const bool complete =
        Load(library.registerRasterMemoryDriver, "GDALRegister_MEM") &&
        Load(library.registerVectorMemoryDriver, "RegisterOGRMEM") &&
        Load(library.pushErrorHandler, "CPLPushErrorHandler") && Load(library.popErrorHandler, "CPLPopErrorHandler") &&
        Load(library.quietErrorHandler, "CPLQuietErrorHandler") && Load(library.errorReset, "CPLErrorReset") &&
        Load(library.lastErrorMessage, "CPLGetLastErrorMsg") && Load(library.printPointer, "CPLPrintPointer") &&
        Load(library.driverByName, "GDALGetDriverByName") && Load(library.create, "GDALCreate") &&
        Load(library.close, "GDALClose") && Load(library.addBand, "GDALAddBand") &&
        Load(library.setGeoTransform, "GDALSetGeoTransform") && Load(library.rasterBand, "GDALGetRasterBand") &&
        Load(library.createLayer, "GDALDatasetCreateLayer") && Load(library.contourGenerate, "GDALContourGenerateEx") &&
        Load(library.fieldCreate, "OGR_Fld_Create") && Load(library.fieldDestroy, "OGR_Fld_Destroy") &&
        Load(library.layerCreateField, "OGR_L_CreateField") && Load(library.layerResetReading, "OGR_L_ResetReading") &&
        Load(library.layerNextFeature, "OGR_L_GetNextFeature") && Load(library.featureDestroy, "OGR_F_Destroy") &&
        Load(library.featureGeometry, "OGR_F_GetGeometryRef") &&
        Load(library.featureFieldAsDouble, "OGR_F_GetFieldAsDouble") &&
        Load(library.geometryPointCount, "OGR_G_GetPointCount") && Load(library.geometryX, "OGR_G_GetX") &&
        Load(library.geometryY, "OGR_G_GetY") && Load(library.geometryCount, "OGR_G_GetGeometryCount") &&
        Load(library.geometryPart, "OGR_G_GetGeometryRef");
    if (complete) loading.library = &library;
    return loading;
}
#endif

}  // namespace

const TGdalLibrary* LoadedGdal(std::string& why) {
    static const TGdalLoading loading = LoadGdal();
    why = loading.why;
    return loading.library;
}

}  // namespace orvanta::charts
