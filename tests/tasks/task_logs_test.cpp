// Whole logs of typical runs of tasks 2, 3, 4, 6, 7 and 8, their stops and
// their edge cases, against the recording window.
#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <meridox/meridox.h>

#include <cmath>
#include <cstdlib>

#include "fake_window.h"
#include "log_builders.h"
#include "stop_checks.h"
#include "tasks/calc_run.h"
#include "values/geo_point.h"

namespace orvanta {
namespace {

using test::Join;
using test::LabelLine;
using test::TFakeWindow;
using test::TLog;

// Indices written into the fake window's choice boxes: the azimuth box (AzBox) takes kMagnetic or
// kTrue, and the distance unit boxes take kMetres, kKilometres or kFeet.
constexpr int kMagnetic = 0;
constexpr int kTrue = 1;
constexpr int kMetres = 0;
constexpr int kKilometres = 1;
constexpr int kFeet = 2;

// Point 1 and point 2 as the log prints them after the constructor's SetPoint1 and SetPoint2: "55
// 45.50" and "037 37.00" come back as "5545.50с 03737.00в", with the hemisphere letter appended.
const char* const kMoscow = "5545.50с 03737.00в";
const char* const kPiter = "5955.00с 03019.00в";

class TaskLogTest : public testing::Test {
protected:
    // Every test starts from the same two points. The result texts get placeholder values so a
    // test can tell whether a run overwrote them, which task 2 must not do.
    TaskLogTest() {
        window.SetPoint1("55 45.50", "037 37.00");
        window.SetPoint2("59 55.00", "030 19.00");
        window.resLatText = "прежняя широта";
        window.resLonText = "прежняя долгота";
    }
    // Runs one calculation on the fixture's window. Run does not reset the window, so a second Run
    // in the same test sees the entries, choices and earlier messages left by the first.
    TRunOutcome Run(int task) {
        window.task = task;
        return CalcButClick(window);
    }
    // The number after a line's label, e.g. the value of "  ик 368.5".
    double ValueAfter(const std::string& label) const {
        // Only the first line that starts with the label counts, and the label must include its
        // leading and trailing spaces. strtod stops at the first character that cannot be part of
        // a number, so "  ик 360.0  обр.ик 360.0" yields 360.0.
        for (const std::string& line : window.LogLines()) {
            if (line.starts_with(label)) return std::strtod(line.c_str() + label.size(), nullptr);
        }
        // A missing line is a non-fatal failure, and returning 0.0 lets the test go on and report
        // its other checks.
        ADD_FAILURE() << "no line " << label;
        return 0.0;
    }
    // Passes the fixture's window to the shared check, so callers give only the expected message
    // and the log expected up to the stop.
    void ExpectStoppedWith(const std::string& message, const TLog& log) const {
        test::ExpectStoppedWith(window, message, log);
    }
    // gtest builds a new fixture for each TEST_F, so every test gets a fresh window.
    TFakeWindow window;
};

TEST_F(TaskLogTest, Task2AzimuthsAndDistance) {
    // ASSERT rather than EXPECT, so a stopped run ends the test before the log is compared.
    ASSERT_EQ(Run(2), TRunOutcome::Completed);
    // The magnetic azimuth is the true one less the declination: 319.9 − 9.5 = 310.4. The
    // distances are the metre figure converted: 633742.388 / 1852 = 342.194 nm, / 1000 = 633.742
    // km and / 0.3048 = 2079207.310 ft.
    EXPECT_EQ(window.log,
              Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), test::PointSection(2, kPiter, "8.9"),
                    test::ResultsHead(), test::AzimuthLines("310.4 ", "124.9", "319.9 ", "133.7"),
                    test::DistanceLines("342.194нм", "633.742км", "633742.388м", "2079207.310фт")}));
    // Task 2 yields no point, so the copy buttons stay off and the result texts keep the
    // constructor's placeholder.
    EXPECT_EQ(window.copyButtonsEnabled, false);
    EXPECT_EQ(window.resLatText, "прежняя широта");
    // The true azimuths against an independent geodesic solution.
    const GeographicLib::Geodesic& wgs = GeographicLib::Geodesic::WGS84();
    double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
    // Degrees and minutes become decimal degrees, e.g. 55 + 45.5/60 = 55.7583. This north-westward
    // line gives a negative forward azimuth of about −40.1, hence the +360 to meet the log's
    // 319.9. The tolerance of 0.05 is half the log's 0.1 step.
    wgs.Inverse(55 + 45.5 / 60, 37 + 37.0 / 60, 59 + 55.0 / 60, 30 + 19.0 / 60, s12, azi1, azi2);
    EXPECT_NEAR(ValueAfter("  ик "), azi1 + 360.0, 0.05);
}

