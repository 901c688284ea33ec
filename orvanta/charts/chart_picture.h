#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_area.h"
#include "charts/declination_chart.h"
#include "charts/field_zones.h"
#include "exports/datum_shift.h"

// A declination chart as a picture, described without a painter: what to
// draw where, in degrees of latitude and longitude (continuous across the
// 180th meridian as the chart's area), and the frame that maps them to
// pixels. The window draws it with Qt's painter; the SVG writer writes it.
namespace orvanta::charts {

// How a line of the picture is drawn.
enum class TPictureStroke {
    Frame,      // the outline of the area
    Graticule,  // a parallel or a meridian
    Isogon,
    Agonic,  // the isogon of 0°, drawn heavier
};

struct TPictureLine {
    TPictureStroke stroke = TPictureStroke::Isogon;
    std::vector<TLatLonDeg> points;  // straight between them in the picture
};

// A zone near a magnetic pole, filled: an outer ring and its holes.
struct TPictureArea {
    TZoneKind zone = TZoneKind::Blackout;
    std::vector<std::vector<TLatLonDeg>> rings;
};

enum class TPictureTextKind {
    IsogonLabel,     // «12°В (+5′/год)»
    GraticuleLabel,  // «60°с», «30°в»
    MarkName,        // the name of a marked point
};

// Where a text stands against its point.
enum class TTextPlace {
    Along,    // centred on the point, its baseline along the line to `toward`, kept upright
    LeftOf,   // level, ending a little left of the point (labels of the parallels)
    Below,    // level, centred a little below the point (labels of the meridians)
    RightOf,  // level, starting a little right of the point and above it (names of marked points)
};

struct TPictureText {
    TPictureTextKind kind = TPictureTextKind::IsogonLabel;
    TTextPlace place = TTextPlace::Along;
    TLatLonDeg at;
    TLatLonDeg toward;  // for TTextPlace::Along
    std::string text;
};

// A point marked on the picture (the points of the current task); its
// name is among the texts.
struct TPictureMark {
    TLatLonDeg at;
};

// Drawn in this order: areas, lines, texts, marks. The texts are listed in
// the order they claim their room (TextsThatFit): the graticule's labels and
// the names of the marked points, then the isogons' labels of the longest
// pieces first.
struct TChartPicture {
    TChartArea area;    // longitudes continuous
    std::string title;  // the chart's title, above the frame
    std::vector<TPictureArea> areas;
    std::vector<TPictureLine> lines;
    std::vector<TPictureMark> marks;
    std::vector<TPictureText> texts;
};

// The picture of a chart: the zones, a graticule at a round step (parallels
// labelled at the west edge, meridians at the south edge), the frame, the
// isogons, and the labels of the pieces that are not much shorter than the
// chart's longest (so short stubs at the edges stay unlabelled).
TChartPicture DescribeChart(const TDeclinationChart& chart);

// Marks a point and puts its name before the isogons' labels; its
// longitude is moved by whole turns onto the area's continuous longitudes
// where that brings it inside the area.
void AddPictureMark(TChartPicture& picture, const TLatLonDeg& at, const std::string& name);

// How the picture looks, the same for every painter: colours "#rrggbb",
// widths in pixels. Labels of isogons and names of marks stand on a white
// ground (TextCorners with kGroundPadding_px) 0.85 opaque; the title is
// kTitleFont_px high, its baseline kTitleBaseline_px from the top.
struct TStrokeLook {
    const char* colour;
    double width_px;
};
TStrokeLook StrokeLook(TPictureStroke stroke);

struct TAreaLook {
    const char* colour;  // of the fill and the outline
    double fillOpacity;  // 0 .. 1
    double outline_px;
};
TAreaLook AreaLook(TZoneKind zone);

const char* TextColour(TPictureTextKind kind);

inline constexpr double kGroundPadding_px = 1.5;
inline constexpr double kGroundOpacity = 0.85;
inline constexpr double kMarkRadius_px = 3.5;
inline constexpr double kTitleFont_px = 13.0;
inline constexpr double kTitleBaseline_px = 19.5;

// The size of the SVG writer's label texts, the gap between a label and
// its point or edge of the frame, and the height of a text's middle above
// its baseline in font sizes, pixels.
inline constexpr double kPictureFont_px = 10.0;
inline constexpr double kTextGap_px = 4.0;
inline constexpr double kMiddleAboveBaseline = 0.35;

// A place in the picture: pixels, x to the right, y down.
struct TPicturePoint {
    double x = 0.0;
    double y = 0.0;
};

// The equidistant cylindrical mapping of an area into a picture: straight
// parallels and meridians, a degree of longitude cos φ0 times as wide as a
// degree of latitude, φ0 the area's middle latitude (at most 75° from the
// equator), so that the middle of the area keeps its proportions.
class TPictureFrame {
public:
    // Room around the area for the labels of the graticule and the title, pixels.
    static constexpr double kLeft_px = 52.0;
    static constexpr double kRight_px = 20.0;
    static constexpr double kTop_px = 30.0;
    static constexpr double kBottom_px = 24.0;

    // The area fitted into width_px × height_px, inside the room for the
    // labels, centred in the direction it does not fill.
    TPictureFrame(const TChartArea& area, double width_px, double height_px);

    // The height of a picture width_px wide that the area fills exactly.
    static double HeightFor(const TChartArea& area, double width_px);

    TPicturePoint ToPicture(const TLatLonDeg& p) const;
    TLatLonDeg FromPicture(const TPicturePoint& p) const;
    // The angle of a text's baseline, degrees clockwise from the x axis,
    // within -90 .. 90 so that it reads left to right; 0 unless `Along`.
    double TextAngleDeg(const TPictureText& text) const;

    double Width() const { return width_px_; }
    double Height() const { return height_px_; }

    // The area's rectangle in the picture.
    double AreaLeft() const { return left_px_; }
    double AreaTop() const { return top_px_; }
    double AreaRight() const;
    double AreaBottom() const;

private:
    TChartArea area_;
    double width_px_;
    double height_px_;
    double left_px_ = 0.0;  // x of the west edge
    double top_px_ = 0.0;   // y of the north edge
    double pxPerLonDeg_ = 1.0;
    double pxPerLatDeg_ = 1.0;
};

// The room a text takes in the picture, pixels: its width along the
// baseline and its height.
struct TTextSize {
    double width_px = 0.0;
    double height_px = 0.0;
};
using TTextMeasure = std::function<TTextSize(const TPictureText& text)>;

// The room of a text in the SVG writer's fonts, estimated from its
// characters (a painter measures its own font instead).
TTextSize EstimatedTextSize(const TPictureText& text);

// The rectangle a text covers, as four corners in the picture (turned with
// the text), `padding_px` added on every side.
std::vector<TPicturePoint> TextCorners(const TPictureFrame& frame, const TPictureText& text, const TTextSize& size,
                                       double padding_px);

// The texts to draw, as indices into picture.texts: every graticule label
// and name of a marked point, and of the isogons' labels, in the order listed, each that lies inside
// the area and covers no text taken before it, so that a dense bundle of
// lines (near a pole) keeps a few labels rather than a smear of them.
std::vector<std::size_t> TextsThatFit(const TChartPicture& picture, const TPictureFrame& frame,
                                      const TTextMeasure& measure);

}  // namespace orvanta::charts
