// Number texts under a decimal-comma locale: the texts keep the point and
// read back, through the C library's strtod in the "C" locale, as the same
// double.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "values/fixed_text.h"

namespace orvanta {
namespace {

// Switches to the first locale with a decimal comma it finds; back on leaving.
class CommaLocale {
public:
    CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                used_ = name;
                return;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    const char* Used() const { return used_; }

private:
    std::string saved_;
    const char* used_ = nullptr;
};

double ReadInCLocale(const std::string& text) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    std::setlocale(LC_ALL, saved.c_str());
    return value;
}

TEST(NumberText, ShortestTextKeepsThePointAndReadsBack) {
    const CommaLocale comma;
    if (comma.Used() == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.1, "0.1"}, {-2.5, "-2.5"}, {10.0, "10"}, {0.0, "0"}, {1e20, "1e+20"}, {-0.75, "-0.75"}};
    for (const Case& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << comma.Used();
    const std::vector<double> values = {0.1 + 0.2, 1.0 / 3.0, -179.99999999999997,
                                        6378245.0, 5e-324,    std::numeric_limits<double>::max()};
    for (const double value : values) {
        const std::string text = ShortestText(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(ReadInCLocale(text), value) << text;
    }
}

}  // namespace
}  // namespace orvanta