TEST_F(TaskLogTest, Task2IdenticalPoints) {
    window.SetPoint2("55 45.50", "037 37.00");
    ASSERT_EQ(Run(2), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    // Indices 8 to 13 hold the six result lines: the magnetic and true azimuth pairs, then the
    // distance in four units.
    ASSERT_EQ(lines.size(), 14u);
    // 360 less the declinations 9.5 at both ends, brought into 0..360.
    EXPECT_TRUE(lines[8].starts_with("  мк 350.5  обр.мк 350.5")) << lines[8];
    // With zero distance both true azimuths print as 360.0 rather than 0.0.
    EXPECT_EQ(lines[9], "  ик 360.0  обр.ик 360.0");
    EXPECT_EQ(lines[10], "  дист 0.000нм");
    EXPECT_EQ(lines[11], "  дист 0.000км");
    EXPECT_EQ(lines[12], "  дист 0.000м");
    EXPECT_EQ(lines[13], "  дист 0.000фт");
}

TEST_F(TaskLogTest, Task2TrueAzimuthNearNorthShownMagneticBelow360) {
    // Point 2 almost due north: a true azimuth of about 1 degree.
    window.SetPoint2("59 55.00", "037 45.00");
    ASSERT_EQ(Run(2), TRunOutcome::Completed);
    const double trueDeg = ValueAfter("  ик ");
    const double magneticDeg = ValueAfter("  мк ");
    // This guards the case under test. Only a true azimuth below the 9.5 declination makes the
    // magnetic value wrap, e.g. 1.0 − 9.5 + 360 = 351.5.
    ASSERT_LT(trueDeg, 9.5);
    // 0.11 allows for both printed figures being rounded to 0.1.
    EXPECT_NEAR(magneticDeg, trueDeg - 9.5 + 360.0, 0.11);
}

TEST_F(TaskLogTest, Task3PointByAzimuthAndDistance) {
    window.edits[TEditId::DistEdt] = "100";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    window.edits[TEditId::AzEdt] = "45";
    window.choices[TChoiceId::AzBox] = kTrue;
    ASSERT_EQ(Run(3), TRunOutcome::Completed);
    // The entries are echoed before the results as "100.0км " and "45.00ист". The reverse true
    // azimuth, 225.9, is not 45 + 180 because the meridians converge along the line.
    EXPECT_EQ(window.log, Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), LabelLine("  дист ", "100.0км "),
                                LabelLine("  курс ", "45.00ист"), LabelLine("  ик ", "45.0"), test::ResultsHead(),
                                test::PointLine("5623.29с 03845.69в", "10.1"), LabelLine("  обр.ик ", "225.9")}));
    // The copy texts hold the result point's latitude and longitude separately, in the log's
    // format.
    EXPECT_EQ(window.resLatText, "5623.29с");
    EXPECT_EQ(window.resLonText, "03845.69в");
    EXPECT_EQ(window.copyButtonsEnabled, true);
    // The histories keep the entries as typed plus a unit suffix ("100км ", "45ист"), not the
    // log's decimal form.
    EXPECT_EQ(window.histories[THistoryId::DistMenu], std::vector<std::string>{"100км "});
    EXPECT_EQ(window.histories[THistoryId::AzimMenu], std::vector<std::string>{"45ист"});
}

