// Calculation runs with a dated main-field model: the heading line, each
// declination and its yearly change from the model for the date, the stops
// that change nothing, and what the log says near the magnetic poles.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_window.h"
#include "fieldmodels/builtin_models.h"
#include "fieldmodels/magnetic_elements.h"
#include "tasks/calc_run.h"
#include "tasks/print_format.h"

namespace orvanta {
namespace {

using fieldmodels::TCalendarDate;
using fieldmodels::TModelChoice;
using fieldmodels::TModelKind;
using test::TFakeWindow;

// WGS-84 semi-major and semi-minor axes in metres, passed to the model evaluation; the geodesic
// takes its flattening from them as (a - b) / a.
constexpr double kWgs84A_m = 6378137.0;
constexpr double kWgs84B_m = 6356752.314245;
const TCalendarDate kDate{2026, 7, 2};
// Decimal year for the test's own model evaluations; it must agree with the year the run derives
// from kDate, or a printed value could round differently from the log. 2 July is 182 days after 1
// January, so the year is about 2026.499.
const double kYear = 2026.0 + 182.0 / 365.0;

// Evaluates IGRF-14 at the given degrees for kYear, with height 5.0 and the WGS-84 axes, so
// expectations come from the same model and date the fixture selects.
fieldmodels::TMagneticElements Igrf(double lat_deg, double lon_deg) {
    return *fieldmodels::EvaluateModel(fieldmodels::Igrf14(), kYear, {lat_deg, lon_deg, 5.0, kWgs84A_m, kWgs84B_m});
}

// "  скл ‹declination›  изм/год ‹change›" as the log ends a point's line.
std::string DeclinationText(const fieldmodels::TMagneticElements& e) {
    // "%+.2lf" always prints a sign, so a change of 0.12 appears as "+0.12".
    return "  скл " + StrPrintf("%.1lf", e.decl_deg) + "  изм/год " + StrPrintf("%+.2lf", e.declChange_degPerYear);
}

// Each test starts from IGRF-14 dated kDate, with point 1 at 55°45.50' and 37°37.00' and point 2
// at 59°55.00' and 30°19.00'. The default hemisphere choices give the "с" and "в" letters seen in
// the log.
class DatedModelRun : public testing::Test {
protected:
    DatedModelRun() {
        window.modelChoice = TModelChoice{TModelKind::Igrf14, {}, kDate};
        window.SetPoint1("55 45.50", "037 37.00");
        window.SetPoint2("59 55.00", "030 19.00");
    }
    TFakeWindow window;
};

TEST_F(DatedModelRun, Task2NamesTheModelAndUsesItsDeclinations) {
    window.task = 2;
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    // Degrees plus minutes over 60, matching the entered text: 55 + 45.5 / 60 = 55.7583°.
    const fieldmodels::TMagneticElements moscow = Igrf(55 + 45.5 / 60, 37 + 37.0 / 60);
    const fieldmodels::TMagneticElements piter = Igrf(59 + 55.0 / 60, 30 + 19.0 / 60);
    double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
    // Inverse returns azi1 as the forward azimuth at point 1 and azi2 as the forward azimuth at
    // point 2. Adding 180 to azi2 turns it into the reverse bearing.
    GeographicLib::Geodesic(kWgs84A_m, (kWgs84A_m - kWgs84B_m) / kWgs84A_m)
        .Inverse(55 + 45.5 / 60, 37 + 37.0 / 60, 59 + 55.0 / 60, 30 + 19.0 / 60, s12, azi1, azi2);
    // Forward azimuth at point 1 and reverse azimuth at point 2, true.
    const double reverse = azi2 + 180.0;
    const std::vector<std::string> lines = window.LogLines();
    // At least ten lines, so indexing up to lines[8] stays in range.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "* Магнитное склонение считается без учета");
    EXPECT_EQ(lines[1], "* земных аномалий на высоте 5000 метров");
    // The model name and the date as DD.MM.YYYY replace the built-in model's "коэффициенты 2005
    // года" line.
    EXPECT_EQ(lines[2], "* модель IGRF-14 на 02.07.2026");
    EXPECT_EQ(lines[4], "  шд 5545.50с 03737.00в" + DeclinationText(moscow));
    EXPECT_EQ(lines[6], "  шд 5955.00с 03019.00в" + DeclinationText(piter));
    // "%-6.1lf" left-justifies in six columns, so 3.4 prints as "3.4   " before " обр.мк ".
    EXPECT_EQ(lines[8], "  мк " + StrPrintf("%-6.1lf", MagneticAzimuth(azi1, moscow.decl_deg)) + " обр.мк " +
                            StrPrintf("%.1lf", MagneticAzimuth(reverse, piter.decl_deg)));
    // Today's declination is some 2.5° east of the 2005 model's 9.5 and 8.9.
    EXPECT_NEAR(moscow.decl_deg, 12.0, 0.5);
    EXPECT_NEAR(piter.decl_deg, 12.0, 0.5);
    EXPECT_GT(moscow.declChange_degPerYear, 0.0);
}

// Task 3 goes 100 km from point 1 on a magnetic azimuth of 90. Unit index 1 is km and azimuth
// index 0 is magnetic.
TEST_F(DatedModelRun, ComputedPointsGetTheModelsDeclinationToo) {
    window.task = 3;
    window.edits[TEditId::DistEdt] = "100";
    window.choices[TChoiceId::UnitBox] = 1;  // km
    window.edits[TEditId::AzEdt] = "90";
    window.choices[TChoiceId::AzBox] = 0;  // magnetic
    // On a stop, the first message is printed so the failure explains itself.
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed) << (window.messages.empty() ? "" : window.messages[0]);
    const std::vector<std::string> lines = window.LogLines();
    // The magnetic 90 becomes true 90 + the dated declination.
    const fieldmodels::TMagneticElements moscow = Igrf(55 + 45.5 / 60, 37 + 37.0 / 60);
    // The true course must be the magnetic 90 plus point 1's dated declination. For example, a
    // declination of 12.0 gives "  ик 102.0".
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  ик " + StrPrintf("%.1lf", 90.0 + moscow.decl_deg)), lines.end())
        << window.LogText();
    // Any point line other than point 1's (lines[4]) that carries a yearly change is the computed
    // point, so the model was applied there too.
    bool resultLineHasChange = false;
    for (const std::string& line : lines)
        if (line.starts_with("  шд ") && line.find("изм/год") != std::string::npos && line != lines[4])
            resultLineHasChange = true;
    EXPECT_TRUE(resultLineHasChange) << window.LogText();
}

TEST_F(DatedModelRun, StopsThatChangeNothing) {
    struct Case {
        TModelChoice choice;
        std::string message;
    };
    // Three stops: WMM2025 dated before its years, IGRF-14 dated after them, and a model file that
    // cannot be opened.
    const std::vector<Case> cases = {
        {{TModelKind::Wmm2025, {}, TCalendarDate{2024, 6, 1}},
         "Модель WMM2025 действует с 2025.0 по 2030.0 год, дата 01.06.2024 вне этих лет !"},
        {{TModelKind::Igrf14, {}, TCalendarDate{2031, 1, 1}},
         "Модель IGRF-14 действует с 1900.0 по 2030.0 год, дата 01.01.2031 вне этих лет !"},
        {{TModelKind::File, "/nonexistent/model.cof", std::nullopt},
         "Файл модели поля «/nonexistent/model.cof»: не удалось открыть файл"},
    };
    // Each case uses a fresh window, so messages and calls from one case never leak into the next.
    for (const Case& c : cases) {
        TFakeWindow w;
        w.task = 2;
        w.SetPoint1("55 45.50", "037 37.00");
        w.SetPoint2("59 55.00", "030 19.00");
        w.modelChoice = c.choice;
        // The earlier log entry and title let the checks below prove that a stop leaves both
        // untouched.
        w.log.push_back(ValuePiece("прежний журнал", true));
        w.title = "прежний заголовок";
        EXPECT_EQ(CalcButClick(w), TRunOutcome::Stopped);
        EXPECT_EQ(w.messages, std::vector<std::string>{c.message});
        // ShowMessage is the only call, so the model is checked before ClearResults or anything
        // else touches the window.
        EXPECT_EQ(w.calls, std::vector<std::string>{"ShowMessage"});
        EXPECT_EQ(w.LogText(), "прежний журнал\r\n");
        EXPECT_EQ(w.title, "прежний заголовок");
        EXPECT_TRUE(w.histories.empty());
    }
}

// Near the north magnetic pole: 85° N 150° E has a horizontal field of
// about 700 nT, 82° N 170° E about 2800 nT.
TEST_F(DatedModelRun, NearTheMagneticPoleTheLogSaysWhatTheDeclinationIsWorth) {
    // These assertions pin each test point to its band: 85° N 150° E below 2000 nT, and 82° N 170°
    // E between 2000 and 6000 nT. If the model moves either point out of its band, the log checks
    // below no longer test what they claim.
    ASSERT_LT(Igrf(85.0, 150.0).horizontal_nT, 2000.0);
    const fieldmodels::TMagneticElements weak = Igrf(82.0, 170.0);
    ASSERT_GT(weak.horizontal_nT, 2000.0);
    ASSERT_LT(weak.horizontal_nT, 6000.0);

    window.task = 1;
    window.SetPoint1("85 00.00", "150 00.00");
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    std::vector<std::string> lines = window.LogLines();
    // Six lines: the three heading lines, the section head, the point line and the pole note.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "  шд 8500.00с 15000.00в  скл не определено");
    EXPECT_EQ(lines[5], StrPrintf("* горизонтальная составляющая поля %.0lf нТл: у магнитного полюса склонение "
                                  "не имеет смысла",
                                  Igrf(85.0, 150.0).horizontal_nT));
    // The note at the pole is the last log entry, and it is coloured red.
    EXPECT_EQ(window.log.back().colour, kRed);

    window.SetPoint1("82 00.00", "170 00.00");
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    lines = window.LogLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "  шд 8200.00с 17000.00в" + DeclinationText(weak));
    EXPECT_EQ(lines[5], StrPrintf("* осторожно: горизонтальная составляющая поля %.0lf нТл, склонение ненадёжно",
                                  weak.horizontal_nT));

