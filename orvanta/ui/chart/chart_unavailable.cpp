// The main window of a build without the declination charts (the Windows
// one, which has no GDAL): the tool strip offers no chart window, so there
// is none to open and nothing of it to keep.
#include "ui/main_window/llform.h"

namespace orvanta {

void TLLFrm::AddChartButton() {}

void TLLFrm::ChartButClick() {}

void TLLFrm::SaveChartSettings() {}

}  // namespace orvanta
