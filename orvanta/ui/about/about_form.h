#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QString>

#include <span>

#include "ui/about/credits_animation.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace orvanta {

// One line of the credits.
struct TCreditLine {
    QString Text;
    // font weight: every line is bold
    bool Bold = true;
    QColor Colour;
    int SizePt = 8;
    // gap below the line (pixels)
    int GapPx = 0;
};

// The normal credits (heading: the maker's name) and the author credits
// (heading: the emblem).
std::span<const TCreditLine> NormalCredits();
std::span<const TCreditLine> AuthorCredits();

// The maker's web address shown by the link label.
inline constexpr char kMakerAddress[] = "www.example.com";

class TCreditsBox;

// The About window: animated credits on a 30 ms timer, the maker's web
// address and an OK button. Ctrl with the keys B R Z switches to the author
// credits and back.
class TAboutFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutFrm(QWidget* owner = nullptr);

    const TCreditsAnimation& Animation() const { return State; }
    QSize CreditsBoxSize() const;
    QSize LogoSize() const;
    // The credits as painted now, at the credits box's size.
    QImage RenderCredits() const;

    // Controls, named as the window knows them.
    QFrame* Panel2 = nullptr;
    TCreditsBox* CreditsBox = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1Timer();
    void Label1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TCreditsBox;
    void FormShow();
    // Counts a key of the credits sequence (Ctrl held) or restarts the count.
    void FormKeyDown(QKeyEvent* event);
    // Paints the credits into an off-screen picture of the box's size.
    QPixmap PaintCredits() const;

    TCreditsAnimation State;
    // The last key event counted on its way to a control, so that the
    // window does not count it again when the control leaves it.
    const QKeyEvent* FilteredKey = nullptr;
    quint64 FilteredKeyTime = 0;
    int FilteredKeyCode = 0;
    QPixmap LogoImg;
    QPixmap NameImg;
    QPixmap EmblemImg;
};

// Runs the About window modally over `owner` and frees it when it closes.
void ShowAboutWindow(QWidget* owner);

}  // namespace orvanta
