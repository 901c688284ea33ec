#include "tasks/calc_run.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cstdlib>

#include "fake_window.h"
#include "log_builders.h"

namespace orvanta {
namespace {

using test::TFakeWindow;
using test::TLog;

constexpr const char* kMoscowLat = "55 45.50";
constexpr const char* kMoscowLon = "037 37.00";
constexpr const char* kPiterLat = "59 55.00";
constexpr const char* kPiterLon = "030 19.00";

// The metres value of the third distance line ("  дист ‹m›м").
double LoggedMetres(const TFakeWindow& window) {
    const auto lines = window.LogLines();
    const auto found = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("  дист ") && line.ends_with("м") && !line.ends_with("км") && !line.ends_with("нм");
    });
    return found == lines.end() ? -1.0 : std::strtod(found->c_str() + std::string("  дист ").size(), nullptr);
}

TEST(AzimuthRules, MagneticShownIsReducedTrueFromEntryIsNot) {
    // A true azimuth shown as magnetic: minus the declination, into 0..360.
    const struct {
        double trueDeg, declDeg, magneticDeg;
    } shown[] = {{1.0, 3.0, 358.0},  {2.0, 5.0, 357.0},   {2.0, -5.0, 7.0},     {360.0, 0.0, 360.0},
                 {358.0, -3.0, 1.0}, {360.0, 3.0, 357.0}, {359.5, -0.5, 360.0}, {0.5, 1.0, 359.5}};
    for (const auto& c : shown) EXPECT_DOUBLE_EQ(MagneticAzimuth(c.trueDeg, c.declDeg), c.magneticDeg);
    // An entered magnetic azimuth plus the declination, kept as it is.
    EXPECT_DOUBLE_EQ(TrueAzimuth(359.0, true, 3.0), 362.0);
    EXPECT_DOUBLE_EQ(TrueAzimuth(1.0, true, -3.0), -2.0);
    EXPECT_DOUBLE_EQ(TrueAzimuth(359.0, false, 3.0), 359.0);
}

TEST(Ellipsoids, ChosenBySettingWithTheirNames) {
    const TEllipsoid krasovsky = EllipsoidFor(EllipsoidChoiceOf(0));
    EXPECT_EQ(krasovsky.a_m, 6378245.0);
    EXPECT_EQ(krasovsky.b_m, 6356863.0);
    EXPECT_STREQ(krasovsky.name, "Крассовского (СК 42)");
    for (const int setting : {1, 7, -1}) {
        const TEllipsoid wgs = EllipsoidFor(EllipsoidChoiceOf(setting));
        EXPECT_EQ(wgs.a_m, 6378137.0);
        EXPECT_EQ(wgs.b_m, 6356752.314245);
        EXPECT_STREQ(wgs.name, "WGS 84");
    }
}

class CalcRunTest : public testing::Test {
protected:
    CalcRunTest() {
        window.SetPoint1(kMoscowLat, kMoscowLon);
        window.SetPoint2(kPiterLat, kPiterLon);
        window.resLatText = "прежняя широта";
        window.resLonText = "прежняя долгота";
    }
    TFakeWindow window;
};

TEST_F(CalcRunTest, Task1WritesHeaderAndPointAndDisablesCopyButtons) {
    window.task = 1;
    EXPECT_EQ(CalcButClick(window), TRunOutcome::Completed);
    EXPECT_EQ(window.log, test::Join({test::Header(), test::PointSection(1, "5545.50с 03737.00в", "9.5")}));
    EXPECT_EQ(window.LogLines().size(), 5u);
    EXPECT_EQ(window.title, "Вычисление магнитного склонения по к-там точки\r\nна эллипсоиде WGS 84");
    EXPECT_EQ(window.icon, 0);
    EXPECT_EQ(window.histories[THistoryId::LatMenu], std::vector<std::string>{"55 45.50с"});
    EXPECT_EQ(window.histories[THistoryId::LonMenu], std::vector<std::string>{"037 37.00в"});
    EXPECT_EQ(window.copyButtonsEnabled, false);
    EXPECT_EQ(window.resultSheetShown, 1);
    EXPECT_EQ(window.resLatText, "прежняя широта");
    // The log is emptied first, the title set before any input is read.
    EXPECT_EQ(window.calls.front(), "ClearResults");
    EXPECT_EQ(window.clearCount, 1);
    EXPECT_EQ(window.calls.back(), "ShowResultSheet");
}

TEST_F(CalcRunTest, KrasovskyEllipsoidNamedAndPassedToTheLibrary) {
    window.task = 2;
    for (const int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        window.wgsEllipsoid = setting;
        ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
        const TEllipsoid ellipsoid = EllipsoidFor(EllipsoidChoiceOf(setting));
        EXPECT_EQ(window.title,
                  std::string("Вычисление азимута и дальности по к-там двух точек\r\nна эллипсоиде ") + ellipsoid.name);
        EXPECT_EQ(window.icon, 1);
        const GeographicLib::Geodesic geodesic(ellipsoid.a_m, (ellipsoid.a_m - ellipsoid.b_m) / ellipsoid.a_m);
        double s12 = 0.0;
        geodesic.Inverse(55 + 45.5 / 60, 37 + 37.0 / 60, 59 + 55.0 / 60, 30 + 19.0 / 60, s12);
        EXPECT_NEAR(LoggedMetres(window), s12, 0.002);
    }
}

