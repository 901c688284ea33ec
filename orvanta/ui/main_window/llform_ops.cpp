// The window operations through which the calculation run reads and writes
// the main window.
#include <QComboBox>

#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/task_selector.h"
#include "ui/panels/angle_panel.h"
#include "ui/panels/task_picture_panel.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/message_box.h"

namespace orvanta {

std::string TLLFrm::EditText(TEditId edit) const { return Edit(edit)->FullEditText().toStdString(); }

int TLLFrm::ItemIndex(TChoiceId choice) const {
    if (choice == TChoiceId::appGrp) {
        return picture_->LandingIndex();
    }
    return Combo(choice)->currentIndex();
}

std::string TLLFrm::ItemText(TChoiceId choice) const {
    if (choice == TChoiceId::appGrp) {
        return picture_->LandingText().toStdString();
    }
    return Combo(choice)->currentText().toStdString();
}

bool TLLFrm::IsAzBox1Visible() const { return Combo(TChoiceId::AzBox1)->isVisibleTo(this); }

std::string TLLFrm::TaskCaption(int task) const { return selector_->TaskCaption(task).toStdString(); }

int TLLFrm::TaskImageIndex(int task) const { return selector_->TaskImageIndex(task); }

int TLLFrm::CurTask() const { return selector_->CurTask(); }

void TLLFrm::ClearResults() { results_->ClearResults(); }

void TLLFrm::AppendResult(const TLogEntry& entry) { results_->AppendResult(entry); }

void TLLFrm::SetTaskTitle(const std::string& title) { results_->SetTaskTitle(title); }

void TLLFrm::SetTaskIcon(int imageIndex) { results_->SetTaskIcon(imageIndex); }

void TLLFrm::ShowMessage(const std::string& text) { ShowMessageBox(this, QString::fromStdString(text)); }

void TLLFrm::AddToHistory(THistoryId history, const std::string& text) { AddToHistory(history, text, false); }

void TLLFrm::SetResultPoint(const std::string& latText, const std::string& lonText) {
    resLatText_ = latText;
    resLonText_ = lonText;
}

void TLLFrm::EnableCopyButtons(bool enabled) { results_->EnableCopyButtons(enabled); }

void TLLFrm::ShowResultSheet() { results_->ShowResultSheet(); }

void TLLFrm::LoadViewPicture(int number) { picture_->ShowPicture(number); }

}  // namespace orvanta
