// The picture of a chart: the frame's mapping both ways, the graticule and
// its labels, labels that neither overlap nor leave the area, marked
// points, and the SVG as xmllint reads it.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart_cases.h"
#include "charts/chart_picture.h"
#include "charts/chart_svg.h"
#include "reference_tools.h"

namespace orvanta::charts::test {
namespace {

TEST(ChartPicture, TheFrameMapsBothWaysAndKeepsTheMiddleInProportion) {
    const TChartArea area{40.0, 20.0, 80.0, 190.0};
    const double height = TPictureFrame::HeightFor(area, 1200.0);
    const TPictureFrame frame(area, 1200.0, height);
    EXPECT_NEAR(frame.AreaLeft(), TPictureFrame::kLeft_px, 1e-9);
    EXPECT_NEAR(frame.AreaRight(), 1200.0 - TPictureFrame::kRight_px, 1e-9);
    EXPECT_NEAR(frame.AreaBottom(), height - TPictureFrame::kBottom_px, 1.0);
    // A degree of longitude at 60° is half a degree of latitude.
    const TPicturePoint a = frame.ToPicture({60.0, 100.0});
    const TPicturePoint b = frame.ToPicture({61.0, 102.0});
    EXPECT_NEAR(b.x - a.x, a.y - b.y, 1e-9);
    for (const TLatLonDeg p : {TLatLonDeg{40.0, 20.0}, TLatLonDeg{80.0, 190.0}, TLatLonDeg{55.75, 37.62}}) {
        const TLatLonDeg back = frame.FromPicture(frame.ToPicture(p));
        EXPECT_NEAR(back.lat, p.lat, 1e-9);
        EXPECT_NEAR(back.lon, p.lon, 1e-9);
    }
    // A picture wider than the area needs keeps the proportions and centres it.
    const TPictureFrame wide(area, 1200.0, height + 200.0);
    EXPECT_NEAR(wide.AreaTop() - TPictureFrame::kTop_px, 100.0, 1.0);
}

TEST(ChartPicture, GraticuleIsogonsAndLabelsThatFit) {
    const TDeclinationChart chart = BuiltChart({kRussia, 0.5, 2.0}, Igrf14Wgs84());
    TChartPicture picture = DescribeChart(chart);
    AddPictureMark(picture, {55.75, 37.62}, "Москва");
    AddPictureMark(picture, {64.73, -177.5}, "Анадырь");
    ASSERT_EQ(picture.marks.size(), 2u);
    EXPECT_DOUBLE_EQ(picture.marks[1].at.lon, 182.5) << "marked on the area's continuous longitudes";
    EXPECT_EQ(picture.areas.size(), chart.zones.size());
    const auto count = [&](TPictureStroke stroke) {
        return std::count_if(picture.lines.begin(), picture.lines.end(),
                             [&](const TPictureLine& line) { return line.stroke == stroke; });
    };
    EXPECT_EQ(count(TPictureStroke::Frame), 1);
    EXPECT_EQ(static_cast<std::size_t>(count(TPictureStroke::Isogon) + count(TPictureStroke::Agonic)),
              chart.isogons.size());
    EXPECT_GT(count(TPictureStroke::Agonic), 0);
    // Parallels every 5° (40 .. 80), meridians every 15° (30°в .. 180° .. 175°з).
    std::vector<std::string> graticule;
    for (const TPictureText& text : picture.texts)
        if (text.kind == TPictureTextKind::GraticuleLabel) graticule.push_back(text.text);
    EXPECT_EQ(graticule, (std::vector<std::string>{"40°с",  "45°с",  "50°с",  "55°с",  "60°с",  "65°с", "70°с",
                                                   "75°с",  "80°с",  "30°в",  "45°в",  "60°в",  "75°в", "90°в",
                                                   "105°в", "120°в", "135°в", "150°в", "165°в", "180°"}));

    const TPictureFrame frame(picture.area, 1200.0, TPictureFrame::HeightFor(picture.area, 1200.0));
    const std::vector<std::size_t> chosen = TextsThatFit(picture, frame, EstimatedTextSize);
    std::vector<std::vector<TPicturePoint>> boxes;
    std::size_t labels = 0, names = 0;
    for (const std::size_t k : chosen) {
        const TPictureText& text = picture.texts[k];
        names += text.kind == TPictureTextKind::MarkName;
        if (text.kind != TPictureTextKind::IsogonLabel) continue;
        ++labels;
        const std::vector<TPicturePoint> box = TextCorners(frame, text, EstimatedTextSize(text), 0.0);
        for (const TPicturePoint& p : box) {
            EXPECT_GE(p.x, frame.AreaLeft());
            EXPECT_LE(p.x, frame.AreaRight());
            EXPECT_GE(p.y, frame.AreaTop());
            EXPECT_LE(p.y, frame.AreaBottom());
        }
        // No label's middle lies inside a label placed before it.
        const TPicturePoint middle = frame.ToPicture(text.at);
        for (const auto& other : boxes) {
            bool inside = true;
            for (std::size_t e = 0; e < 4; ++e) {
                const TPicturePoint& p = other[e];
                const TPicturePoint& q = other[(e + 1) % 4];
                inside = inside && (q.x - p.x) * (middle.y - p.y) - (q.y - p.y) * (middle.x - p.x) >= 0.0;
            }
            EXPECT_FALSE(inside) << text.text;
        }
        boxes.push_back(box);
    }
    EXPECT_EQ(names, 2u);
    EXPECT_GT(labels, 60u);
    EXPECT_LT(labels, chart.isogons.size()) << "a dense bundle near the pole keeps only some of its labels";
}

TEST(ChartPicture, SvgIsWellFormedAndHoldsThePicture) {
    const TDeclinationChart chart = BuiltChart({kRussia, 1.0, 5.0}, Igrf14Wgs84());
    TChartPicture picture = DescribeChart(chart);
    AddPictureMark(picture, {55.75, 37.62}, "Москва & <область>");
    const std::string svg = WriteChartSvg(picture, 900.0);
    orvanta::test::TScratchFolder folder;
    ASSERT_TRUE(folder.Ok());
    const auto file = folder.File("chart.svg");
    orvanta::test::WriteFile(file, svg);
    int status = 0;
    const std::string said = orvanta::test::CommandOutput("xmllint --noout '" + file.string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"900.0\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Склонение: IGRF-14 на 15.12.2026, изогоны через 5°</title>"), std::string::npos);
    EXPECT_NE(svg.find("Москва &amp; &lt;область&gt;"), std::string::npos);
    const auto occurrences = [&](const std::string& piece) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(piece); at != std::string::npos; at = svg.find(piece, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(occurrences("<polyline"), picture.lines.size());
    EXPECT_EQ(occurrences("fill-rule=\"evenodd\""), picture.areas.size());
    EXPECT_EQ(occurrences("<circle"), 1u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::charts::test
