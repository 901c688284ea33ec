// The window operations through which the calculation run reads and writes
// the main window, and the results page they fill.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "tasks/calc_run.h"
#include "tasks/task_table.h"
#include "ui/field_edit.h"
#include "ui/fonts.h"
#include "ui/llform.h"
#include "ui/owner_draw_menu.h"

namespace orvanta {

namespace {

// Texts of the program end their lines with "\r\n"; the text boxes take "\n".
QString BoxText(const std::string& text) {
    QString boxText = QString::fromStdString(text);
    boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return boxText;
}

}  // namespace

TFieldEdit* TLLFrm::Edit(TEditId edit) const {
    switch (edit) {
        case TEditId::LatEdt: return LatEdt;
        case TEditId::LonEdt: return LonEdt;
        case TEditId::Lat2Edt: return Lat2Edt;
        case TEditId::Lon2Edt: return Lon2Edt;
        case TEditId::DistEdt: return DistEdt;
        case TEditId::DistEdt1: return DistEdt1;
        case TEditId::AzEdt: return AzEdt;
        case TEditId::AzEdt1: return AzEdt1;
    }
    return LatEdt;
}

QComboBox* TLLFrm::Combo(TChoiceId choice) const {
    switch (choice) {
        case TChoiceId::NSLst: return NSLst;
        case TChoiceId::WELst: return WELst;
        case TChoiceId::NS2Lst: return NS2Lst;
        case TChoiceId::WE2Lst: return WE2Lst;
        case TChoiceId::UnitBox: return UnitBox;
        case TChoiceId::UnitBox1: return UnitBox1;
        case TChoiceId::AzBox: return AzBox;
        case TChoiceId::AzBox1: return AzBox1;
        case TChoiceId::appGrp: return nullptr;
    }
    return nullptr;
}

std::string TLLFrm::EditText(TEditId edit) const {
    return Edit(edit)->FullEditText().toStdString();
}

int TLLFrm::ItemIndex(TChoiceId choice) const {
    if (choice == TChoiceId::appGrp) {
        return appButtons->checkedId();
    }
    return Combo(choice)->currentIndex();
}

std::string TLLFrm::ItemText(TChoiceId choice) const {
    if (choice == TChoiceId::appGrp) {
        const QAbstractButton* checked = appButtons->checkedButton();
        return checked != nullptr ? checked->text().toStdString() : std::string();
    }
    return Combo(choice)->currentText().toStdString();
}

bool TLLFrm::IsAzBox1Visible() const {
    return AzBox1->isVisibleTo(this);
}

std::string TLLFrm::TaskCaption(int task) const {
    if (!IsTaskNumber(task)) {
        return {};
    }
    return ZadMenu_->actions().at(task - 1)->text().toStdString();
}

int TLLFrm::TaskImageIndex(int task) const {
    if (!IsTaskNumber(task)) {
        return -1;
    }
    return TOwnerDrawMenu::ImageIndex(ZadMenu_->actions().at(task - 1));
}

void TLLFrm::ClearResults() {
    ResMem->clear();
    ResMem->moveCursor(QTextCursor::Start);
}

void TLLFrm::AppendResult(const TLogEntry& entry) {
    QTextCharFormat look;
    look.setForeground(QColor(entry.colour.r, entry.colour.g, entry.colour.b));
    look.setFontWeight((entry.style & kStyleBold) != 0 ? QFont::Bold : QFont::Normal);
    look.setFontItalic((entry.style & kStyleItalic) != 0);
    look.setFontUnderline(false);
    QTextCursor cursor(ResMem->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(BoxText(entry.text), look);
    if (entry.lineEnd) {
        cursor.insertText(QStringLiteral("\n"), look);
    }
    ResMem->setTextCursor(cursor);
}

void TLLFrm::SetTaskTitle(const std::string& title) {
    zadLbl->setText(BoxText(title));
}

void TLLFrm::SetTaskIcon(int imageIndex) {
    zadImg->clear();
    zadImg->setPixmap(ILst.Pixmap(imageIndex));
}

void TLLFrm::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Орванта"), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void TLLFrm::SetResultPoint(const std::string& latText, const std::string& lonText) {
    resLatText_ = latText;
    resLonText_ = lonText;
}

void TLLFrm::EnableCopyButtons(bool enabled) {
    LLTo1But->setEnabled(enabled);
    LLTo2But->setEnabled(enabled);
}

void TLLFrm::ShowResultSheet() {
    EditPage->setCurrentWidget(ResultSheet);
    EditPageChange();
}

void TLLFrm::EditPageChange() {
    const QWidget* page = EditPage->currentWidget();
    if (page == NoteSheet && !noteFontSet_) {
        // The notebook takes any text the operator types or pastes, so its
        // font may borrow characters from other fonts; finding those costs
        // time, which the start of the program does not pay.
        QFont noteFont = MonoFont(20);
        noteFont.setStyleStrategy(QFont::PreferDefault);
        NoteEdit->setFont(noteFont);
        noteFontSet_ = true;
    }
    ToolPnl->setVisible(page != HlpSheet);
    const bool results = page == ResultSheet;
    for (QToolButton* button : {LLTo1But, LLTo2But, ToNoteBut}) {
        button->setVisible(results);
    }
    PasteBut->setVisible(!results);
    ClearBut->setVisible(!results);
}

void TLLFrm::CalcButClick() {
    orvanta::CalcButClick(static_cast<TWindowOps&>(*this));
}

}  // namespace orvanta