    // A magnetic azimuth at the pole point: not shown, and not taken.
    window.task = 2;
    window.SetPoint1("85 00.00", "150 00.00");
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    EXPECT_NE(window.LogText().find("  мк не опр. обр.мк "), std::string::npos) << window.LogText();
    window.task = 3;
    window.edits[TEditId::DistEdt] = "100";
    window.edits[TEditId::AzEdt] = "90";
    window.choices[TChoiceId::AzBox] = 0;
    // A magnetic azimuth entered at a point without a declination stops the run, instead of going
    // on with no declination to convert it.
    EXPECT_EQ(CalcButClick(window), TRunOutcome::Stopped);
    EXPECT_EQ(window.messages.back(),
              "Магнитный азимут в 1-ой точке не имеет смысла: склонение у магнитного полюса не определено !");
    // The same run with a true azimuth completes, since only a magnetic entry needs the
    // declination.
    window.choices[TChoiceId::AzBox] = 1;  // true: no declination needed
    EXPECT_EQ(CalcButClick(window), TRunOutcome::Completed);
}

TEST_F(DatedModelRun, TheBuiltIn2005ModelIgnoresTheDateAndSaysNothingMore) {
    window.task = 1;
    // The date 2031 would stop an IGRF-14 run, but the built-in 2005 model ignores it.
    window.modelChoice = TModelChoice{TModelKind::Builtin2005, {}, TCalendarDate{2031, 1, 1}};
    window.SetPoint1("85 00.00", "150 00.00");
    ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
    const std::vector<std::string> lines = window.LogLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "* коэффициенты 2005 года");
    // The point line carries no yearly change with this model.
    EXPECT_EQ(lines[4].find("изм/год"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