TEST_F(TaskLogTest, Task3PointBeyondThe180thMeridianIsPrintedInRange) {
    // Eastward across the 180th meridian on the Krasovsky ellipsoid: the
    // library gives 187 54.36 E, printed as the same meridian 172 05.64 W;
    // the copy texts likewise.
    window.wgsEllipsoid = 0;
    window.SetPoint1("64 45.00", "177 30.00");
    window.edits[TEditId::DistEdt] = "500";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    window.edits[TEditId::AzEdt] = "90";
    window.choices[TChoiceId::AzBox] = kTrue;
    ASSERT_EQ(Run(3), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_FALSE(lines.empty());
    // The result point line is second to last, just before the reverse azimuth line.
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("  шд 6422.86с 17205.64з  скл ")) << lines[lines.size() - 2];
    EXPECT_EQ(window.resLatText, "6422.86с");
    EXPECT_EQ(window.resLonText, "17205.64з");
    // The same point as an independent geodesic solution gives it.
    const GeographicLib::Geodesic krasovsky(6378245.0, 1.0 - 6356863.0 / 6378245.0);
    double lat2 = 0.0, lon2 = 0.0;
    // 64.75 and 177.5 are 64°45' and 177°30' in degrees, and the 500 km is given in metres.
    krasovsky.Direct(64.75, 177.5, 90.0, 500000.0, lat2, lon2);
    // 0.0002° is 0.72 seconds, a little over the 0.01-minute print step (0.000167°).
    EXPECT_NEAR(CPntLon(window.resLonText).Degrees(), lon2, 0.0002);

    // However far the distance, the longitude stays within 180 degrees.
    for (const char* distance : {"999999999", "40000", "20004"}) {
        window.edits[TEditId::DistEdt] = distance;
        ASSERT_EQ(Run(3), TRunOutcome::Completed) << distance;
        CPntLon lon;
        EXPECT_EQ(lon.Parse(window.resLonText), TParseResult::Valid) << distance << " " << window.resLonText;
    }
}

TEST_F(TaskLogTest, Task3MagneticEntryGetsTheDeclinationUnreduced) {
    window.edits[TEditId::DistEdt] = "100";
    window.edits[TEditId::AzEdt] = "359";
    // A magnetic entry of 359 gets the declination added without being reduced below 360, e.g. 359
    // + 9.5 = 368.5.
    window.choices[TChoiceId::AzBox] = kMagnetic;
    ASSERT_EQ(Run(3), TRunOutcome::Completed);
    // The declination at point 1 is the number after "скл " on its point line.
    const double decl1 = ValueAfter("  шд 5545.50с 03737.00в  скл ");
    EXPECT_GT(ValueAfter("  ик "), 360.0);
    // Each of the two printed figures is rounded to 0.1, so each may be off by 0.05; the extra
    // 0.001 is slack.
    EXPECT_NEAR(ValueAfter("  ик "), 359.0 + decl1, 0.051 + 0.05);
}

TEST_F(TaskLogTest, Task3ShortestDistanceIs100Metres) {
    // 100 m and 0.1 km both equal the 100 m limit and pass, while 99.9 m and 300 ft (91.44 m) fall
    // short. The echoes differ by unit; the metre one is padded with two spaces.
    const struct {
        const char* text;
        int unit;
        bool accepted;
        const char* echo;
    } cases[] = {{"100", kMetres, true, "100.0м  "},
                 {"99.9", kMetres, false, "99.9м  "},
                 {"0.1", kKilometres, true, "0.1км "},
                 {"300", kFeet, false, "300.0фт "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh window for each case keeps the previous case's messages, histories and log out,
        // so the constructor's settings are repeated by hand. The azimuth box stays at its
        // default.
        window = TFakeWindow();
        window.SetPoint1("55 45.50", "037 37.00");
        window.resLatText = "прежняя широта";
        window.resLonText = "прежняя долгота";
        window.edits[TEditId::DistEdt] = c.text;
        window.choices[TChoiceId::UnitBox] = c.unit;
        window.edits[TEditId::AzEdt] = "45";
        // The log up to the distance echo, which both outcomes share.
        const TLog beforeStop =
            Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), LabelLine("  дист ", c.echo)});
        if (c.accepted) {
            EXPECT_EQ(Run(3), TRunOutcome::Completed);
            EXPECT_TRUE(window.messages.empty());
            // On success only that prefix is compared, since the rest of the log depends on the
            // computed point.
            EXPECT_EQ(TLog(window.log.begin(), window.log.begin() + static_cast<long>(beforeStop.size())), beforeStop);
        } else {
            EXPECT_EQ(Run(3), TRunOutcome::Stopped);
            ExpectStoppedWith("Дистанция меньше минимально допустимой (100м) для данного алгоритма!", beforeStop);
            // The run stops before the azimuth is stored in its history.
            EXPECT_TRUE(window.histories[THistoryId::AzimMenu].empty());
        }
    }
}

