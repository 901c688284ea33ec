#pragma once

#include <vector>

#include <QIcon>
#include <QString>
#include <QWidget>

class QToolButton;

namespace orvanta {

// One button of the tool strip's group of the program's further windows.
struct TToolEntry {
    const char* name;  // object name: "NavigatorBut"
    QIcon glyph;       // 16 x 16
    QString hint;
};

// The tool strip's buttons that open the program's further windows, side by
// side after the strip's own buttons: each entry one more 31 x 31 flat
// button. When the strip is too narrow for all of them, the last place
// shows "»", whose menu offers the entries that found no room.
class TToolGroup : public QWidget {
    Q_OBJECT

public:
    // Width of one button, pixels.
    static constexpr int kButtonWidth = 31;

    explicit TToolGroup(QWidget* strip);

    // Adds the entry's button at the group's end; the caller connects its click.
    QToolButton* AddEntry(const TToolEntry& entry);
    // Lays the buttons out into at most `room_px` pixels from the group's left edge.
    void FitInto(int room_px);
    // The button that offers the entries without room ("»"; hidden while all fit).
    QToolButton* MoreButton() const { return more_; }

private:
    std::vector<QToolButton*> buttons_;
    QToolButton* more_ = nullptr;
    int room_px_ = 0;
};

}  // namespace orvanta
