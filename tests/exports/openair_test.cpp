// OpenAir files read back by a reader of their own and compared with the
// boundary lines of the log that the same run writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "exports/map_export.h"
#include "fake_window.h"
#include "reference_tools.h"
#include "tasks/calc_run.h"

namespace orvanta::test {
namespace {

constexpr int kKilometres = 1;
constexpr double kCentreLatDeg = 55.0 + 45.5 / 60.0;
constexpr double kCentreLonDeg = 37.0 + 37.0 / 60.0;

// A coordinate pair of either text: "55 43 40.12N 036 55 48.34E" (the log
// in format 2 with Latin letters) or "55:43:40 N 036:55:48 E" (OpenAir).
const std::regex kPointPattern(
    R"((\d+)[ :](\d+)[ :](\d+(?:\.\d+)?) ?([NS]) (\d+)[ :](\d+)[ :](\d+(?:\.\d+)?) ?([EW]))");

TLatLonDeg PointFromMatch(const std::smatch& m) {
    const auto degrees = [&](int first) {
        return std::stod(m[first]) + std::stod(m[first + 1]) / 60.0 + std::stod(m[first + 2]) / 3600.0;
    };
    const double lat = degrees(1);
    const double lon = degrees(5);
    return {m[4] == "S" ? -lat : lat, m[8] == "W" ? -lon : lon};
}

std::vector<TLatLonDeg> PointsIn(const std::string& text) {
    std::vector<TLatLonDeg> points;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPointPattern); it != std::sregex_iterator(); ++it) {
        points.push_back(PointFromMatch(*it));
    }
    return points;
}

// One arc as a file or the log gives it.
struct TReadArc {
    TLatLonDeg centre;
    TLatLonDeg start;
    TLatLonDeg end;
    bool clockwise = true;
};

// What an OpenAir reader takes from the file.
struct TOpenAirRead {
    std::map<std::string, std::string> header;  // AC, AN, AL, AH
    std::vector<std::string> comments;
    std::optional<TLatLonDeg> circleCentre;
    double circleRadius_nm = 0.0;
    std::vector<TReadArc> arcs;
};

TOpenAirRead ReadOpenAir(const std::string& text) {
    TOpenAirRead read;
    std::istringstream lines(text);
    std::string line;
    TLatLonDeg centre;
    bool clockwise = true;
    while (std::getline(lines, line)) {
        const std::string record = line.substr(0, 2);
        const std::string rest = line.size() > 3 ? line.substr(3) : std::string();
        if (line.starts_with("*")) {
            read.comments.push_back(line);
        } else if (record == "AC" || record == "AN" || record == "AL" || record == "AH") {
            read.header[record] = rest;
        } else if (line.starts_with("V D=")) {
            clockwise = line == "V D=+";
        } else if (line.starts_with("V X=")) {
            const auto points = PointsIn(line);
            EXPECT_EQ(points.size(), 1u) << line;
            if (!points.empty()) centre = points[0];
        } else if (record == "DC") {
            read.circleCentre = centre;
            read.circleRadius_nm = std::stod(rest);
        } else if (record == "DB") {
            const auto points = PointsIn(line);
            EXPECT_EQ(points.size(), 2u) << line;
            if (points.size() == 2) read.arcs.push_back({centre, points[0], points[1], clockwise});
        } else {
            ADD_FAILURE() << "unexpected OpenAir line: " << line;
        }
    }
    return read;
}

// The boundary lines of a log: "шд P дуга C прав", "   P дуга C прав", ...,
// "   P"; each arc runs from its line's point to the next line's.
std::vector<TReadArc> LogArcs(const std::vector<std::string>& lines) {
    std::vector<std::vector<TLatLonDeg>> boundary;
    bool inResults = false;
    for (const std::string& line : lines) {
        if (line == "* Результаты :") {
            inResults = true;
        } else if (inResults) {
            boundary.push_back(PointsIn(line));
        }
    }
    std::vector<TReadArc> arcs;
    for (std::size_t k = 0; k + 1 < boundary.size(); ++k) {
        EXPECT_EQ(boundary[k].size(), 2u);
        if (boundary[k].size() == 2 && !boundary[k + 1].empty()) {
            arcs.push_back({boundary[k][1], boundary[k][0], boundary[k + 1][0], true});
        }
    }
    return arcs;
}

// СК-42 points of the log as PROJ's cs2cs moves them to WGS 84.
TLatLonDeg Cs2csShift(const TLatLonDeg& p) {
    char command[256];
    std::snprintf(command, sizeof command, "echo '%.10f %.10f' | cs2cs -f %%.11f EPSG:4284 EPSG:4326", p.lat, p.lon);
    int status = 0;
    std::istringstream output(CommandOutput(command, status));
    TLatLonDeg shifted;
    EXPECT_TRUE(status == 0 && (output >> shifted.lat >> shifted.lon)) << "cs2cs (proj-bin) is needed";
    return shifted;
}

