#pragma once

#include <QWidget>

#include "tasks/input_fields.h"

class QComboBox;
class QLabel;

namespace orvanta {

class TFieldEdit;
class TImageList;
struct TTaskLayout;

// The angles of the input column (`AzimPnl`): the azimuth row A (`AzEdt`
// with its direction list `AzBox`) and the row a (`AzEdt1`, the glide
// path's angle or the second azimuth, with `AzBox1` in task 10 only). It
// marks the validity of its two fields.
class TAnglePanel : public QWidget {
    Q_OBJECT

public:
    TAnglePanel(QWidget* column, const TImageList& images);

    // The panel's angle field or direction list; nullptr for another.
    TFieldEdit* Field(TEditId edit) const;
    QComboBox* Combo(TChoiceId choice) const;
    // The direction list a history entry of `field` sets: `AzBox` for
    // `AzEdt`, `AzBox1` for `AzEdt1` while it is shown, else none.
    QComboBox* DirectionListOf(const TFieldEdit* field) const;

    // Shows the rows of a task, at their heights and places.
    void ApplyLayout(const TTaskLayout& layout);

    // Marks an angle field valid when its text parses as an angle.
    void AzEdtChange(TFieldEdit* field);
    // Re-prints both angles in the print kind `kind` (0..3); a text that
    // does not parse is left as it is.
    void ReprintAngles(int kind);

signals:
    // A field's validity may have changed.
    void ValidityChanged();

private:
    QLabel* AzImg = nullptr;
    QLabel* AzLbl = nullptr;
    TFieldEdit* AzEdt = nullptr;
    QComboBox* AzBox = nullptr;
    QLabel* AzImg1 = nullptr;
    QLabel* AzLbl1 = nullptr;
    TFieldEdit* AzEdt1 = nullptr;
    QComboBox* AzBox1 = nullptr;
};

}  // namespace orvanta
