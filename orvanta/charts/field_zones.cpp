#include "charts/field_zones.h"

#include <algorithm>
#include <cmath>

#include "charts/gdal_contours.h"
#include "exports/ring_cut.h"
#include "fieldmodels/dated_model.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

// Where a node coordinate falls between the node positions (clamped to the
// outer nodes, where GDAL carries an area half a cell beyond them).
double Between(const std::vector<double>& nodes, int first, int count, double u) {
    const double clamped = std::clamp(u, 0.0, static_cast<double>(count - 1));
    const int k = std::min(static_cast<int>(std::floor(clamped)), count - 2);
    const double t = clamped - k;
    const double from = nodes[static_cast<std::size_t>(first + k)];
    const double to = nodes[static_cast<std::size_t>(first + k + 1)];
    return t <= 0.0 ? from : t >= 1.0 ? to : from + t * (to - from);
}

// The ring in degrees, repeated points dropped, closed, turned the way it
// should run; empty when nothing of an area is left of it.
std::vector<TLatLonDeg> ZoneRing(const std::vector<TNodePoint>& traced, const TChartGrid& grid,
                                 const TChartGrid::TPart& part, bool outer) {
    std::vector<TLatLonDeg> ring;
    const int cols = part.lastCol - part.firstCol + 1;
    for (const TNodePoint& p : traced) {
        const TLatLonDeg at{Between(grid.Lats(), 0, grid.Rows(), p.v), Between(grid.Lons(), part.firstCol, cols, p.u)};
        if (ring.empty() || ring.back().lat != at.lat || ring.back().lon != at.lon) ring.push_back(at);
    }
    if (ring.size() > 1 && ring.front().lat == ring.back().lat && ring.front().lon == ring.back().lon) ring.pop_back();
    if (ring.size() < 3) return {};
    ring.push_back(ring.front());
    const double area = SignedDoubleArea(ring);
    if (area == 0.0) return {};
    if ((area > 0.0) != outer) std::reverse(ring.begin(), ring.end());
    return ring;
}

}  // namespace

const char* ZoneName(TZoneKind kind) { return kind == TZoneKind::Blackout ? "blackout" : "caution"; }

std::string ZoneLabel(TZoneKind kind) {
    return kind == TZoneKind::Blackout
               ? "У магнитного полюса склонение не имеет смысла (H < " +
                     FixedText(fieldmodels::kMeaninglessBelow_nT, 0) + " нТл)"
               : "Склонение ненадёжно (H < " + FixedText(fieldmodels::kCautionBelow_nT, 0) + " нТл)";
}

bool TraceZones(const TChartGrid& grid, const std::vector<double>& horizontal_nT, std::vector<TZonePolygon>& zones,
                TChartError& error) {
    const std::vector<double> levels = {fieldmodels::kMeaninglessBelow_nT, fieldmodels::kCautionBelow_nT};
    zones.clear();
    for (const TChartGrid::TPart& part : grid.Parts()) {
        const TGridView view{horizontal_nT.data(), grid.Rows(), grid.Cols(), part.firstCol,
                             part.lastCol - part.firstCol + 1};
        std::vector<TTracedArea> areas;
        std::string gdalError;
        if (!TraceContourAreas(view, levels, areas, gdalError)) {
            error = {"Не удалось построить зоны у магнитных полюсов: " + gdalError,
                     "could not trace the zones near the magnetic poles: " + gdalError};
            return false;
        }
        for (const TTracedArea& area : areas) {
            // An area is told by the level above it: GDAL gives the level
            // below only where the values cross it inside the view.
            TZoneKind kind;
            if (area.highLevel == levels[0])
                kind = TZoneKind::Blackout;
            else if (area.highLevel == levels[1])
                kind = TZoneKind::Caution;
            else
                continue;
            for (const auto& polygon : area.polygons) {
                TZonePolygon zone{kind, {}};
                for (std::size_t r = 0; r < polygon.size(); ++r) {
                    std::vector<TLatLonDeg> ring = ZoneRing(polygon[r], grid, part, r == 0);
                    if (ring.empty()) {
                        if (r == 0) break;
                        continue;
                    }
                    zone.rings.push_back(std::move(ring));
                }
                if (!zone.rings.empty()) zones.push_back(std::move(zone));
            }
        }
    }
    return true;
}

}  // namespace orvanta::charts
