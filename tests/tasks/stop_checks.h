#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "log_builders.h"

namespace orvanta::test {

// A stop: exactly `message` shown, the log as it stood, and the window's
// result state untouched (the tests leave "прежняя широта" and "прежняя
// долгота" as the result texts before the run).
inline void ExpectStoppedWith(const TFakeWindow& window, const std::string& message, const TLog& log) {
    EXPECT_EQ(window.messages, std::vector<std::string>{message});
    EXPECT_EQ(window.log, log);
    EXPECT_FALSE(window.copyButtonsEnabled.has_value());
    EXPECT_EQ(window.resultSheetShown, 0);
    EXPECT_EQ(window.resLatText, "прежняя широта");
    EXPECT_EQ(window.resLonText, "прежняя долгота");
}

}  // namespace orvanta::test
