#pragma once

#include <QComboBox>

namespace orvanta {

// A drop-down list combo of the input column. Its open list has rows
// kRowHeightPx high, as the window's lists are designed, and is never wider
// than the combo itself, so that it stays within its column.
class TDropDownList : public QComboBox {
    Q_OBJECT

public:
    // Height of one row of the open list (pixels).
    static constexpr int kRowHeightPx = 18;

    explicit TDropDownList(QWidget* parent = nullptr);

    void showPopup() override;
};

}  // namespace orvanta
