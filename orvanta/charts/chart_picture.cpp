#include "charts/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/isogon_texts.h"
#include "values/text_utf8.h"

namespace orvanta::charts {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr double kTurnDeg = 360.0;
// The proportions of the mapping are those of this latitude at most.
constexpr double kMostScaleLatDeg = 75.0;
// Pieces shorter than this share of the chart's longest get no label.
constexpr double kLabelledShare = 0.25;
// Width of a character and height of a line, in font sizes (DejaVu Sans,
// rounded up).
constexpr double kCharWidthPerFontPx = 0.58;
constexpr double kLineHeight = 1.2;
// The room kept free round a label, pixels.
constexpr double kLabelPadding_px = 2.0;

// Whether two convex quadrilaterals overlap: no edge direction of either
// separates them.
bool RectanglesOverlap(const std::vector<TPicturePoint>& a, const std::vector<TPicturePoint>& b) {
    for (const std::vector<TPicturePoint>* shape : {&a, &b}) {
        for (std::size_t k = 0; k < shape->size(); ++k) {
            const TPicturePoint& p = (*shape)[k];
            const TPicturePoint& q = (*shape)[(k + 1) % shape->size()];
            const double nx = q.y - p.y, ny = p.x - q.x;
            const auto project = [&](const std::vector<TPicturePoint>& points) {
                double low = HUGE_VAL, high = -HUGE_VAL;
                for (const TPicturePoint& r : points) {
                    low = std::min(low, r.x * nx + r.y * ny);
                    high = std::max(high, r.x * nx + r.y * ny);
                }
                return std::pair{low, high};
            };
            const auto [aLow, aHigh] = project(a);
            const auto [bLow, bHigh] = project(b);
            if (aHigh < bLow || bHigh < aLow) return false;
        }
    }
    return true;
}

// The smallest round step that cuts `span_deg` into at most `most` parts.
double GraticuleStep(double span_deg, double most) {
    for (const double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 45.0, 90.0})
        if (span_deg / step <= most) return step;
    return 90.0;
}

// The multiples of `step` from `from` to `to`, both included.
std::vector<double> Multiples(double from, double to, double step) {
    std::vector<double> values;
    for (double k = std::ceil(from / step - 1e-9); k * step <= to + 1e-9; k += 1.0) values.push_back(k * step);
    return values;
}

void AddGraticule(const TChartArea& area, TChartPicture& picture) {
    const double latStep = GraticuleStep(area.north_deg - area.south_deg, 8.0);
    const double lonStep = GraticuleStep(area.east_deg - area.west_deg, 12.0);
    for (const double lat : Multiples(area.south_deg, area.north_deg, latStep)) {
        if (lat > area.south_deg && lat < area.north_deg)
            picture.lines.push_back({TPictureStroke::Graticule, {{lat, area.west_deg}, {lat, area.east_deg}}});
        picture.texts.push_back(
            {TPictureTextKind::GraticuleLabel, TTextPlace::LeftOf, {lat, area.west_deg}, {}, ParallelText(lat)});
    }
    for (const double lon : Multiples(area.west_deg, area.east_deg, lonStep)) {
        if (lon > area.west_deg && lon < area.east_deg)
            picture.lines.push_back({TPictureStroke::Graticule, {{area.south_deg, lon}, {area.north_deg, lon}}});
        picture.texts.push_back(
            {TPictureTextKind::GraticuleLabel, TTextPlace::Below, {area.south_deg, lon}, {}, MeridianText(lon)});
    }
    picture.lines.push_back({TPictureStroke::Frame,
                             {{area.south_deg, area.west_deg},
                              {area.north_deg, area.west_deg},
                              {area.north_deg, area.east_deg},
                              {area.south_deg, area.east_deg},
                              {area.south_deg, area.west_deg}}});
}

double ScaleLatDeg(const TChartArea& area) {
    return std::clamp((area.south_deg + area.north_deg) / 2.0, -kMostScaleLatDeg, kMostScaleLatDeg);
}

}  // namespace

