/*
 * Builds the angle panel's two rows, each made of a picture, a letter label, an edit and a
 * direction list. Each edit is marked valid while its text parses as a CAngle, and ValidityChanged
 * is emitted after every text change. ApplyLayout shows, hides and moves the rows for a task.
 * Field, Combo and DirectionListOf map ids or fields to the widgets, and ReprintAngles rewrites
 * the texts that parse in another print kind. The constructor creates every widget the other
 * methods use.
 */
#include "ui/panels/angle_panel.h"

#include <initializer_list>

#include <QComboBox>
#include <QLabel>

#include "tasks/edit_limits.h"
#include "tasks/field_items.h"
#include "tasks/task_layout.h"
#include "ui/main_window/window_controls.h"
#include "ui/pictures/image_list.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "values/angle.h"

namespace orvanta {

namespace {

// Image of the angle rows: the compass rose.
constexpr int kImageAzimuth = 6;

// Gives every widget of a row the same visibility, so a whole row is shown or hidden in one call.
void ShowRow(bool shown, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

// Keeps each widget's x and changes only its y, so a row moves vertically without losing its
// columns.
void MoveRow(int top, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        widget->move(widget->x(), top);
    }
}

}  // namespace

TAnglePanel::TAnglePanel(QWidget* column, const TImageList& images) : QWidget(column) {
    setObjectName(QStringLiteral("AzimPnl"));
    resize(kColumnWidth, 59);
    setFont(MonoFont(16));
    const QString azimuth = QStringLiteral("Азимут");
    const QPixmap rose = images.Pixmap(kImageAzimuth);

    // Both rows share the rose pixmap and the azimuth hint for their pictures.
    AzImg = MakeFieldImage(this, "AzImg", rose, QRect(3, kRowTop1 + kRowImageOffset, 18, 18), azimuth);
    AzLbl = MakeFieldLabel(this, "AzLbl", QStringLiteral("A"), kRowTop1);
    AzEdt = MakeEdit(this, "AzEdt", 0, QRect(45, kRowTop1, 136, kRowHeight), azimuth);
    AzBox = MakeCombo(this, "AzBox", kAzimuthRefItems, QRect(181, kRowTop1, 53, kRowHeight),
                      QStringLiteral("Истинный/Магнитный"));

    AzImg1 = MakeFieldImage(this, "AzImg1", rose, QRect(3, kRowTop2 + kRowImageOffset, 18, 18), azimuth);
    AzLbl1 = MakeFieldLabel(this, "AzLbl1", QStringLiteral("a"), kRowTop2);
    // AzEdt1 is 189 wide and ends at x 234, which is also where AzBox1 ends (181 + 53). When
    // AzBox1 is hidden, the edit fills the row.
    AzEdt1 = MakeEdit(this, "AzEdt1", 0, QRect(45, kRowTop2, 189, kRowHeight), QStringLiteral("Угол наклона глиссады"));
    AzBox1 = MakeCombo(this, "AzBox1", kAzimuthRefItems, QRect(181, kRowTop2, 53, kRowHeight),
                       QStringLiteral("Истинный/Магнитный"));
    // AzBox1 covers the right end of AzEdt1, so it is raised to stay drawn above the edit while
    // both are shown.
    AzBox1->raise();

    // Each edit gets its text and its valid mark before the handler is connected, so the initial
    // "0" does not call AzEdtChange or emit ValidityChanged.
    for (TFieldEdit* edit : {AzEdt, AzEdt1}) {
        edit->setMaxLength(static_cast<int>(kAngleEditMaxChars));
        edit->setText(QStringLiteral("0"));
        edit->SetValid(true);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { AzEdtChange(edit); });
    }
}

TFieldEdit* TAnglePanel::Field(TEditId edit) const {
    switch (edit) {
        case TEditId::AzEdt: return AzEdt;
        case TEditId::AzEdt1: return AzEdt1;
        // Ids of the other panels' fields fall through to nullptr.
        default: return nullptr;
    }
}

QComboBox* TAnglePanel::Combo(TChoiceId choice) const {
    switch (choice) {
        case TChoiceId::AzBox: return AzBox;
        case TChoiceId::AzBox1: return AzBox1;
        default: return nullptr;
    }
}

QComboBox* TAnglePanel::DirectionListOf(const TFieldEdit* field) const {
    if (field == AzEdt) {
        return AzBox;
    }
    // isVisibleTo(window()) follows AzBox1's own visibility and its parents up to the window. A
    // list hidden by ApplyLayout, or inside a hidden panel, is therefore not returned even while
    // the window is not shown.
    if (field == AzEdt1 && AzBox1->isVisibleTo(window())) {
        return AzBox1;
    }
    return nullptr;
}

void TAnglePanel::ApplyLayout(const TTaskLayout& layout) {
    resize(width(), layout.azimHeight);
    ShowRow(layout.angleRowA, {AzImg, AzLbl, AzEdt, AzBox});
    // The small row moves to the task's top, and its picture keeps the same image offset the
    // constructor used.
    MoveRow(layout.angleRowSmallTop, {AzLbl1, AzEdt1, AzBox1});
    MoveRow(layout.angleRowSmallTop + kRowImageOffset, {AzImg1});
    // AzBox1 is left out here because its visibility has its own flag, set on the next line.
    ShowRow(layout.angleRowSmall, {AzImg1, AzLbl1, AzEdt1});
    AzBox1->setVisible(layout.azBox1);
    setVisible(layout.azimPanel);
}

void TAnglePanel::AzEdtChange(TFieldEdit* field) {
    CAngle angle;
    // Each call parses into a fresh CAngle. The signal is emitted even when the validity did not
    // change.
    field->SetValid(angle.Parse(field->text().toStdString()));
    emit ValidityChanged();
}

void TAnglePanel::ReprintAngles(int kind) {
    for (TFieldEdit* field : {AzEdt, AzEdt1}) {
        CAngle angle;
        if (angle.Parse(field->text().toStdString())) {
            // setText fires textChanged when the text differs, so AzEdtChange re-marks the field
            // and emits ValidityChanged.
            field->setText(Qs(FormatAngle(angle.Value, AnglePrintOf(kind))));
        }
    }
}

}  // namespace orvanta
