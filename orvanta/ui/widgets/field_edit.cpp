#include "ui/widgets/field_edit.h"

#include <algorithm>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

namespace orvanta {

namespace {

// Text colours of a valid and of an invalid field.
constexpr QColor kValidTextColor(0, 0, 128);    // clNavy
constexpr QColor kInvalidTextColor(128, 0, 0);  // clMaroon

}  // namespace

TFieldEdit::TFieldEdit(int tag, QWidget* parent) : QLineEdit(parent), tag_(tag) { SetTextColor(Qt::black); }

QString TFieldEdit::FullEditText() const { return displayText(); }

void TFieldEdit::SetCoordMask(const QString& qtInputMask) {
    const bool foreign = HoldsForeignText();
    coordMask_ = qtInputMask;
    if (!foreign) setInputMask(coordMask_);
}

void TFieldEdit::SetCoordText(const QString& text) {
    const bool maskHoldsIt = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('.');
    });
    const QString mask = maskHoldsIt ? coordMask_ : QString();
    if (inputMask() != mask) setInputMask(mask);
    setText(text);
}

bool TFieldEdit::HoldsForeignText() const { return !coordMask_.isEmpty() && inputMask().isEmpty(); }

void TFieldEdit::SetValid(bool valid) {
    valid_ = valid;
    SetTextColor(valid ? kValidTextColor : kInvalidTextColor);
}

void TFieldEdit::SetTextColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

QColor TFieldEdit::TextColor() const { return palette().color(QPalette::Text); }

void TFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit EnterPressed();
    }
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit PasteRequested();
        return;
    }
    // Typing over a foreign text starts a new coordinate in the mask's
    // empty template; the keys that only move the cursor leave it as it is.
    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (HoldsForeignText() && (erases || types)) {
        setInputMask(coordMask_);
        clear();
        if (erases) {
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TFieldEdit::contextMenuEvent(QContextMenuEvent* event) { emit MenuRequested(event->globalPos()); }

void TFieldEdit::dropEvent(QDropEvent* event) {
    // A part of the field's own text dragged within it is no new coordinate.
    if (!IsCoordinateField() || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The field reads the text, it does not take it away: the dragged text
    // stays where it was (a notebook line, say) whenever the source allows.
    if (event->possibleActions().testFlag(Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    emit OutsideTextEntered(event->mimeData()->text());
}

void TFieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (IsCoordinateField() && event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        const QString selection = clipboard->text(QClipboard::Selection);
        if (!selection.isEmpty()) {
            emit OutsideTextEntered(selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace orvanta
