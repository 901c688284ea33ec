#pragma once

#include <array>
#include <string>

#include <QWidget>

#include "tasks/input_fields.h"
#include "values/coord_format.h"

class QComboBox;
class QToolButton;

namespace orvanta {

class TDockLayout;
class TFieldEdit;

// The two points of the input column (`Pnt1Pnl` with `Pnt2Pnl` docked at its
// bottom): for each point a latitude row and a longitude row with their
// hemisphere lists, the point's picture, and the arrows that copy one point
// into the other. It marks the validity of its four coordinate fields and
// prints coordinates into them in the window's format.
class TPointPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPointPanel(QWidget* column);

    // The panel's coordinate field or hemisphere list; nullptr for another.
    TFieldEdit* Field(TEditId edit) const;
    QComboBox* Combo(TChoiceId choice) const;
    // LatEdt, LonEdt, Lat2Edt, Lon2Edt, in this order.
    const std::array<TFieldEdit*, 4>& Fields() const { return fields_; }
    bool Owns(const TFieldEdit* field) const;

    // Shows or hides point 2 with its arrow, at the panel height for it (pixels).
    void ShowPoint2(bool shown, int height);

    // Marks a coordinate field valid when its full edit text parses as a
    // latitude (even Tag) or a longitude (odd Tag).
    void LatEdtChange(TFieldEdit* field);
    // Copies point 1 down (tag 1) or point 2 up (tag 2).
    void LL12Click(int tag);

    // Builds the masks of `format` and re-prints the four fields in it.
    void ApplyFormat(const TCoordFormat& format);
    // The hemisphere items in Latin (N, S, W, E) or Russian letters.
    void SetHemisphereItems(bool latin);
    // A text pasted or dropped into a field: printed in `format` when it
    // parses, taken as it is otherwise. A hemisphere letter in it, before or
    // after the number, Cyrillic or Latin, sets the field's list.
    void PasteCoordinate(TFieldEdit* field, const std::string& pasted, const TCoordFormat& format);
    // A history entry (a coordinate with its letter): the field takes the
    // value in `format` and its list the hemisphere. An entry that does not
    // parse changes nothing.
    void ApplyHistoryEntry(TFieldEdit* field, const std::string& entry, const TCoordFormat& format);
    // Puts a computed point (texts with their letters) into point 1 (tag 0)
    // or point 2 (tag 1), both coordinates or none. Returns the message
    // why nothing was changed, or an empty text.
    std::string SetPoint(int tag, const std::string& latText, const std::string& lonText, const TCoordFormat& format);

signals:
    // A field's validity may have changed.
    void ValidityChanged();

private:
    void SetCoordText(TFieldEdit* field, const std::string& text);
    QComboBox* HemisphereList(const TFieldEdit* field) const;
    // Sets a field's list to south or west (true), or to north or east.
    void SetHemisphere(const TFieldEdit* field, bool southOrWest);

    QWidget* Pnt2Pnl = nullptr;
    TFieldEdit* LatEdt = nullptr;
    TFieldEdit* LonEdt = nullptr;
    TFieldEdit* Lat2Edt = nullptr;
    TFieldEdit* Lon2Edt = nullptr;
    QComboBox* NSLst = nullptr;
    QComboBox* WELst = nullptr;
    QComboBox* NS2Lst = nullptr;
    QComboBox* WE2Lst = nullptr;
    QToolButton* LL12 = nullptr;
    QToolButton* LL21 = nullptr;
    std::array<TFieldEdit*, 4> fields_{};
};

}  // namespace orvanta
