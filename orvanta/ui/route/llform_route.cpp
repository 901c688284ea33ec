// The «Маршрут» window as the main window opens it from the tool strip, and
// the main window's settings as the route window reads them.
#include <optional>

#include <QSettings>
#include <QToolButton>

#include "fieldmodels/calendar_date.h"
#include "tasks/calc_run.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/tool_group.h"
#include "ui/main_window/window_controls.h"
#include "ui/route/route_host.h"
#include "ui/route/route_window.h"

namespace orvanta {
namespace {

class TRoutePort final : public TRouteHost {
public:
    explicit TRoutePort(const TLLFrm& window) : window_(window) {}

    TRouteGeodesy Geodesy() const override {
        const TEllipsoidChoice choice = window_.WgsEllipsoid();
        const TEllipsoid ellipsoid = EllipsoidFor(choice);
        // The Krasovsky ellipsoid is the frame of СК-42 coordinates.
        return {ellipsoid.a_m, ellipsoid.b_m, ellipsoid.name,
                choice == TEllipsoidChoice::Wgs84 ? routes::TRouteFrame::Wgs84 : routes::TRouteFrame::Sk42};
    }

    TCoordFormat CoordFormat() const override { return window_.CoordFormat(); }

    navigation::TNavResult<const fieldmodels::TDatedModel*> FieldModel() override {
        const fieldmodels::TModelChoice choice = window_.FieldModelChoice();
        if (!choice.IsDated()) return static_cast<const fieldmodels::TDatedModel*>(nullptr);
        // Made ready once for a choice and a day, not at every keystroke.
        const fieldmodels::TCalendarDate today = fieldmodels::Today();
        if (!prepared_ || !(preparedChoice_ == choice) || !(preparedDay_ == today)) {
            prepared_ = fieldmodels::PrepareDatedModel(choice, today);
            preparedChoice_ = choice;
            preparedDay_ = today;
        }
        if (!prepared_->dated) return navigation::TNavFailure{prepared_->error, prepared_->error};
        return &*prepared_->dated;
    }

private:
    const TLLFrm& window_;
    std::optional<fieldmodels::TDatedModelPreparation> prepared_;
    fieldmodels::TModelChoice preparedChoice_;
    fieldmodels::TCalendarDate preparedDay_{};
};

}  // namespace

void TLLFrm::AddRouteButton() {
    QToolButton* button = results_->AddToolEntry({"RouteBut", Glyph("route"), QStringLiteral("Маршрут")});
    connect(button, &QToolButton::clicked, this, [this] { RouteButClick(); });
}

void TLLFrm::RouteButClick() {
    if (route_ == nullptr) route_ = new TRouteWindow(this, std::make_unique<TRoutePort>(*this));
    route_->setWindowState(route_->windowState() & ~Qt::WindowMinimized);
    route_->show();
    route_->raise();
    route_->activateWindow();
}

bool TLLFrm::RouteWindowMayClose() { return route_ == nullptr || route_->MayClose(); }

void TLLFrm::SaveRouteSettings() {
    // Only a window opened in this session has anything to keep.
    if (route_ == nullptr) return;
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    route_->SaveSettings(*store);
}

}  // namespace orvanta
