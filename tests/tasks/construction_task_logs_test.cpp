// Whole logs of the construction tasks 5, 9 and 10, their stops and their
// failure outcomes, against the recording window.
#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <meridox/meridox.h>

#include <cmath>
#include <string>
#include <vector>

#include "constructions/ellipse_boundary.h"
#include "fake_window.h"
#include "log_builders.h"
#include "stop_checks.h"
#include "tasks/calc_run.h"
#include "tasks/print_format.h"
#include "values/geo_point.h"

namespace orvanta {
namespace {

using test::Join;
using test::TFakeWindow;
using test::TLog;

constexpr int kMagnetic = 0;
constexpr int kKilometres = 1;

const char* const kMoscow = "5545.50с 03737.00в";
constexpr double kMoscowLat = 55.0 + 45.5 / 60.0;
constexpr double kMoscowLon = 37.0 + 37.0 / 60.0;

// A point printed as the log prints it (default format, with letters).
std::string PointText(double latArcsec, double lonArcsec) {
    const TCoordFormat format;
    return CPntLat(latArcsec).FormatText(format, true) + " " + CPntLon(lonArcsec).FormatText(format, true);
}

// The declination Meridox gives at a point (WGS 84), as the log prints it.
std::string DeclinationText(double latArcsec, double lonArcsec) {
    double decl = 0.0;
    fnMV(latArcsec, lonArcsec, 6378137.0, 6356752.314245, nullptr, &decl, nullptr);
    return StrPrintf("%.1lf", decl);
}

// "  курс ‹value›".
TLog CourseEcho(const std::string& value) { return test::LabelLine("  курс ", value); }

class ConstructionTaskLogTest : public testing::Test {
protected:
    ConstructionTaskLogTest() {
        window.SetPoint1("55 45.50", "037 37.00");
        window.resLatText = "прежняя широта";
        window.resLonText = "прежняя долгота";
    }
    TRunOutcome Run(int task) {
        window.task = task;
        window.azBox1Visible = task == 10;
        return CalcButClick(window);
    }
    // A stop: the message, the log so far, and the window's result state untouched.
    void ExpectStoppedWith(const std::string& message, const TLog& log) const {
        test::ExpectStoppedWith(window, message, log);
    }
    TLog Point1Section() const { return test::PointSection(1, kMoscow, "9.5"); }
    TFakeWindow window;
};

// ---- task 5 ---------------------------------------------------------------

TEST_F(ConstructionTaskLogTest, Task5CircleOfTwoArcs) {
    window.edits[TEditId::DistEdt] = "10";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    ASSERT_EQ(Run(5), TRunOutcome::Completed);

    // The east and west points, 10 km from the centre, by an independent geodesic solution.
    const GeographicLib::Geodesic& wgs = GeographicLib::Geodesic::WGS84();
    double lat = 0.0;
    double lon = 0.0;
    wgs.Direct(kMoscowLat, kMoscowLon, 90.0, 10000.0, lat, lon);
    const std::string east = PointText(lat * 3600.0, lon * 3600.0);
    wgs.Direct(kMoscowLat, kMoscowLon, 270.0, 10000.0, lat, lon);
    const std::string west = PointText(lat * 3600.0, lon * 3600.0);

    EXPECT_EQ(window.log, Join({test::Header(),
                                Point1Section(),
                                test::LabelLine("  дист ", "10.0км "),
                                test::ResultsHead(),
                                {BoundaryLabel("шд "), ValuePiece(east, false), BoundaryLabel(" дуга "),
                                 ValuePiece(kMoscow, false), BoundaryLabel(" прав", true)},
                                {ValuePiece("   ", false), ValuePiece(west, false), BoundaryLabel(" дуга "),
                                 ValuePiece(kMoscow, false), BoundaryLabel(" прав", true)},
                                {ValuePiece("   " + east, true)}}));
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "шд " + east + " дуга " + kMoscow + " прав");
    EXPECT_EQ(lines[lines.size() - 2], "   " + west + " дуга " + kMoscow + " прав");
    EXPECT_EQ(lines.back(), "   " + east);
    // The copy buttons copy the east point.
    EXPECT_EQ(window.resLatText + " " + window.resLonText, east);
    EXPECT_EQ(window.copyButtonsEnabled, true);
    EXPECT_EQ(window.resultSheetShown, 1);
    EXPECT_TRUE(window.pictures.empty());
}

TEST_F(ConstructionTaskLogTest, Task5SouthWesternCentreKeepsTheTurnWord) {
    window.SetPoint1("33 55.00", "018 25.00");
    window.choices[TChoiceId::NSLst] = 1;  // south
    window.choices[TChoiceId::WELst] = 0;  // west
    window.edits[TEditId::DistEdt] = "2500";
    ASSERT_EQ(Run(5), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("шд 3"));
    EXPECT_TRUE(lines[lines.size() - 3].ends_with("3355.00ю 01825.00з прав"));
    EXPECT_TRUE(lines[lines.size() - 2].ends_with("3355.00ю 01825.00з прав"));
    EXPECT_EQ(window.LogText().find("NaN"), std::string::npos);
}

TEST_F(ConstructionTaskLogTest, Task5BadRadiusStopsAfterThePoint) {
    for (const char* radius : {"0", "", "-3", "1,5"}) {
        SCOPED_TRACE(radius);
        window = TFakeWindow();
        window.SetPoint1("55 45.50", "037 37.00");
        window.resLatText = "прежняя широта";
        window.resLonText = "прежняя долгота";
        window.edits[TEditId::DistEdt] = radius;
        EXPECT_EQ(Run(5), TRunOutcome::Stopped);
        const bool malformed = std::string(radius) == "-3" || std::string(radius) == "1,5";
        ExpectStoppedWith(malformed ? "Ошибка при вводе дистанции !" : "Недопустимое значение дистанции !",
                          Join({test::Header(), Point1Section()}));
    }
}

// ---- task 9 ---------------------------------------------------------------

class EllipseTaskLogTest : public ConstructionTaskLogTest {
protected:
    EllipseTaskLogTest() {
        window.edits[TEditId::AzEdt1] = "30";
        window.edits[TEditId::DistEdt] = "50";
        window.choices[TChoiceId::UnitBox] = kKilometres;
        window.edits[TEditId::DistEdt1] = "30000";
    }
};

TEST_F(EllipseTaskLogTest, Task9EllipseOfFourArcs) {
    ASSERT_EQ(Run(9), TRunOutcome::Completed);

    TEllipseBoundary b;
    b.a = 6378137.0;
    b.b = 6356752.314245;
    b.angle = 30.0;
    b.centreLatDeg = kMoscowLat;
    b.centreLonDeg = kMoscowLon;
    b.X = 50000.0;
    b.Y = 30000.0;
    BuildEllipseBoundary(b);
    const auto text = [](const TArcsecPoint& p) { return PointText(p.lat, p.lon); };
    const auto arc = [](const std::string& start, const std::string& centre) {
        return TLog{ValuePiece("   " + start, false), BoundaryLabel(" дуга "), ValuePiece(centre, false),
                    BoundaryLabel(" прав", true)};
    };
    // No echo of the semi-axes or the angle.
    EXPECT_EQ(window.log, Join({test::Header(),
                                Point1Section(),
                                test::ResultsHead(),
                                {BoundaryLabel("шд "), ValuePiece(text(b.JNW), false), BoundaryLabel(" дуга "),
                                 ValuePiece(text(b.CW), false), BoundaryLabel(" прав", true)},
                                arc(text(b.JSW), text(b.CS)),
                                arc(text(b.JSE), text(b.CE)),
                                arc(text(b.JNE), text(b.CN)),
                                {ValuePiece("   " + text(b.JNW), false)}}));
    // The last line has no line end.
    EXPECT_FALSE(window.log.back().lineEnd);
    EXPECT_EQ(window.LogLines().back(), "   " + text(b.JNW));
    // The distances enter their history; the angle does not.
    EXPECT_EQ(window.histories[THistoryId::DistMenu], (std::vector<std::string>{"50км ", "30000м  "}));
    EXPECT_TRUE(window.histories[THistoryId::AzimMenu].empty());
    EXPECT_EQ(window.resLatText + " " + window.resLonText, text(b.JNW));
    EXPECT_EQ(window.copyButtonsEnabled, true);
    EXPECT_EQ(window.resultSheetShown, 1);

    // The turn is anticlockwise: JNW (north-west before turning) has moved
    // further west, to an azimuth beyond 270 - 30 from the centre.
    double s12 = 0.0;
    double azi1 = 0.0;
    double azi2 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(kMoscowLat, kMoscowLon, b.JNW.lat / 3600.0, b.JNW.lon / 3600.0, s12, azi1,
                                             azi2);
    EXPECT_GT(azi1 + 360.0, 240.0);
    EXPECT_LT(azi1 + 360.0, 300.0);
}

TEST_F(EllipseTaskLogTest, Task9MagneticSettingPlaysNoPart) {
    ASSERT_EQ(Run(9), TRunOutcome::Completed);
    const TLog trueLog = window.log;
    window = TFakeWindow();
    window.SetPoint1("55 45.50", "037 37.00");
    window.edits = {{TEditId::LatEdt, "55 45.50"}, {TEditId::LonEdt, "037 37.00"}, {TEditId::AzEdt1, "30"},
                    {TEditId::DistEdt, "50"},      {TEditId::DistEdt1, "30000"},   {TEditId::AzEdt, "xx"}};
    window.choices[TChoiceId::UnitBox] = kKilometres;
    window.choices[TChoiceId::AzBox] = kMagnetic;
    window.choices[TChoiceId::AzBox1] = kMagnetic;
    ASSERT_EQ(Run(9), TRunOutcome::Completed);
    EXPECT_EQ(window.log, trueLog);
}

TEST_F(EllipseTaskLogTest, Task9BadAngleStopsBeforeTheDistances) {
    window.edits[TEditId::AzEdt1] = "abc";
    window.edits[TEditId::DistEdt] = "x";
    EXPECT_EQ(Run(9), TRunOutcome::Stopped);
    ExpectStoppedWith("Ошибка при вводе угла !", Join({test::Header(), Point1Section()}));
    EXPECT_TRUE(window.histories[THistoryId::DistMenu].empty());
}

TEST_F(EllipseTaskLogTest, Task9BadSemiAxisStops) {
    window.edits[TEditId::DistEdt1] = "0";
    EXPECT_EQ(Run(9), TRunOutcome::Stopped);
    ExpectStoppedWith("Недопустимое значение дистанции !", Join({test::Header(), Point1Section()}));
}

TEST_F(EllipseTaskLogTest, Task9TooThinAnEllipseIsRefusedWithItsLimit) {
    // 50 km by 25 m, 2000 : 1: arc centres far round the globe.
    window.edits[TEditId::DistEdt1] = "25";
    EXPECT_EQ(Run(9), TRunOutcome::Stopped);
    ExpectStoppedWith(
        "Эллипс слишком вытянут: центры его дуг дальше 1000 км от центра. При большой полуоси 50.0 км отношение "
        "полуосей не более 20.5 : 1 !",
        Join({test::Header(), Point1Section()}));
    // The limit is the figure's: a short semi-axis of 2.6 km is taken.
    window = TFakeWindow();
    window.SetPoint1("55 45.50", "037 37.00");
    window.edits = {{TEditId::LatEdt, "55 45.50"},
                    {TEditId::LonEdt, "037 37.00"},
                    {TEditId::AzEdt1, "30"},
                    {TEditId::DistEdt, "50"},
                    {TEditId::DistEdt1, "2600"}};
    window.choices[TChoiceId::UnitBox] = kKilometres;
    EXPECT_EQ(Run(9), TRunOutcome::Completed);
}

// ---- task 10 --------------------------------------------------------------

class IntersectionTaskLogTest : public ConstructionTaskLogTest {
protected:
    IntersectionTaskLogTest() {
        window.SetPoint1("55 00.00", "037 00.00");
        window.SetPoint2("56 00.00", "038 00.00");
        window.edits[TEditId::AzEdt] = "90";
        window.edits[TEditId::AzEdt1] = "180";
    }
    // The log up to the azimuth echoes.
    TLog LogUpToAzimuths(const std::string& a1, const std::string& a2) const {
        return Join({test::Header(),
                     test::PointSection(1, "5500.00с 03700.00в", DeclinationText(55.0 * 3600.0, 37.0 * 3600.0)),
                     test::PointSection(2, "5600.00с 03800.00в", DeclinationText(56.0 * 3600.0, 38.0 * 3600.0)),
                     {SectionHead("* Азимуты :")},
                     CourseEcho(a1),
                     CourseEcho(a2)});
    }
};

TEST_F(IntersectionTaskLogTest, Task10CrossingAheadOfBothPoints) {
    ASSERT_EQ(Run(10), TRunOutcome::Completed);
    EXPECT_EQ(window.log, Join({LogUpToAzimuths("90.00ист", "180.00ист"), test::ResultsHead(),
                                test::PointLine("5500.00с 03800.00в", DeclinationText(55.0 * 3600.0, 38.0 * 3600.0))}));
    EXPECT_EQ(window.pictures, std::vector<int>{12});
    EXPECT_EQ(window.resLatText, "5500.00с");
    EXPECT_EQ(window.resLonText, "03800.00в");
    EXPECT_EQ(window.copyButtonsEnabled, true);
    EXPECT_EQ(window.resultSheetShown, 1);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(IntersectionTaskLogTest, Task10FailuresShowTheirPictureAndRedLine) {
    const struct {
        const char* a1;
        const char* a2;
        const char* echo1;
        const char* echo2;
        int picture;
        const char* line;
    } cases[] = {
        {"90", "360", "90.00ист", "360.00ист", 14, "Ошибка - смотри рисунок !"},
        {"270", "180", "270.00ист", "180.00ист", 13, "Ошибка - смотри рисунок !"},
        // Parallel courses keep the task's own picture: the pictures of a
        // crossing behind a point would contradict the line.
        {"90", "270", "90.00ист", "270.00ист", 12, "Курсы параллельны - точки пересечения нет !"},
        {"45", "45", "45.00ист", "45.00ист", 12, "Курсы параллельны - точки пересечения нет !"},
        {"10", "190", "10.00ист", "190.00ист", 12, "Курсы параллельны - точки пересечения нет !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a1) + " " + c.a2);
        window.log.clear();
        window.pictures.clear();
        window.edits[TEditId::AzEdt] = c.a1;
        window.edits[TEditId::AzEdt1] = c.a2;
        EXPECT_EQ(Run(10), TRunOutcome::Stopped);
        EXPECT_EQ(window.log, Join({LogUpToAzimuths(c.echo1, c.echo2), {ErrorLine(c.line)}}));
        EXPECT_EQ(window.pictures, std::vector<int>{c.picture});
        EXPECT_TRUE(window.messages.empty());
        EXPECT_FALSE(window.copyButtonsEnabled.has_value());
        EXPECT_EQ(window.resultSheetShown, 0);
        EXPECT_EQ(window.resLatText, "прежняя широта");
    }
}

TEST_F(IntersectionTaskLogTest, Task10CoursesMeetingOnlyFarAwaySayWhere) {
    const struct {
        const char* lat1;
        const char* lat2;
        const char* a1;
        const char* a2;
        const char* line;
    } cases[] = {
        // Not parallel: they cross ahead of both points, but only after
        // going nearly eight times round the Earth.
        {"00 00.00", "01 00.00", "89.99", "90.01",
         "Курсы сходятся лишь через 2846° долготы к востоку от точки 1 - больше оборота вокруг Земли !"},
        {"00 00.00", "01 00.00", "270.01", "269.99",
         "Курсы сходятся лишь через 2846° долготы к западу от точки 1 - больше оборота вокруг Земли !"},
        // Nearly north from two points: they wind into the pole.
        {"55 00.00", "55 00.00", "360", "359.99", "Курсы сходятся лишь у Северного полюса !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a1) + " " + c.a2);
        window.SetPoint1(c.lat1, "000 00.00");
        window.SetPoint2(c.lat2, std::string(c.lat1) == c.lat2 ? "000 30.00" : "000 00.00");
        window.edits[TEditId::AzEdt] = c.a1;
        window.edits[TEditId::AzEdt1] = c.a2;
        window.pictures.clear();
        EXPECT_EQ(Run(10), TRunOutcome::Stopped);
        EXPECT_TRUE(window.messages.empty());
        ASSERT_FALSE(window.log.empty());
        EXPECT_EQ(window.log.back(), ErrorLine(c.line));
        EXPECT_EQ(window.pictures, std::vector<int>{12});
        EXPECT_FALSE(window.copyButtonsEnabled.has_value());
        EXPECT_EQ(window.resLatText, "прежняя широта");
    }
}

TEST_F(IntersectionTaskLogTest, Task10IdenticalPointsCrossBehindPoint2) {
    window.SetPoint2("55 00.00", "037 00.00");
    window.edits[TEditId::AzEdt] = "45";
    window.edits[TEditId::AzEdt1] = "100";
    EXPECT_EQ(Run(10), TRunOutcome::Stopped);
    EXPECT_EQ(window.pictures, std::vector<int>{14});
    EXPECT_EQ(window.log.back(), ErrorLine("Ошибка - смотри рисунок !"));
}

// Each magnetic azimuth is corrected by the declination of its own point.
TEST_F(IntersectionTaskLogTest, Task10MagneticAzimuthsUseTheirOwnPointsDeclination) {
    window.SetPoint2("62 00.00", "060 00.00");
    window.edits[TEditId::AzEdt] = "60";
    window.edits[TEditId::AzEdt1] = "200";
    window.choices[TChoiceId::AzBox] = kMagnetic;
    window.choices[TChoiceId::AzBox1] = kMagnetic;
    ASSERT_EQ(Run(10), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "  курс 60.00маг");
    EXPECT_EQ(lines[lines.size() - 3], "  курс 200.00маг");

    double decl1 = 0.0;
    double decl2 = 0.0;
    fnMV(55.0 * 3600.0, 37.0 * 3600.0, 6378137.0, 6356752.314245, nullptr, &decl1, nullptr);
    fnMV(62.0 * 3600.0, 60.0 * 3600.0, 6378137.0, 6356752.314245, nullptr, &decl2, nullptr);
    ASSERT_GT(std::fabs(decl1 - decl2), 1.0);
    CPntLat lat;
    CPntLon lon;
    ASSERT_EQ(lat.Parse(window.resLatText), TParseResult::Valid) << window.resLatText;
    ASSERT_EQ(lon.Parse(window.resLonText), TParseResult::Valid) << window.resLonText;
    // The printed crossing (to 0.01') lies on both true rhumb lines.
    const GeographicLib::Rhumb rhumb(6378137.0, 1.0 - 6356752.314245 / 6378137.0);
    double s12 = 0.0;
    double azi = 0.0;
    rhumb.Inverse(55.0, 37.0, lat.Degrees(), lon.Degrees(), s12, azi);
    EXPECT_NEAR(std::remainder(azi - (60.0 + decl1), 360.0), 0.0, 0.05);
    rhumb.Inverse(62.0, 60.0, lat.Degrees(), lon.Degrees(), s12, azi);
    EXPECT_NEAR(std::remainder(azi - (200.0 + decl2), 360.0), 0.0, 0.05);
}

TEST_F(IntersectionTaskLogTest, Task10BadAzimuthStopsAfterTheEchoesBeforeIt) {
    window.edits[TEditId::AzEdt1] = "курс";
    EXPECT_EQ(Run(10), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages, std::vector<std::string>{"Ошибка при вводе угла !"});
    TLog expected = LogUpToAzimuths("90.00ист", "");
    expected.resize(expected.size() - 2);
    EXPECT_EQ(window.log, expected);
    EXPECT_TRUE(window.pictures.empty());
}

}  // namespace
}  // namespace orvanta
