#include "tasks/print_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace orvanta {
namespace {

TEST(StrPrintf, FormatsTheLogsNumbers) {
    EXPECT_EQ(StrPrintf("%-6.1lf", 7.0), "7.0   ");
    EXPECT_EQ(StrPrintf("%-6.1lf", 357.0), "357.0 ");
    EXPECT_EQ(StrPrintf("%.3lfнм", 1.0), "1.000нм");
    EXPECT_EQ(StrPrintf("%.1lf%s", 12.5, "км "), "12.5км ");
    EXPECT_EQ(StrPrintf("%s", ""), "");
    EXPECT_EQ(StrPrintf("%.2lfм %.2lfфт", 37.961, 37.961 * 3.2808), "37.96м 124.54фт");
}

// A process locale with a decimal comma (as a desktop may set it) does not
// reach the log. Runs where such a locale is installed.
TEST(StrPrintf, IgnoresTheProcessLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 9.5);
    EXPECT_EQ(std::string(probe), "9,5");
    EXPECT_EQ(StrPrintf("%.1lf", 9.5), "9.5");
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
}  // namespace orvanta
