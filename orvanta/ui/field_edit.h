#pragma once

#include <QLineEdit>

namespace orvanta {

// An edit of the input column. It knows its Tag (a coordinate field's parity
// tells latitude from longitude), reports Ctrl+C, Ctrl+V and its context menu
// to the window instead of handling them itself, and shows validity by the
// colour of its text.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    TFieldEdit(int tag, QWidget* parent);

    int Tag() const { return tag_; }
    // The text as shown: with a mask, its separators and blanks shown as "0".
    QString FullEditText() const;
    void SetTextColor(const QColor& color);
    QColor TextColor() const;

signals:
    void CopyRequested();
    void PasteRequested();
    void MenuRequested(const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int tag_;
};

}  // namespace orvanta