TEST_F(TaskLogTest, Task3Stops) {
    // A comma as the decimal separator is refused, and the stop comes before any distance echo.
    window.edits[TEditId::DistEdt] = "1,5";
    EXPECT_EQ(Run(3), TRunOutcome::Stopped);
    ExpectStoppedWith("Ошибка при вводе дистанции !", Join({test::Header(), test::PointSection(1, kMoscow, "9.5")}));

    // Clearing the messages leaves only this run's message for the check.
    window.messages.clear();
    window.edits[TEditId::DistEdt] = "5";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    // Characters after the number are refused. The distance passed, so its echo "5.0км " is
    // already in the log.
    window.edits[TEditId::AzEdt] = "45x";
    EXPECT_EQ(Run(3), TRunOutcome::Stopped);
    ExpectStoppedWith("Ошибка при вводе угла !",
                      Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), LabelLine("  дист ", "5.0км ")}));
}

TEST_F(TaskLogTest, Task4PointOnTheLine) {
    // This is 200 km from point 1 along the 633.742 km line to point 2, a little under a third of
    // the way.
    window.edits[TEditId::DistEdt] = "200";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    ASSERT_EQ(Run(4), TRunOutcome::Completed);
    EXPECT_EQ(window.log, Join({test::Header(), test::PointSection(1, kMoscow, "9.5"),
                                test::PointSection(2, kPiter, "8.9"), LabelLine("  дист ", "200.0км "),
                                test::ResultsHead(), test::AzimuthLines("310.4 ", "124.9", "319.9 ", "133.7"),
                                test::PointLine("5706.91с 03529.50в", "9.5")}));
    EXPECT_EQ(window.resLatText, "5706.91с");
    EXPECT_EQ(window.copyButtonsEnabled, true);
}

TEST_F(TaskLogTest, Task4WholeDistanceGivesPoint2AndTwiceGoesBeyond) {
    // The format is degrees, minutes and seconds with two decimals, as in "59 55 00.00с".
    window.format = TCoordFormat{2, 2, false, false};
    // The full length in metres, with the unit box at its default, lands exactly on point 2 at
    // this precision.
    window.edits[TEditId::DistEdt] = "633742.388";
    ASSERT_EQ(Run(4), TRunOutcome::Completed);
    EXPECT_EQ(window.resLatText, "59 55 00.00с");
    EXPECT_EQ(window.resLonText, "030 19 00.00в");

    // 1267.485 km is about twice 633.742388 km (1267.4848), so the point lies beyond point 2 on
    // the same geodesic.
    window.edits[TEditId::DistEdt] = "1267.485";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    ASSERT_EQ(Run(4), TRunOutcome::Completed);
    const GeographicLib::Geodesic& wgs = GeographicLib::Geodesic::WGS84();
    double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
    wgs.Inverse(55 + 45.5 / 60, 37 + 37.0 / 60, 59 + 55.0 / 60, 30 + 19.0 / 60, s12, azi1, azi2);
    double lat2 = 0.0, lon2 = 0.0;
    // The reference point continues from point 1 along the initial azimuth azi1 for 1267485 m.
    wgs.Direct(55 + 45.5 / 60, 37 + 37.0 / 60, azi1, 1267485.0, lat2, lon2);
    CPntLat lat;
    CPntLon lon;
    ASSERT_EQ(lat.Parse(window.resLatText), TParseResult::Valid);
    ASSERT_EQ(lon.Parse(window.resLonText), TParseResult::Valid);
    // 0.5/3600 degrees is half a second of arc.
    EXPECT_NEAR(lat.Degrees(), lat2, 0.5 / 3600);
    EXPECT_NEAR(lon.Degrees(), lon2, 0.5 / 3600);
}

