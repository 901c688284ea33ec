#include "fieldmodels/field_model.h"

#include <cstddef>

namespace orvanta::fieldmodels {

bool TFieldModel::Covers(double year) const { return !spans.empty() && year >= FirstYear() && year <= LastYear(); }

const TModelSpan& TFieldModel::SpanAt(double year) const {
    std::size_t index = 0;
    while (index + 1 < spans.size() && year >= spans[index + 1].startYear) ++index;
    return spans[index];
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
