#include "ui/chart/chart_inputs.h"

#include <cmath>

#include <QLocale>

#include "exports/ring_cut.h"
#include "values/geo_point.h"

namespace orvanta {

namespace {

constexpr double kArcsecPerDeg = 3600.0;
constexpr double kTurnDeg = 360.0;
constexpr int kEdgeDecimals = 4;

// The letters of the negative and positive sides of an edge.
struct TSideLetters {
    QString negative;
    QString positive;
};

}  // namespace

std::optional<double> ParseEdgeDeg(const QString& typed, bool latitude) {
    QString text = typed.trimmed().toLower();
    if (text.endsWith(u'°')) text.chop(1);
    const TSideLetters sides = latitude ? TSideLetters{QStringLiteral("юs"), QStringLiteral("сn")}
                                        : TSideLetters{QStringLiteral("зw"), QStringLiteral("вe")};
    double sign = 1.0;
    bool lettered = false;
    if (!text.isEmpty() && (sides.negative.contains(text.back()) || sides.positive.contains(text.back()))) {
        sign = sides.negative.contains(text.back()) ? -1.0 : 1.0;
        lettered = true;
        text.chop(1);
        text = text.trimmed();
        if (text.endsWith(u'°')) text.chop(1);
    }
    // A letter stands for the sign: not both.
    if (text.isEmpty() || (lettered && (text.front() == u'-' || text.front() == u'+'))) return std::nullopt;
    text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return sign * value;
}

QString EdgeText(double deg) {
    QString text = QString::number(deg, 'f', kEdgeDecimals);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

charts::TChartArea AreaOfCorners(const TLatLonDeg& p1, const TLatLonDeg& p2) {
    const double lon1 = NormalLongitude(p1.lon);
    const double lon2 = NormalLongitude(p2.lon);
    double eastward = std::fmod(lon2 - lon1, kTurnDeg);
    if (eastward < 0.0) eastward += kTurnDeg;
    const bool secondIsEast = eastward <= kTurnDeg / 2.0;
    return {std::min(p1.lat, p2.lat), secondIsEast ? lon1 : lon2, std::max(p1.lat, p2.lat), secondIsEast ? lon2 : lon1};
}

charts::TChartArea AreaAround(const TLatLonDeg& p, double margin_deg) {
    const double south = std::max(-90.0, p.lat - margin_deg);
    const double north = std::min(90.0, p.lat + margin_deg);
    if (margin_deg >= kMostMarginDeg) return {south, -180.0, north, 180.0};
    return {south, NormalLongitude(p.lon - margin_deg), north, NormalLongitude(p.lon + margin_deg)};
}

TWindowPoint ReadWindowPoint(const TRunInputs& inputs, int number) {
    const bool first = number == 1;
    const TPointEntry& entry = first ? inputs.point1 : inputs.point2;
    CPntLat lat;
    if (lat.Parse(LatitudeText(entry)) != TParseResult::Valid)
        return {std::nullopt, first ? "Ошибка при вводе широты 1-ой точки !" : "Ошибка при вводе широты 2-ой точки !"};
    CPntLon lon;
    if (lon.Parse(LongitudeText(entry)) != TParseResult::Valid)
        return {std::nullopt,
                first ? "Ошибка при вводе долготы 1-ой точки !" : "Ошибка при вводе долготы 2-ой точки !"};
    return {TLatLonDeg{lat.ArcSeconds() / kArcsecPerDeg, lon.ArcSeconds() / kArcsecPerDeg}, {}};
}

}  // namespace orvanta