// Task 6 between points 5000 m apart; point 2 made with the direct problem.
class Task6Test : public TaskLogTest {
protected:
    Task6Test() {
        window.format = TCoordFormat{2, 2, false, false};
        // The inputs are in arc-seconds: 80° = 288000" and 10° = 36000".
        const double lat1 = 80.0 * 3600, lon1 = 10.0 * 3600;
        double lat2 = 0.0, lon2 = 0.0, back = 0.0;
        // Solves the direct problem 5000 m due east on the WGS84 semi-axes, giving point 2 and the
        // back azimuth.
        fnLatLon(lat1, lon1, 90.0, 5000.0, 6378137.0, 6356752.314245, &lat2, &lon2, &back);
        window.SetPoint1("80 00 00.00", "010 00 00.00");
        // Point 2 is entered as text in the window's own format, just as a typed entry would be.
        window.SetPoint2(CPntLat(lat2).FormatText(window.format, false),
                         CPntLon(lon2).FormatText(window.format, false));
        // The shared entries are a height of 300 m in DistEdt and a glide angle of 3° in AzEdt1.
        window.edits[TEditId::DistEdt] = "300";
        window.edits[TEditId::AzEdt1] = "3";
    }
};

TEST_F(Task6Test, LandingAndTakeOffHeights) {
    ASSERT_EQ(Run(6), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_EQ(lines.size(), 11u);
    // The height echo is at index 7 and the results heading at index 8.
    EXPECT_EQ(lines[7], "  Нпол 300.0м  ");
    EXPECT_EQ(lines[8], "* Результаты :");
    // Each LabelLine is two log entries, label and value, so the last four entries are the angle
    // line and the height line. Landing: 300 − 5000·tan 3° = 300 − 262.04 = 37.96 m, and 37.96 /
    // 0.3048 = 124.54 ft.
    EXPECT_EQ(TLog(window.log.end() - 4, window.log.end()),
              Join({LabelLine("  унг ", "3.00"), LabelLine("  Нпол ", "37.96м 124.54фт")}));
    // appGrp 1 makes the height grow along the path instead: 300 + 262.04 = 562.04 m.
    window.choices[TChoiceId::appGrp] = 1;
    ASSERT_EQ(Run(6), TRunOutcome::Completed);
    EXPECT_EQ(window.log.back().text, "562.04м 1843.94фт");
}

TEST_F(Task6Test, GlideAngleLimits) {
    // The limits 2 and 6 are inclusive. A percent entry is a gradient turned into degrees:
    // atan(0.05) = 2.86° is accepted and atan(0.11) = 6.28° is refused. Negative angles are
    // refused.
    const struct {
        const char* text;
        bool accepted;
        const char* echo;
    } cases[] = {{"2", true, "2.00"},  {"6", true, "6.00"},    {"1.99", false, "1.99"}, {"6.01", false, "6.01"},
                 {"5%", true, "2.86"}, {"11%", false, "6.28"}, {"-3", false, "-3.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        window.messages.clear();
        window.edits[TEditId::AzEdt1] = c.text;
        EXPECT_EQ(Run(6), c.accepted ? TRunOutcome::Completed : TRunOutcome::Stopped);
        const std::vector<std::string> lines = window.LogLines();
        if (c.accepted) {
            EXPECT_TRUE(window.messages.empty());
            // On success the angle echo is second to last, followed by the height line.
            EXPECT_EQ(lines[lines.size() - 2], std::string("  унг ") + c.echo);
        } else {
            EXPECT_EQ(window.messages, std::vector<std::string>{"Ошибка при вводе угла наклона глиссады !"});
            // On refusal the angle is still echoed, as the last line.
            EXPECT_EQ(lines.back(), std::string("  унг ") + c.echo);
        }
    }
}

TEST_F(TaskLogTest, Task6IdenticalPointsGiveTheFirstHeight) {
    window.SetPoint2("55 45.50", "037 37.00");
    window.edits[TEditId::DistEdt] = "300";
    window.edits[TEditId::AzEdt1] = "4";
    // With zero distance the height stays at 300 m for both appGrp settings.
    for (const int flight : {0, 1}) {
        window.choices[TChoiceId::appGrp] = flight;
        ASSERT_EQ(Run(6), TRunOutcome::Completed);
        EXPECT_EQ(window.log.back().text, "300.00м 984.24фт");
    }
}

TEST_F(TaskLogTest, Task6BadAngleTextStops) {
    window.edits[TEditId::DistEdt] = "300";
    window.edits[TEditId::AzEdt1] = "three";
    EXPECT_EQ(Run(6), TRunOutcome::Stopped);
    // A non-number fails when parsed, before any angle echo, and with a different message from the
    // range check. The log therefore ends at the results heading.
    ExpectStoppedWith("Ошибка при вводе угла !",
                      Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), test::PointSection(2, kPiter, "8.9"),
                            LabelLine("  Нпол ", "300.0м  "), test::ResultsHead()}));
}

