// The results a run hands to the window beside the log: for every task the
// names its table promises, in that order, with the values the log shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fake_window.h"
#include "tasks/calc_run.h"
#include "tasks/result_fields.h"

namespace orvanta {
namespace {

using test::TFakeWindow;

constexpr int kKilometres = 1;
constexpr int kFeet = 2;
constexpr int kTrue = 1;

// A window with valid inputs for every task: point 1 at Moscow, point 2 at
// Saint Petersburg (south of point 1's parallel for the crossing of task 10).
TFakeWindow WindowFor(int task) {
    TFakeWindow window;
    window.task = task;
    window.azBox1Visible = task == 10;
    window.SetPoint1("55 45.50", "037 37.00");
    window.SetPoint2(task == 10 ? "56 45.00" : "59 55.00", task == 10 ? "038 00.00" : "030 19.00");
    window.choices[TChoiceId::AzBox] = kTrue;
    window.choices[TChoiceId::AzBox1] = kTrue;
    window.edits[TEditId::AzEdt] = "90";
    window.edits[TEditId::AzEdt1] = task == 10 ? "180" : "3";
    window.edits[TEditId::DistEdt] = task == 9 ? "50" : "200";
    window.choices[TChoiceId::UnitBox] = kKilometres;
    window.edits[TEditId::DistEdt1] = task == 9 ? "30" : "100";
    window.choices[TChoiceId::UnitBox1] = task == 9 ? kKilometres : kFeet;
    return window;
}

double Number(const TFakeWindow& window, std::string_view name) {
    for (const TResultField& field : window.results) {
        if (field.name == name) return field.number;
    }
    ADD_FAILURE() << "no result " << name;
    return NAN;
}

TEST(ResultFields, EveryTaskRecordsTheNamesOfItsTableInOrder) {
    for (int task = 1; task <= 10; ++task) {
        TFakeWindow window = WindowFor(task);
        ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed) << "task " << task << ": " << window.LogText();
        std::vector<std::string_view> recorded;
        for (const TResultField& field : window.results) {
            recorded.push_back(field.name);
            EXPECT_EQ(field.isText, field.name.ends_with("_text")) << field.name;
            if (!field.isText) {
                EXPECT_TRUE(std::isfinite(field.number)) << field.name;
            }
        }
        const int unit2 = window.choices[TChoiceId::UnitBox1];
        EXPECT_EQ(recorded, ResultFieldNames(task, kKilometres, unit2)) << "task " << task;
    }
}

TEST(ResultFields, ValuesAreTheLogsBeforeRounding) {
    TFakeWindow window = WindowFor(2);
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    const std::string log = window.LogText();
    EXPECT_NEAR(Number(window, "lat1_deg"), 55.0 + 45.5 / 60.0, 1e-12);
    EXPECT_NEAR(Number(window, "lon2_deg"), 30.0 + 19.0 / 60.0, 1e-12);
    char line[64];
    std::snprintf(line, sizeof line, "  дист %.3lfм", Number(window, "dist_m"));
    EXPECT_NE(log.find(line), std::string::npos) << line;
    std::snprintf(line, sizeof line, "  ик %-6.1lf", Number(window, "true_az12_deg"));
    EXPECT_NE(log.find(line), std::string::npos) << line;
    std::snprintf(line, sizeof line, "  скл %.1lf", Number(window, "decl2_deg"));
    EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_NEAR(Number(window, "dist_km") * 1000.0, Number(window, "dist_m"), 1e-6);
}

TEST(ResultFields, DistancesInMetresAndInTheirUnit) {
    TFakeWindow window = WindowFor(8);
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    EXPECT_DOUBLE_EQ(Number(window, "distance1_m"), 200000.0);
    EXPECT_DOUBLE_EQ(Number(window, "distance1_km"), 200.0);
    EXPECT_DOUBLE_EQ(Number(window, "distance2_ft"), 100.0);
    EXPECT_NEAR(Number(window, "distance2_m"), 30.4859, 1e-9);
}

TEST(ResultFields, BoundaryArcsJoinAndTurnAsTheyRunOnTheMap) {
    for (const int task : {5, 9}) {
        TFakeWindow window = WindowFor(task);
        ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
        const int arcs = task == 5 ? 2 : 4;
        for (int arc = 1; arc <= arcs; ++arc) {
            const TArcFieldNames& names = ArcFieldNames(arc);
            const TArcFieldNames& next = ArcFieldNames(arc % arcs + 1);
            EXPECT_EQ(Number(window, names.endLatDeg), Number(window, next.startLatDeg));
            EXPECT_EQ(Number(window, names.endLonDeg), Number(window, next.startLonDeg));
            EXPECT_EQ(Number(window, names.clockwise), task == 5 ? 1.0 : 0.0);
        }
    }
}

// A window that reads no log (JSON), or only numbers (CSV), gets the same
// numbers, messages and stops; only what it does not read is left out.
TEST(ResultFields, ARunWithoutLogOrTextsRecordsTheSameResultsAndStops) {
    std::vector<TFakeWindow> cases;
    for (int task = 1; task <= 10; ++task) cases.push_back(WindowFor(task));
    TFakeWindow badLatitude = WindowFor(2);
    badLatitude.SetPoint2("99 00.00", "030 19.00");
    cases.push_back(badLatitude);
    TFakeWindow parallelCourses = WindowFor(10);
    parallelCourses.edits[TEditId::AzEdt1] = "90";
    cases.push_back(parallelCourses);
    TFakeWindow behindPoint1 = WindowFor(10);
    behindPoint1.edits[TEditId::AzEdt] = "270";
    cases.push_back(behindPoint1);

    for (const bool texts : {true, false}) {
        for (const TFakeWindow& setUp : cases) {
            TFakeWindow full = setUp;
            TFakeWindow reduced = setUp;
            reduced.wantsLog = false;
            reduced.wantsTexts = texts;
            const TRunOutcome outcome = CalcButClick(full);
            SCOPED_TRACE((texts ? "texts, no log\n" : "numbers only\n") + full.LogText());
            EXPECT_EQ(CalcButClick(reduced), outcome);
            EXPECT_EQ(reduced.messages, full.messages);
            EXPECT_EQ(reduced.pictures, full.pictures);
            EXPECT_LT(reduced.log.size(), full.log.size());
            if (outcome == TRunOutcome::Stopped && !full.log.empty() && full.messages.empty()) {
                ASSERT_FALSE(reduced.log.empty());
                EXPECT_EQ(reduced.log.back(), full.log.back());
            }
            if (texts) {
                EXPECT_EQ(reduced.resLatText, full.resLatText);
                EXPECT_EQ(reduced.resLonText, full.resLonText);
            }
            ASSERT_EQ(reduced.results.size(), full.results.size());
            for (std::size_t k = 0; k < full.results.size(); ++k) {
                const TResultField& expected = full.results[k];
                const TResultField& got = reduced.results[k];
                EXPECT_EQ(got.name, expected.name);
                const bool pointText = expected.isText && expected.name.find("arc") == std::string_view::npos;
                if (pointText && !texts) {
                    EXPECT_EQ(got.text, "") << got.name;
                } else if (expected.isText) {
                    EXPECT_EQ(got.text, expected.text) << got.name;
                } else {
                    EXPECT_EQ(got.number, expected.number) << got.name;
                }
            }
        }
    }
}

TEST(ResultFields, AStoppedRunRecordsOnlyWhatItRead) {
    TFakeWindow window = WindowFor(2);
    window.SetPoint2("99 00.00", "030 19.00");
    EXPECT_EQ(CalcButClick(window), TRunOutcome::Stopped);
    std::vector<std::string_view> recorded;
    for (const TResultField& field : window.results) recorded.push_back(field.name);
    EXPECT_EQ(recorded, ResultFieldNames(1, 0, 0));
}

}  // namespace
}  // namespace orvanta
