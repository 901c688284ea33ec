#include "tasks/print_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <vector>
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

namespace orvanta {
namespace {

// The log's conversions, printed without printf, against printf itself on
// many values: halfway cases, negatives rounding to zero, large and tiny.
TEST(StrPrintf, AgreesWithPrintfOnTheLogsFormats) {
    const char* const formats[] = {"%.1lf", "%-6.1lf", "%.3lfнм", "%.2lf", "%8.3f", "%.0lf", "%d%%"};
    std::vector<double> values{0.0, -0.0, 0.05, 0.15, 0.25, -0.04, 2.5, 3.5, 359.95, 360.0, 1e-9, 123456789.125,
                               9.999, -9.95, 1e15, 0.125, 0.375, 2079207.3105};
    std::uint64_t state = 12345;
    for (int k = 0; k < 20000; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        values.push_back((unit - 0.5) * std::pow(10.0, static_cast<int>(state % 13) - 4));
    }
    for (const char* format : formats) {
        for (const double value : values) {
            char expected[512];
            if (std::string(format) == "%d%%") {
                std::snprintf(expected, sizeof expected, format, static_cast<int>(value));
                EXPECT_EQ(StrPrintf(format, static_cast<int>(value)), expected) << format << " " << value;
            } else {
                std::snprintf(expected, sizeof expected, format, value);
                ASSERT_EQ(StrPrintf(format, value), expected) << format << " " << value;
            }
        }
    }
    EXPECT_EQ(StrPrintf("%.1lf", std::nan("")), "nan");
    EXPECT_EQ(StrPrintf("%-5s|%3s", "ab", "c"), "ab   |  c");
    EXPECT_EQ(StrPrintf("%+.1f %x", 1.0, 255u), "+1.0 ff");
}

}  // namespace
}  // namespace orvanta
