// The chart window as the main window opens it from the tool strip.
#include <QSettings>
#include <QToolButton>

#include "ui/chart/chart_window.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/tool_group.h"
#include "ui/main_window/window_controls.h"
#include "ui/settings/settings_store.h"

namespace orvanta {

void TLLFrm::AddChartButton() {
    QToolButton* button = results_->AddToolEntry({"ChartBut", Glyph("chart"), QStringLiteral("Карта склонения")});
    connect(button, &QToolButton::clicked, this, [this] { ChartButClick(); });
}

void TLLFrm::ChartButClick() {
    if (chart_ == nullptr) chart_ = new TChartWindow(this, [this] { return RunInputs(); });
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void TLLFrm::SaveChartSettings() {
    // Only a window opened in this session has anything to keep.
    if (chart_ == nullptr) return;
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    chart_->SaveSettings(*store);
}

}  // namespace orvanta
