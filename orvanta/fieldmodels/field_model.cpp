#include "fieldmodels/field_model.h"

#include <cstddef>

namespace orvanta::fieldmodels {

bool TFieldModel::Covers(double year) const
{
    return !spans.empty() && year >= FirstYear() && year <= LastYear();
}

TDatedCoefficients TFieldModel::At(double year) const
{
    std::size_t index = 0;
    while (index + 1 < spans.size() && year >= spans[index + 1].startYear)
        ++index;
    const TModelSpan& span = spans[index];
    const double years = year - span.startYear;
    TDatedCoefficients dated;
    dated.degree = degree;
    for (std::size_t term = 0; term < dated.g_nT.size(); ++term) {
        dated.g_nT[term] = span.g_nT[term] + span.gChange_nTPerYear[term] * years;
        dated.h_nT[term] = span.h_nT[term] + span.hChange_nTPerYear[term] * years;
    }
    dated.gChange_nTPerYear = span.gChange_nTPerYear;
    dated.hChange_nTPerYear = span.hChange_nTPerYear;
    return dated;
}

}  // namespace orvanta::fieldmodels
