// Dates of the dated models: linear change between the columns, the yearly
// change against finite differences, the years each model covers, and the
// calendar dates that lead to decimal years.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/calendar_date.h"
#include "fieldmodels/dated_model.h"
#include "fieldmodels/magnetic_elements.h"
#include "fieldmodels/model_file.h"

namespace orvanta::fieldmodels {
namespace {

constexpr double kWgs84A_m = 6378137.0;
constexpr double kWgs84B_m = 6356752.314245;

TGeodeticPoint At(double lat_deg, double lon_deg) {
    return {lat_deg, lon_deg, kEvaluationHeight_km, kWgs84A_m, kWgs84B_m};
}

TEST(DatedCoefficients, Igrf14IsLinearBetweenItsColumns) {
    // g(1,0) of the published columns 2015, 2020, 2025 and 2030.
    const int g10 = TermIndex(1, 0);
    EXPECT_EQ(Igrf14().At(2020.0).g_nT[g10], -29403.41);
    EXPECT_DOUBLE_EQ(Igrf14().At(2017.5).g_nT[g10], (-29441.46 + -29403.41) / 2);
    EXPECT_DOUBLE_EQ(Igrf14().At(2021.0).g_nT[g10], -29403.41 + (-29350.0 - -29403.41) / 5);
    EXPECT_DOUBLE_EQ(Igrf14().At(2021.0).gChange_nTPerYear[g10], (-29350.0 - -29403.41) / 5);
    EXPECT_DOUBLE_EQ(Igrf14().At(2030.0).g_nT[g10], -29287.0);
    // h(2,1): 2025.0 and the predicted 2030.0.
    EXPECT_DOUBLE_EQ(Igrf14().At(2026.0).h_nT[TermIndex(2, 1)], -3133.6 + (-3270.1 - -3133.6) / 5);
}

TEST(DatedCoefficients, Wmm2025ChangesFromItsEpoch) {
    const TDatedCoefficients c = Wmm2025().At(2027.5);
    EXPECT_DOUBLE_EQ(c.g_nT[TermIndex(1, 0)], -29351.8 + 12.0 * 2.5);
    EXPECT_DOUBLE_EQ(c.h_nT[TermIndex(1, 1)], 4545.4 - 21.5 * 2.5);
    EXPECT_EQ(c.hChange_nTPerYear[TermIndex(2, 1)], -27.7);
    EXPECT_EQ(c.degree, 12);
}

// The field is linear in the coefficients, so halfway between two columns
// it is the mean of the fields at the columns, at any point.
TEST(DatedField, HalfwayBetweenColumnsIsTheMeanField) {
    struct Case {
        const TFieldModel& model;
        double from, to;
    };
    for (const Case& c : {Case{Igrf14(), 1945.0, 1950.0}, Case{Igrf14(), 2020.0, 2025.0},
                          Case{Igrf14(), 2025.0, 2030.0}, Case{Wmm2025(), 2025.0, 2030.0}}) {
        for (const TGeodeticPoint& p : {At(55.75, 37.62), At(-33.9, 18.4), At(78.2, 15.6), At(0.0, -160.0)}) {
            const auto a = EvaluateModel(c.model, c.from, p);
            const auto b = EvaluateModel(c.model, c.to, p);
            const auto mid = EvaluateModel(c.model, (c.from + c.to) / 2, p);
            ASSERT_TRUE(a && b && mid);
            EXPECT_NEAR(mid->north_nT, (a->north_nT + b->north_nT) / 2, 1e-6) << c.model.name << " " << c.from;
            EXPECT_NEAR(mid->east_nT, (a->east_nT + b->east_nT) / 2, 1e-6) << c.model.name << " " << c.from;
            EXPECT_NEAR(mid->down_nT, (a->down_nT + b->down_nT) / 2, 1e-6) << c.model.name << " " << c.from;
        }
    }
}

TEST(DatedField, YearlyChangeOfTheDeclinationMatchesAFiniteDifference) {
    constexpr double step_years = 0.01;
    for (const TFieldModel* model : {&Igrf14(), &Wmm2025()}) {
        for (const double year : {2026.3, 2028.9}) {
            for (const TGeodeticPoint& p : {At(55.75, 37.62), At(64.54, 40.54), At(-45.0, 170.0), At(10.0, -75.0)}) {
                const auto e = EvaluateModel(*model, year, p);
                const auto before = EvaluateModel(*model, year - step_years, p);
                const auto after = EvaluateModel(*model, year + step_years, p);
                ASSERT_TRUE(e && before && after);
                const double difference = (after->decl_deg - before->decl_deg) / (2 * step_years);
                EXPECT_NEAR(e->declChange_degPerYear, difference, 1e-6) << model->name << " " << year;
                EXPECT_GT(std::fabs(e->declChange_degPerYear), 1e-4) << model->name << " " << year;
            }
        }
    }
    // In Moscow the declination grows eastward by about 0.1° a year.
    const auto moscow = EvaluateModel(Igrf14(), 2026.0, At(55.75, 37.62));
    ASSERT_TRUE(moscow);
    EXPECT_NEAR(moscow->declChange_degPerYear, 0.1, 0.05);
}

TEST(DatedField, OnlyTheModelsOwnYears) {
    struct Case {
        const TFieldModel& model;
        double year;
        bool covered;
    };
    for (const Case& c :
         {Case{Igrf14(), 1899.99, false}, Case{Igrf14(), 1900.0, true}, Case{Igrf14(), 2030.0, true},
          Case{Igrf14(), 2030.01, false}, Case{Wmm2025(), 2024.999, false}, Case{Wmm2025(), 2025.0, true},
          Case{Wmm2025(), 2030.0, true}, Case{Wmm2025(), 2030.001, false}}) {
        EXPECT_EQ(EvaluateModel(c.model, c.year, At(50.0, 30.0)).has_value(), c.covered)
            << c.model.name << " " << c.year;
    }
    EXPECT_EQ(Igrf14().FirstYear(), 1900.0);
    EXPECT_EQ(Igrf14().LastYear(), 2030.0);
    EXPECT_EQ(Wmm2025().FirstYear(), 2025.0);
    EXPECT_EQ(Wmm2025().LastYear(), 2030.0);
}

TEST(DatedField, PolesAndRangesStayFinite) {
    for (const double lat : {90.0, -90.0, 89.9999999, 0.0})
        for (const double lon : {0.0, 180.0, -180.0, 359.0}) {
            const auto e = EvaluateModel(Igrf14(), 2026.0, At(lat, lon));
            ASSERT_TRUE(e);
            EXPECT_TRUE(std::isfinite(e->decl_deg) && std::isfinite(e->dip_deg) && std::isfinite(e->total_nT));
            EXPECT_GE(e->decl_deg, -180.0);
            EXPECT_LT(e->decl_deg, 180.0);
        }
}

// The repository's files read by the user-file reader give the compiled-in
// models term for term.
TEST(BuiltinModels, EqualTheirFilesReadAtRunTime) {
    struct Case {
        std::string file;
        const TFieldModel& builtin;
    };
    for (const Case& c : {Case{"igrf14.shc", Igrf14()}, Case{"wmm2025.cof", Wmm2025()}}) {
        const TModelReading reading = ReadModelFile(std::string(FIELDMODELS_MODEL_DATA) + "/" + c.file);
        ASSERT_TRUE(reading.model) << reading.error;
        const TFieldModel& m = *reading.model;
        ASSERT_EQ(m.spans.size(), c.builtin.spans.size()) << c.file;
        EXPECT_EQ(m.degree, c.builtin.degree);
        for (std::size_t k = 0; k < m.spans.size(); ++k) {
            EXPECT_EQ(m.spans[k].startYear, c.builtin.spans[k].startYear);
            EXPECT_EQ(m.spans[k].g_nT, c.builtin.spans[k].g_nT);
            EXPECT_EQ(m.spans[k].hChange_nTPerYear, c.builtin.spans[k].hChange_nTPerYear);
        }
    }
    EXPECT_EQ(Igrf14().spans.size(), 26u);
    EXPECT_EQ(Igrf14().degree, 13);
    EXPECT_EQ(ReadModelFile(std::string(FIELDMODELS_MODEL_DATA) + "/igrf14.shc").model->name, "igrf14.shc");
    EXPECT_EQ(ReadModelFile(std::string(FIELDMODELS_MODEL_DATA) + "/wmm2025.cof").model->name, "WMM-2025");
}

TEST(CalendarDates, DecimalYears) {
    struct Case {
        const char* text;
        double year;
    };
    for (const Case& c : {Case{"2025-01-01", 2025.0}, Case{"2025-07-02", 2025.0 + 182.0 / 365.0},
                          Case{"2024-12-31", 2024.0 + 365.0 / 366.0}, Case{"2027-07-02", 2027.0 + 182.0 / 365.0},
                          Case{"1900-03-01", 1900.0 + 59.0 / 365.0}}) {
        const auto date = ParseIsoDate(c.text);
        ASSERT_TRUE(date) << c.text;
        EXPECT_DOUBLE_EQ(DecimalYear(*date), c.year) << c.text;
        EXPECT_EQ(IsoDateText(*date), c.text);
    }
    EXPECT_EQ(LogDateText(*ParseIsoDate("2026-03-05")), "05.03.2026");
}

TEST(CalendarDates, OnlyRealDaysWrittenInFull) {
    for (const char* text : {"2025-02-29", "2025-13-01", "2025-00-10", "2025-04-31", "25-01-01", "2025-1-01",
                             "2025/01/01", "2025-01-01 ", "+025-01-01", "0999-12-31", "3000-01-01", ""}) {
        EXPECT_FALSE(ParseIsoDate(text)) << text;
    }
    EXPECT_TRUE(ParseIsoDate("2024-02-29"));
    const TCalendarDate today = Today();
    EXPECT_GE(today.year, 2024);
    EXPECT_TRUE(ParseIsoDate(IsoDateText(today)));
}

}  // namespace
}  // namespace orvanta::fieldmodels

