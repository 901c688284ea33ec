#include "fieldmodels/field_model.h"

#include <algorithm>

namespace orvanta::fieldmodels {

bool TFieldModel::Covers(double year) const { return !spans.empty() && year >= FirstYear() && year <= LastYear(); }

const TModelSpan& TFieldModel::SpanAt(double year) const {
    // The last span that starts at or before the year (the first if none
    // does), found by halving: IGRF-14 has 26 spans.
    if (spans.size() < 2) return spans.front();
    const auto after = std::upper_bound(spans.begin() + 1, spans.end(), year,
                                        [](double y, const TModelSpan& span) { return y < span.startYear; });
    return *(after - 1);
}

TDatedCoefficients TFieldModel::At(double year) const {
    const TModelSpan& span = SpanAt(year);
    const double years = year - span.startYear;
    TDatedCoefficients dated;
    dated.degree = degree;
    for (int term = 0; term < meridox::field::term_count(degree); ++term) {
        dated.g_nT[term] = span.g_nT[term] + span.gChange_nTPerYear[term] * years;
        dated.h_nT[term] = span.h_nT[term] + span.hChange_nTPerYear[term] * years;
    }
    dated.gChange_nTPerYear = span.gChange_nTPerYear;
    dated.hChange_nTPerYear = span.hChange_nTPerYear;
    return dated;
}

}  // namespace orvanta::fieldmodels
