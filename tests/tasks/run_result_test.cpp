// What a run hands back besides its log: the stop with the edit it is
// about and the message the window showed (or the red line the log ends
// with), the crossing's outcome and the result point.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fake_window.h"
#include "tasks/calc_run.h"

namespace orvanta::test {
namespace {

struct TStopCase {
    const char* what;
    int task;
    std::map<TEditId, std::string> changed;  // edits that differ from a good case
    std::optional<TEditId> field;            // the edit the stop names
    const char* message;
};

// A case of `task` that completes: both points, courses that cross ahead,
// a glide angle within its limits, distances and heights.
TFakeWindow GoodCase(int task) {
    TFakeWindow window;
    window.task = task;
    window.azBox1Visible = TaskItem(task).inputs.angleRef;
    window.edits = {{TEditId::LatEdt, "55 00.00"},  {TEditId::LonEdt, "037 00.00"},
                    {TEditId::Lat2Edt, "56 00.00"}, {TEditId::Lon2Edt, "038 00.00"},
                    {TEditId::AzEdt, "90"},         {TEditId::AzEdt1, window.azBox1Visible ? "180" : "3"},
                    {TEditId::DistEdt, "1000"},     {TEditId::DistEdt1, "300"}};
    return window;
}

TEST(RunResult, AStopNamesItsEditAndTheMessageShown) {
    const TStopCase cases[] = {
        {"latitude 1", 1, {{TEditId::LatEdt, "95 00.00"}}, TEditId::LatEdt, "Ошибка при вводе широты 1-ой точки !"},
        {"longitude 2", 2, {{TEditId::Lon2Edt, "x"}}, TEditId::Lon2Edt, "Ошибка при вводе долготы 2-ой точки !"},
        {"short distance",
         3,
         {{TEditId::DistEdt, "50"}},
         TEditId::DistEdt,
         "Дистанция меньше минимально допустимой (100м) для данного алгоритма!"},
        {"azimuth", 3, {{TEditId::AzEdt, "x"}}, TEditId::AzEdt, "Ошибка при вводе угла !"},
        {"distance", 4, {{TEditId::DistEdt, "1,5"}}, TEditId::DistEdt, "Ошибка при вводе дистанции !"},
        {"zero radius", 5, {{TEditId::DistEdt, "0"}}, TEditId::DistEdt, "Недопустимое значение дистанции !"},
        {"glide angle", 6, {{TEditId::AzEdt1, "7"}}, TEditId::AzEdt1, "Ошибка при вводе угла наклона глиссады !"},
        {"second height", 7, {{TEditId::DistEdt1, "-3"}}, TEditId::DistEdt1, "Ошибка при вводе дистанции !"},
        {"turn", 9, {{TEditId::AzEdt1, "x"}}, TEditId::AzEdt1, "Ошибка при вводе угла !"},
        {"second semi-axis", 9, {{TEditId::DistEdt1, "0"}}, TEditId::DistEdt1, "Недопустимое значение дистанции !"},
        {"second course", 10, {{TEditId::AzEdt1, "x"}}, TEditId::AzEdt1, "Ошибка при вводе угла !"},
    };
    for (const TStopCase& c : cases) {
        SCOPED_TRACE(c.what);
        TFakeWindow window = GoodCase(c.task);
        for (const auto& [edit, text] : c.changed) window.edits[edit] = text;
        const TRunResult result = RunCalculation(window);
        EXPECT_EQ(result.outcome, TRunOutcome::Stopped);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(result.failure->field, c.field);
        EXPECT_EQ(result.failure->message, c.message);
        EXPECT_TRUE(result.failure->shownAsMessage);
        EXPECT_EQ(window.messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(result.figure.has_value());
    }
}

TEST(RunResult, EveryTaskCompletesFromTheGoodCaseWithoutAFailure) {
    for (int task = 1; IsTaskNumber(task); ++task) {
        TFakeWindow window = GoodCase(task);
        const TRunResult result = RunCalculation(window);
        SCOPED_TRACE("task " + std::to_string(task) + ": " + window.LogText());
        EXPECT_EQ(result.outcome, TRunOutcome::Completed);
        EXPECT_FALSE(result.failure.has_value());
        // A result point exactly when the window got its texts.
        EXPECT_EQ(result.resultPoint.has_value(), !window.resLatText.empty());
    }
}

// A crossing that fails ends the log with its red line; the result says
// which outcome it was, and the picture shown is the table's for it.
TEST(RunResult, AFailedCrossingIsTheLogsRedLineWithItsOutcome) {
    const struct {
        const char* a1;
        const char* a2;
        TCrossing outcome;
        int picture;
    } cases[] = {
        {"90", "360", TCrossing::BehindPoint2, 14},
        {"270", "180", TCrossing::BehindPoint1, 13},
        {"90", "270", TCrossing::Parallel, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a1) + " " + c.a2);
        TFakeWindow window = GoodCase(10);
        window.edits[TEditId::AzEdt] = c.a1;
        window.edits[TEditId::AzEdt1] = c.a2;
        const TRunResult result = RunCalculation(window);
        EXPECT_EQ(result.outcome, TRunOutcome::Stopped);
        EXPECT_EQ(result.crossing, c.outcome);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_FALSE(result.failure->shownAsMessage);
        EXPECT_FALSE(result.failure->field.has_value());
        EXPECT_EQ(result.failure->message, window.log.back().text);
        EXPECT_EQ(window.pictures, std::vector<int>{c.picture});
        EXPECT_EQ(CrossingPicture(c.outcome), c.picture);
        EXPECT_TRUE(window.messages.empty());
    }
}

}  // namespace
}  // namespace orvanta::test