TReadArc ShiftedArc(const TReadArc& arc) {
    return {Cs2csShift(arc.centre), Cs2csShift(arc.start), Cs2csShift(arc.end), arc.clockwise};
}

// OpenAir rounds to the whole second, the log to the hundredth.
constexpr double kSameSecondDeg = 0.51 / 3600.0;

bool SamePoint(const TLatLonDeg& p, const TLatLonDeg& q) {
    return std::abs(p.lat - q.lat) <= kSameSecondDeg && std::abs(p.lon - q.lon) <= kSameSecondDeg;
}

double AzimuthWgs84(const TLatLonDeg& from, const TLatLonDeg& to) {
    double s12 = 0.0;
    double azi1 = 0.0;
    double azi2 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat, from.lon, to.lat, to.lon, s12, azi1, azi2);
    return azi1;
}

class OpenAirTest : public testing::TestWithParam<int> {
protected:
    OpenAirTest() {
        window.wgsEllipsoid = GetParam();
        window.format = TCoordFormat{2, 2, true, false};
        window.SetPoint1("55 45.50", "037 37.00");
        window.choices[TChoiceId::UnitBox] = kKilometres;
        window.choices[TChoiceId::UnitBox1] = kKilometres;
    }
    bool Krasovsky() const { return GetParam() == 0; }
    // The log's arcs, in WGS 84.
    std::vector<TReadArc> RunAndReadLog(int task) {
        window.task = task;
        EXPECT_EQ(CalcButClick(window), TRunOutcome::Completed);
        std::vector<TReadArc> arcs = LogArcs(window.LogLines());
        if (Krasovsky()) {
            for (TReadArc& arc : arcs) arc = ShiftedArc(arc);
        }
        return arcs;
    }
    TEllipsoid Ellipsoid() const { return EllipsoidFor(EllipsoidChoiceOf(GetParam())); }
    TOpenAirRead Export(const TMapFigure& figure) {
        std::string text;
        TExportError error;
        EXPECT_TRUE(ExportFigure(figure, TExportFormat::OpenAir, TOpenAirHeader{}, text, error)) << error.english;
        return ReadOpenAir(text);
    }
    TFakeWindow window;
};

TEST_P(OpenAirTest, CircleIsTheLogsCentreAndRadius) {
    window.edits[TEditId::DistEdt] = "10";
    const std::vector<TReadArc> logArcs = RunAndReadLog(5);
    ASSERT_EQ(logArcs.size(), 2u);

    const TOpenAirRead file = Export(
        CircleFigure(Ellipsoid().a_m, Ellipsoid().b_m, {kCentreLatDeg * 3600.0, kCentreLonDeg * 3600.0}, 10000.0));
    EXPECT_EQ(file.header.at("AC"), "R");
    EXPECT_EQ(file.header.at("AN"), "ORVANTA BOUNDARY");
    EXPECT_EQ(file.header.at("AL"), "SFC");
    EXPECT_EQ(file.header.at("AH"), "UNL");
    ASSERT_TRUE(file.circleCentre.has_value());
    EXPECT_TRUE(file.arcs.empty());
    EXPECT_NEAR(file.circleRadius_nm * 1852.0, 10000.0, 0.01);
    for (const TReadArc& arc : logArcs) {
        EXPECT_TRUE(SamePoint(*file.circleCentre, arc.centre));
        // Both ends of each log arc lie on the file's circle, as far as the
        // log's hundredths of a second tell.
        EXPECT_NEAR(DistanceWgs84(arc.centre, arc.start), file.circleRadius_nm * 1852.0, 0.5);
        EXPECT_NEAR(DistanceWgs84(arc.centre, arc.end), file.circleRadius_nm * 1852.0, 0.5);
    }
}

