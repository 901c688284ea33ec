#include "charts/chart_svg.h"

#include <algorithm>

#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

constexpr double kMinWidth_px = 200.0;

std::string Px(double value) { return FixedText(value, 1); }

std::string PointsText(const TPictureFrame& frame, const std::vector<TLatLonDeg>& points) {
    std::string out;
    for (const TLatLonDeg& p : points) {
        const TPicturePoint at = frame.ToPicture(p);
        out += (out.empty() ? "" : " ") + Px(at.x) + "," + Px(at.y);
    }
    return out;
}

std::string AreaElement(const TPictureFrame& frame, const TPictureArea& area) {
    std::string path;
    for (const auto& ring : area.rings) path += (path.empty() ? "M" : " M") + PointsText(frame, ring) + " Z";
    const TAreaLook look = AreaLook(area.zone);
    return std::string("  <path d=\"") + path + "\" fill=\"" + look.colour + "\" fill-opacity=\"" +
           FixedText(look.fillOpacity, 2) + "\" fill-rule=\"evenodd\" stroke=\"" + look.colour + "\" stroke-width=\"" +
           FixedText(look.outline_px, 1) + "\"/>\n";
}

std::string LineElement(const TPictureFrame& frame, const TPictureLine& line) {
    const TStrokeLook look = StrokeLook(line.stroke);
    return "  <polyline points=\"" + PointsText(frame, line.points) + "\" fill=\"none\" stroke=\"" + look.colour +
           "\" stroke-width=\"" + FixedText(look.width_px, 1) + "\" stroke-linejoin=\"round\"/>\n";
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
        for (const TPicturePoint& p : TextCorners(frame, text, size, kGroundPadding_px))
            ground += (ground.empty() ? "" : " ") + Px(p.x) + "," + Px(p.y);
        out += "  <polygon points=\"" + ground + "\" fill=\"#ffffff\" fill-opacity=\"" + FixedText(kGroundOpacity, 2) +
               "\"/>\n";
    }
    return out + "  <text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\"" + placing + " font-size=\"" +
           FixedText(kPictureFont_px, 0) + "\" fill=\"" + TextColour(text.kind) + "\">" + XmlEscaped(text.text) +
           "</text>\n";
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
    for (const TPictureLine& line : picture.lines) out += LineElement(frame, line);
    for (const std::size_t k : TextsThatFit(picture, frame, EstimatedTextSize))
        out += TextElement(frame, picture.texts[k]);
    for (const TPictureMark& mark : picture.marks) {
        const TPicturePoint at = frame.ToPicture(mark.at);
        out += "  <circle cx=\"" + Px(at.x) + "\" cy=\"" + Px(at.y) + "\" r=\"" + Px(kMarkRadius_px) +
               "\" fill=\"#000000\" stroke=\"#ffffff\" stroke-width=\"1\"/>\n";
    }
    out += "  <text x=\"" + Px(TPictureFrame::kLeft_px) + "\" y=\"" + Px(kTitleBaseline_px) + "\" font-size=\"" +
           FixedText(kTitleFont_px, 0) + "\" fill=\"#000000\">" + XmlEscaped(picture.title) + "</text>\n";
    return out + "</svg>\n";
}

}  // namespace orvanta::charts
