// While the constructions are not built, their tasks say so and stop.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "tasks/calc_run.h"

namespace orvanta {
namespace {

TEST(PendingConstructionTasks, SayTheyAreNotBuiltAfterThePoints) {
    for (const int task : {5, 9, 10}) {
        SCOPED_TRACE(task);
        test::TFakeWindow window;
        window.task = task;
        window.SetPoint1("55 45.50", "037 37.00");
        window.SetPoint2("59 55.00", "030 19.00");
        EXPECT_EQ(CalcButClick(window), TRunOutcome::NotBuilt);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_NE(window.messages[0].find(std::to_string(task)), std::string::npos);
        EXPECT_EQ(window.resultSheetShown, 0);
        EXPECT_FALSE(window.copyButtonsEnabled.has_value());
    }
}

}  // namespace
}  // namespace orvanta
