#pragma once

#include <QLineEdit>

namespace orvanta {

// An edit of the input column. It knows its Tag (a coordinate field's parity
// tells latitude from longitude), reports Ctrl+C, Ctrl+V and its context menu
// to the window instead of handling them itself, and keeps whether its text
// was last found valid, shown by the colour of its text: navy (clNavy) when
// valid, maroon (clMaroon) when not, black until it is first marked.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    TFieldEdit(int tag, QWidget* parent);

    int Tag() const { return tag_; }
    // The text as shown: with a mask, its separators and blanks shown as "0".
    QString FullEditText() const;
    // Marks the text valid or invalid and colours it accordingly.
    void SetValid(bool valid);
    bool IsValid() const { return valid_; }
    QColor TextColor() const;

signals:
    void CopyRequested();
    void PasteRequested();
    void MenuRequested(const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetTextColor(const QColor& color);

    int tag_;
    bool valid_ = false;
};

}  // namespace orvanta
