#include "ui/navigator/nav_pages.h"

#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

template <typename Unit, std::size_t N>
std::vector<std::string> UnitNames(const std::array<Unit, N>& units) {
    std::vector<std::string> names;
    for (const Unit unit : units) names.push_back(NavUnitName(unit));
    return names;
}

}  // namespace

std::vector<std::string> NavListItems(TNavList list) {
    switch (list) {
        case TNavList::None: return {};
        case TNavList::Speed: return UnitNames(kNavSpeedUnits);
        case TNavList::Distance: return UnitNames(kNavDistanceUnits);
        case TNavList::Altitude: return UnitNames(kNavAltitudeUnits);
        case TNavList::Pressure: return UnitNames(kNavPressureUnits);
        case TNavList::Volume: return UnitNames(kNavVolumeUnits);
        case TNavList::Temperature: return UnitNames(kNavTemperatureUnits);
        case TNavList::TrackReference: return {"маг", "ист"};
        case TNavList::WindSense: return {"откуда", "куда"};
        case TNavList::DeclinationSource: return {"вручную", "точка 1"};
        case TNavList::FuelUnit: return {"кг", "л", "ам.гал", "англ.гал"};
        case TNavList::Compressibility: return {"учитывать", "нет"};
        case TNavList::HeightKind: return {"истинная", "по прибору"};
        case TNavList::SettingDirection: return {"QFE → QNH", "QNH → QFE"};
        case TNavList::HeightDirection: return {"Нпр → Ни", "Ни → Нпр"};
    }
    return {};
}

std::optional<double> TNavValues::Number(std::string_view name) const {
    const auto found = numbers_.find(name);
    return found != numbers_.end() ? found->second : std::nullopt;
}

int TNavValues::Choice(std::string_view name) const {
    const auto found = choices_.find(name);
    return found != choices_.end() ? found->second : 0;
}

navigation::TNavResult<TNavPoint1> TNavValues::Point1() const {
    if (!point1_) return navigation::TNavFailure{"Точка 1 основного окна недоступна !", "point 1 is not available"};
    return point1_();
}

const std::vector<TNavPageDef>& NavigatorPages() {
    static const std::vector<TNavPageDef> pages{TrianglePage(), SpeedsPage(), AltitudesPage(),
                                                TimeFuelPage(), TurnPage(),   UnitsPage()};
    return pages;
}

}  // namespace orvanta
