// The texts a chart writes: isogon labels in the program's letters, the
// yearly change in whole minutes, the graticule's labels.
#include <gtest/gtest.h>

#include "charts/field_zones.h"
#include "charts/isogon_texts.h"

namespace orvanta::charts {
namespace {

TEST(ChartTexts, IsogonLabels) {
    struct TCase {
        double level_deg;
        int decimals;
        std::optional<double> change_minPerYear;
        const char* label;
    };
    const std::vector<TCase> cases = {
        {12.0, 0, 5.4, "12°В (+5′/год)"},  {-12.0, 0, -5.5, "12°З (-6′/год)"}, {0.0, 0, 0.4, "0° (0′/год)"},
        {0.0, 0, -0.6, "0° (-1′/год)"},    {180.0, 0, 2.0, "180° (+2′/год)"},  {-7.5, 1, std::nullopt, "7.5°З"},
        {0.25, 2, std::nullopt, "0.25°В"}, {3.0, 0, 59.6, "3°В (+60′/год)"},
    };
    for (const TCase& c : cases) EXPECT_EQ(IsogonLabel(c.level_deg, c.decimals, c.change_minPerYear), c.label);
}

TEST(ChartTexts, DecimalsOfTheLevels) {
    EXPECT_EQ(LevelDecimals(1.0), 0);
    EXPECT_EQ(LevelDecimals(5.0), 0);
    EXPECT_EQ(LevelDecimals(0.5), 1);
    EXPECT_EQ(LevelDecimals(0.1), 1);
    EXPECT_EQ(LevelDecimals(0.25), 2);
    EXPECT_EQ(LevelDecimals(1.0 / 3.0), 3);
}

TEST(ChartTexts, GraticuleLabels) {
    EXPECT_EQ(ParallelText(60.0), "60°с");
    EXPECT_EQ(ParallelText(-45.0), "45°ю");
    EXPECT_EQ(ParallelText(0.0), "0°");
    EXPECT_EQ(MeridianText(30.0), "30°в");
    EXPECT_EQ(MeridianText(190.0), "170°з");
    EXPECT_EQ(MeridianText(-180.0), "180°");
    EXPECT_EQ(MeridianText(180.0), "180°");
    EXPECT_EQ(MeridianText(360.0), "0°");
}

TEST(ChartTexts, Zones) {
    EXPECT_STREQ(ZoneName(TZoneKind::Blackout), "blackout");
    EXPECT_STREQ(ZoneName(TZoneKind::Caution), "caution");
    EXPECT_EQ(ZoneLabel(TZoneKind::Blackout), "У магнитного полюса склонение не имеет смысла (H < 2000 нТл)");
    EXPECT_EQ(ZoneLabel(TZoneKind::Caution), "Склонение ненадёжно (H < 6000 нТл)");
}

}  // namespace
}  // namespace orvanta::charts