TChartPicture DescribeChart(const TDeclinationChart& chart) {
    TChartPicture picture;
    picture.area = chart.area;
    picture.title = chart.title;
    for (const TZonePolygon& zone : chart.zones) picture.areas.push_back({zone.kind, zone.rings});
    AddGraticule(chart.area, picture);
    double longest_km = 0.0;
    for (const TIsogonPiece& piece : chart.isogons) longest_km = std::max(longest_km, piece.length_km);
    std::vector<const TIsogonPiece*> labelled;
    for (const TIsogonPiece& piece : chart.isogons) {
        picture.lines.push_back(
            {piece.level_deg == 0.0 ? TPictureStroke::Agonic : TPictureStroke::Isogon, piece.points});
        if (piece.length_km >= kLabelledShare * longest_km) labelled.push_back(&piece);
    }
    std::stable_sort(labelled.begin(), labelled.end(),
                     [](const TIsogonPiece* x, const TIsogonPiece* y) { return x->length_km > y->length_km; });
    for (const TIsogonPiece* piece : labelled)
        picture.texts.push_back(
            {TPictureTextKind::IsogonLabel, TTextPlace::Along, piece->labelAt, piece->labelToward, piece->label});
    return picture;
}

void AddPictureMark(TChartPicture& picture, const TLatLonDeg& at, const std::string& name) {
    TLatLonDeg mark = at;
    double turned = std::fmod(at.lon - picture.area.west_deg, kTurnDeg);
    if (turned < 0.0) turned += kTurnDeg;
    if (picture.area.west_deg + turned <= picture.area.east_deg) mark.lon = picture.area.west_deg + turned;
    picture.marks.push_back({mark});
    const auto firstLabel = std::find_if(picture.texts.begin(), picture.texts.end(), [](const TPictureText& text) {
        return text.kind == TPictureTextKind::IsogonLabel;
    });
    picture.texts.insert(firstLabel, {TPictureTextKind::MarkName, TTextPlace::RightOf, mark, {}, name});
}

TPictureFrame::TPictureFrame(const TChartArea& area, double width_px, double height_px)
    : area_(area), width_px_(width_px), height_px_(height_px) {
    const double inner_w = std::max(1.0, width_px - kLeft_px - kRight_px);
    const double inner_h = std::max(1.0, height_px - kTop_px - kBottom_px);
    const double lonToLat = std::cos(ScaleLatDeg(area) * kRadPerDeg);
    const double spanLon = area.east_deg - area.west_deg;
    const double spanLat = area.north_deg - area.south_deg;
    pxPerLatDeg_ = std::min(inner_h / spanLat, inner_w / (spanLon * lonToLat));
    pxPerLonDeg_ = pxPerLatDeg_ * lonToLat;
    left_px_ = kLeft_px + (inner_w - spanLon * pxPerLonDeg_) / 2.0;
    top_px_ = kTop_px + (inner_h - spanLat * pxPerLatDeg_) / 2.0;
}

double TPictureFrame::HeightFor(const TChartArea& area, double width_px) {
    const double inner_w = std::max(1.0, width_px - kLeft_px - kRight_px);
    const double lonToLat = std::cos(ScaleLatDeg(area) * kRadPerDeg);
    const double pxPerLatDeg = inner_w / ((area.east_deg - area.west_deg) * lonToLat);
    return std::ceil((area.north_deg - area.south_deg) * pxPerLatDeg + kTop_px + kBottom_px);
}

TPicturePoint TPictureFrame::ToPicture(const TLatLonDeg& p) const {
    return {left_px_ + (p.lon - area_.west_deg) * pxPerLonDeg_, top_px_ + (area_.north_deg - p.lat) * pxPerLatDeg_};
}

TLatLonDeg TPictureFrame::FromPicture(const TPicturePoint& p) const {
    return {area_.north_deg - (p.y - top_px_) / pxPerLatDeg_, area_.west_deg + (p.x - left_px_) / pxPerLonDeg_};
}

double TPictureFrame::AreaRight() const { return left_px_ + (area_.east_deg - area_.west_deg) * pxPerLonDeg_; }

double TPictureFrame::AreaBottom() const { return top_px_ + (area_.north_deg - area_.south_deg) * pxPerLatDeg_; }

