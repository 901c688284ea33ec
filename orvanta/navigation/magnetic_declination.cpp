#include "navigation/magnetic_declination.h"

#include <cmath>
#include <string>

#include "meridox/meridox.h"
#include "navigation/input_range.h"
#include "values/fixed_text.h"

namespace orvanta::navigation {
namespace {

constexpr double kArcsecPerDeg = 3600.0;

TNavResult<TDeclinationFound> AtPoint(const TDeclinationAtPoint& at) {
    if (auto failure = CheckInput(at.latArcsec / kArcsecPerDeg, inputs::kLatitude)) return *failure;
    if (auto failure = CheckInput(at.lonArcsec / kArcsecPerDeg, inputs::kLongitude)) return *failure;
    if (!(std::isfinite(at.a_m) && std::isfinite(at.b_m) && at.b_m > 0.0 && at.b_m <= at.a_m))
        return TNavFailure{"Недопустимые полуоси эллипсоида !", "the ellipsoid's semi-axes are out of range"};
    if (at.dated == nullptr) {
        double decl_deg = 0.0;
        fnMV(at.latArcsec, at.lonArcsec, at.a_m, at.b_m, nullptr, &decl_deg, nullptr);
        return TDeclinationFound{decl_deg, true};
    }
    const fieldmodels::TMagneticElements e = at.dated->ElementsAt(at.latArcsec, at.lonArcsec, at.a_m, at.b_m);
    if (e.horizontal_nT < fieldmodels::kMeaninglessBelow_nT) {
        const std::string field = FixedText(e.horizontal_nT, 0);
        return TNavFailure{
            "Склонение у магнитного полюса не определено (горизонтальная составляющая поля " + field + " нТл) !",
            "no declination near the magnetic pole (horizontal field " + field + " nT)"};
    }
    return TDeclinationFound{e.decl_deg, true, e.horizontal_nT, e.horizontal_nT < fieldmodels::kCautionBelow_nT};
}

}  // namespace

TNavResult<TDeclinationFound> FindDeclination(const TDeclinationSource& source) {
    if (const auto* given = std::get_if<TGivenDeclination>(&source)) {
        if (auto failure = CheckInput(given->decl_deg, inputs::kDeclination)) return *failure;
        return TDeclinationFound{given->decl_deg, false};
    }
    return AtPoint(std::get<TDeclinationAtPoint>(source));
}

}  // namespace orvanta::navigation
