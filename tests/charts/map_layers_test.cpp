// The chart's GeoJSON and KML layers read back by GDAL's ogrinfo: feature
// counts, fields and their types, every vertex of every line recomputed
// with the model, positions within -180..180 and rings in the order RFC 7946
// asks for.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <map>

#include "chart_cases.h"
#include "charts/chart_geojson.h"
#include "charts/chart_kml.h"
#include "ogr_reader.h"

namespace orvanta::charts::test {
namespace {

using orvanta::test::ReadWithOgrinfo;
using orvanta::test::TOgrFeature;
using orvanta::test::TScratchFolder;
using orvanta::test::WriteFile;

struct TLayerCase {
    const char* name;
    std::function<TChartField()> field;
    TChartRequest request;
};

void PrintTo(const TLayerCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TLayerCase>& LayerCases() {
    static const std::vector<TLayerCase> cases = {
        {"Russia IGRF-14", Igrf14Wgs84, {kRussia, 0.5, 2.0}},
        {"north magnetic pole", Igrf14Wgs84, {kNorthCap, 0.5, 10.0}},
        {"whole globe 2005", Builtin2005Krasovsky, {{-90.0, -180.0, 90.0, 180.0}, 2.0, 10.0}},
    };
    return cases;
}

// The fields of the file's layers and their types as ogrinfo's summary
// lists them ("declination_deg: Real (0.0)").
std::map<std::string, std::string> FieldTypes(const std::filesystem::path& file) {
    int status = 0;
    const std::string summary =
        orvanta::test::CommandOutput("ogrinfo -ro -so -al '" + file.string() + "' 2>&1", status);
    std::map<std::string, std::string> types;
    static const std::regex field(R"(^(\w+): (\w+) \(.*\)$)");
    std::istringstream lines(summary);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, field)) types[match[1]] = match[2];
    return types;
}

// Twice the signed area of a ring in the longitude-latitude plane.
double SignedArea(const std::vector<TLatLonDeg>& ring) {
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < ring.size(); ++k)
        area += ring[k].lon * ring[k + 1].lat - ring[k + 1].lon * ring[k].lat;
    return area;
}

// What both formats must hold: a line per isogon piece with its level on
// every vertex, a polygon per zone, positions within -180..180.
void CheckFeatures(const std::vector<TOgrFeature>& features, const TDeclinationChart& chart, const TChartField& field,
                   const char* lineType, const char* polygonType) {
    ASSERT_EQ(features.size(), chart.isogons.size() + chart.zones.size());
    std::size_t lines = 0, zones = 0;
    double worst = 0.0;
    for (const TOgrFeature& f : features) {
        for (const auto& ring : f.rings)
            for (std::size_t k = 0; k < ring.size(); ++k) {
                EXPECT_LE(std::abs(ring[k].lon), 180.0);
                if (k == 0) continue;
                EXPECT_LT(std::abs(ring[k].lon - ring[k - 1].lon), 90.0) << "an edge across the map";
            }
        if (f.geometryType == lineType) {
            ++lines;
            ASSERT_EQ(f.rings.size(), 1u);
            const double level = std::stod(f.fields.at("declination_deg"));
            for (const TLatLonDeg& p : f.rings[0])
                worst = std::max(worst, LevelMiss(ModelDeclination(field, p.lat, p.lon), level));
        } else {
            ASSERT_EQ(f.geometryType, polygonType);
            ++zones;
            const std::string zone = f.fields.at("zone");
            EXPECT_TRUE(zone == "blackout" || zone == "caution") << zone;
            for (std::size_t r = 0; r < f.rings.size(); ++r) EXPECT_EQ(SignedArea(f.rings[r]) > 0.0, r == 0);
        }
    }
    EXPECT_EQ(lines, chart.isogons.size());
    EXPECT_EQ(zones, chart.zones.size());
    EXPECT_LE(worst, 0.05) << "a vertex read back from the file is off its isogon";
    std::cout << "worst vertex read back: " << worst << "°\n";
}

class ChartLayers : public testing::TestWithParam<TLayerCase> {};

