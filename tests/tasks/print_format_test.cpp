#include "tasks/print_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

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

// The same text as the C library's printf in the "C" locale (these tests
// run in it), for every format the logs use and the flags around them, on
// values that round up, round half to even, carry into a new digit, are
// negative, tiny, huge or not finite.
TEST(StrPrintf, WritesWhatPrintfWritesInTheCLocale) {
    const char* formats[] = {"%.1lf", "%-6.1lf", "%.3lfнм", "%.2lf", "%.0f", "%f",    "%8.3f", "%-8.3f|", "%08.2f",
                             "%+.2f", "% .2f",   "%.3e",    "%E",    "%g",   "%.10g", "%G",    "%.0e",    "%.0g"};
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,           -0.0,  0.05,      0.25,     0.35,  2.5,       9.95,
                             9.995,         99.95, 357.0,     359.95,   -7.25, 1.0 / 3.0, 1e-7,
                             123456789.125, 1e21,  6378137.0, -0.04999, inf,   -inf,      std::nan("")};
    for (const char* format : formats) {
        for (const double value : values) {
            char expected[640];
            std::snprintf(expected, sizeof expected, format, value);
            EXPECT_EQ(StrPrintf(format, value), std::string(expected)) << format << " of " << value;
        }
    }
}

TEST(StrPrintf, WritesIntegersStringsAndPercentsAsPrintf) {
    const char* intFormats[] = {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%.3d", "* коэффициенты %d года"};
    const int ints[] = {0, 7, -7, 2005, -2147483647 - 1, 2147483647};
    for (const char* format : intFormats) {
        for (const int value : ints) {
            char expected[128];
            std::snprintf(expected, sizeof expected, format, value);
            EXPECT_EQ(StrPrintf(format, value), std::string(expected)) << format << " of " << value;
        }
    }
    EXPECT_EQ(StrPrintf("%ld %lld %u %x %X", -5L, 9000000000LL, 4000000000U, 255U, 48879U),
              "-5 9000000000 4000000000 ff BEEF");
    EXPECT_EQ(StrPrintf("[%6s][%-6s][%.2s][%c]", "км", "a", "abc", 'z'), "[  км][a     ][ab][z]");
    EXPECT_EQ(StrPrintf("100%% %*.*f|%-*d|", 7, 2, 1.005, 4, 3), "100%    1.00|3   |");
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
    std::vector<double> values{0.0,   -0.0, 0.05,          0.15,  0.25,  -0.04, 2.5,   3.5,   359.95,
                               360.0, 1e-9, 123456789.125, 9.999, -9.95, 1e15,  0.125, 0.375, 2079207.3105};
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