TEST_F(CalcRunTest, SouthAndWestLettersGiveNegativeCoordinates) {
    window.task = 2;
    window.choices[TChoiceId::NSLst] = 1;
    window.choices[TChoiceId::WELst] = 0;
    window.SetPoint2("10 00.00", "005 00.00");
    window.choices[TChoiceId::NS2Lst] = 0;
    window.choices[TChoiceId::WE2Lst] = 1;
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    EXPECT_EQ(window.histories[THistoryId::LatMenu], (std::vector<std::string>{"55 45.50ю", "10 00.00с"}));
    EXPECT_EQ(window.histories[THistoryId::LonMenu], (std::vector<std::string>{"037 37.00з", "005 00.00в"}));
    EXPECT_EQ(window.log[4].text, "5545.50ю 03737.00з");
    const GeographicLib::Geodesic geodesic(6378137.0, (6378137.0 - 6356752.314245) / 6378137.0);
    double s12 = 0.0;
    geodesic.Inverse(-(55 + 45.5 / 60), -(37 + 37.0 / 60), 10.0, 5.0, s12);
    EXPECT_NEAR(LoggedMetres(window), s12, 0.002);
}

// A stop: the field that is wrong, its message and what stays in the log.
struct TPointStop {
    TEditId badEdit;
    const char* badText;
    const char* message;
    bool point1Logged;
};

void PrintTo(const TPointStop& stop, std::ostream* os) { *os << stop.message << " «" << stop.badText << "»"; }

class PointStops : public CalcRunTest, public testing::WithParamInterface<TPointStop> {};

TEST_P(PointStops, LeaveHeaderTitleAndEarlierEntriesOnly) {
    const TPointStop& stop = GetParam();
    window.task = 2;
    window.edits[stop.badEdit] = stop.badText;
    EXPECT_EQ(CalcButClick(window), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages, std::vector<std::string>{stop.message});
    const TLog expected = stop.point1Logged
                              ? test::Join({test::Header(), test::PointSection(1, "5545.50с 03737.00в", "9.5")})
                              : test::Header();
    EXPECT_EQ(window.log, expected);
    EXPECT_FALSE(window.title.empty());
    EXPECT_EQ(window.icon, 1);
    const std::size_t entries = stop.point1Logged ? 1 : 0;
    EXPECT_EQ(window.histories[THistoryId::LatMenu].size(), entries);
    EXPECT_EQ(window.histories[THistoryId::LonMenu].size(), entries);
    EXPECT_FALSE(window.copyButtonsEnabled.has_value());
    EXPECT_EQ(window.resultSheetShown, 0);
    EXPECT_EQ(window.resLatText, "прежняя широта");
    EXPECT_EQ(window.resLonText, "прежняя долгота");
}

INSTANTIATE_TEST_SUITE_P(
    EachField, PointStops,
    testing::Values(TPointStop{TEditId::LatEdt, "91 00", "Ошибка при вводе широты 1-ой точки !", false},
                    TPointStop{TEditId::LatEdt, "", "Ошибка при вводе широты 1-ой точки !", false},
                    TPointStop{TEditId::LonEdt, "181 00", "Ошибка при вводе долготы 1-ой точки !", false},
                    TPointStop{TEditId::Lat2Edt, "55 60", "Ошибка при вводе широты 2-ой точки !", true},
                    TPointStop{TEditId::Lon2Edt, "037 37.00x", "Ошибка при вводе долготы 2-ой точки !", true}));

TEST_F(CalcRunTest, TaskNumberOutsideTheMenuDoesNothing) {
    for (const int task : {0, 11, -3}) {
        window.task = task;
        EXPECT_EQ(CalcButClick(window), TRunOutcome::Stopped);
        EXPECT_TRUE(window.calls.empty());
    }
}

TEST_F(CalcRunTest, GlideTasksWithoutPointEnableCopyButtonsAndKeepTheOldPoint) {
    window.edits[TEditId::DistEdt] = "300";
    window.edits[TEditId::DistEdt1] = "600";
    window.edits[TEditId::AzEdt1] = "3";
    for (const int task : {6, 8}) {
        SCOPED_TRACE(task);
        window.task = task;
        window.copyButtonsEnabled.reset();
        ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
        EXPECT_EQ(window.copyButtonsEnabled, true);
        EXPECT_EQ(window.resLatText, "прежняя широта");
        EXPECT_EQ(window.resLonText, "прежняя долгота");
    }
}

TEST_F(CalcRunTest, DistanceLinesOf1852MetresInFourUnits) {
    const TRunInputs inputs = window.Inputs();
    TCalcRun run(inputs, window, window);
    run.AppendDistanceLines(1852.0);
    EXPECT_EQ(window.log, test::DistanceLines("1.000нм", "1.852км", "1852.000м", "6076.115фт"));
}

TEST_F(CalcRunTest, ResultPointKeepsItsTextsBeforeWritingThem) {
    window.format = TCoordFormat{2, 2, false, false};
    const TRunInputs inputs = window.Inputs();
    TCalcRun run(inputs, window, window);
    run.WriteResultPoint(-200730.0, -135420.0);
    EXPECT_EQ(window.resLatText, "55 45 30.00ю");
    EXPECT_EQ(window.resLonText, "037 37 00.00з");
    ASSERT_EQ(window.log.size(), 4u);
    EXPECT_EQ(window.log[0], LabelPiece("  шд "));
    EXPECT_EQ(window.log[1], ValuePiece("55 45 30.00ю 037 37 00.00з", false));
    EXPECT_EQ(window.log[2], LabelPiece("  скл "));
    EXPECT_EQ(window.calls[1], "SetResultPoint");
}

TEST_F(CalcRunTest, PointTextsFollowTheDisplayFormat) {
    window.format = TCoordFormat{1, 1, true, true};
    window.task = 1;
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    EXPECT_EQ(window.log[4].text, "N55 45.5 E037 37.0");
}

}  // namespace
}  // namespace orvanta
