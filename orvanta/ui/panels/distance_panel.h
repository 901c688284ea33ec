#pragma once

#include <QWidget>

#include "tasks/input_fields.h"

class QComboBox;
class QLabel;

namespace orvanta {

class TFieldEdit;
class TImageList;
struct TTaskLayout;

// The distances and heights of the input column (`DistPnl`): two rows of
// an edit and its unit list, labelled by the task ("L", "H" and "H'", or
// "X" and "Y"). Their texts are checked only when a calculation reads them.
class TDistancePanel : public QWidget {
public:
    TDistancePanel(QWidget* column, const TImageList& images);

    // The panel's distance field or unit list; nullptr for another.
    TFieldEdit* Field(TEditId edit) const;
    QComboBox* Combo(TChoiceId choice) const;
    // The unit list of one of the panel's fields.
    QComboBox* UnitListOf(const TFieldEdit* field) const;

    // Shows the rows of a task with its labels and hints, at its height.
    void ApplyLayout(const TTaskLayout& layout);

private:
    QLabel* DistImg = nullptr;
    QLabel* DistLbl = nullptr;
    TFieldEdit* DistEdt = nullptr;
    QComboBox* UnitBox = nullptr;
    QLabel* DistImg1 = nullptr;
    QLabel* DistLbl1 = nullptr;
    TFieldEdit* DistEdt1 = nullptr;
    QComboBox* UnitBox1 = nullptr;
};

}  // namespace orvanta
