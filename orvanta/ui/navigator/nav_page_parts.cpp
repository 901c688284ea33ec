#include "ui/navigator/nav_page_parts.h"

#include <utility>

#include "fieldmodels/dated_model.h"
#include "values/fixed_text.h"

namespace orvanta {

namespace {

// The list item of the declination field that takes it at point 1.
constexpr int kAtPoint1 = 1;

}  // namespace

navigation::TNavResult<TNavDeclination> NavDeclination(const TNavValues& values, const char* declField,
                                                       TNavLogLines& log) {
    TNavDeclination found;
    if (values.Choice(declField) != kAtPoint1) {
        if (const std::optional<double> typed = values.Number(declField))
            found.source = navigation::TGivenDeclination{*typed};
        return found;
    }
    navigation::TNavResult<TNavPoint1> point = values.Point1();
    if (!point.Ok()) return point.Failure();
    found.point1 = point.Value();
    const TNavPoint1& at = *found.point1;
    const navigation::TNavResult<navigation::TDeclinationFound> decl =
        navigation::FindDeclination(*DeclinationSourceOf(found));
    if (!decl.Ok()) return decl.Failure();
    log.Note(at.modelNote).Head("* Точка 1:").Line({{"шд", at.texts}, {"скл", NumberText(decl.Value().decl_deg, 1)}});
    if (decl.Value().unreliable)
        log.Note("* осторожно: горизонтальная составляющая поля " + FixedText(decl.Value().horizontal_nT, 0) +
                 " нТл, склонение ненадёжно");
    return found;
}

std::optional<navigation::TDeclinationSource> DeclinationSourceOf(const TNavDeclination& found) {
    if (!found.point1) return found.source;
    const TNavPoint1& at = *found.point1;
    return navigation::TDeclinationAtPoint{at.latArcsec, at.lonArcsec, at.a_m, at.b_m, at.dated ? &*at.dated : nullptr};
}

}  // namespace orvanta