TEST_P(ChartLayers, GeoJsonReadsInOgrinfo) {
    const TLayerCase& c = GetParam();
    const TChartField field = c.field();
    const TDeclinationChart chart = BuiltChart(c.request, field);
    TScratchFolder folder;
    ASSERT_TRUE(folder.Ok());
    const auto file = folder.File("chart.geojson");
    WriteFile(file, WriteChartGeoJson(chart));
    int status = 0;
    const std::vector<TOgrFeature> features = ReadWithOgrinfo(file, status);
    ASSERT_EQ(status, 0) << "ogrinfo (gdal-bin) is needed";
    CheckFeatures(features, chart, field, "LINESTRING", "POLYGON");
    const std::map<std::string, std::string> types = FieldTypes(file);
    EXPECT_EQ(types.at("declination_deg"), "Real");
    EXPECT_EQ(types.at("zone"), "String");
    EXPECT_EQ(types.at("label"), "String");
    if (chart.hasYearlyChange) {
        EXPECT_EQ(types.at("yearly_change_min"), "Real");
    }
    for (std::size_t k = 0; k < chart.isogons.size(); ++k) {
        const TOgrFeature& f = features[k];
        EXPECT_EQ(f.fields.at("label"), chart.isogons[k].label);
        if (chart.hasYearlyChange)
            EXPECT_NEAR(std::stod(f.fields.at("yearly_change_min")), *chart.isogons[k].change_minPerYear, 0.05);
        else
            EXPECT_EQ(f.fields.at("yearly_change_min"), "(null)");
    }
}

TEST_P(ChartLayers, KmlReadsInOgrinfo) {
    const TLayerCase& c = GetParam();
    const TChartField field = c.field();
    const TDeclinationChart chart = BuiltChart(c.request, field);
    TScratchFolder folder;
    ASSERT_TRUE(folder.Ok());
    const auto file = folder.File("chart.kml");
    WriteFile(file, WriteChartKml(chart));
    int status = 0;
    std::vector<TOgrFeature> features = ReadWithOgrinfo(file, status);
    ASSERT_EQ(status, 0) << "ogrinfo (gdal-bin) is needed";
    CheckFeatures(features, chart, field, "LINESTRING", "POLYGON");
    const std::map<std::string, std::string> types = FieldTypes(file);
    EXPECT_EQ(types.at("declination_deg"), "Real");
    EXPECT_EQ(types.at("yearly_change_min"), "Real");
    EXPECT_EQ(types.at("zone"), "String");
    for (std::size_t k = 0; k < chart.isogons.size(); ++k) {
        EXPECT_EQ(features[k].fields.at("Name"), chart.isogons[k].label);
        // Left out of the placemark with the 2005 model: not set at all.
        if (!chart.hasYearlyChange) {
            EXPECT_FALSE(features[k].fields.count("yearly_change_min"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartLayers, testing::ValuesIn(LayerCases()),
                         [](const testing::TestParamInfo<TLayerCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

TEST(ChartLayers, TheCollectionNamesTheModelDateAndEllipsoid) {
    const TDeclinationChart chart = BuiltChart({kBeringSea, 1.0, 5.0}, Wmm2025Krasovsky());
    const std::string text = WriteChartGeoJson(chart);
    EXPECT_NE(text.find("\"name\": \"Склонение: WMM2025 на 15.12.2026, изогоны через 5°\""), std::string::npos);
    EXPECT_NE(text.find("\"model\": \"WMM2025\""), std::string::npos);
    EXPECT_NE(text.find("\"date\": \"2026-12-15\""), std::string::npos);
    EXPECT_NE(text.find("\"ellipsoid\": \"Krasovsky 1940\""), std::string::npos);
    const std::string old = WriteChartGeoJson(BuiltChart({kBeringSea, 1.0, 5.0}, Builtin2005Krasovsky()));
    EXPECT_NE(old.find("\"date\": null"), std::string::npos);
    const std::string kml = WriteChartKml(chart);
    EXPECT_NE(kml.find("<description>Model WMM2025 for 2026-12-15; evaluated 5 km above the Krasovsky 1940 ellipsoid"),
              std::string::npos);
}

// The window's toolkit may switch the process to a locale with a decimal
// comma; neither GDAL's levels nor the files' numbers follow it.
TEST(ChartLayers, TheSameUnderADecimalCommaLocale) {
    const TChartRequest request{kRussia, 1.0, 2.5};
    const std::string plain = WriteChartGeoJson(BuiltChart(request, Igrf14Wgs84()));
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = true;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string underComma = WriteChartGeoJson(BuiltChart(request, Igrf14Wgs84()));
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(underComma, plain);
}

}  // namespace
}  // namespace orvanta::charts::test
