#pragma once

#include <QLineEdit>

namespace orvanta {

// An edit of the input column. It knows its Tag (a coordinate field's parity
// tells latitude from longitude), reports Ctrl+C, Ctrl+V and its context menu
// to the window instead of handling them itself, and so does a coordinate
// field with a text dropped on it or pasted with the middle button: the
// window reads such a text whole, hemisphere letter included, as it reads a
// pasted one (the mask alone would keep its digits and drop the letter).
// It keeps whether its text
// was last found valid, shown by the colour of its text: navy (clNavy) when
// valid, maroon (clMaroon) when not, black until it is first marked.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    TFieldEdit(int tag, QWidget* parent);

    int Tag() const { return tag_; }
    // The text as shown: with a mask, its separators and blanks shown as "0".
    QString FullEditText() const;

    // A coordinate field's Qt input mask. It is applied at once unless the
    // field holds a text that is not a coordinate (see SetCoordText).
    void SetCoordMask(const QString& qtInputMask);
    // Puts a text into a coordinate field. A text of digits, spaces and
    // points (a coordinate, or the template's characters) goes into the
    // mask, which fits it into its template. Any other text is shown as it
    // is, without the mask: fitted into the template it would lose its
    // letters and signs and could read as a valid zero. The mask returns
    // with the next text of digits, or when the navigator types over it
    // (the foreign text is then dropped and typing starts a new coordinate).
    void SetCoordText(const QString& text);
    // Whether the coordinate field holds a text shown without its mask.
    bool HoldsForeignText() const;
    // Marks the text valid or invalid and colours it accordingly.
    void SetValid(bool valid);
    bool IsValid() const { return valid_; }
    QColor TextColor() const;

signals:
    // Enter or Return was pressed in the field.
    void EnterPressed();
    void CopyRequested();
    void PasteRequested();
    void MenuRequested(const QPoint& globalPos);
    // A coordinate field was given a text by a drop or by the middle button
    // (the selection of the X Window System).
    void OutsideTextEntered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetTextColor(const QColor& color);
    bool IsCoordinateField() const { return !coordMask_.isEmpty(); }

    int tag_;
    QString coordMask_;  // the Qt input mask of a coordinate field; empty for the other fields
    bool valid_ = false;
};

}  // namespace orvanta