namespace orvanta::fieldmodels {
namespace {

TEST(PreparedModels, CompiledInModelsForAChosenDateOrToday) {
    const TCalendarDate today{2026, 12, 15};
    TModelChoice choice{TModelKind::Igrf14, {}, std::nullopt};
    TDatedModelPreparation p = PrepareDatedModel(choice, today);
    ASSERT_TRUE(p.dated) << p.error;
    EXPECT_EQ(p.dated->HeadingText(), "* модель IGRF-14 на 15.12.2026");
    EXPECT_DOUBLE_EQ(p.dated->Year(), 2026.0 + 348.0 / 365.0);

    choice.kind = TModelKind::Wmm2025;
    choice.date = TCalendarDate{2025, 7, 2};
    p = PrepareDatedModel(choice, today);
    ASSERT_TRUE(p.dated) << p.error;
    EXPECT_EQ(p.dated->HeadingText(), "* модель WMM2025 на 02.07.2025");
    // Moscow, WGS 84, against the evaluation in degrees.
    const TMagneticElements e = p.dated->ElementsAt(55.75 * 3600, 37.62 * 3600, 6378137.0, 6356752.314245);
    const auto want = EvaluateModel(Wmm2025(), 2025.0 + 182.0 / 365.0, {55.75, 37.62, 5.0, 6378137.0, 6356752.314245});
    EXPECT_NEAR(e.decl_deg, want->decl_deg, 1e-12);
}

TEST(PreparedModels, DatesOutsideTheModelsYearsAreRefused) {
    struct Case {
        TModelKind kind;
        TCalendarDate date;
        const char* message;
    };
    for (const Case& c : {Case{TModelKind::Wmm2025,
                               {2024, 12, 31},
                               "Модель WMM2025 действует с 2025.0 по 2030.0 год, дата 31.12.2024 вне этих лет !"},
                          Case{TModelKind::Igrf14,
                               {2030, 1, 2},
                               "Модель IGRF-14 действует с 1900.0 по 2030.0 год, дата 02.01.2030 вне этих лет !"},
                          Case{TModelKind::Igrf14,
                               {1899, 12, 31},
                               "Модель IGRF-14 действует с 1900.0 по 2030.0 год, дата 31.12.1899 вне этих лет !"}}) {
        const TDatedModelPreparation p = PrepareDatedModel({c.kind, {}, c.date}, {2026, 1, 1});
        EXPECT_FALSE(p.dated);
        EXPECT_EQ(p.error, c.message);
    }
    EXPECT_TRUE(PrepareDatedModel({TModelKind::Igrf14, {}, TCalendarDate{2030, 1, 1}}, {2026, 1, 1}).dated);
}

TEST(PreparedModels, AFileModelOrItsMessage) {
    TModelChoice choice{TModelKind::File, std::string(FIELDMODELS_MODEL_DATA) + "/wmm2025.cof", std::nullopt};
    const TDatedModelPreparation p = PrepareDatedModel(choice, {2026, 3, 1});
    ASSERT_TRUE(p.dated) << p.error;
    // A file's model is named with its file.
    EXPECT_EQ(p.dated->HeadingText(), "* модель WMM-2025 из файла wmm2025.cof на 01.03.2026");

    choice.filePath = std::string(FIELDMODELS_TEST_DATA) + "/igrf14-test-values.csv";
    const TDatedModelPreparation bad = PrepareDatedModel(choice, {2026, 3, 1});
    EXPECT_FALSE(bad.dated);
    EXPECT_NE(bad.error.find("igrf14-test-values.csv», строка 2:"), std::string::npos) << bad.error;
}

TEST(ModelChoices, KindsByName) {
    for (const TModelKind kind : {TModelKind::Builtin2005, TModelKind::Igrf14, TModelKind::Wmm2025, TModelKind::File})
        EXPECT_EQ(ModelKindFromName(ModelKindName(kind)), kind);
    EXPECT_EQ(ModelKindName(TModelKind::Igrf14), "igrf14");
    EXPECT_FALSE(ModelKindFromName("IGRF14"));
    EXPECT_FALSE(ModelKindFromName(""));
}

}  // namespace
}  // namespace orvanta::fieldmodels
