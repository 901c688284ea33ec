// The figure a run hands to the map files against the points its own log
// prints: every arc's start and centre, the closing point, the crossing and
// its two start points, on the datum of the ellipsoid the run used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exports/result_figure.h"
#include "fake_window.h"
#include "tasks/calc_run.h"
#include "values/geo_point.h"
#include "values/longitude_range.h"

namespace orvanta::test {
namespace {

constexpr int kKilometres = 1;

class RunFigureTest : public testing::TestWithParam<int> {
protected:
    RunFigureTest() {
        window.wgsEllipsoid = GetParam();
        // Hundredths of an arcsecond: the texts tell points 0.3 m apart.
        window.format = TCoordFormat{2, 2, false, false};
        window.SetPoint1("55 45.50", "037 37.00");
        window.choices[TChoiceId::UnitBox] = kKilometres;
        window.choices[TChoiceId::UnitBox1] = kKilometres;
    }
    // A point of the figure as the log prints it.
    std::string Text(const TArcsecPoint& p) const {
        return CPntLat(p.lat).FormatText(window.format, true) + " " +
               CPntLon(LongitudeInRange(p.lon)).FormatText(window.format, true);
    }
    TMapFigure Run(int task) {
        window.task = task;
        window.azBox1Visible = TaskItem(task).inputs.angleRef;
        result = RunCalculation(window);
        EXPECT_EQ(result.outcome, TRunOutcome::Completed) << window.LogText();
        if (!result.figure) {
            ADD_FAILURE() << "task " << task << " left no figure";
            return {};
        }
        const TMapFigure figure = MapFigureOf(*result.figure);
        const TEllipsoid ellipsoid = EllipsoidFor(EllipsoidChoiceOf(GetParam()));
        EXPECT_EQ(figure.datum, GetParam() == 0 ? TDatum::Sk42 : TDatum::Wgs84);
        EXPECT_EQ(figure.a_m, ellipsoid.a_m);
        EXPECT_EQ(figure.b_m, ellipsoid.b_m);
        return figure;
    }
    // The log's lines that start with `prefix`, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : window.LogLines()) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }
    // The boundary lines after "шд ": each arc's start and centre in turn,
    // then the first start again; each arc ends where the next one starts.
    void ExpectBoundaryOfTheLog(const TMapFigure& figure, std::size_t arcCount) const {
        ASSERT_EQ(figure.arcs.size(), arcCount);
        const std::vector<std::string> lines = window.LogLines();
        std::size_t first = 0;
        while (first < lines.size() && !lines[first].starts_with("шд ")) ++first;
        ASSERT_LT(first + arcCount, lines.size()) << window.LogText();
        for (std::size_t k = 0; k < arcCount; ++k) {
            const TBoundaryArc& arc = figure.arcs[k];
            const std::string expected = Text(arc.start) + " дуга " + Text(arc.centre) + " прав";
            EXPECT_EQ(lines[first + k], (k == 0 ? "шд " : "   ") + expected) << "arc " << k + 1;
            EXPECT_EQ(Text(arc.end), Text(figure.arcs[(k + 1) % arcCount].start)) << "arc " << k + 1;
        }
        EXPECT_EQ(lines[first + arcCount], "   " + Text(figure.arcs.front().start));
        // The centre is point 1 as its section prints it.
        const std::vector<std::string> pointLines = LinesStartingWith("  шд ");
        ASSERT_FALSE(pointLines.empty());
        EXPECT_TRUE(pointLines.front().starts_with("  шд " + Text(figure.centre) + "  скл ")) << pointLines.front();
    }
    const TNamedPoint* Named(const TMapFigure& figure, const std::string& code) const {
        for (const TNamedPoint& point : figure.points) {
            if (point.code == code) return &point;
        }
        ADD_FAILURE() << "no point " << code;
        return nullptr;
    }
    TFakeWindow window;
    TRunResult result;
};

TEST_P(RunFigureTest, CircleIsTheArcsOfTheLog) {
    window.edits[TEditId::DistEdt] = "25";
    const TMapFigure figure = Run(5);
    ExpectBoundaryOfTheLog(figure, 2);
    ASSERT_TRUE(figure.circleRadius_m.has_value());
    EXPECT_EQ(*figure.circleRadius_m, 25000.0);
    // The copy arrows take the east point, where the boundary starts.
    ASSERT_TRUE(result.resultPoint.has_value());
    EXPECT_EQ(Text(*result.resultPoint), Text(figure.arcs.front().start));
    EXPECT_EQ(window.resLatText + " " + window.resLonText, Text(*result.resultPoint));
}

TEST_P(RunFigureTest, EllipseIsTheArcsOfTheLog) {
    window.edits[TEditId::AzEdt1] = "30";
    window.edits[TEditId::DistEdt] = "50";
    window.edits[TEditId::DistEdt1] = "20";
    const TMapFigure figure = Run(9);
    ExpectBoundaryOfTheLog(figure, 4);
    EXPECT_FALSE(figure.circleRadius_m.has_value());
}

TEST_P(RunFigureTest, CrossingIsTheLogsResultAndItsTwoPoints) {
    window.SetPoint1("55 00.00", "037 00.00");
    window.SetPoint2("56 00.00", "038 00.00");
    window.edits[TEditId::AzEdt] = "90";
    window.edits[TEditId::AzEdt1] = "180";
    const TMapFigure figure = Run(10);
    // Point 1, point 2 and the result, in the order of the log.
    const std::vector<std::string> pointLines = LinesStartingWith("  шд ");
    ASSERT_EQ(pointLines.size(), 3u) << window.LogText();
    const char* const codes[] = {"point1", "point2", "crossing"};
    for (std::size_t k = 0; k < 3; ++k) {
        const TNamedPoint* point = Named(figure, codes[k]);
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(pointLines[k].starts_with("  шд " + Text(point->at) + "  скл "))
            << codes[k] << ": " << pointLines[k];
    }
    EXPECT_TRUE(figure.arcs.empty());
    ASSERT_TRUE(result.crossing.has_value());
    EXPECT_EQ(*result.crossing, TCrossing::Ahead);
}

INSTANTIATE_TEST_SUITE_P(BothEllipsoids, RunFigureTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Krasovsky") : std::string("Wgs84");
                         });

// Only a completed run of a task whose row names a figure leaves one.
TEST(RunFigure, OnlyCompletedBoundaryAndCrossingTasksLeaveAFigure) {
    for (int task = 1; IsTaskNumber(task); ++task) {
        TFakeWindow window;
        window.task = task;
        window.azBox1Visible = TaskItem(task).inputs.angleRef;
        window.SetPoint1("55 00.00", "037 00.00");
        window.SetPoint2("56 00.00", "038 00.00");
        window.edits = {{TEditId::LatEdt, "55 00.00"},  {TEditId::LonEdt, "037 00.00"},
                        {TEditId::Lat2Edt, "56 00.00"}, {TEditId::Lon2Edt, "038 00.00"},
                        {TEditId::AzEdt, "90"},         {TEditId::AzEdt1, TaskItem(task).inputs.angleRef ? "180" : "3"},
                        {TEditId::DistEdt, "1000"},     {TEditId::DistEdt1, "300"}};
        const TRunResult result = RunCalculation(window);
        SCOPED_TRACE("task " + std::to_string(task) + ": " + window.LogText());
        EXPECT_EQ(result.outcome == TRunOutcome::Completed, window.resultSheetShown == 1);
        EXPECT_EQ(result.figure.has_value(),
                  result.outcome == TRunOutcome::Completed && TaskItem(task).figure != TFigureKind::None);
        TMapFigure figure;
        TExportError error;
        EXPECT_EQ(FigureOfRun(result, figure, error), result.figure.has_value()) << error.english;
    }
}

}  // namespace
}  // namespace orvanta::test
