#pragma once

#include <array>
#include <string>
#include <vector>

#include "meridox_field/field_synthesis.h"

// A dated main-field model: Schmidt semi-normalised Gauss coefficients that
// change linearly in time between the years of the model.
namespace orvanta::fieldmodels {

// Values of one coefficient set in term order (1,0), (1,1), (2,0), ... up to
// the highest degree the synthesis evaluates; terms above a model's degree
// stay 0.
using TTermValues = std::array<double, meridox::field::term_count(meridox::field::kMaxDegree)>;

// Place of the term (n, m) in term order, 0-based.
constexpr int TermIndex(int n, int m) { return n * (n + 1) / 2 - 1 + m; }

// One stretch of time in which every coefficient changes linearly:
// coefficient(year) = value at the start + yearly change × (year − start).
struct TModelSpan {
    double startYear;  // decimal year
    double endYear;    // decimal year, after startYear
    TTermValues g_nT{};
    TTermValues h_nT{};
    TTermValues gChange_nTPerYear{};
    TTermValues hChange_nTPerYear{};
};

// Coefficients of a model for one date, with their yearly change.
struct TDatedCoefficients {
    int degree = 0;
    TTermValues g_nT{};
    TTermValues h_nT{};
    TTermValues gChange_nTPerYear{};
    TTermValues hChange_nTPerYear{};
};

// A model as the readers build it: spans in ascending order, each ending
// where the next begins.
struct TFieldModel {
    std::string name;  // as the log names it: "IGRF-14", "WMM2025", a file's own name
    int degree = 0;    // 1 .. 13
    std::vector<TModelSpan> spans;

    double FirstYear() const { return spans.front().startYear; }
    double LastYear() const { return spans.back().endYear; }
    // Whether the model holds coefficients for the decimal year.
    bool Covers(double year) const;
    // The span that holds a covered decimal year (a year where two spans
    // meet belongs to the later one).
    const TModelSpan& SpanAt(double year) const;
    // The coefficients at a covered decimal year.
    TDatedCoefficients At(double year) const;
};

}  // namespace orvanta::fieldmodels