TEST_P(OpenAirTest, EllipseHasTheLogsFourArcsClockwise) {
    window.edits[TEditId::AzEdt1] = "30";
    window.edits[TEditId::DistEdt] = "50";
    window.edits[TEditId::DistEdt1] = "30";
    const std::vector<TReadArc> logArcs = RunAndReadLog(9);
    ASSERT_EQ(logArcs.size(), 4u);

    TEllipseBoundary boundary;
    boundary.a = Ellipsoid().a_m;
    boundary.b = Ellipsoid().b_m;
    boundary.angle = 30.0;
    boundary.centreLatDeg = kCentreLatDeg;
    boundary.centreLonDeg = kCentreLonDeg;
    boundary.X = 50000.0;
    boundary.Y = 30000.0;
    BuildEllipseBoundary(boundary);
    const TOpenAirRead file = Export(EllipseFigure(boundary));
    EXPECT_FALSE(file.circleCentre.has_value());
    ASSERT_EQ(file.arcs.size(), 4u);
    // Arc for arc: the same centre and the same two junctions; the file runs
    // the other way round, from the log's last arc back to its first.
    for (std::size_t k = 0; k < 4; ++k) {
        const TReadArc& logged = logArcs[k];
        const TReadArc& written = file.arcs[3 - k];
        EXPECT_TRUE(SamePoint(written.centre, logged.centre)) << k;
        EXPECT_TRUE(SamePoint(written.start, logged.end)) << k;
        EXPECT_TRUE(SamePoint(written.end, logged.start)) << k;
        // Clockwise from start to end round the centre is the short way:
        // every arc of the four-centre figure spans less than a half turn.
        EXPECT_TRUE(written.clockwise);
        const double sweep = std::fmod(
            AzimuthWgs84(written.centre, written.end) - AzimuthWgs84(written.centre, written.start) + 720.0, 360.0);
        EXPECT_GT(sweep, 0.0) << k;
        EXPECT_LT(sweep, 180.0) << k;
    }
    // The arcs join: each ends where the next begins.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(SamePoint(file.arcs[k].end, file.arcs[(k + 1) % 4].start));
}

TEST_P(OpenAirTest, CommentsSayTheDatumAndTheTransformation) {
    const TOpenAirRead file = Export(
        CircleFigure(Ellipsoid().a_m, Ellipsoid().b_m, {kCentreLatDeg * 3600.0, kCentreLonDeg * 3600.0}, 5000.0));
    std::string comments;
    for (const std::string& line : file.comments) comments += line + "\n";
    EXPECT_NE(comments.find("WGS 84"), std::string::npos) << comments;
    if (Krasovsky()) {
        EXPECT_NE(comments.find("EPSG:5044 Pulkovo 1942 to WGS 84 (20)"), std::string::npos) << comments;
    } else {
        EXPECT_NE(comments.find("no transformation"), std::string::npos) << comments;
    }
}

INSTANTIATE_TEST_SUITE_P(Ellipsoids, OpenAirTest, testing::Values(0, 1), [](const testing::TestParamInfo<int>& info) {
    return std::string(info.param == 0 ? "Krasovsky" : "Wgs84");
});

TEST(OpenAirWriterTest, CoordinatesRoundToTheWholeSecondWithCarry) {
    EXPECT_EQ(OpenAirCoordinates({55.0 + 59.0 / 60.0 + 59.6 / 3600.0, 37.5}), "56:00:00 N 037:30:00 E");
    EXPECT_EQ(OpenAirCoordinates({-0.5, -179.0 - 59.0 / 60.0 - 59.4 / 3600.0}), "00:30:00 S 179:59:59 W");
    EXPECT_EQ(OpenAirCoordinates({0.0, 0.0}), "00:00:00 N 000:00:00 E");
}

TEST(OpenAirWriterTest, HeaderFromTheOptions) {
    const TMapFigure circle = CircleFigure(6378137.0, 6356752.314245, {200000.0, 130000.0}, 3000.0);
    TOpenAirHeader header{"Q", "ZONE 7", "1000FT AMSL", "FL95"};
    std::string text;
    TExportError error;
    ASSERT_TRUE(ExportFigure(circle, TExportFormat::OpenAir, header, text, error));
    EXPECT_NE(text.find("AC Q\nAN ZONE 7\nAL 1000FT AMSL\nAH FL95\nV X="), std::string::npos) << text;

    header.name = "ZONE\nDP 00:00:00 N 000:00:00 E";
    text = "unchanged";
    EXPECT_FALSE(ExportFigure(circle, TExportFormat::OpenAir, header, text, error));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(error.russian.empty());
}

