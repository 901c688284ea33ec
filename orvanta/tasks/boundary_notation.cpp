#include "tasks/boundary_notation.h"

namespace orvanta {

namespace {

// " дуга ‹centre› прав" and the line end.
void AppendArcRest(TCalcRun& run, const std::string& centre) {
    run.Append(BoundaryLabel(" дуга "));
    run.Append(ValuePiece(centre, false));
    run.Append(BoundaryLabel(" прав", true));
}

}  // namespace

std::string KeepAsResultPoint(TCalcRun& run, const TArcsecPoint& point) {
    const TPointTexts texts = run.PointTexts(point.lat, point.lon);
    run.KeepResultPoint(point, texts);
    return texts.Joined();
}

void AppendFirstArc(TCalcRun& run, const std::string& start, const std::string& centre) {
    run.Append(BoundaryLabel("шд "));
    run.Append(ValuePiece(start, false));
    AppendArcRest(run, centre);
}

void AppendArc(TCalcRun& run, const std::string& start, const std::string& centre) {
    run.Append(ValuePiece(start, false));
    AppendArcRest(run, centre);
}

}  // namespace orvanta
