// What the main window hands the calculation run, and the run's output and
// effects on it.
#include <QComboBox>

#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/task_selector.h"
#include "ui/panels/angle_panel.h"
#include "ui/panels/task_picture_panel.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/message_box.h"

namespace orvanta {

// Every field is read at the moment of the call, so the run gets what is typed now, not the stored
// settings. Each point is its latitude text, hemisphere index, longitude text and hemisphere
// index.
TRunInputs TLLFrm::RunInputs() const {
    // FullEditText gives the field's whole text, the same form the store keeps for the
    // coordinates.
    const auto text = [this](TEditId edit) { return Edit(edit)->FullEditText().toStdString(); };
    const auto index = [this](TChoiceId choice) { return Combo(choice)->currentIndex(); };
    TRunInputs inputs;
    inputs.task = CurTask();
    inputs.ellipsoid = WgsEllipsoid();
    inputs.format = coordFormat_;
    inputs.model = modelChoice_;
    inputs.point1 = {text(TEditId::LatEdt), index(TChoiceId::NSLst), text(TEditId::LonEdt), index(TChoiceId::WELst)};
    inputs.point2 = {text(TEditId::Lat2Edt), index(TChoiceId::NS2Lst), text(TEditId::Lon2Edt),
                     index(TChoiceId::WE2Lst)};
    inputs.azimuth = {text(TEditId::AzEdt), index(TChoiceId::AzBox)};
    inputs.angle = {text(TEditId::AzEdt1), index(TChoiceId::AzBox1)};
    // The task's layout shows the direction of row a where it is a course.
    inputs.angleHasDirection = Combo(TChoiceId::AzBox1)->isVisibleTo(this);
    inputs.distance = {text(TEditId::DistEdt), index(TChoiceId::UnitBox)};
    inputs.distance2 = {text(TEditId::DistEdt1), index(TChoiceId::UnitBox1)};
    // Any picture index other than kLanding counts as takeoff.
    inputs.takeoff = picture_->LandingIndex() != kLanding;
    return inputs;
}

// The task number is kept only by the selector, so this always matches what it shows.
int TLLFrm::CurTask() const { return selector_->CurTask(); }

// This and the overrides below forward to the results area or the picture panel, which own those
// widgets.
void TLLFrm::ClearResults() { results_->ClearResults(); }

void TLLFrm::AppendResult(const TLogEntry& entry) { results_->AppendResult(entry); }

void TLLFrm::SetTaskTitle(const std::string& title) { results_->SetTaskTitle(title); }

void TLLFrm::SetTaskIcon(int imageIndex) { results_->SetTaskIcon(imageIndex); }

void TLLFrm::ShowMessage(const std::string& text) { ShowMessageBox(this, QString::fromStdString(text)); }

// Entries from the run go to the top of the history, since append is false.
void TLLFrm::AddToHistory(THistoryId history, const std::string& text) { AddToHistory(history, text, false); }

// Only keeps the texts, which ResLatText and ResLonText return; nothing on screen changes here.
void TLLFrm::SetResultPoint(const std::string& latText, const std::string& lonText) {
    resLatText_ = latText;
    resLonText_ = lonText;
}

void TLLFrm::EnableCopyButtons(bool enabled) { results_->EnableCopyButtons(enabled); }

void TLLFrm::ShowResultSheet() { results_->ShowResultSheet(); }

void TLLFrm::LoadViewPicture(int number) { picture_->ShowPicture(number); }

}  // namespace orvanta