TEST(OpenAirWriterTest, ACircleRoundAPoleIsWrittenAsAnyCircle) {
    // 50 km round a point 22 km from the North Pole: centre and radius say
    // it all; map polygons cannot.
    const double a = 6378137.0;
    const double b = 6356752.314245;
    const TMapFigure circle = CircleFigure(a, b, {89.8 * 3600.0, 10.0 * 3600.0}, 50000.0);
    std::string text;
    TExportError error;
    ASSERT_TRUE(ExportFigure(circle, TExportFormat::OpenAir, TOpenAirHeader{}, text, error)) << error.english;
    EXPECT_NE(text.find("V X=89:48:00 N 010:00:00 E\nDC 26.99784\n"), std::string::npos) << text;
    const TMapFigure south = CircleFigure(a, b, {-89.9 * 3600.0, -60.0 * 3600.0}, 30000.0);
    ASSERT_TRUE(ExportFigure(south, TExportFormat::OpenAir, TOpenAirHeader{}, text, error)) << error.english;
    EXPECT_NE(text.find("V X=89:54:00 S 060:00:00 W\nDC 16.19870\n"), std::string::npos) << text;
    for (TExportFormat polygons : {TExportFormat::GeoJson, TExportFormat::Kml}) {
        EXPECT_FALSE(ExportFigure(circle, polygons, TOpenAirHeader{}, text, error));
        EXPECT_NE(error.english.find("pole"), std::string::npos) << error.english;
    }

    // An ellipse's arcs round the pole are not written: readers join arcs on a plane.
    TEllipseBoundary boundary;
    boundary.a = a;
    boundary.b = b;
    boundary.centreLatDeg = 89.8;
    boundary.centreLonDeg = 0.0;
    boundary.X = 50000.0;
    boundary.Y = 30000.0;
    BuildEllipseBoundary(boundary);
    EXPECT_FALSE(ExportFigure(EllipseFigure(boundary), TExportFormat::OpenAir, TOpenAirHeader{}, text, error));
    EXPECT_NE(error.english.find("pole"), std::string::npos) << error.english;
}

TEST(OpenAirWriterTest, HeaderTextsAreChecked) {
    const TMapFigure circle = CircleFigure(6378137.0, 6356752.314245, {200000.0, 130000.0}, 3000.0);
    struct Case {
        TOpenAirHeader header;
        bool written;
        std::string warning;  // a part of the one warning, "" for none
    };
    const std::string cyrillic100 = [] {
        std::string name;
        for (int k = 0; k < 100; ++k) name += "З";
        return name;
    }();
    const Case cases[] = {
        {{"R", "ZONE", "SFC", "UNL"}, true, ""},
        {{"CTR", "ZONE", "SFC", "UNL"}, true, ""},
        {{"GP", "ZONE", "SFC", "UNL"}, true, ""},
        {{"XYZ", "ZONE", "SFC", "UNL"}, true, "airspace class 'XYZ' is none of OpenAir's"},
        {{"r", "ZONE", "SFC", "UNL"}, true, "(written in capitals: 'R')"},
        {{"", "ZONE", "SFC", "UNL"}, true, "airspace class ''"},
        {{"R", std::string(100, 'N'), "SFC", "UNL"}, true, ""},
        {{"R", cyrillic100, "SFC", "UNL"}, true, ""},
        {{"R", std::string(101, 'N'), "SFC", "UNL"}, false, ""},
        {{"R", std::string(5000, 'N'), "SFC", "UNL"}, false, ""},
        {{"R", "ZONE\tB", "SFC", "UNL"}, false, ""},
        {{"R", "ZONE", "SFC\x01", "UNL"}, false, ""},
        {{"R", "ZONE", "SFC", "UNL\x7f"}, false, ""},
        {{"R\r", "ZONE", "SFC", "UNL"}, false, ""},
    };
    for (const Case& c : cases) {
        std::string text = "unchanged";
        std::vector<TExportError> warnings;
        TExportError error;
        const std::string label = c.header.airspaceClass + "|" + c.header.name.substr(0, 12);
        ASSERT_EQ(ExportFigure(circle, TExportFormat::OpenAir, c.header, text, warnings, error), c.written) << label;
        if (!c.written) {
            EXPECT_EQ(text, "unchanged") << label;
            EXPECT_FALSE(error.russian.empty()) << label;
            continue;
        }
        EXPECT_NE(text.find("AC " + c.header.airspaceClass + "\nAN " + c.header.name + "\n"), std::string::npos);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << label;
        } else {
            ASSERT_EQ(warnings.size(), 1u) << label;
            EXPECT_NE(warnings[0].english.find(c.warning), std::string::npos) << warnings[0].english;
            EXPECT_NE(warnings[0].russian.find("класс воздушного пространства"), std::string::npos);
        }
    }
}

TEST(OpenAirWriterTest, ACrossingIsNoAirspace) {
    const TMapFigure crossing = CrossingFigure(6378137.0, 6356752.314245, {1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0});
    std::string text;
    TExportError error;
    EXPECT_FALSE(ExportFigure(crossing, TExportFormat::OpenAir, TOpenAirHeader{}, text, error));
    EXPECT_NE(error.english.find("OpenAir"), std::string::npos);
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace orvanta::test
