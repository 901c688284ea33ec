#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace orvanta::cli {
namespace {

TEST(SplitLetters, LetterBeforeOrAfterChoosesTheComboDigitsGoToTheEdit) {
    const struct {
        const char* text;
        const char* digits;
        int index;
    } latitudes[] = {{"55 45.50с", "55 45.50", 0}, {"с55 45.50", "55 45.50", 0}, {"N5545.5", "5545.5", 0},
                     {"5545.5n", "5545.5", 0},     {"55 45.50ю", "55 45.50", 1}, {"S554530", "554530", 1},
                     {"Ю 55 45", "55 45", 1},      {"55 45", "55 45", 0},        {"x55 45", "x55 45", 0}};
    for (const auto& c : latitudes) {
        std::string digits;
        int index = -1;
        SplitLatitude(c.text, digits, index);
        EXPECT_EQ(digits, c.digits) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
    const struct {
        const char* text;
        const char* digits;
        int index;
    } longitudes[] = {{"037 37.00в", "037 37.00", 1}, {"W03737", "03737", 0},  {"з070 40", "070 40", 0},
                      {"070 40E", "070 40", 1},       {"037 37", "037 37", 1}, {"037 37З", "037 37", 0}};
    for (const auto& c : longitudes) {
        std::string digits;
        int index = -1;
        SplitLongitude(c.text, digits, index);
        EXPECT_EQ(digits, c.digits) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
}

TEST(ParseCliArgs, ReadsEveryOption) {
    const std::vector<std::string> args{"10",         "--ellipsoid", "wgs84",         "--format",       "2",
                                        "--decimals", "1",           "--latin",       "--letter-first", "--point1",
                                        "S3352",      "W07040",      "--point2",      "3350ю",          "07045з",
                                        "--azimuth",  "45.5",        "--azimuth-ref", "true",           "--angle",
                                        "5%",         "--angle-ref", "ист",           "--plain"};
    TCliOptions options;
    TUsageError error;
    ASSERT_TRUE(ParseCliArgs(args, options, error)) << error.english;
    EXPECT_EQ(options.task, 10);
    EXPECT_EQ(options.wgsEllipsoid, TEllipsoidChoice::Wgs84);
    EXPECT_EQ(options.format, (TCoordFormat{2, 1, true, true}));
    ASSERT_TRUE(options.point1 && options.point2);
    EXPECT_EQ(options.point1->latText, "3352");
    EXPECT_EQ(options.point1->northSouthIndex, 1);
    EXPECT_EQ(options.point1->westEastIndex, 0);
    EXPECT_EQ(options.point2->lonText, "07045");
    EXPECT_EQ(options.azimuth, "45.5");
    EXPECT_EQ(options.azimuthRef, 1);
    EXPECT_EQ(options.angleRef, 1);
    EXPECT_TRUE(options.plain);
    EXPECT_TRUE(CheckTaskInputs(options, error)) << error.english;
}

TEST(ParseCliArgs, UnitsInLatinAndCyrillic) {
    const std::pair<const char*, int> units[] = {{"m", 0}, {"км", 1}, {"ft", 2}, {"нм", 3}, {"фт", 2}, {"nm", 3}};
    for (const auto& [unit, index] : units) {
        TCliOptions options;
        TUsageError error;
        ASSERT_TRUE(ParseCliArgs({"8", "--unit", unit, "--unit2", unit}, options, error)) << unit;
        EXPECT_EQ(options.unit, index);
        EXPECT_EQ(options.unit2, index);
    }
}

TEST(ParseCliArgs, UsageErrorsAreNamed) {
    const std::vector<std::vector<std::string>> bad{
        {},
        {"0"},
        {"11"},
        {"2x"},
        {"1", "2"},
        {"1", "--point1", "55"},
        {"1", "--ellipsoid", "grs80"},
        {"1", "--format", "4"},
        {"1", "--decimals", "-1"},
        {"3", "--unit", "mi"},
        {"3", "--azimuth-ref", "grid"},
        {"3", "--distance", "1234567890"},
        {"3", "--azimuth", "123456789012345"},
        {"3", "--distance", "5", "--distance", "6"},
        {"1", "--verbose"},
        {"1", "--model", "igrf13"},
        {"1", "--model", "file"},
        {"1", "--model-file", ""},
        {"1", "--model", "igrf14", "--model-file", "x.cof"},
        {"1", "--date", "2026-07-01"},
        {"1", "--model", "2005", "--date", "2026-07-01"},
        {"1", "--model", "wmm2025", "--date", "2026-02-30"},
        {"1", "--model", "wmm2025", "--date", "01.07.2026"},
    };
    for (const auto& args : bad) {
        TCliOptions options;
        TUsageError error;
        EXPECT_FALSE(ParseCliArgs(args, options, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.russian.empty());
        EXPECT_FALSE(error.english.empty());
    }
}

TEST(ParseCliArgs, ADateRefusedForItsRealReason) {
    struct Case {
        const char* date;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {"9999-12-31", "дата «9999-12-31»: год 9999 вне лет 1000–2999, которые понимает программа",
         "date '9999-12-31': the year 9999 is outside the years 1000–2999 the program takes"},
        {"0999-12-31", "дата «0999-12-31»: год 0999 вне лет 1000–2999, которые понимает программа",
         "date '0999-12-31': the year 0999 is outside the years 1000–2999 the program takes"},
        {"2026-02-30", "дата «2026-02-30»: такого дня нет", "date '2026-02-30': no such day"},
        {"2026-13-01", "дата «2026-13-01»: такого дня нет", "date '2026-13-01': no such day"},
        {"01.07.2026", "дата «01.07.2026» не в виде ГГГГ-ММ-ДД", "date '01.07.2026' is not YYYY-MM-DD"},
        {"2026-7-01", "дата «2026-7-01» не в виде ГГГГ-ММ-ДД", "date '2026-7-01' is not YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        TCliOptions options;
        TUsageError error;
        EXPECT_FALSE(ParseCliArgs({"1", "--model", "igrf14", "--date", c.date}, options, error)) << c.date;
        EXPECT_EQ(error.russian, c.russian);
        EXPECT_EQ(error.english, c.english);
    }
}

TEST(ParseCliArgs, ModelChoiceAndDate) {
    using fieldmodels::TModelKind;
    struct Case {
        std::vector<std::string> args;
        TModelKind kind;
        std::string file;
        std::string date;  // "" when unset (today)
    };
    const std::vector<Case> cases = {
        {{"1"}, TModelKind::Builtin2005, "", ""},
        {{"1", "--model", "2005"}, TModelKind::Builtin2005, "", ""},
        {{"1", "--model", "igrf14"}, TModelKind::Igrf14, "", ""},
        {{"1", "--model", "wmm2025", "--date", "2027-03-09"}, TModelKind::Wmm2025, "", "2027-03-09"},
        {{"1", "--date", "1950-01-01", "--model-file", "m.shc"}, TModelKind::File, "m.shc", "1950-01-01"},
    };
    for (const Case& c : cases) {
        TCliOptions options;
        TUsageError error;
        ASSERT_TRUE(ParseCliArgs(c.args, options, error)) << testing::PrintToString(c.args) << error.english;
        EXPECT_EQ(options.model.kind, c.kind);
        EXPECT_EQ(options.model.filePath, c.file);
        EXPECT_EQ(options.model.date ? fieldmodels::IsoDateText(*options.model.date) : "", c.date);
    }
}

TEST(CheckTaskInputs, EachTaskGetsItsFieldsAndNoOthers) {
    const auto check = [](const std::vector<std::string>& args) {
        TCliOptions options;
        TUsageError error;
        EXPECT_TRUE(ParseCliArgs(args, options, error)) << error.english;
        return CheckTaskInputs(options, error);
    };
    const std::vector<std::string> p1{"--point1", "55", "037"};
    const auto with = [&p1](std::vector<std::string> args) {
        args.insert(args.begin() + 1, p1.begin(), p1.end());
        return args;
    };
    EXPECT_TRUE(check(with({"1"})));
    EXPECT_FALSE(check({"1"}));
    EXPECT_FALSE(check(with({"1", "--distance", "5"})));
    EXPECT_FALSE(check(with({"2"})));
    EXPECT_TRUE(check(with({"2", "--point2", "56", "038"})));
    EXPECT_TRUE(check(with({"3", "--distance", "5", "--azimuth", "45"})));
    EXPECT_FALSE(check(with({"3", "--distance", "5"})));
    EXPECT_FALSE(check(with({"3", "--distance", "5", "--azimuth", "45", "--angle-ref", "true"})));
    EXPECT_FALSE(check(with({"3", "--distance", "5", "--azimuth", "45", "--takeoff"})));
    EXPECT_TRUE(check(with({"6", "--point2", "56", "038", "--distance", "5", "--angle", "3", "--takeoff"})));
    EXPECT_TRUE(check(with({"7", "--distance", "5", "--distance2", "1", "--angle", "3", "--azimuth", "9"})));
    EXPECT_FALSE(check(with({"8", "--point2", "56", "038", "--distance", "5"})));
    EXPECT_TRUE(check(with({"9", "--distance", "5", "--distance2", "1", "--angle", "30"})));
    EXPECT_TRUE(check(with({"10", "--point2", "56", "038", "--azimuth", "9", "--angle", "3", "--angle-ref", "true"})));
}

}  // namespace
}  // namespace orvanta::cli
