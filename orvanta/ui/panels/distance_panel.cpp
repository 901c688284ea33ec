/*
 * Builds the distance panel's two rows, each made of a picture, a label, an edit and a unit list.
 * Unlike the angle and point panels, it connects no text handler and sets no validity. ApplyLayout
 * relabels both rows, sets their hints, shows or hides the second row for a task and sets the
 * panel height. Field, Combo and UnitListOf map ids or fields to the widgets, and the constructor
 * creates every widget they return.
 */
#include "ui/panels/distance_panel.h"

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

namespace orvanta {

namespace {

// Image of the distance rows: the ruler.
constexpr int kImageDistance = 5;

}  // namespace

TDistancePanel::TDistancePanel(QWidget* column, const TImageList& images) : QWidget(column) {
    setObjectName(QStringLiteral("DistPnl"));
    resize(kColumnWidth, 65);
    setFont(MonoFont(16));
    const QPixmap ruler = images.Pixmap(kImageDistance);

    // The ruler pictures carry an empty hint; only the edits and lists get tooltips here.
    DistImg = MakeFieldImage(this, "DistImg", ruler, QRect(3, kRowTop1 + kRowImageOffset, 18, 18), QString());
    DistLbl = MakeFieldLabel(this, "DistLbl", QStringLiteral("L"), kRowTop1);
    DistEdt = MakeEdit(this, "DistEdt", 1, QRect(45, kRowTop1, 135, kRowHeight), QStringLiteral("Дальность"));
    UnitBox = MakeCombo(this, "UnitBox", kUnitItems, QRect(180, kRowTop1, 54, kRowHeight),
                        QStringLiteral("Единицы измерения"));

    DistImg1 = MakeFieldImage(this, "DistImg1", ruler, QRect(3, kRowTop2 + kRowImageOffset, 18, 18), QString());
    DistLbl1 = MakeFieldLabel(this, "DistLbl1", QStringLiteral("H'"), kRowTop2);
    DistEdt1 = MakeEdit(this, "DistEdt1", 1, QRect(45, kRowTop2, 135, kRowHeight),
                        QStringLiteral("Высота пролета 2-ой точки"));
    UnitBox1 = MakeCombo(this, "UnitBox1", kUnitItems, QRect(180, kRowTop2, 54, kRowHeight),
                         QStringLiteral("Единицы измерения"));

    // Both edits start at "0" within kDistanceEditMaxChars characters. They get no SetValid call
    // and no change handler.
    for (TFieldEdit* edit : {DistEdt, DistEdt1}) {
        edit->setMaxLength(static_cast<int>(kDistanceEditMaxChars));
        edit->setText(QStringLiteral("0"));
    }
}

TFieldEdit* TDistancePanel::Field(TEditId edit) const {
    switch (edit) {
        case TEditId::DistEdt: return DistEdt;
        case TEditId::DistEdt1: return DistEdt1;
        default: return nullptr;
    }
}

QComboBox* TDistancePanel::Combo(TChoiceId choice) const {
    switch (choice) {
        case TChoiceId::UnitBox: return UnitBox;
        case TChoiceId::UnitBox1: return UnitBox1;
        default: return nullptr;
    }
}

// Any field other than DistEdt, including nullptr or another panel's field, gets UnitBox1.
QComboBox* TDistancePanel::UnitListOf(const TFieldEdit* field) const { return field == DistEdt ? UnitBox : UnitBox1; }

void TDistancePanel::ApplyLayout(const TTaskLayout& layout) {
    resize(width(), layout.distHeight);
    DistLbl->setText(Qs(layout.distLabel));
    // The hints set here replace the tooltips given in the constructor.
    DistEdt->setToolTip(Qs(layout.distHint));
    DistLbl1->setText(Qs(layout.dist1Label));
    DistEdt1->setToolTip(Qs(layout.dist1Hint));
    // The whole second row, including its unit list, follows distRow2. The first row is always
    // shown while the panel is.
    for (QWidget* widget : std::initializer_list<QWidget*>{DistImg1, DistLbl1, DistEdt1, UnitBox1}) {
        widget->setVisible(layout.distRow2);
    }
    // The panel's own visibility is set after its rows.
    setVisible(layout.distPanel);
}

}  // namespace orvanta