class Task7Test : public TaskLogTest {
protected:
    // The shared entries are a first height of 300 m, a second of 50 m, a glide angle of 3° and a
    // true course of 90°.
    Task7Test() {
        window.edits[TEditId::DistEdt] = "300";
        window.edits[TEditId::DistEdt1] = "50";
        window.edits[TEditId::AzEdt1] = "3";
        window.edits[TEditId::AzEdt] = "90";
        window.choices[TChoiceId::AzBox] = kTrue;
    }
};

TEST_F(Task7Test, PointWhereThePathReachesTheSecondHeight) {
    ASSERT_EQ(Run(7), TRunOutcome::Completed);
    // The path covers 250 m of height at 3°: 250 / tan 3° ≈ 4770 m east. At this latitude that is
    // about 4.56 minutes of longitude, so 37 37.00 becomes 37 41.56.
    EXPECT_EQ(window.log, Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), LabelLine("  Нпол ", "300.0м  "),
                                LabelLine("  Нпол ", "50.0м  "), test::ResultsHead(), LabelLine("  унг ", "3.00"),
                                LabelLine("  курс ", "90.00ист"), test::PointLine("5545.50с 03741.56в", "9.5")}));
    EXPECT_EQ(window.copyButtonsEnabled, true);
    EXPECT_EQ(window.resLonText, "03741.56в");
}

TEST_F(Task7Test, DistanceAgainstAnIndependentSolution) {
    window.format = TCoordFormat{2, 2, false, false};
    for (const int flight : {0, 1}) {
        SCOPED_TRACE(flight);
        window.choices[TChoiceId::appGrp] = flight;
        // Landing 300 -> 50, take-off 50 -> 300: the same 250 m of height.
        window.edits[TEditId::DistEdt] = flight == 0 ? "300" : "50";
        window.edits[TEditId::DistEdt1] = flight == 0 ? "50" : "300";
        ASSERT_EQ(Run(7), TRunOutcome::Completed);
        // 0.0174533 is π/180 to six figures, so dist_m ≈ 4770.3 m.
        const double dist_m = 250.0 / std::tan(3 * 0.0174533);
        double lat2 = 0.0, lon2 = 0.0;
        GeographicLib::Geodesic::WGS84().Direct(55 + 45.5 / 60, 37 + 37.0 / 60, 90.0, dist_m, lat2, lon2);
        CPntLat lat;
        CPntLon lon;
        ASSERT_EQ(lat.Parse(window.resLatText), TParseResult::Valid);
        ASSERT_EQ(lon.Parse(window.resLonText), TParseResult::Valid);
        // 0.02 seconds is two steps of the 0.01-second print format.
        EXPECT_NEAR(lat.Degrees(), lat2, 0.02 / 3600);
        EXPECT_NEAR(lon.Degrees(), lon2, 0.02 / 3600);
    }
}

TEST_F(Task7Test, NoClimbOrDescentGivesPointOne) {
    // The cases are no height change, a landing that would climb and a take-off that would
    // descend; each must end at point 1.
    const struct {
        const char* h1;
        const char* h2;
        int flight;
    } cases[] = {{"300", "300", 0}, {"100", "300", 0}, {"300", "100", 1}};
    for (const auto& c : cases) {
        window.edits[TEditId::DistEdt] = c.h1;
        window.edits[TEditId::DistEdt1] = c.h2;
        window.choices[TChoiceId::appGrp] = c.flight;
        ASSERT_EQ(Run(7), TRunOutcome::Completed);
        // Joining the two copy texts with a space reproduces the kMoscow print.
        EXPECT_EQ(window.resLatText + " " + window.resLonText, kMoscow);
    }
}

