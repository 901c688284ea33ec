#include "charts/chart_svg.h"

#include <algorithm>

#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

constexpr double kMinWidth_px = 200.0;
// The white ground under an isogon's label reaches this far past the text, pixels.
constexpr double kHaloPadding_px = 1.5;

std::string Px(double value) { return FixedText(value, 1); }

std::string PointsText(const TPictureFrame& frame, const std::vector<TLatLonDeg>& points) {
    std::string out;
    for (const TLatLonDeg& p : points) {
        const TPicturePoint at = frame.ToPicture(p);
        out += (out.empty() ? "" : " ") + Px(at.x) + "," + Px(at.y);
    }
    return out;
}

const char* StrokeStyle(TPictureStroke stroke) {
    switch (stroke) {
        case TPictureStroke::Frame: return R"(stroke="#000000" stroke-width="1")";
        case TPictureStroke::Graticule: return R"(stroke="#9a9a9a" stroke-width="0.5")";
        case TPictureStroke::Isogon: return R"(stroke="#1e64b4" stroke-width="1.2")";
        case TPictureStroke::Agonic: return R"(stroke="#143c78" stroke-width="2.4")";
    }
    return "";
}

std::string AreaElement(const TPictureFrame& frame, const TPictureArea& area) {
    std::string path;
    for (const auto& ring : area.rings) path += (path.empty() ? "M" : " M") + PointsText(frame, ring) + " Z";
    const char* colour = area.zone == TZoneKind::Blackout ? "#d62728" : "#ff7f0e";
    const char* opacity = area.zone == TZoneKind::Blackout ? "0.40" : "0.25";
    return std::string("  <path d=\"") + path + "\" fill=\"" + colour + "\" fill-opacity=\"" + opacity +
           "\" fill-rule=\"evenodd\" stroke=\"" + colour + "\" stroke-width=\"0.8\"/>\n";
}

// Where a text's baseline starts (or is centred), and how it is anchored
// there, by its place.
std::string TextElement(const TPictureFrame& frame, const TPictureText& text) {
    const TPicturePoint at = frame.ToPicture(text.at);
    const TTextSize size = EstimatedTextSize(text);
    const double toBaseline = kMiddleAboveBaseline * kPictureFont_px;
    double x = at.x, y = at.y + toBaseline;
    std::string placing = R"( text-anchor="middle")";
    switch (text.place) {
        case TTextPlace::Along: {
            const double angle = frame.TextAngleDeg(text);
            if (angle != 0.0)
                placing += " transform=\"rotate(" + FixedText(angle, 1) + " " + Px(at.x) + " " + Px(at.y) + ")\"";
            break;
        }
        case TTextPlace::LeftOf:
            x -= kTextGap_px;
            placing = R"( text-anchor="end")";
            break;
        case TTextPlace::Below: y += kTextGap_px + size.height_px / 2.0; break;
        case TTextPlace::RightOf:
            x += kTextGap_px;
            y -= kTextGap_px + size.height_px / 2.0;
            placing = R"( text-anchor="start")";
            break;
    }
    std::string out;
    if (text.kind != TPictureTextKind::GraticuleLabel) {
        std::string ground;
        for (const TPicturePoint& p : TextCorners(frame, text, size, kHaloPadding_px))
            ground += (ground.empty() ? "" : " ") + Px(p.x) + "," + Px(p.y);
        out += "  <polygon points=\"" + ground + "\" fill=\"#ffffff\" fill-opacity=\"0.85\"/>\n";
    }
    const char* colour = text.kind == TPictureTextKind::IsogonLabel      ? "#143c78"
                         : text.kind == TPictureTextKind::GraticuleLabel ? "#404040"
                                                                         : "#000000";
    return out + "  <text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\"" + placing + " font-size=\"" +
           FixedText(kPictureFont_px, 0) + "\" fill=\"" + colour + "\">" + XmlEscaped(text.text) + "</text>\n";
}

}  // namespace

std::string WriteChartSvg(const TChartPicture& picture, double width_px) {
    const double width = std::max(kMinWidth_px, width_px);
    const TPictureFrame frame(picture.area, width, TPictureFrame::HeightFor(picture.area, width));
    const std::string w = Px(frame.Width());
    const std::string h = Px(frame.Height());
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
        "\" font-family=\"DejaVu Sans, Liberation Sans, sans-serif\">\n";
    out += "  <title>" + XmlEscaped(picture.title) + "</title>\n";
    out += "  <rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    for (const TPictureArea& area : picture.areas) out += AreaElement(frame, area);
    for (const TPictureLine& line : picture.lines)
        out += "  <polyline points=\"" + PointsText(frame, line.points) + "\" fill=\"none\" " +
               StrokeStyle(line.stroke) + " stroke-linejoin=\"round\"/>\n";
    for (const std::size_t k : TextsThatFit(picture, frame, EstimatedTextSize))
        out += TextElement(frame, picture.texts[k]);
    for (const TPictureMark& mark : picture.marks) {
        const TPicturePoint at = frame.ToPicture(mark.at);
        out += "  <circle cx=\"" + Px(at.x) + "\" cy=\"" + Px(at.y) +
               "\" r=\"3.5\" fill=\"#000000\" stroke=\"#ffffff\" stroke-width=\"1\"/>\n";
    }
    out += "  <text x=\"" + Px(TPictureFrame::kLeft_px) + "\" y=\"" + Px(TPictureFrame::kTop_px / 2.0 + 4.5) +
           "\" font-size=\"13\" fill=\"#000000\">" + XmlEscaped(picture.title) + "</text>\n";
    return out + "</svg>\n";
}

}  // namespace orvanta::charts