double TPictureFrame::TextAngleDeg(const TPictureText& text) const {
    if (text.place != TTextPlace::Along) return 0.0;
    const TPicturePoint from = ToPicture(text.at);
    const TPicturePoint to = ToPicture(text.toward);
    if (from.x == to.x && from.y == to.y) return 0.0;
    double angle = std::atan2(to.y - from.y, to.x - from.x) * kDegPerRad;
    if (angle > 90.0) angle -= 180.0;
    if (angle <= -90.0) angle += 180.0;
    return angle;
}

TStrokeLook StrokeLook(TPictureStroke stroke) {
    switch (stroke) {
        case TPictureStroke::Frame: return {"#000000", 1.0};
        case TPictureStroke::Graticule: return {"#9a9a9a", 0.5};
        case TPictureStroke::Isogon: return {"#1e64b4", 1.2};
        case TPictureStroke::Agonic: return {"#143c78", 2.4};
    }
    return {"#000000", 1.0};
}

TAreaLook AreaLook(TZoneKind zone) {
    return zone == TZoneKind::Blackout ? TAreaLook{"#d62728", 0.40, 0.8} : TAreaLook{"#ff7f0e", 0.25, 0.8};
}

const char* TextColour(TPictureTextKind kind) {
    switch (kind) {
        case TPictureTextKind::IsogonLabel: return "#143c78";
        case TPictureTextKind::GraticuleLabel: return "#404040";
        case TPictureTextKind::MarkName: return "#000000";
    }
    return "#000000";
}

TTextSize EstimatedTextSize(const TPictureText& text) {
    const std::size_t characters = CharCount(text.text);
    return {kCharWidthPerFontPx * kPictureFont_px * static_cast<double>(characters), kPictureFont_px * kLineHeight};
}

std::vector<TPicturePoint> TextCorners(const TPictureFrame& frame, const TPictureText& text, const TTextSize& size,
                                       double padding_px) {
    const TPicturePoint at = frame.ToPicture(text.at);
    const double w = size.width_px + 2.0 * padding_px;
    const double h = size.height_px + 2.0 * padding_px;
    // The rectangle's middle against the point, by the text's place.
    double dx = 0.0, dy = 0.0;
    if (text.place == TTextPlace::LeftOf) dx = -kTextGap_px - size.width_px / 2.0;
    if (text.place == TTextPlace::Below) dy = kTextGap_px + size.height_px / 2.0;
    if (text.place == TTextPlace::RightOf) {
        dx = kTextGap_px + size.width_px / 2.0;
        dy = -kTextGap_px - size.height_px / 2.0;
    }
    const double angle = frame.TextAngleDeg(text) * kRadPerDeg;
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<TPicturePoint> corners;
    for (const auto& [u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        const double x = u * w, y = v * h;
        corners.push_back({at.x + dx + x * c - y * s, at.y + dy + x * s + y * c});
    }
    return corners;
}

std::vector<std::size_t> TextsThatFit(const TChartPicture& picture, const TPictureFrame& frame,
                                      const TTextMeasure& measure) {
    std::vector<std::size_t> chosen;
    std::vector<std::vector<TPicturePoint>> taken;
    for (std::size_t k = 0; k < picture.texts.size(); ++k) {
        const TPictureText& text = picture.texts[k];
        std::vector<TPicturePoint> corners = TextCorners(frame, text, measure(text), kLabelPadding_px);
        if (text.kind == TPictureTextKind::IsogonLabel) {
            const bool inside = std::all_of(corners.begin(), corners.end(), [&](const TPicturePoint& p) {
                return p.x >= frame.AreaLeft() && p.x <= frame.AreaRight() && p.y >= frame.AreaTop() &&
                       p.y <= frame.AreaBottom();
            });
            if (!inside || std::any_of(taken.begin(), taken.end(), [&](const std::vector<TPicturePoint>& other) {
                    return RectanglesOverlap(corners, other);
                }))
                continue;
        }
        chosen.push_back(k);
        taken.push_back(std::move(corners));
    }
    return chosen;
}

}  // namespace orvanta::charts