TEST_F(Task7Test, MagneticAzimuthAndStops) {
    window.choices[TChoiceId::AzBox] = kMagnetic;
    window.edits[TEditId::AzEdt] = "80.5";
    ASSERT_EQ(Run(7), TRunOutcome::Completed);
    // A magnetic course is echoed with "маг" where a true one has "ист".
    EXPECT_EQ(window.LogLines()[9], "  курс 80.50маг");

    // 7° is over the 6° limit, so the run stops with the glide-angle message and the angle echo
    // last.
    window.edits[TEditId::AzEdt1] = "7";
    EXPECT_EQ(Run(7), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages.back(), "Ошибка при вводе угла наклона глиссады !");
    EXPECT_EQ(window.LogLines().back(), "  унг 7.00");

    window.edits[TEditId::AzEdt1] = "3";
    // An empty course is refused after the angle echo, so "унг 3.00" is the last line.
    window.edits[TEditId::AzEdt] = "";
    EXPECT_EQ(Run(7), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages.back(), "Ошибка при вводе угла !");
    EXPECT_EQ(window.LogLines().back(), "  унг 3.00");

    // A second height of 0 is refused before it is echoed, so the log ends with the first height.
    // Earlier messages remain, hence back().
    window.edits[TEditId::DistEdt1] = "0";
    EXPECT_EQ(Run(7), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages.back(), "Недопустимое значение дистанции !");
    EXPECT_EQ(window.LogLines().back(), "  Нпол 300.0м  ");
}

TEST_F(TaskLogTest, Task8PathAngle) {
    window.edits[TEditId::DistEdt] = "300";
    // The heights are 300 and 600 m, over the 633742.388 m between the points.
    window.edits[TEditId::DistEdt1] = "600";
    ASSERT_EQ(Run(8), TRunOutcome::Completed);
    // The angle is atan(300 / 633742.388) = 0.02712°. It prints as 0.03, as 97.64 seconds
    // (0°01'37.64") and as a 0.047% gradient rounded to 0.05%.
    EXPECT_EQ(window.log,
              Join({test::Header(), test::PointSection(1, kMoscow, "9.5"), test::PointSection(2, kPiter, "8.9"),
                    LabelLine("  Нпол ", "300.0м  "), LabelLine("  Нпол ", "600.0м  "), test::ResultsHead(),
                    test::DistanceLines("342.194нм", "633.742км", "633742.388м", "2079207.310фт"),
                    LabelLine("  унг ", "0.03"), LabelLine("  унг ", "0°01'37.64\""), LabelLine("  унг ", "0.05%")}));
    EXPECT_EQ(window.copyButtonsEnabled, true);
    // The same angle whichever height is the larger.
    const TLog first = window.log;
    // With the heights swapped, the last six entries (the three angle lines) must match the first
    // run's.
    window.edits[TEditId::DistEdt] = "600";
    window.edits[TEditId::DistEdt1] = "300";
    ASSERT_EQ(Run(8), TRunOutcome::Completed);
    EXPECT_EQ(TLog(window.log.end() - 6, window.log.end()), TLog(first.end() - 6, first.end()));
}

TEST_F(TaskLogTest, Task8EqualHeightsAndIdenticalPoints) {
    window.edits[TEditId::DistEdt] = "300";
    window.edits[TEditId::DistEdt1] = "300";
    ASSERT_EQ(Run(8), TRunOutcome::Completed);
    // Equal heights print a bare 0 in all three forms, without decimals.
    EXPECT_EQ(TLog(window.log.end() - 6, window.log.end()),
              Join({LabelLine("  унг ", "0"), LabelLine("  унг ", "0°00'00\""), LabelLine("  унг ", "0%")}));

    window.SetPoint2("55 45.50", "037 37.00");
    // Point 2 now equals point 1, and the second height becomes 1 km through UnitBox1, 1000 m
    // against 300 m. Any rise over zero distance gives 90°.
    window.edits[TEditId::DistEdt1] = "1";
    window.choices[TChoiceId::UnitBox1] = kKilometres;
    ASSERT_EQ(Run(8), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    // The last four lines are the distance in feet, the two angle forms checked here and the
    // percent line, which is left unchecked.
    EXPECT_EQ(lines[lines.size() - 4], "  дист 0.000фт");
    EXPECT_EQ(lines[lines.size() - 3], "  унг 90");
    EXPECT_EQ(lines[lines.size() - 2], "  унг 90°00'00\"");
}

}  // namespace
}  // namespace orvanta
