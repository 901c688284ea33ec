#pragma once

#include <string>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_frmts.h>
#include <ogr_api.h>
#include <ogrsf_frmts.h>

// The functions of GDAL the contour tracing calls. On Linux GDAL is loaded
// the first time a chart is traced, not linked: the library and the hundred
// libraries it needs (PROJ, GEOS, HDF5, NetCDF, curl with its TLS, …) would
// otherwise be mapped and relocated at every start of the window and of
// orvanta-calc, which mostly never draw a chart. The Windows build has GDAL
// linked in statically: there the table holds the linked functions.
namespace orvanta::charts {

struct TGdalLibrary {
    decltype(&GDALRegister_MEM) registerRasterMemoryDriver;
    decltype(&RegisterOGRMEM) registerVectorMemoryDriver;
    decltype(&CPLPushErrorHandler) pushErrorHandler;
    decltype(&CPLPopErrorHandler) popErrorHandler;
    CPLErrorHandler quietErrorHandler;
    decltype(&CPLErrorReset) errorReset;
    decltype(&CPLGetLastErrorMsg) lastErrorMessage;
    decltype(&CPLPrintPointer) printPointer;
    decltype(&GDALGetDriverByName) driverByName;
    decltype(&GDALCreate) create;
    decltype(&GDALClose) close;
    decltype(&GDALAddBand) addBand;
    decltype(&GDALSetGeoTransform) setGeoTransform;
    decltype(&GDALGetRasterBand) rasterBand;
    decltype(&GDALDatasetCreateLayer) createLayer;
    decltype(&GDALContourGenerateEx) contourGenerate;
    decltype(&OGR_Fld_Create) fieldCreate;
    decltype(&OGR_Fld_Destroy) fieldDestroy;
    decltype(&OGR_L_CreateField) layerCreateField;
    decltype(&OGR_L_ResetReading) layerResetReading;
    decltype(&OGR_L_GetNextFeature) layerNextFeature;
    decltype(&OGR_F_Destroy) featureDestroy;
    decltype(&OGR_F_GetGeometryRef) featureGeometry;
    decltype(&OGR_F_GetFieldAsDouble) featureFieldAsDouble;
    decltype(&OGR_G_GetPointCount) geometryPointCount;
    decltype(&OGR_G_GetX) geometryX;
    decltype(&OGR_G_GetY) geometryY;
    decltype(&OGR_G_GetGeometryCount) geometryCount;
    decltype(&OGR_G_GetGeometryRef) geometryPart;
};

// GDAL's functions, loaded once for the process; nothing when the library
// or one of its functions is missing, and then `why` says what.
const TGdalLibrary* LoadedGdal(std::string& why);

}  // namespace orvanta::charts
